#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "player/money/Orders.h"
#include "ui/Dialog.h"

namespace qm {

/// What the dialogs of this feature share: their pictures, and how they fill and wire their widgets.
class CashOutPage : public Dialog {
protected:
    explicit CashOutPage(std::string name);

    /// Also moves the corner groups of a full page clear of a notch.
    void placeLayout() override;

    void setText(const char* widget, std::string text) { find<Text>(widget)->setString(std::move(text)); }
    void showTaggedTexts(std::initializer_list<const char*> widgets);
    /// The handler does not run once the dialog is closing.
    void onRelease(const char* button, std::function<void()> handler);
    void closeOnPress(const char* button);
    /// Shows the layout's note that no real money is paid, as long as that is so. Without it, its card is shorter by
    /// the room that the layout gives it.
    void showSandboxNote();
};

}  // namespace qm
