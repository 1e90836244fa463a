#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <memory>
#include <qcoro/qcorotask.h>

class Clock;

// Reads a small text over HTTP(S): one GET with a fresh network client, status 200 only, at most
// maxBytes of body (reading stops as soon as the answer grows past it), strict UTF-8, and one
// overall time limit on the given clock for connecting, waiting and reading. Certificates are
// checked as the system's trust store says (plus the extra authorities a test gives).
class HttpsTextFetcher {
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    static constexpr qint64 kDefaultLimitMs = 10'000;
    static constexpr qint64 kMaxBytes = 65'536;

    explicit HttpsTextFetcher(std::shared_ptr<Clock> clock, qint64 limitMs = kDefaultLimitMs);

    // Trusts these authorities besides the system's (tests with their own certificate).
    void addTrustedCertificates(const QList<QSslCertificate>& certificates);

    // Throws UpdateCheckException: network "timed out" past the limit, network with Qt's error
    // text on a transport failure, badResponse "HTTP <status>" for a status other than 200,
    // badResponse "The answer is too large." past maxBytes; UpdateFormatError for bytes that are
    // not UTF-8.
    QCoro::Task<QString> get(QUrl url, Headers headers) const;

private:
    std::shared_ptr<Clock> clock_;
    qint64 limitMs_;
    QList<QSslCertificate> extraCertificates_;
};
