#pragma once

#include <QObject>

class QDBusPendingCallWatcher;
class QDBusVariant;

// Whether the desktop prefers a dark look. On freedesktop desktops it is the portal's
// org.freedesktop.appearance color-scheme setting (1 = prefer dark), read without blocking and
// followed while the program runs; anything else (no bus, no portal, no preference) is light.
class SystemAppearance : public QObject {
    Q_OBJECT
public:
    explicit SystemAppearance(QObject* parent = nullptr);

    bool dark() const { return dark_; }
    // Asks the portal once and subscribes to its changes; the answer arrives later.
    void start();

    // The portal's color-scheme value as a preference for dark.
    static bool prefersDark(uint colorScheme) { return colorScheme == 1; }

signals:
    void darkChanged(bool dark);

private slots:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void onReadFinished(QDBusPendingCallWatcher* watcher);
    void setDark(bool dark);

    bool dark_ = false;
    bool started_ = false;
};
