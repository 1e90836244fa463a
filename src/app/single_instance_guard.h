#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

// One program per data location. The first program for a store holds a lock file beside it and
// listens on a local socket named after the store's path; a second launch finds the lock taken,
// asks the first over the socket to show its window, and ends. Programs with different data
// locations run side by side.
//
// The socket lives in a folder that only this user may enter (the runtime folder, or a private
// folder in the temporary folder when there is none), and requests from other users are not
// answered: nobody else can take the name first or make the window come up.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    explicit SingleInstanceGuard(QString storePath, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // True when this process is the one program for the store; it then listens for requests.
    bool tryBecomePrimary();
    // From a second launch: asks the running program to show its window. True once it answered.
    bool askPrimaryToShow(int timeoutMs = 5000);
    // Whether the primary program listens for a second launch's request.
    bool listening() const;

    QString serverName() const { return serverName_; }
    // The socket's path for a store: in the user's runtime folder when it is private, else in a
    // private folder of the user's in the temporary folder. Empty when there is no such folder.
    static QString serverNameFor(const QString& storePath);

signals:
    void showRequested();

private:
    void onNewConnection();

    QString storePath_;
    QString serverName_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

// True when the peer of a connected local socket runs as this user.
bool peerIsSameUser(qintptr socketDescriptor);
