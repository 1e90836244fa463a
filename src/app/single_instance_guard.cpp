#include "single_instance_guard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <unistd.h>

namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");
const QByteArray kShowAnswer = QByteArrayLiteral("shown\n");

} // namespace

SingleInstanceGuard::SingleInstanceGuard(QString storePath, QObject* parent)
    : QObject(parent), storePath_(QFileInfo(storePath).absoluteFilePath()),
      serverName_(serverNameFor(storePath)) {}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (server_) {
        server_->close();
    }
}

QString SingleInstanceGuard::serverNameFor(const QString& storePath) {
    const QString absolute = QFileInfo(storePath).absoluteFilePath();
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    // The user's private runtime folder when there is one; else the temporary folder, with the
    // user id in the name so that users do not meet.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) {
        return runtime + QStringLiteral("/vigilo-") + hash + QStringLiteral(".sock");
    }
    return QStringLiteral("vigilo-%1-%2").arg(::getuid()).arg(hash);
}

bool SingleInstanceGuard::tryBecomePrimary() {
    QDir().mkpath(QFileInfo(storePath_).absolutePath());
    lock_ = std::make_unique<QLockFile>(storePath_ + QStringLiteral(".lock"));
    // Never stale by age; a lock whose process has died is taken over.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError) {
            return false;
        }
        // The folder is not writable: no guard, but the program runs.
        lock_.reset();
        return true;
    }
    // A socket left behind by a program that died.
    QLocalServer::removeServer(serverName_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstanceGuard::onNewConnection);
    server_->listen(serverName_);
    return true;
}

void SingleInstanceGuard::onNewConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine() == kShowRequest) {
                    emit showRequested();
                    socket->write(kShowAnswer);
                    socket->flush();
                }
            }
        });
    }
}

bool SingleInstanceGuard::askPrimaryToShow(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // The first program may hold the lock but not listen yet: try until the deadline.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(int(std::min<qint64>(500, deadline.remainingTime())))) {
            socket.write(kShowRequest);
            socket.waitForBytesWritten(int(deadline.remainingTime()));
            QByteArray answer;
            while (!answer.endsWith('\n') &&
                   socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) {
                answer += socket.readAll();
            }
            return answer == kShowAnswer;
        }
        QThread::msleep(100);
    }
    return false;
}
