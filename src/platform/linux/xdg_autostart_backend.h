#pragma once

#include "login_item_backend.h"
#include <QString>

// Launch at login on freedesktop desktops: a desktop entry named vigilo.desktop in the user's
// autostart folder ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart). The entry is
// ours when it carries X-Vigilo-Autostart=true; it counts as enabled when it exists, is ours
// and is neither Hidden nor switched off by the session settings (X-GNOME-Autostart-enabled).
class XdgAutostartBackend : public LoginItemBackend {
public:
    // program: absolute path of the executable that the session starts.
    explicit XdgAutostartBackend(QString program);

    LoginItemStatus status() const override;
    // Writes the entry atomically, replacing whatever vigilo.desktop held.
    void registerItem() override;
    // Removes our entry; an entry that is not ours is left alone.
    void unregisterItem() override;

    QString entryPath() const;
    static QString autostartDirectory();
    // The Exec value (already escaped as a desktop-entry string) that runs program alone.
    static QString execValueFor(const QString& program);
    QString entryText() const;
    // The status that an existing entry with this text gives.
    static LoginItemStatus statusOfEntry(const QByteArray& text);

private:
    QString program_;
};
