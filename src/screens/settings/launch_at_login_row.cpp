#include "settings/launch_at_login_row.h"

#include "desktop_platform.h"
#include "history/transient_message.h"
#include "l10n/app_localizations.h"
#include "launch_at_login.h"
#include "settings/toggle_switch.h"
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

LaunchAtLoginRow::LaunchAtLoginRow(LaunchAtLogin* service, QWidget* parent)
    : SettingsSwitchRow(parent), service_(service) {
    showState();
    // The user clicked: the switch shows the new position until the answer; the state read
    // afterwards decides.
    connect(toggle(), &ToggleSwitch::clicked, this, [this](bool on) { setRequested(on); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) {
                    reload();
                }
            });
    load();
}

void LaunchAtLoginRow::applyTexts(const AppLocalizations& texts) {
    setTexts(texts.autoStartTitle(), DesktopPlatform::launchAtLoginSubtitle(texts));
    errorText_ = texts.autoStartError();
}

void LaunchAtLoginRow::reload() {
    if (!busy_) {
        load();
    }
}

// The service answers at once; the answer is taken from the event loop so that the row is
// seen busy meanwhile, as with a system that answers later.
void LaunchAtLoginRow::load() {
    busy_ = true;
    showState();
    const int counter = requestCounter_;
    QTimer::singleShot(0, this, [this, counter] {
        if (counter != requestCounter_) {
            return;
        }
        if (service_) {
            const LaunchAtLoginResult result = service_->isEnabled();
            if (result.ok()) {
                enabled_ = result.enabled;
            }
        }
        // A failed read clears busy and keeps the state; nothing is shown.
        busy_ = false;
        showState();
        emit settled();
    });
}

void LaunchAtLoginRow::setRequested(bool on) {
    if (busy_) {
        showState();
        return;
    }
    ++requestCounter_;
    busy_ = true;
    showState();
    toggle()->setChecked(on);
    QTimer::singleShot(0, this, [this, on] {
        bool failed = true;
        if (service_) {
            const LaunchAtLoginResult changed = service_->setEnabled(on);
            if (changed.ok()) {
                // The state read after the change decides, not the change's own answer.
                const LaunchAtLoginResult read = service_->isEnabled();
                if (read.ok()) {
                    enabled_ = read.enabled;
                    failed = enabled_ != on;
                }
            }
        }
        busy_ = false;
        showState();
        if (failed) {
            showError();
        }
        emit settled();
    });
}

void LaunchAtLoginRow::showState() {
    toggle()->setChecked(enabled_);
    toggle()->setEnabled(!busy_);
}

void LaunchAtLoginRow::showError() {
    TransientMessage::show(window(), errorText_);
}
