#include "update/https_text_fetcher.h"

#include "clock/clock.h"
#include "update/update_check_exception.h"
#include "update/update_format_error.h"
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorosignal.h>

namespace {

enum class Stop { none, timedOut, tooLarge, badStatus };

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

HttpsTextFetcher::HttpsTextFetcher(std::shared_ptr<Clock> clock, qint64 limitMs)
    : clock_(std::move(clock)), limitMs_(limitMs) {}

void HttpsTextFetcher::addTrustedCertificates(const QList<QSslCertificate>& certificates) {
    extraCertificates_ += certificates;
}

QCoro::Task<QString> HttpsTextFetcher::get(QUrl url, Headers headers) const {
    // A client of its own, so nothing (connections, cookies, cache) outlives the request. It goes
    // later, from the event loop, taking its worker thread and connections with it: the coroutine
    // may resume inside one of the reply's signals (abort() emits finished() and then goes on), so
    // nothing here may tear the client down under the reply's feet.
    auto* client = new QNetworkAccessManager();
    const std::unique_ptr<QNetworkAccessManager, void (*)(QNetworkAccessManager*)> closeClient(
        client, [](QNetworkAccessManager* manager) { manager->deleteLater(); });
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
    }
    if (!extraCertificates_.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(extraCertificates_);
        request.setSslConfiguration(tls);
    }

    Stop stop = Stop::none;
    QByteArray body;
    int status = 0;
    QNetworkReply* reply = client->get(request);
    const auto stopWith = [&stop, &reply](Stop why) {
        if (stop == Stop::none) {
            stop = why;
            // From the event loop, not from inside the timer or the reply's own signal.
            QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        }
    };
    const std::unique_ptr<ClockTimer> limit = clock_->createTimer();
    limit->start(limitMs_, false, [&stopWith] { stopWith(Stop::timedOut); });
    const QMetaObject::Connection reading =
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
            if (stop != Stop::none) {
                return;
            }
            status = statusOf(*reply);
            if (status != 200) {
                stopWith(Stop::badStatus);
                return;
            }
            body += reply->read(kMaxBytes + 1 - body.size());
            if (body.size() > kMaxBytes) {
                stopWith(Stop::tooLarge);
            }
        });
    if (!reply->isFinished()) {
        co_await qCoro(reply, &QNetworkReply::finished);
    }
    limit->stop();
    if (stop == Stop::none) {
        status = statusOf(*reply);
        if (status == 200 && reply->error() == QNetworkReply::NoError) {
            body += reply->read(kMaxBytes + 1 - body.size());
            if (body.size() > kMaxBytes) {
                stop = Stop::tooLarge;
            }
        } else if (status != 0 && status != 200) {
            stop = Stop::badStatus;
        }
    }
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    // Only our own connection: the client's are still needed while the reply winds down.
    QObject::disconnect(reading);
    switch (stop) {
    case Stop::timedOut:
        throw UpdateCheckException(UpdateCheckFailure::network, QStringLiteral("timed out"));
    case Stop::tooLarge:
        throw UpdateCheckException(UpdateCheckFailure::badResponse,
                                   QStringLiteral("The answer is too large."));
    case Stop::badStatus:
        throw UpdateCheckException(UpdateCheckFailure::badResponse,
                                   QStringLiteral("HTTP %1").arg(status));
    case Stop::none:
        break;
    }
    if (error != QNetworkReply::NoError) {
        throw UpdateCheckException(UpdateCheckFailure::network, errorText);
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(body);
    if (decoder.hasError()) {
        throw UpdateFormatError(QStringLiteral("The answer is not valid UTF-8."));
    }
    co_return text;
}
