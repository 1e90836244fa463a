#include "util/host_input.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr qsizetype kMaxHostNameLength = 253;

// The host of an http(s) address, or nothing when the text is no such address or carries
// user information.
std::optional<QString> hostOfUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    // QUrl drops an empty user part ("http://@host"), so look at the raw authority as well.
    const qsizetype start = text.indexOf(QLatin1String("://")) + 3;
    qsizetype end = text.size();
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = text.indexOf(stop, start);
        if (at >= 0 && at < end)
            end = at;
    }
    const QStringView authority = QStringView(text).mid(start, end - start);
    if (authority.contains(QLatin1Char('@')) || !url.userInfo().isEmpty())
        return std::nullopt;
    // Host names are plain ASCII labels; QUrl would turn other letters into their ACE form.
    for (const QChar c : authority) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    if (url.host(QUrl::FullyEncoded).isEmpty())
        return std::nullopt;
    // The host as written, in lower case: QUrl's own form would rewrite a dotted name that
    // looks like a short IPv4 address ("1.2.3" becomes "1.2.0.3") and compress IPv6 text.
    QStringView host = authority;
    if (host.startsWith(QLatin1Char('['))) {
        const qsizetype close = host.indexOf(QLatin1Char(']'));
        if (close < 0)
            return std::nullopt;
        host = host.mid(1, close - 1);
    } else {
        const qsizetype colon = host.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            host = host.left(colon);
    }
    if (host.isEmpty())
        return std::nullopt;
    return host.toString().toLower();
}

bool isIpAddress(const QString& text) {
    // Zone suffixes ("%eth0") are not part of an address typed here, and QHostAddress would
    // accept white space around an address that was inside brackets ("[::1 ]").
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c.isSpace())
            return false;
    }
    QHostAddress address;
    return address.setAddress(text);
}

bool isHostName(const QString& text) {
    static const QRegularExpression label(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?")));
    if (text.size() > kMaxHostNameLength)
        return false;
    const auto pieces = QStringView(text).split(QLatin1Char('.'));
    for (const auto piece : pieces) {
        if (piece.isEmpty() || !label.match(piece).hasMatch())
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> normalizeHostInput(const QString& raw) {
    QString text = raw.trimmed();
    if (text.isEmpty())
        return std::nullopt;

    if (text.contains(QLatin1String("://"))) {
        const auto host = hostOfUrl(text);
        if (!host)
            return std::nullopt;
        text = *host;
    } else {
        static const QRegularExpression forbidden(QStringLiteral("[/@?#]"));
        if (text.contains(forbidden))
            return std::nullopt;
    }

    if (text.size() >= 2 && text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        text = text.mid(1, text.size() - 2);

    if (isIpAddress(text) || isHostName(text))
        return text;
    return std::nullopt;
}
