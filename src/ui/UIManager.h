#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "base/Value.h"
#include "data/Defs.h"

namespace qm {

class LayoutBuilder;
class LayoutNode;
class SceneNode;
class Screen;
class ScreenTable;
class SheetHold;

/// The registry of the screens on show. It refers to them; the scene owns them.
class UIManager : public Service<UIManager> {
public:
    explicit UIManager(ScreenTable screens);
    ~UIManager();

    /// Every layer, then every dialog, oldest first.
    void update(float dt);

    // An unknown name is a fault and gives null.

    Screen* showLayerByName(std::string_view name, int zOrder = kZorder::kNormalLayer, const Args& args = {});
    /// The z-order only orders it among the dialogs.
    Screen* showDialogByName(std::string_view name, int zOrder = kZorder::kNormalDialog, const Args& args = {});
    /// For a dialog that must be seen and answered while the curtain is closed.
    Screen* showDialogAboveCurtain(std::string_view name, const Args& args = {});

    // The oldest of that name, or null. To call it, cast it to one of the roles in flow/ScreenRoles.h.

    Screen* getLayerByName(std::string_view name) const;
    Screen* getDialogByName(std::string_view name) const;
    Screen* getLayerByIndex(int uiIndex) const;
    Screen* getDialogByIndex(int uiIndex) const;
    bool isLayerShowing(std::string_view name) const { return getLayerByName(name) != nullptr; }
    /// Always false: open dialogs hold up nothing that asks this.
    bool isDialogShowing() const { return false; }

    /// Oldest first.
    std::vector<Screen*> getLayers() const;
    std::vector<Screen*> getDialogs() const;
    const ScreenTable& getScreenTable() const { return *_pScreenTable; }
    SceneNode& getDiaLogLayer() const { return *_pDiaLogLayer; }

    // These remove at once.

    void removeAllLayers();
    void removeLayerByIndex(int uiIndex);
    void removeLayerByName(std::string_view name);
    void removeDialogByName(std::string_view name);

    // These close with the pop-out.

    void removeDialogByIndex(int uiIndex);
    /// The closing dialogs leave the registry at once, cached ones excepted.
    void removeAllDialogs(const std::vector<std::string>& spared = {});
    /// For the back key. Answers the name of the dialog that it closed, or the empty text.
    std::string removeTopMostDialog();

    /// Builds the layout of a screen that is to open soon, "X" + "View.csb", and keeps it with its sheets until the
    /// screen is made, so that the screen's first frame need not read and build it. Once more, it builds it anew.
    void buildAhead(const std::string& name);
    /// The same in slices of about `nodes` nodes, one a call, so that no one frame builds much of a large layout: the
    /// first call begins it, and each next one builds on while it is under way. True once it is whole.
    bool buildAheadInSlices(const std::string& name, int nodes);
    /// The layout built ahead from that file, which the caller takes over, in the language now shown; null if none.
    /// One still under way is finished first.
    std::unique_ptr<LayoutNode> takeBuiltAhead(std::string_view file);
    /// Whether the layout from that file is built ahead, whole.
    bool hasBuiltAhead(std::string_view file) const;
    /// Lets go of whatever has been built ahead and not taken.
    void dropBuiltAhead();

    /// No dialog is cached ahead of its first use.
    void initCacheDialogs() {}
    Screen* showCachedDialogByName(std::string_view name);

    /// The waiting overlay shows while more requests have been added than taken back.
    void addWaitingLayerRef();
    void subWaitingLayerRef();

private:
    using Screens = std::vector<Weak<Screen>>;
    struct BuiltAhead {
        std::string file;
        /// Held while the layout waits, so that its pictures, decoded ahead, wait with it.
        std::unique_ptr<SheetHold> sheets;
        /// Null while it is under way.
        std::unique_ptr<LayoutNode> layout;
        std::unique_ptr<LayoutBuilder> builder;

        void finish();
    };

    Screen* show(std::string_view name, const Args& args, Screens& list, SceneNode& parent, int zOrder);
    /// Drops whatever of that screen's layout was built ahead, and begins it anew with its sheets held.
    BuiltAhead& startBuildingAhead(const std::string& name);
    void forget(int uiIndex);

    std::unique_ptr<ScreenTable> _pScreenTable;
    SceneNode* _pDiaLogLayer;
    Screens _tLayers;
    Screens _tDialogs;
    std::vector<BuiltAhead> _tBuiltAhead;
    int _nUIIndex = 0;
    int _nWaitingLayerRef = 0;
};

}  // namespace qm
