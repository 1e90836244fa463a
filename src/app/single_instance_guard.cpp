#include "single_instance_guard.h"

#include "single_instance_request.h"
#include "util/private_folder.h"
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString privateRuntimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime)) {
        return runtime;
    }
    // No usable runtime folder: one of our own in the temporary folder. A folder of that name
    // that someone else made, or that others may enter, is not used.
    const QString own = QDir::tempPath() + QStringLiteral("/vigilo-%1").arg(::getuid());
    if (makePrivateFolder(own) && isPrivateFolder(own)) {
        return own;
    }
    return {};
}

} // namespace

bool peerIsSameUser(qintptr socketDescriptor) {
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
        return false;
    }
    return length == sizeof credentials && credentials.uid == ::getuid();
}

SingleInstanceGuard::SingleInstanceGuard(QString storePath, QObject* parent)
    : QObject(parent), storePath_(QFileInfo(storePath).absoluteFilePath()),
      serverName_(serverNameFor(storePath)) {}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (server_) {
        server_->close();
    }
}

QString SingleInstanceGuard::serverNameFor(const QString& storePath) {
    const QString folder = privateRuntimeFolder();
    if (folder.isEmpty()) {
        return {};
    }
    const QString absolute = QFileInfo(storePath).absoluteFilePath();
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    return folder + QStringLiteral("/vigilo-") + hash + QStringLiteral(".sock");
}

bool SingleInstanceGuard::listening() const {
    return server_ && server_->isListening();
}

bool SingleInstanceGuard::tryBecomePrimary() {
    // The lock may be the first thing to make the data folder: it is private from the start.
    makePrivateFolder(QFileInfo(storePath_).absolutePath());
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
    QFile::setPermissions(storePath_ + QStringLiteral(".lock"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstanceGuard::onNewConnection);
    // A socket left behind by a program that died (we hold the lock, so it is not in use).
    if (!serverName_.isEmpty()) {
        QLocalServer::removeServer(serverName_);
    }
    if (serverName_.isEmpty() || !server_->listen(serverName_)) {
        std::fprintf(stderr,
                     "vigilo: cannot listen for a second launch (%s): starting Vigilo again will "
                     "not bring this window forward\n",
                     serverName_.isEmpty() ? "no private runtime folder"
                                           : qPrintable(server_->errorString()));
    }
    return true;
}

void SingleInstanceGuard::onNewConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket, buffer = QByteArray()]() mutable {
                    buffer += socket->readAll();
                    const SingleInstanceRequests requests = takeSingleInstanceRequests(buffer);
                    for (int i = 0; i < requests.showRequests; ++i) {
                        emit showRequested();
                        socket->write(kSingleInstanceShowAnswer);
                    }
                    socket->flush();
                    if (requests.malformed) {
                        socket->abort();
                    }
                });
    }
}

bool SingleInstanceGuard::askPrimaryToShow(int timeoutMs) {
    if (serverName_.isEmpty()) {
        return false;
    }
    const QDeadlineTimer deadline(timeoutMs);
    // The first program may hold the lock but not listen yet: try until the deadline.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(int(std::min<qint64>(500, deadline.remainingTime())))) {
            socket.write(kSingleInstanceShowRequest);
            socket.waitForBytesWritten(int(deadline.remainingTime()));
            QByteArray answer;
            while (!answer.endsWith('\n') &&
                   socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) {
                answer += socket.readAll();
            }
            return answer == kSingleInstanceShowAnswer;
        }
        QThread::msleep(100);
    }
    return false;
}
