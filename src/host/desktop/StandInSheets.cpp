#include "host/desktop/StandInSheets.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "host/desktop/SheetViews.h"

namespace qm {

namespace {

/// Just short of half a second, so that thirty frames reach it however they round.
constexpr double kUnseenSeconds = 0.499;
/// A video ends by itself, well before any screen stops waiting for it.
constexpr double kVideoSeconds = 8;

}  // namespace

StandInSheets::StandInSheets() {
    Director::getInstance().backKeyReleased.connect(*this, [this] { choose(false); });
}

StandInSheets::~StandInSheets() {
    if (_pView) _pView->removeFromParent();
    setBannerShown(false);
}

void StandInSheets::open(Sheet sheet) {
    if (isOpen(sheet.kind)) return;
    auto& sheets = sheet.unseenOutcome ? _tUnseen : _tShown;
    sheets.push_back({std::move(sheet)});
}

bool StandInSheets::isOpen(SheetKind kind) const {
    const auto isOfKind = [kind](const OpenSheet& sheet) { return sheet.kind == kind; };
    return std::ranges::any_of(_tShown, isOfKind) || std::ranges::any_of(_tUnseen, isOfKind);
}

void StandInSheets::setBannerShown(bool shown) {
    if (shown && !_pBanner) _pBanner = addBannerView();
    if (!shown && _pBanner) _pBanner->removeFromParent();
}

// A sheet that is not drawn yet takes no choice: the key that opened the exit prompt must not close it again.
void StandInSheets::choose(bool accepted) {
    if (_pView && !_bChoice) _bChoice = accepted;
}

void StandInSheets::update(float dt) {
    updateUnseen(dt);
    if (isCovering()) updateShown(dt);
}

void StandInSheets::updateUnseen(float dt) {
    for (OpenSheet& sheet : _tUnseen) sheet.age += dt;
    while (!_tUnseen.empty() && _tUnseen.front().age >= kUnseenSeconds) {
        const OpenSheet sheet = std::move(_tUnseen.front());
        _tUnseen.erase(_tUnseen.begin());
        if (sheet.onSettled) sheet.onSettled(*sheet.unseenOutcome);
    }
}

void StandInSheets::updateShown(float dt) {
    OpenSheet& sheet = _tShown.front();
    sheet.age += dt;
    if (!_pView) {
        _pView = addSheetView(sheet.kind, sheet.detail, bind([this](bool yes) { choose(yes); }));
    }
    if (sheet.kind == SheetKind::kVideo) {
        setSheetProgress(*_pView, static_cast<float>(sheet.age / kVideoSeconds));
        if (sheet.age >= kVideoSeconds) choose(true);
    }
    if (!_bChoice) return;

    const bool accepted = *std::exchange(_bChoice, std::nullopt);
    const auto onSettled = std::move(sheet.onSettled);
    _tShown.erase(_tShown.begin());
    _pView->removeFromParent();
    if (onSettled) onSettled(accepted);
}

}  // namespace qm
