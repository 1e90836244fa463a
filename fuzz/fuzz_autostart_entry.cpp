// Autostart entries as found in the user's autostart folder, and the Exec value written for any
// program path. Whatever an entry holds, reading its status never crashes; for any program path
// the entry we write reads back as ours and enabled, and its Exec value unquotes to the path.

#include "xdg_autostart_backend.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// Undoes the desktop-entry string escapes (\s \n \t \r \\).
std::optional<QString> unescapeString(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\') {
            out += value[i];
            continue;
        }
        if (++i == value.size()) {
            return std::nullopt;
        }
        switch (value[i].unicode()) {
        case 's':
            out += u' ';
            break;
        case 'n':
            out += u'\n';
            break;
        case 't':
            out += u'\t';
            break;
        case 'r':
            out += u'\r';
            break;
        case '\\':
            out += u'\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Reads one double-quoted Exec argument as a launcher does: %% is a literal %, and inside the
// quotes a backslash takes the next character literally.
std::optional<QString> unquoteExec(const QString& exec) {
    const auto unescaped = unescapeString(exec);
    if (!unescaped || unescaped->size() < 2 || !unescaped->startsWith(u'"') ||
        !unescaped->endsWith(u'"')) {
        return std::nullopt;
    }
    QString quoted = *unescaped;
    quoted.replace(QStringLiteral("%%"), QStringLiteral("%"));
    QString out;
    for (qsizetype i = 1; i + 1 < quoted.size(); ++i) {
        QChar c = quoted[i];
        if (c == u'"') {
            return std::nullopt; // an unescaped quote would end the argument early
        }
        if (c == u'\\') {
            if (i + 2 >= quoted.size()) {
                return std::nullopt;
            }
            c = quoted[++i];
        }
        out += c;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)XdgAutostartBackend::statusOfEntry(bytes);

    const QString program = QString::fromUtf8(bytes);
    const XdgAutostartBackend backend(program);
    if (XdgAutostartBackend::statusOfEntry(backend.entryText().toUtf8()) !=
        LoginItemStatus::enabled) {
        std::abort();
    }
    if (unquoteExec(XdgAutostartBackend::execValueFor(program)) != program) {
        std::abort();
    }
    return 0;
}
