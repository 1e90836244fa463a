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
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    explicit SingleInstanceGuard(QString storePath, QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // True when this process is the one program for the store; it then listens for requests.
    bool tryBecomePrimary();
    // From a second launch: asks the running program to show its window. True once it answered.
    bool askPrimaryToShow(int timeoutMs = 5000);

    QString serverName() const { return serverName_; }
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
