/*
 * Starts the program at login by writing a desktop entry into the user's XDG autostart folder. The
 * entry carries an owner key, which status looks for: an entry without it is reported as notFound,
 * and unregisterItem leaves such a file alone. Only the program's path is held in memory, so
 * status and removal look at the disk each time.
 */
#include "xdg_autostart_backend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace {

const QString kEntryName = QStringLiteral("vigilo.desktop");
const QString kOwnerKey = QStringLiteral("X-Vigilo-Autostart");

// Keys of the [Desktop Entry] group, values as written (not unescaped: only booleans are read).
QHash<QString, QString> readEntryKeys(const QByteArray& text) {
    QHash<QString, QString> keys;
    bool inMainGroup = false;
    for (const QByteArray& bytes : text.split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        if (line.startsWith(u'[')) {
            // Other groups may use the same key names, so lines outside the main group must not
            // count.
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        // Split at the first equals sign: "Exec=app --x=1" gives the key Exec and the value "app
        // --x=1". Lines without a key are skipped, and a repeated key keeps its last value.
        const qsizetype equals = line.indexOf(u'=');
        if (inMainGroup && equals > 0) {
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
    }
    return keys;
}

} // namespace

XdgAutostartBackend::XdgAutostartBackend(QString program) : program_(std::move(program)) {}

QString XdgAutostartBackend::autostartDirectory() {
    // XDG base directory rules: an unset, empty or relative value is ignored.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME=conf is relative, so the result is .config/autostart in the home folder.
    if (config.isEmpty() || QDir::isRelativePath(config)) {
        config = QDir::homePath() + QStringLiteral("/.config");
    }
    return config + QStringLiteral("/autostart");
}

QString XdgAutostartBackend::entryPath() const {
    return autostartDirectory() + u'/' + kEntryName;
}

QString XdgAutostartBackend::execValueFor(const QString& program) {
    // Quoting rule of the Exec key: one double-quoted argument, inside which ", `, $ and \ are
    // escaped with a backslash. A literal % is written %%. Then the whole value is escaped as a
    // string value (\\, \n, \t, \r), which is why a backslash in the path ends up as four.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
    }
    quoted += u'"';
    quoted.replace(u'%', QStringLiteral("%%"));
    // This pass must come second, because it also doubles the backslashes that quoting added. The
    // path /opt/a$b 5% is "/opt/a\$b 5%%" at this point and "/opt/a\\$b 5%%" at the end, quotes
    // included.
    QString value;
    for (const QChar c : quoted) {
        switch (c.unicode()) {
        case '\\':
            value += QStringLiteral("\\\\");
            break;
        case '\n':
            value += QStringLiteral("\\n");
            break;
        case '\t':
            value += QStringLiteral("\\t");
            break;
        case '\r':
            value += QStringLiteral("\\r");
            break;
        default:
            value += c;
        }
    }
    return value;
}

QString XdgAutostartBackend::entryText() const {
    // Both values are filled in by a single arg call, so a %1 or %2 inside the program's path is
    // not taken for a placeholder.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.0\n"
                          "Name=Vigilo\n"
                          "Exec=%1\n"
                          "Icon=vigilo\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n"
                          "%2=true\n")
        .arg(execValueFor(program_), kOwnerKey);
}

LoginItemStatus XdgAutostartBackend::status() const {
    const QString path = entryPath();
    if (!QFileInfo::exists(path)) {
        return LoginItemStatus::notRegistered;
    }
    QFile file(path);
    // A file that cannot be opened is treated as empty text, has no owner key and so counts as
    // notFound.
    return statusOfEntry(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

LoginItemStatus XdgAutostartBackend::statusOfEntry(const QByteArray& text) {
    const QHash<QString, QString> keys = readEntryKeys(text);
    if (keys.value(kOwnerKey) != QStringLiteral("true")) {
        return LoginItemStatus::notFound;
    }
    // A desktop can switch an entry off by editing it rather than deleting it, so an existing file
    // may still mean not registered.
    if (keys.value(QStringLiteral("Hidden")) == QStringLiteral("true") ||
        keys.value(QStringLiteral("X-GNOME-Autostart-enabled")) == QStringLiteral("false")) {
        return LoginItemStatus::notRegistered;
    }
    return LoginItemStatus::enabled;
}

void XdgAutostartBackend::registerItem() {
    const QString directory = autostartDirectory();
    if (!QDir().mkpath(directory)) {
        throw LoginItemError(QStringLiteral("Cannot create the folder %1.").arg(directory));
    }
    // The entry is written whole, which also clears an earlier Hidden=true. The old file stays in
    // place until commit succeeds, and commit reports failed writes too, so write needs no check
    // of its own.
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly)) {
        throw LoginItemError(file.errorString());
    }
    file.write(entryText().toUtf8());
    if (!file.commit()) {
        throw LoginItemError(file.errorString());
    }
}

void XdgAutostartBackend::unregisterItem() {
    const QString path = entryPath();
    // An entry of ours that was switched off is notRegistered, not notFound, and is therefore
    // still removed. A missing file is not an error.
    if (!QFileInfo::exists(path) || status() == LoginItemStatus::notFound) {
        return;
    }
    QFile file(path);
    if (!file.remove()) {
        throw LoginItemError(file.errorString());
    }
}
