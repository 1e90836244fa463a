#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QProcess>

// A stand-in for the desktop portal's Settings interface: answers the colour scheme it is told.
class FakePortalSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint colorScheme = 0; // 1 dark, 2 light, 0 no preference
    bool wrapTwice = false;

    // Offers the portal on bus under its well-known name.
    bool publishOn(QDBusConnection& bus);

public slots:
    QDBusVariant Read(const QString& group, const QString& key);

signals:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

// A dbus-daemon of the test's own, so a test never depends on (or touches) a desktop session.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    // Empty when the daemon did not start.
    QString address() const { return address_; }

private:
    QProcess daemon_;
    QString address_;
};
