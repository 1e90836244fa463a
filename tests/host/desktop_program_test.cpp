#include "models/app_settings.h"
#include "models/service_config.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"
#include "x11_probe.h"
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

// The real vigilo program on a real X server with a real XEmbed tray host (trayer): the tray
// icon is really embedded, the window is really mapped and unmapped, and every path out of the
// program is watched from outside. Each program gets data and config folders of its own and
// reference servers on loopback, so nothing leaves the machine.

namespace {

constexpr int kWaitMs = 15000;

// A loopback listener that counts the connections it accepts.
class CountingListener : public QObject {
public:
    CountingListener() {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                ++accepted;
                socket->close();
                socket->deleteLater();
            }
        });
    }
    int port() const { return server.serverPort(); }
    QTcpServer server;
    int accepted = 0;
};

class DesktopProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        trayer = new QProcess();
        trayer->start("trayer", {"--edge", "top", "--align", "left", "--widthtype", "request",
                                 "--height", "32", "--SetDockType", "false", "--SetPartialStrut",
                                 "false", "--transparent", "false", "--expand", "false"});
        trayer->waitForStarted();
        (void)QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, kWaitMs);
    }
    static void TearDownTestSuite() {
        trayer->terminate();
        trayer->waitForFinished();
        delete trayer;
    }

    void SetUp() override {
        ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable()) << "trayer did not come up";
        ASSERT_TRUE(x11.connected());
        seedStore(root.path() + "/data");
    }
    void TearDown() override {
        for (QProcess* program : programs) {
            if (program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished();
            }
            delete program;
        }
    }

    // Settings with the reference server on loopback, one service checked every second.
    void seedStore(const QString& dataHome) {
        SqliteKeyValueStore store(dataHome + "/vigilo/vigilo.db");
        Storage storage(std::shared_ptr<KeyValueStore>(&store, [](KeyValueStore*) {}));
        AppSettings settings;
        settings.reliableServers = {{QStringLiteral("127.0.0.1"), reference.port()}};
        storage.saveSettings(settings);
        ServiceConfig service;
        service.id = QStringLiteral("svc-1");
        service.name = QStringLiteral("Loopback");
        service.host = QStringLiteral("127.0.0.1");
        service.port = monitored.port();
        service.intervalSeconds = 1;
        service.notify = false;
        storage.saveServices({service});
    }

    QProcess* launch(const QString& dataHome, const QString& platform = QStringLiteral("xcb")) {
        auto* program = new QProcess();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dataHome);
        env.insert("XDG_CONFIG_HOME", root.path() + "/config");
        QDir().mkpath(root.path() + "/runtime");
        QFile::setPermissions(root.path() + "/runtime", QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", root.path() + "/runtime");
        env.insert("QT_QPA_PLATFORM", platform);
        // No desktop session bus: nothing may start one on the side.
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + root.path() + "/no-bus");
        program->setProcessEnvironment(env);
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(QStringLiteral(VIGILO_BINARY), {});
        programs.push_back(program);
        return program;
    }
    QString dataHome() const { return root.path() + "/data"; }

    std::optional<xcb_window_t> waitForMainWindow() {
        std::optional<xcb_window_t> window;
        (void)QTest::qWaitFor(
            [&] {
                window = x11.topLevel("vigilo", "Vigilo");
                return window && x11.viewable(*window);
            },
            kWaitMs);
        return window;
    }
    bool waitForChecks(int count) {
        return QTest::qWaitFor([&] { return monitored.accepted >= count; }, kWaitMs);
    }
    // The tray host's panel, which holds only our icon.
    QRect trayIconArea() {
        for (const xcb_window_t panel : x11.topLevelsOfClass("panel")) {
            if (x11.viewable(panel)) {
                return x11.rootGeometry(panel);
            }
        }
        return {};
    }
    bool iconEmbedded() {
        return QTest::qWaitFor([&] { return trayIconArea().width() >= 16; }, kWaitMs);
    }
    static int xdotool(const QStringList& arguments) {
        return QProcess::execute("xdotool", arguments);
    }
    // Presses a mouse button on the tray icon and waits for our menu to open.
    bool openTrayMenu(int button, xcb_window_t mainWindow) {
        const QPoint centre = trayIconArea().center();
        xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click",
                 QString::number(button)});
        return QTest::qWaitFor(
            [&] {
                for (const xcb_window_t window : x11.topLevelsOfClass("vigilo")) {
                    if (window != mainWindow && x11.viewable(window)) {
                        return true;
                    }
                }
                return false;
            },
            kWaitMs);
    }
    static bool exitsWithZero(QProcess* program) {
        const bool finished = QTest::qWaitFor(
            [program] { return program->state() == QProcess::NotRunning; }, kWaitMs);
        return finished && program->exitStatus() == QProcess::NormalExit &&
               program->exitCode() == 0;
    }

    static QProcess* trayer;
    QTemporaryDir root;
    CountingListener reference;
    CountingListener monitored;
    X11Probe x11;
    std::vector<QProcess*> programs;
};

QProcess* DesktopProgramTest::trayer = nullptr;

} // namespace

TEST_F(DesktopProgramTest, CloseHidesMonitoringGoesOnAndShowBringsTheWindowBackFocused) {
    launch(dataHome());
    const auto window = waitForMainWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(iconEmbedded());
    ASSERT_TRUE(waitForChecks(1));
    const QRect frame = x11.rootGeometry(*window);

    x11.requestClose(*window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !x11.viewable(*window); }, kWaitMs));
    EXPECT_EQ(programs[0]->state(), QProcess::Running);
    EXPECT_TRUE(iconEmbedded());
    // Checks go on while the window is hidden.
    const int before = monitored.accepted;
    EXPECT_TRUE(waitForChecks(before + 2));

    // Left click: the menu; its first item is "Show window".
    ASSERT_TRUE(openTrayMenu(1, *window));
    xdotool({"key", "Down", "Return"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return x11.viewable(*window); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11.inputFocus() == *window; }, kWaitMs));
    EXPECT_EQ(programs[0]->state(), QProcess::Running);
    // Same size and place as before it was hidden.
    EXPECT_EQ(x11.rootGeometry(*window), frame);
}

TEST_F(DesktopProgramTest, QuitFromTheRightClickMenuEndsWithStatusZeroAfterSaving) {
    QProcess* program = launch(dataHome());
    const auto window = waitForMainWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(iconEmbedded());
    ASSERT_TRUE(waitForChecks(1));
    x11.requestClose(*window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !x11.viewable(*window); }, kWaitMs));

    // Right click opens the same menu; its last item is "Quit".
    ASSERT_TRUE(openTrayMenu(3, *window));
    xdotool({"key", "Up", "Return"});
    EXPECT_TRUE(exitsWithZero(program));
    EXPECT_TRUE(QTest::qWaitFor([&] { return trayIconArea().width() < 16; }, kWaitMs));

    // The last check's result reached the store.
    SqliteKeyValueStore store(dataHome() + "/vigilo/vigilo.db");
    const auto statuses = store.getString("runtime_statuses");
    ASSERT_TRUE(statuses);
    EXPECT_TRUE(statuses->contains("svc-1")) << statuses->toStdString();
    EXPECT_TRUE(statuses->contains("\"up\"")) << statuses->toStdString();
}

TEST_F(DesktopProgramTest, TerminateAndInterruptEndWithStatusZeroAfterSaving) {
    for (const bool interrupt : {false, true}) {
        // A store of its own each time, so the saved status is this run's.
        const QString data = root.path() + (interrupt ? "/int" : "/term");
        seedStore(data);
        QProcess* program = launch(data);
        ASSERT_TRUE(waitForMainWindow());
        ASSERT_TRUE(waitForChecks(monitored.accepted + 1));
        if (interrupt) {
            ::kill(pid_t(program->processId()), SIGINT);
        } else {
            program->terminate();
        }
        EXPECT_TRUE(exitsWithZero(program)) << (interrupt ? "SIGINT" : "SIGTERM");
        SqliteKeyValueStore store(data + "/vigilo/vigilo.db");
        const auto statuses = store.getString("runtime_statuses");
        ASSERT_TRUE(statuses);
        EXPECT_TRUE(statuses->contains("\"up\"")) << statuses->toStdString();
    }
}

TEST_F(DesktopProgramTest, TheStandardQuitShortcutEndsWithStatusZero) {
    QProcess* program = launch(dataHome());
    const auto window = waitForMainWindow();
    ASSERT_TRUE(window);
    // No window manager here: give the window the keyboard as a click on it would.
    xdotool({"windowfocus", "--sync", QString::number(*window)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return x11.inputFocus() == *window; }, kWaitMs));
    xdotool({"key", "ctrl+q"});
    EXPECT_TRUE(exitsWithZero(program));
}

TEST_F(DesktopProgramTest, SecondLaunchRaisesTheFirstAndEnds) {
    QProcess* first = launch(dataHome());
    const auto window = waitForMainWindow();
    ASSERT_TRUE(window);
    x11.requestClose(*window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !x11.viewable(*window); }, kWaitMs));

    QProcess* second = launch(dataHome());
    EXPECT_TRUE(exitsWithZero(second));
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11.viewable(*window); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11.inputFocus() == *window; }, kWaitMs));
    EXPECT_EQ(first->state(), QProcess::Running);

    // Another data location is another program, side by side.
    seedStore(root.path() + "/other");
    QProcess* other = launch(root.path() + "/other");
    EXPECT_FALSE(QTest::qWaitFor([&] { return other->state() == QProcess::NotRunning; }, 2000));
    other->terminate();
    EXPECT_TRUE(exitsWithZero(other));
    first->terminate();
    EXPECT_TRUE(exitsWithZero(first));
}

// Without a system tray (the offscreen platform has none) the program still starts, monitors,
// answers a second launch and ends cleanly.
TEST_F(DesktopProgramTest, RunsAndMonitorsWithoutASystemTray) {
    QProcess* program = launch(dataHome(), "offscreen");
    ASSERT_TRUE(waitForChecks(2));
    QProcess* second = launch(dataHome(), "offscreen");
    EXPECT_TRUE(exitsWithZero(second));
    EXPECT_EQ(program->state(), QProcess::Running);
    program->terminate();
    EXPECT_TRUE(exitsWithZero(program));
}
