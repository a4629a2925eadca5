/*
 * Opens screens by name from the screen table, lists them weakly as layers or dialogs, and hands
 * them to the scene, which owns them. Opening also adds a listener for the screen's removal event,
 * and that event, sent as the screen leaves the scene, takes it off the lists again. Besides, it
 * keeps layouts that were built ahead until their screens take them, and counts the requests for
 * the waiting overlay.
 */
#include "ui/UIManager.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutNode.h"
#include "engine/scene/Director.h"
#include "ui/Dialog.h"
#include "ui/EventManager.h"
#include "ui/ResManager.h"
#include "ui/ScreenTable.h"

namespace qm {
namespace {

/// The back key leaves these alone: their flows go on only through their own buttons.
constexpr std::string_view kUnclosableDialogs[] = {"WinDialog", "WinChallengeDialog", "TigerMachineDialog"};

// A snapshot, without the references whose screens are gone. Callers loop over it because
// updating, removing or closing a screen may change the list itself.
std::vector<Screen*> living(const std::vector<Weak<Screen>>& list) {
    std::vector<Screen*> screens;
    for (const auto& screen : list) {
        if (screen) screens.push_back(screen.get());
    }
    return screens;
}

template <class Wanted, class Getter>
Screen* firstWith(const std::vector<Weak<Screen>>& list, Getter getter, const Wanted& wanted) {
    for (const auto& screen : list) {
        if (screen && std::invoke(getter, *screen) == wanted) return screen.get();
    }
    return nullptr;
}

void removeNamed(const std::vector<Screen*>& screens, std::string_view name) {
    for (Screen* screen : screens) {
        if (screen->getScreenName() == name) screen->removeFromParent();
    }
}

SceneNode& scene() { return Director::getInstance().getScene(); }

}  // namespace

UIManager::UIManager(ScreenTable screens)
    : _pScreenTable(std::make_unique<ScreenTable>(std::move(screens))),
      _pDiaLogLayer(scene().addChild(std::make_unique<SceneNode>(), kZorder::kPrinceLayer)) {
    _pDiaLogLayer->setKeptOnRestart(true);
}

UIManager::~UIManager() = default;

void UIManager::update(float dt) {
    for (const Screens* list : {&_tLayers, &_tDialogs}) {
        for (Screen* screen : living(*list)) {
            if (screen->isAlive()) screen->update(dt);
        }
    }
}

Screen* UIManager::showLayerByName(std::string_view name, int zOrder, const Args& args) {
    cclog("showLayerByName:{}", name);
    return show(name, args, _tLayers, scene(), zOrder);
}

Screen* UIManager::showDialogByName(std::string_view name, int zOrder, const Args& args) {
    cclog("showDialogByName:{}", name);
    return show(name, args, _tDialogs, *_pDiaLogLayer, zOrder);
}

Screen* UIManager::showDialogAboveCurtain(std::string_view name, const Args& args) {
    cclog("showDialogByName:{}", name);
    // The parent is the scene and not the dialog layer, since a z-order within that layer could
    // not lift a dialog over the layer's own siblings.
    return show(name, args, _tDialogs, scene(), kZorder::kTranslateLayer + 1);
}

Screen* UIManager::show(std::string_view name, const Args& args, Screens& list, SceneNode& parent, int zOrder) {
    const auto entry = _pScreenTable->entries().find(name);
    if (entry == _pScreenTable->entries().end()) {
        reportFault("there is no screen \"{}\"", name);
        return nullptr;
    }
    // Taken first, because the set-up may open screens of its own.
    const int uiIndex = ++_nUIIndex;
    std::unique_ptr<Screen> screen = entry->second.create(args);
    screen->_nUIIndex = uiIndex;
    list.emplace_back(screen.get());
    // The list entry and this listener are in place before the screen joins the scene, so its
    // removal is heard from the first moment it can be announced.
    EventManager::getInstance().addEventListener(removalEventOf(uiIndex), *this, [this, uiIndex] { forget(uiIndex); });
    return parent.addChild(std::move(screen), zOrder);
}

void UIManager::forget(int uiIndex) {
    for (Screens* list : {&_tLayers, &_tDialogs}) {
        // Searches both lists, as the index does not tell which one holds the screen, and drops
        // lapsed references along the way.
        std::erase_if(*list, [uiIndex](const auto& screen) { return !screen || screen->getUIIndex() == uiIndex; });
    }
    // Each index is given out once, so this event name belongs to the one screen and its listener
    // is of no more use.
    EventManager::getInstance().removeEventListenersByEvtName(removalEventOf(uiIndex));
}

Screen* UIManager::getLayerByName(std::string_view name) const {
    return firstWith(_tLayers, &Screen::getScreenName, name);
}

Screen* UIManager::getDialogByName(std::string_view name) const {
    return firstWith(_tDialogs, &Screen::getScreenName, name);
}

Screen* UIManager::getLayerByIndex(int uiIndex) const { return firstWith(_tLayers, &Screen::getUIIndex, uiIndex); }

Screen* UIManager::getDialogByIndex(int uiIndex) const { return firstWith(_tDialogs, &Screen::getUIIndex, uiIndex); }

std::vector<Screen*> UIManager::getLayers() const { return living(_tLayers); }

std::vector<Screen*> UIManager::getDialogs() const { return living(_tDialogs); }

void UIManager::removeAllLayers() {
    // The list is emptied first, so whatever the removals set off finds no layers registered.
    for (Screen* layer : living(std::exchange(_tLayers, {}))) layer->removeFromParent();
}

void UIManager::removeLayerByIndex(int uiIndex) {
    if (Screen* layer = getLayerByIndex(uiIndex)) layer->removeFromParent();
}

void UIManager::removeLayerByName(std::string_view name) { removeNamed(getLayers(), name); }

void UIManager::removeDialogByName(std::string_view name) { removeNamed(getDialogs(), name); }

void UIManager::removeDialogByIndex(int uiIndex) {
    if (Screen* dialog = getDialogByIndex(uiIndex)) dialog->closeSelf();
}

void UIManager::removeAllDialogs(const std::vector<std::string>& spared) {
    // Empties the list, then puts back the spared and the cached dialogs in their old order. With
    // A, a cached B and C open and A spared, the list ends as A, B, while B and C are told to
    // close.
    for (Screen* dialog : living(std::exchange(_tDialogs, {}))) {
        const bool isSpared = contains(spared, dialog->getScreenName());
        if (isSpared || dialog->isCached()) _tDialogs.emplace_back(dialog);
        if (!isSpared) dialog->closeSelf();
    }
}

std::string UIManager::removeTopMostDialog() {
    // A showing SelectDialog goes first, wherever it stands in the list. Otherwise only the newest
    // dialog is considered: if it is cached or unclosable, nothing closes and no older one is
    // tried.
    Screen* dialog = getDialogByName("SelectDialog");
    if (!dialog || !dialog->isShowing()) {
        dialog = _tDialogs.empty() ? nullptr : _tDialogs.back().get();
        if (!dialog || dialog->isCached() || contains(kUnclosableDialogs, dialog->getScreenName())) return "";
    }
    dialog->closeSelf();
    return dialog->getScreenName();
}

void UIManager::buildAhead(const std::string& name) { startBuildingAhead(name).finish(); }

bool UIManager::buildAheadInSlices(const std::string& name, int nodes) {
    const auto built = std::ranges::find(_tBuiltAhead, name + "View.csb", &BuiltAhead::file);
    // Goes on only with an entry still under way. One that is already whole is dropped and begun
    // anew, so a caller that wants to keep the result stops calling once it has had true.
    BuiltAhead& building = built == _tBuiltAhead.end() || built->layout ? startBuildingAhead(name) : *built;
    if (!building.builder->buildMore(nodes)) return false;
    building.finish();
    return true;
}

// For "WinDialog" the file is "WinDialogView.csb" and the sheets are "WinDialogViewRes1.plist" and
// onwards. The reference points into the vector, so it holds only until an entry is next added or
// erased.
UIManager::BuiltAhead& UIManager::startBuildingAhead(const std::string& name) {
    const std::string file = name + "View.csb";
    std::erase_if(_tBuiltAhead, [&](const BuiltAhead& built) { return built.file == file; });
    auto sheets = std::make_unique<SheetHold>(name + "ViewRes");
    return _tBuiltAhead.emplace_back(file, std::move(sheets), nullptr, std::make_unique<LayoutBuilder>(file));
}

// May be called again: once the layout is there it returns at once. Until then the builder must be
// set, and it is used up here.
void UIManager::BuiltAhead::finish() {
    if (layout) return;
    layout = std::exchange(builder, nullptr)->finish();
    // As a layout loaded at once, a broken one is a fault and an empty layout.
    if (!layout) layout = std::make_unique<LayoutNode>();
}

std::unique_ptr<LayoutNode> UIManager::takeBuiltAhead(std::string_view file) {
    const auto built = std::ranges::find(_tBuiltAhead, file, &BuiltAhead::file);
    if (built == _tBuiltAhead.end()) return nullptr;
    built->finish();
    std::unique_ptr<LayoutNode> layout = std::move(built->layout);
    // Erasing the entry also ends its hold on the sheets, while the layout lives on with the
    // caller.
    _tBuiltAhead.erase(built);
    // The language may have changed while it waited.
    retranslate(*layout);
    return layout;
}

bool UIManager::hasBuiltAhead(std::string_view file) const {
    const auto built = std::ranges::find(_tBuiltAhead, file, &BuiltAhead::file);
    // An entry still under way has no layout yet and does not count.
    return built != _tBuiltAhead.end() && built->layout;
}

void UIManager::dropBuiltAhead() { _tBuiltAhead.clear(); }

Screen* UIManager::showCachedDialogByName(std::string_view name) {
    // The dialog list may also hold a Layer that was opened as a dialog. The cast gives null for
    // it, and so does this method.
    auto* dialog = dynamic_cast<Dialog*>(getDialogByName(name));
    if (!dialog || !dialog->isCached()) return nullptr;
    dialog->reopen();
    return dialog;
}

void UIManager::addWaitingLayerRef() {
    // Only the step from 0 to 1 opens the overlay, so three requests share one.
    if (++_nWaitingLayerRef == 1) showLayerByName("WaitingLayer", kZorder::kWaitingLayer);
}

void UIManager::subWaitingLayerRef() {
    // Stops at 0, because a surplus call that left -1 would make the next request reach only 0 and
    // open nothing.
    _nWaitingLayerRef = std::max(_nWaitingLayerRef - 1, 0);
    if (_nWaitingLayerRef == 0) removeLayerByName("WaitingLayer");
}

}  // namespace qm
