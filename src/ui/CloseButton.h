#pragma once

#include <functional>

namespace qm {

class Dialog;
class Widget;

/// Makes one of the dialog's own widgets close it, with the closing sound and after `beforeClosing`. Once the dialog is
/// on its way out, the widget does nothing.
void wireCloseButton(Dialog& dialog, Widget& button, std::function<void()> beforeClosing = {});

}  // namespace qm
