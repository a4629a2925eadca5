#pragma once

#include "engine/gfx/Label.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Panel.h"

namespace qm {

/// One line of text that the player edits. A tap gives it the focus, and with that whatever is typed or pasted; return,
/// a tap beside it, hiding it or focusing another field takes the focus away.
class TextField : public Panel {
public:
    TextField();

    /// The field that has the focus, or null.
    static TextField* findFocused();

    const std::string& getString() const { return _tText.getString(); }
    /// Puts the caret at the end. Does not call the listener.
    void setString(const std::string& text);
    void setPlaceHolder(std::string text) { _tPlaceholder.setString(std::move(text)); }
    /// In characters; 0 for no limit but that of sanity.
    void setMaxLength(int length) { _nMaxLength = length; }

    /// For styling. The placeholder has its own colour and follows the text's font.
    Label& getLabel() { return _tText; }
    Label& getPlaceHolderLabel() { return _tPlaceholder; }

    void setFocused(bool focused);
    bool isFocused() const { return _bFocused; }

    void onReturn(std::function<void()> listener) { _funcReturn = std::move(listener); }
    /// After each edit by the player.
    void onChanged(std::function<void()> listener) { _funcChanged = std::move(listener); }
    void onFocusChanged(std::function<void(bool focused)> listener) { _funcFocus = std::move(listener); }

protected:
    void onTouch(TouchPhase phase) override;
    void onExit() override;
    void tick(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::u32string acceptedPart(const std::string& text, std::size_t lengthSoFar) const;
    void insert(const std::string& text);
    void pressKey(EditKey key);
    void replace(std::size_t position, std::size_t count, const std::u32string& characters);
    void moveCaret(std::size_t position);
    std::size_t caretNearest(Vec2 location);
    Rect textArea() const;
    void placeText();
    void drawPlaceholder(Renderer& renderer, const DrawState& state);

    Label _tText;
    Label _tPlaceholder;
    std::u32string _tCharacters;
    std::function<void()> _funcReturn;
    std::function<void()> _funcChanged;
    std::function<void(bool)> _funcFocus;
    std::size_t _nCaret = 0;
    int _nMaxLength = 0;
    /// How far a text longer than the field is shifted left to keep the caret in sight.
    float _fScroll = 0;
    float _fBlinkTime = 0;
    bool _bFocused = false;
};

}  // namespace qm
