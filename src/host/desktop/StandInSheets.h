#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "host/desktop/SheetKind.h"

namespace qm {

class SceneNode;

/// The sheets that the host has open, shown one at a time above the whole game.
///
/// A sheet lives here and not in the scene, so a restart only makes it be drawn again. It is always settled inside
/// update(), never inside the touch or key that ended it: whoever else hears that key still finds the game covered.
class StandInSheets : public Owner {
public:
    struct Sheet {
        SheetKind kind;
        /// A price or an amount to show, or empty.
        std::string detail;
        std::function<void(bool accepted)> onSettled;
        /// With this, nothing is drawn, and the sheet ends so after half a second.
        std::optional<bool> unseenOutcome;
    };

    StandInSheets();
    ~StandInSheets();

    /// Does nothing while a sheet of that kind is open.
    void open(Sheet sheet);
    bool isOpen(SheetKind kind) const;
    bool isCovering() const { return !_tShown.empty(); }
    void setBannerShown(bool shown);

    void update(float dt);

private:
    struct OpenSheet : Sheet {
        double age = 0;
    };

    void updateUnseen(float dt);
    void updateShown(float dt);
    void choose(bool accepted);

    std::vector<OpenSheet> _tUnseen;
    /// The first is on screen; the others wait.
    std::vector<OpenSheet> _tShown;
    std::optional<bool> _bChoice;
    Weak<SceneNode> _pView;
    Weak<SceneNode> _pBanner;
};

}  // namespace qm
