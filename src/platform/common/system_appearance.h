#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

class QDBusPendingCallWatcher;

// Whether the desktop prefers a dark look. On freedesktop desktops it is the portal's
// org.freedesktop.appearance color-scheme setting (1 = prefer dark), read without blocking and
// followed while the program runs; anything else (no bus, no portal, no preference) is light.
class SystemAppearance : public QObject {
    Q_OBJECT
public:
    explicit SystemAppearance(QObject* parent = nullptr,
                              QDBusConnection bus = QDBusConnection::sessionBus());

    bool dark() const { return dark_; }
    // Asks the portal once and subscribes to its changes; the answer arrives later.
    void start();

    // The portal's color-scheme value as a preference for dark.
    static bool prefersDark(uint colorScheme) { return colorScheme == 1; }

signals:
    void darkChanged(bool dark);

public slots:
    // The portal's SettingChanged signal (QtDBus delivers only to public slots).
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void onReadFinished(QDBusPendingCallWatcher* watcher);
    void setDark(bool dark);

    QDBusConnection bus_;
    bool dark_ = false;
    bool started_ = false;
};
