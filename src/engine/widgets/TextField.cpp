/*
 * Keeps one line of text as UTF-32 characters with a caret, and draws it clipped and scrolled
 * inside a panel. Gaining the focus connects the field to the Director's signals for typing, edit
 * keys and touches, and losing it disconnects them. Typed text passes through acceptedPart(), and
 * every edit ends in replace(), which keeps the characters, the label's UTF-8 text and the caret
 * in step. The scroll and the label's position are derived from the caret by placeText(), so it
 * has to run before anything reads where the label is.
 */
#include "engine/widgets/TextField.h"

#include <utf8.h>

#include <algorithm>

#include "engine/gfx/Renderer.h"

namespace qm {
namespace {

constexpr float kSidePadding = 18;
constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 0.5f;
constexpr Color kPlaceholderColor{150, 156, 170};
/// For a field with no limit of its own, so that pasting a whole document stalls nothing.
constexpr std::size_t kLongestText = 1000;

// Line breaks and tabs fall in the first range, so a pasted paragraph becomes one line. The space
// (0x20) and everything from 0xA0 up are kept.
bool isControlCharacter(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

TextField* findFocusedBelow(SceneNode& node) {
    if (auto* field = dynamic_cast<TextField*>(&node); field && field->isFocused()) return field;
    for (SceneNode* child : node.getChildren()) {
        if (TextField* field = findFocusedBelow(*child)) return field;
    }
    return nullptr;
}

// Takes the listener by value, so the running copy survives a listener that replaces itself or
// removes the field.
void call(std::function<void()> listener) {
    if (listener) listener();
}

}  // namespace

TextField::TextField() {
    setTouchEnabled(true);
    _tText.setOutsideText(true);
    _tText.setHorizontalAlignment(HAlign::kLeft);
    _tPlaceholder.setTextColor(kPlaceholderColor);
}

TextField* TextField::findFocused() { return findFocusedBelow(Director::getInstance().getScene()); }

// The old text goes entirely, so none of it counts towards the limit.
void TextField::setString(const std::string& text) { replace(0, _tCharacters.size(), acceptedPart(text, 0)); }

void TextField::setFocused(bool focused) {
    if (focused == _bFocused) return;
    // Must come before our own flag is set, or the search could find this field instead of the
    // other one.
    if (TextField* other = focused ? findFocused() : nullptr) other->setFocused(false);
    _bFocused = focused;
    _fBlinkTime = 0;
    setTicking(focused);

    Director& director = Director::getInstance();
    if (focused) {
        director.textTyped.connect(*this, [this](const std::string& text) { insert(text); });
        director.editKeyPressed.connect(*this, [this](EditKey key) { pressKey(key); });
        // Hears touches anywhere in the scene: one beside the field drops the focus, while one on
        // it changes nothing, as setFocused() returns early.
        director.touchBegan.connect(*this, [this](Vec2 location) { setFocused(acceptsTouchAt(location)); });
    } else {
        director.textTyped.disconnect(*this);
        director.editKeyPressed.disconnect(*this);
        director.touchBegan.disconnect(*this);
    }
    if (const auto listener = _funcFocus; listener && isRunning()) listener(focused);
}

void TextField::onTouch(TouchPhase phase) {
    if (phase != TouchPhase::kEnded) return;
    // The tap that gives the focus puts the caret at the end; only later taps place it by the
    // finger.
    moveCaret(_bFocused ? caretNearest(getTouch().location) : _tCharacters.size());
    setFocused(true);
}

void TextField::onExit() {
    Panel::onExit();
    setFocused(false);
}

void TextField::tick(float dt) {
    // The caret shows in the first half of each one-second cycle: 0.9 plus a frame of 0.2 wraps to
    // 0.1, which is visible again.
    _fBlinkTime = std::fmod(_fBlinkTime + dt, 2 * kBlinkSeconds);
    if (!isVisibleWithAncestors() || !isEnabled()) setFocused(false);
}

std::u32string TextField::acceptedPart(const std::string& text, std::size_t lengthSoFar) const {
    // Invalid bytes are replaced first, because utf8to32 throws on them.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text));
    std::erase_if(characters, isControlCharacter);
    const std::size_t limit = _nMaxLength > 0 ? _nMaxLength : kLongestText;
    // With a limit of 10 and 8 characters present, 2 more fit. The inner min keeps the unsigned
    // difference from wrapping when the text is already longer than the limit.
    return characters.substr(0, limit - std::min(limit, lengthSoFar));
}

void TextField::insert(const std::string& text) {
    const std::u32string characters = acceptedPart(text, _tCharacters.size());
    if (characters.empty()) return;
    replace(_nCaret, 0, characters);
    call(_funcChanged);
}

void TextField::pressKey(EditKey key) {
    const std::size_t length = _tCharacters.size();
    switch (key) {
        // The position is unsigned, so stepping left from 0 would wrap around.
        case EditKey::kLeft: return moveCaret(_nCaret > 0 ? _nCaret - 1 : 0);
        case EditKey::kRight: return moveCaret(std::min(_nCaret + 1, length));
        case EditKey::kHome: return moveCaret(0);
        case EditKey::kEnd: return moveCaret(length);
        case EditKey::kBackspace:
            if (_nCaret == 0) return;
            replace(_nCaret - 1, 1, {});
            return call(_funcChanged);
        case EditKey::kDelete:
            if (_nCaret == length) return;
            replace(_nCaret, 1, {});
            return call(_funcChanged);
        case EditKey::kReturn:
            setFocused(false);
            // Dropping the focus runs the focus listener, which may have removed the field.
            if (isAlive()) call(_funcReturn);
    }
}

void TextField::replace(std::size_t position, std::size_t count, const std::u32string& characters) {
    _tCharacters.replace(position, count, characters);
    _tText.setString(utf8::utf32to8(_tCharacters));
    // The caret lands behind what was put in: 2 characters inserted at 3 leave it at 5, and a
    // backspace at 5 leaves it at 4.
    moveCaret(position + characters.size());
}

// Does not check the range: callers pass 0 to the number of characters. Restarting the blink shows
// the caret at once after each move.
void TextField::moveCaret(std::size_t position) {
    _nCaret = position;
    _fBlinkTime = 0;
}

std::size_t TextField::caretNearest(Vec2 location) {
    placeText();
    const float x = convertToNodeSpace(location).x - _tText.getBoundingBox().x;
    const auto distance = [&](std::size_t index) { return std::abs(_tText.getCaretPosition(index).x - x); };
    std::size_t nearest = 0;
    // A text of n characters has n + 1 caret positions, hence the <=. On a tie the earlier one
    // wins.
    for (std::size_t index = 1; index <= _tCharacters.size(); ++index) {
        if (distance(index) < distance(nearest)) nearest = index;
    }
    return nearest;
}

Rect TextField::textArea() const {
    const Size size = getContentSize();
    return {kSidePadding, 0, std::max(0.f, size.width - 2 * kSidePadding), size.height};
}

void TextField::placeText() {
    const Rect area = textArea();
    const float width = _tText.getContentSize().width;
    const float caret = _bFocused ? _tText.getCaretPosition(_nCaret).x : 0;
    // Scrolls no further than the caret needs. With an area of 200, a text of 500 and the caret at
    // 350, a scroll of 0 becomes 150; moving the caret to 100 then makes it 100. Without the focus
    // the caret counts as 0, which brings back the start of the text.
    _fScroll = std::clamp(std::clamp(_fScroll, caret - area.width, caret), 0.f, std::max(0.f, width - area.width));

    const HAlign alignment = _tText.getFormat().horizontal;
    const float share = alignment == HAlign::kLeft ? 0 : alignment == HAlign::kCenter ? 0.5f : 1;
    // Alignment only shares out free space: a centred text of 120 in an area of 200 starts 40 in.
    // A longer text has none, and the scroll alone moves it.
    const float left = area.x + share * std::max(0.f, area.width - width) - _fScroll;
    _tText.setPosition({left + width / 2, area.center().y});
}

void TextField::drawPlaceholder(Renderer& renderer, const DrawState& state) {
    // Copied on each draw, so that later styling of the text's label reaches the placeholder too.
    TextFormat format = _tText.getFormat();
    format.box = textArea().size();
    format.wrap = false;
    format.shrinkToFit = true;
    _tPlaceholder.setFormat(format);
    _tPlaceholder.setPosition(textArea().center());
    _tPlaceholder.visit(renderer, state);
}

void TextField::draw(Renderer& renderer, const DrawState& state) {
    Panel::draw(renderer, state);
    placeText();
    if (_tCharacters.empty()) {
        drawPlaceholder(renderer, state);
    } else {
        renderer.drawClipped(state.transform.apply(textArea()), [&] { _tText.visit(renderer, state); });
    }
    // The caret is drawn outside the clipping, so it stays whole at the edges of the text area,
    // and it also shows over the placeholder.
    if (!_bFocused || _fBlinkTime >= kBlinkSeconds) return;
    const Vec2 caret{_tText.getBoundingBox().x + _tText.getCaretPosition(_nCaret).x, textArea().center().y};
    renderer.fillRect(Rect::around(caret, {kCaretWidth, _tText.getFontSize()}),
                      {state.transform, state.color * _tText.getTextColor()});
}

}  // namespace qm
