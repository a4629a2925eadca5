/*
 * Sorts SDL events and passes them on to the Director as touches, wheel turns, key signals and
 * typed text. Mouse events go through handleTouch, which remembers the pointer, converts it to
 * world points and lets moves and releases through only while a press that began on the picture
 * lasts. Losing the focus cancels that press by the same path.
 */
#include "engine/platform/InputRouter.h"

#include <SDL.h>

#include "engine/scene/Director.h"

namespace qm {
namespace {

constexpr SDL_Keycode kBackKey = SDLK_ESCAPE;
constexpr SDL_Keycode kShakeKey = SDLK_F2;

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::kBackspace}, {SDLK_DELETE, EditKey::kDelete},   {SDLK_LEFT, EditKey::kLeft},
    {SDLK_RIGHT, EditKey::kRight},         {SDLK_HOME, EditKey::kHome},       {SDLK_END, EditKey::kEnd},
    {SDLK_RETURN, EditKey::kReturn},       {SDLK_KP_ENTER, EditKey::kReturn},
};

/// As one line, which is all that an entry holds.
std::string clipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> raw(SDL_GetClipboardText(), SDL_free);
    std::string text = raw ? raw.get() : "";
    // Line breaks and tabs go, so "a\r\nb" becomes "ab". The byte is unsigned so that those of
    // multi-byte UTF-8 characters, 0x80 and up, are not taken for negative values and dropped.
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    return text;
}

}  // namespace

void InputRouter::handle(const SDL_Event& event) {
    Director& director = Director::getInstance();
    switch (event.type) {
        case SDL_QUIT: return director.end();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handleTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::kBegan : TouchPhase::kEnded,
                               {event.button.x, event.button.y});
        case SDL_MOUSEMOTION: return handleTouch(TouchPhase::kMoved, {event.motion.x, event.motion.y});
        // A wheel turn is placed at the last pointer position, which handleTouch notes even for
        // moves with no button down.
        case SDL_MOUSEWHEEL: return director.handleWheel(_funcToWorld(_tPointer), event.wheel.preciseY);
        case SDL_KEYDOWN: return handleKeyDown(event.key);
        case SDL_KEYUP:
            if (event.key.keysym.sym == kBackKey) director.backKeyReleased.emit();
            return;
        case SDL_TEXTINPUT: return director.textTyped.emit(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) handleFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) handleFocus(false);
            return;
    }
}

void InputRouter::handleTouch(TouchPhase phase, Vec2 windowPoint) {
    _tPointer = windowPoint;
    const Vec2 location = _funcToWorld(windowPoint);
    // A press on the bars beside the picture is no touch.
    const bool counts =
        phase == TouchPhase::kBegan ? Rect::around(getWinSize().center(), getWinSize()).contains(location) : _bTouching;
    if (!counts) return;
    // False after an end or a cancel, so the button release that follows a loss of focus is
    // ignored.
    _bTouching = phase == TouchPhase::kBegan || phase == TouchPhase::kMoved;
    Director::getInstance().handleTouch(phase, location);
}

void InputRouter::handleKeyDown(const SDL_KeyboardEvent& key) {
    Director& director = Director::getInstance();
    const SDL_Keycode code = key.keysym.sym;
    if (code == kBackKey && !key.repeat) director.backKeyPressed.emit();
    if (code == kShakeKey && !key.repeat) director.shaken.emit();
    if (code == SDLK_v && (key.keysym.mod & (KMOD_CTRL | KMOD_GUI))) director.textTyped.emit(clipboardText());
    // Held keys repeat here, unlike the back and shake keys above, so holding backspace goes on
    // emitting it.
    for (const auto& [editCode, editKey] : kEditKeys) {
        if (code == editCode) director.editKeyPressed.emit(editKey);
    }
}

void InputRouter::handleFocus(bool focused) {
    if (!focused) handleTouch(TouchPhase::kCancelled, _tPointer);
    // The focus that a new window gets is no return.
    if (std::exchange(_bInBackground, !focused) && focused) Director::getInstance().enteredForeground.emit();
}

}  // namespace qm
