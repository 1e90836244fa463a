#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (how a session or a terminal asks a program to end, or tells
// it that the terminal it was started from has closed) into a signal on the event loop, through
// a self-pipe: the signal handler only writes one byte.
class QuitSignalHandler : public QObject {
    Q_OBJECT
public:
    explicit QuitSignalHandler(QObject* parent = nullptr);
    ~QuitSignalHandler() override;

signals:
    void quitRequested();

private:
    void onReadable();

    QSocketNotifier* notifier_ = nullptr;
};
