#pragma once

#include "settings/settings_switch_row.h"

class AppLocalizations;
class LaunchAtLogin;

// The launch-at-login switch. The system's registration is the only truth: the row reads it when
// it is created and whenever the program comes back to the foreground, and shows it. The switch
// is disabled while a read or a change runs; a read that began before a change is discarded
// (request counter). A change that fails, or leaves the registration other than asked, shows a
// transient message.
class LaunchAtLoginRow : public SettingsSwitchRow {
    Q_OBJECT
public:
    // service null: this platform has none; every read fails and every change shows the message.
    LaunchAtLoginRow(LaunchAtLogin* service, QWidget* parent = nullptr);

    void applyTexts(const AppLocalizations& texts);
    bool isBusy() const { return busy_; }
    bool enabledState() const { return enabled_; }
    // Reads the registration again unless a change is running.
    void reload();

signals:
    // A read or a change has finished.
    void settled();

private:
    void load();
    void setRequested(bool on);
    void showState();
    void showError();

    LaunchAtLogin* service_;
    bool enabled_ = false;
    bool busy_ = true;
    int requestCounter_ = 0;
    QString errorText_;
};
