#pragma once

#include <QByteArray>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QUrl>
#include <functional>

// An HTTPS server on loopback for the update tests. Every request is answered by the test's
// handler, which gets the raw request head and the socket to write to (it may write part of the
// answer and keep the rest back).
class HttpsTestServer : public QObject {
public:
    using Handler = std::function<void(const QByteArray& head, QSslSocket& socket)>;

    // certificateName: "trusted" or "untrusted", the files in tests/update.
    explicit HttpsTestServer(const char* certificateName) {
        const QString base =
            QStringLiteral(VIGILO_UPDATE_TEST_DIR "/") + QString::fromLatin1(certificateName);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate(certificateName));
        QFile keyFile(base + QStringLiteral("_key.pem"));
        keyFile.open(QIODevice::ReadOnly);
        tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
        server_.setSslConfiguration(tls);
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (auto* socket = qobject_cast<QSslSocket*>(server_.nextPendingConnection())) {
                socket->setParent(this);
                QObject::connect(socket, &QSslSocket::disconnected, this, [this] { ++closed; });
                QObject::connect(socket, &QSslSocket::readyRead, this, [this, socket] {
                    head_ += socket->readAll();
                    if (!answered_ && head_.contains("\r\n\r\n")) {
                        answered_ = true;
                        ++requests;
                        lastHead = head_;
                        handler(head_, *socket);
                    }
                });
            }
        });
        server_.listen(QHostAddress::LocalHost);
    }

    static QSslCertificate certificate(const char* name) {
        QFile file(QStringLiteral(VIGILO_UPDATE_TEST_DIR "/") + QString::fromLatin1(name) +
                   QStringLiteral("_cert.pem"));
        file.open(QIODevice::ReadOnly);
        return QSslCertificate(file.readAll());
    }

    QUrl url(const QString& path = QStringLiteral("/vigilo/version.json")) const {
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }

    // A whole answer with the given status and body.
    static QByteArray answer(int status, const QByteArray& body) {
        return "HTTP/1.1 " + QByteArray::number(status) +
               " X\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    Handler handler;
    int requests = 0;
    int closed = 0; // connections the client has closed
    QByteArray lastHead;

private:
    QSslServer server_;
    QByteArray head_;
    bool answered_ = false;
};
