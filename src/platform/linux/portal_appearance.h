#pragma once

#include "system_appearance.h"
#include <QDBusConnection>
#include <QDBusVariant>

// The appearance on freedesktop desktops: the portal's org.freedesktop.appearance color-scheme
// setting (1 = prefer dark), read without blocking the event loop and followed while the
// program runs; no bus, no portal or no preference is light.
class PortalAppearance : public SystemAppearance {
    Q_OBJECT
public:
    static constexpr int kReadTimeoutMs = 1000;

    explicit PortalAppearance(QDBusConnection bus = QDBusConnection::sessionBus(),
                              QObject* parent = nullptr);

    QCoro::Task<> start() override;

    // The portal's color-scheme value as a preference for dark.
    static bool prefersDark(uint colorScheme) { return colorScheme == 1; }

public slots:
    // The portal's SettingChanged signal (QtDBus delivers only to public slots).
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    QDBusConnection bus_;
    bool started_ = false;
};
