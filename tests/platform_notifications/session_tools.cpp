/*
 * Runs command-line tools and short-lived daemons for tests. Commands go through the blocking
 * run(), and the dunst helpers turn its text into a count or a list; waits on a condition go
 * through spinUntil(), which keeps the event loop turning. The two server classes start a child
 * process in the constructor and end it in the destructor, by terminate first and by kill if that
 * takes longer than 3 s.
 */
#include "session_tools.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>

namespace session_tools {

namespace {
const QString kServerName = QStringLiteral("org.freedesktop.Notifications");
}

// A program that cannot start also lands in the timeout branch, because waitForFinished() then
// returns false. The exit code is not looked at, so callers judge a command by its output alone.
QString run(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Collects the killed child before the local QProcess is destroyed.
        process.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool spinUntil(const std::function<bool()>& done, int timeoutMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

bool notificationServerPresent() {
    auto* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(kServerName).value();
}

int dunstCount(const QString& which) {
    bool ok = false;
    const int n =
        run(QStringLiteral("dunstctl"), {QStringLiteral("count"), which}).trimmed().toInt(&ok);
    // Empty or non-numeric output gives -1, so a failed dunstctl call is not taken for a count of
    // 0 by the waits that compare with it.
    return ok ? n : -1;
}

QList<ShownNotification> dunstCloseAllAndReadHistory() {
    run(QStringLiteral("dunstctl"), {QStringLiteral("close-all")});
    // What is still on the screen is not in the history yet, so the closing has to take effect
    // before the history is read.
    spinUntil([] { return dunstCount(QStringLiteral("displayed")) == 0; }, 2000);
    const QJsonDocument doc = QJsonDocument::fromJson(
        run(QStringLiteral("dunstctl"), {QStringLiteral("history")}).toUtf8());
    QList<ShownNotification> list;
    // The entries sit two levels down, as {"data": [[{"appname": {"data": "Vigilo"}}]]}. A missing
    // level reads as an empty value, so unusable output ends in an empty list.
    const QJsonArray outer = doc.object().value(QStringLiteral("data")).toArray();
    if (outer.isEmpty())
        return list;
    for (const auto& value : outer.at(0).toArray()) {
        const QJsonObject n = value.toObject();
        auto field = [&](const char* name) {
            return n.value(QLatin1String(name)).toObject().value(QStringLiteral("data")).toString();
        };
        list.append({field("appname"), field("summary"), field("body")});
    }
    return list;
}

DunstServer::DunstServer() {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral("dunst"),
                   {QStringLiteral("-config"), QStringLiteral(VIGILO_TEST_DUNSTRC)});
    // A started process has not claimed its bus name yet, hence the second wait.
    running_ = process_.waitForStarted(5000) && spinUntil(notificationServerPresent, 5000);
}

DunstServer::~DunstServer() {
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(1000);
    }
    // The next server must be able to take the name.
    spinUntil([] { return !notificationServerPresent(); }, 3000);
}

EmptyBus::EmptyBus() {
    QTemporaryFile config(QDir::tempPath() + QStringLiteral("/vigilo-empty-bus-XXXXXX.conf"));
    // The file stays after this local object is gone; the destructor removes it through
    // configPath_.
    config.setAutoRemove(false);
    if (config.open()) {
        config.write(
            R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
        configPath_ = config.fileName();
        config.close();
    }
    // With --nofork the daemon remains this child process, so terminate() and kill() reach it.
    process_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + configPath_, QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    if (process_.waitForStarted(5000)) {
        // Waits for a whole line, since readLine() would also return the first part of an address.
        spinUntil([this] { return process_.canReadLine() || process_.waitForReadyRead(50); }, 5000);
        address_ = QString::fromUtf8(process_.readLine()).trimmed();
    }
}

EmptyBus::~EmptyBus() {
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(1000);
    }
    if (!configPath_.isEmpty())
        QFile::remove(configPath_);
}

} // namespace session_tools
