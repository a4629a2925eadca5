#pragma once

#include "ui/Dialog.h"

namespace qm {

/// A dialog that asks the player to allow notifications. It hears one answer and closes.
class NotificationPrompt : public WithCsb<Dialog> {
protected:
    using WithCsb::WithCsb;

    void initContrl(const Args& args) override;

    virtual void onButtonOKClicked() = 0;
    virtual void onButtonCloseClicked() = 0;
};

/// Shows the way to the system's settings, when they refuse what a settings dialog has asked for.
class NotificationReminderDialog2 : public NotificationPrompt {
public:
    NotificationReminderDialog2() : NotificationPrompt("NotificationReminderDialog2") {}

private:
    void initView(const Args& args) override;
    void onButtonOKClicked() override;
    void onButtonCloseClicked() override;
};

/// The older reminder, which follows the daily bonus.
class NotificationReminderDialog : public NotificationPrompt {
public:
    NotificationReminderDialog() : NotificationPrompt("NotificationReminderDialog") {}

private:
    void initView(const Args& args) override;
    void onButtonOKClicked() override;
    void onButtonCloseClicked() override;
};

}  // namespace qm
