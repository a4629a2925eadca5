#pragma once

namespace qm {

class Label;
class SceneNode;

/// The tab at the screen's edge that shows the brilliance earned in this level.
class BrillianceTab {
public:
    BrillianceTab(SceneNode& tab, Label& text) : _tTab(tab), _tText(text) {}

    /// Puts the tab in view when the level starts with brilliance.
    void showSaved();
    /// Grants what a run of that many correct words earns. Each kind of praise pays once between two results.
    void reward(int combo);

private:
    void showBilliance();
    void noteShown();
    void countUp();
    void show(int number);

    SceneNode& _tTab;
    Label& _tText;
    int _nShown = 0;
    bool _showBilliance = false;
};

}  // namespace qm
