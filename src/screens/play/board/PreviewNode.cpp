/*
 * Spells the current stroke as a row of overlapping letter tiles on a frame that grows with the
 * word. The tiles are children of the default frame, and _tLetters holds plain pointers to them in
 * spelling order, so a tile and its entry must go together. When a word ends, the frame of its
 * result is laid out at the same size for a short flash, and a tagged timer then empties the
 * strip. A new letter that comes during the flash cuts it short.
 */
#include "screens/play/board/PreviewNode.h"

#include "engine/gfx/Sprite.h"
#include "screens/play/board/LetterNode.h"

namespace qm {
namespace {

constexpr float kMargin = 20;
/// From one letter to the next, in widths of the backing.
constexpr float kStep = 0.53f;
// A little more than kStep, so neighbours overlap by 0.05 of a backing's width.
constexpr float kTileScale = 0.58f;
/// Of the letter's picture on its backing.
constexpr float kGlyphScale = 1.25f;
// The first letter gets 99, the next 98 and so on, which keeps each letter on top of the one after
// it.
constexpr int kFirstTileZOrder = 99;
constexpr float kSlideDistance = 20;
constexpr float kSlideSeconds = 0.15f;
constexpr float kFlashSeconds = 0.2f;
constexpr int kFlashActionTag = 1;

}  // namespace

std::unique_ptr<Sprite> makeStripTile(const std::string& letter) {
    auto tile = std::make_unique<Sprite>("theme_letter_bg04.png");
    tile->setScale(kTileScale);
    Sprite* glyph = tile->add<Sprite>(letterFrameName(letter));
    glyph->setPosition(tile->getContentSize().center());
    // The glyph also takes on the scale of its backing, so it shows at 0.58 * 1.25 = 0.725 of its
    // picture's size.
    glyph->setScale(kGlyphScale);
    return tile;
}

void PreviewNode::initContrl(const Args&) {
    touchListener().enabled = false;
    resetShow();
}

void PreviewNode::addLetter(const std::string& letter) {
    // The judged word is still in the list while it flashes. It has to go before the place is
    // read, or the new letter would be added to it.
    if (hasAction(kFlashActionTag)) resetShow();
    const std::size_t place = _tLetters.size();
    Sprite* tile =
        csb()._pImagePreviewDefault->addChild(makeStripTile(letter), kFirstTileZOrder - static_cast<int>(place));
    // slotOf and fitFrame work from this size, so it is set before either is called.
    _tTileSize = tile->getContentSize();

    const Vec2 slide{kSlideDistance, 0};
    // A later letter slides out from where the last one is now, even in the middle of its slide.
    // That position must be read before the loop below moves the last letter.
    tile->setPosition(place == 0 ? slotOf(0) - slide : _tLetters.back().tile->getPosition());
    tile->setOpacity(0);
    tile->runAction(act::parallel(act::fadeIn(kSlideSeconds), act::moveTo(kSlideSeconds, slotOf(place))));

    // The frame grows at both ends, so the earlier letters start near where they were seen.
    for (std::size_t earlier = 0; earlier < place; ++earlier) {
        SceneNode& other = *_tLetters[earlier].tile;
        other.stopAllActions();
        // Stopping the actions may cut off a fade-in, which would leave the letter half
        // transparent.
        other.setOpacity(255);
        other.setPosition(slotOf(earlier) + slide);
        other.runAction(act::moveTo(kSlideSeconds, slotOf(earlier)));
    }
    _tLetters.push_back({tile, letter});
    fitFrame();
}

// The other letters stay put, because a slot depends on the place alone and not on the length of
// the word.
void PreviewNode::removeEndLetter() {
    if (_tLetters.empty()) return;
    _tLetters.back().tile->removeFromParent();
    _tLetters.pop_back();
    fitFrame();
}

void PreviewNode::removeAllLetters(CheckResult result) {
    ImageView* frame = frameOf(result);
    // Without a frame there is no flash, and the strip is emptied at once.
    if (!frame) return resetShow();
    const Size size = csb()._pImagePreviewDefault->getContentSize();
    frame->setVisible(true);
    frame->setContentSize(size);
    frame->setPosition(size.center());
    // An earlier timer would otherwise end this flash too soon.
    stopActionByTag(kFlashActionTag);
    runAction(act::after(kFlashSeconds, [this] { resetShow(); }), kFlashActionTag);
}

void PreviewNode::resetShow() {
    stopActionByTag(kFlashActionTag);
    for (ImageView* frame : {csb()._pImagePreviewDefault, csb()._pImagePreviewCorrect, csb()._pImagePreviewExtra,
                             csb()._pImagePreviewError, csb()._pImagePreviewExist})
        frame->setVisible(false);
    for (const Letter& letter : _tLetters) letter.tile->removeFromParent();
    _tLetters.clear();
}

std::string PreviewNode::getCurWordContent() const {
    std::string word;
    for (const Letter& letter : _tLetters) word += letter.value;
    return word;
}

ImageView* PreviewNode::frameOf(CheckResult result) const {
    switch (result) {
        case CheckResult::kCorrect: return csb()._pImagePreviewCorrect;
        case CheckResult::kExtraCorrect: return csb()._pImagePreviewExtra;
        case CheckResult::kError: return csb()._pImagePreviewError;
        case CheckResult::kExist:
        case CheckResult::kExtraExist: return csb()._pImagePreviewExist;
        case CheckResult::kIdle: break;
    }
    return nullptr;
}

Vec2 PreviewNode::slotOf(std::size_t place) const {
    // With a backing 100 wide, the first centre is at 20 + 0.5 * 53 = 46.5 and the second at 99.5.
    return {kMargin + (place + 0.5f) * kStep * _tTileSize.width, _tTileSize.height / 2};
}

void PreviewNode::fitFrame() {
    csb()._pImagePreviewDefault->setVisible(!_tLetters.empty());
    csb()._pImagePreviewDefault->setContentSize(
        {2 * kMargin + _tLetters.size() * kStep * _tTileSize.width, _tTileSize.height});
}

}  // namespace qm
