#include "fake_portal_settings.h"
#include "models/app_settings.h"
#include "models/service_config.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"
#include "x11_probe.h"
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QScopeGuard>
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

    // The environment of a program with its own data, config and runtime folders and no bus.
    QProcessEnvironment environmentFor(const QString& dataHome,
                                       const QString& platform = QStringLiteral("xcb")) {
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
        return env;
    }
    QProcess* launch(const QString& dataHome, const QString& platform = QStringLiteral("xcb")) {
        return launchWith(environmentFor(dataHome, platform));
    }
    QProcess* launchWith(const QProcessEnvironment& env,
                         QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel) {
        auto* program = new QProcess();
        program->setProcessEnvironment(env);
        program->setProcessChannelMode(channels);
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
    // Our icon inside the panel (the host embeds it in a window of its own).
    QRect trayIcon() {
        for (const xcb_window_t panel : x11.topLevelsOfClass("panel")) {
            for (const xcb_window_t socket : x11.children(panel)) {
                for (const xcb_window_t icon : x11.children(socket)) {
                    if (x11.viewable(icon)) {
                        return x11.rootGeometry(icon);
                    }
                }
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
    // Presses a mouse button on the tray icon and waits for our menu to open; its place on the
    // screen.
    std::optional<QRect> openTrayMenu(int button, xcb_window_t mainWindow) {
        const QPoint centre = trayIconArea().center();
        xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click",
                 QString::number(button)});
        std::optional<QRect> menu;
        (void)QTest::qWaitFor(
            [&] {
                for (const xcb_window_t window : x11.topLevelsOfClass("vigilo")) {
                    if (window != mainWindow && x11.viewable(window)) {
                        menu = x11.rootGeometry(window);
                        return true;
                    }
                }
                return false;
            },
            kWaitMs);
        return menu;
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

// The stored runtimes, one "id:json" line each; absent when there are none.
std::optional<QString> runtimeRows(SqliteKeyValueStore& store) {
    QStringList lines;
    for (const StoredRow& row : store.rows(RecordTable::runtimes))
        lines << row.key + ':' + QString::fromUtf8(row.json);
    if (lines.isEmpty())
        return std::nullopt;
    return lines.join('\n');
}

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

    // Left click: the menu, beside the icon as a context menu is placed, never over it; its
    // first item is "Show window".
    const std::optional<QRect> menu = openTrayMenu(1, *window);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->intersects(trayIcon()));
    EXPECT_TRUE(x11.screenGeometry().contains(*menu));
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
    const auto statuses = runtimeRows(store);
    ASSERT_TRUE(statuses);
    EXPECT_TRUE(statuses->contains("svc-1")) << statuses->toStdString();
    EXPECT_TRUE(statuses->contains("\"up\"")) << statuses->toStdString();
}

// A session ending (SIGTERM), Ctrl+C in the terminal (SIGINT) and the launching terminal closing
// (SIGHUP) all end the program as its Quit does.
TEST_F(DesktopProgramTest, TerminateInterruptAndHangUpEndWithStatusZeroAfterSaving) {
    for (const auto& [signal, name] :
         {std::pair{SIGTERM, "term"}, std::pair{SIGINT, "int"}, std::pair{SIGHUP, "hup"}}) {
        // A store of its own each time, so the saved status is this run's.
        const QString data = root.path() + "/" + name;
        seedStore(data);
        QProcess* program = launch(data);
        ASSERT_TRUE(waitForMainWindow()) << name;
        ASSERT_TRUE(waitForChecks(monitored.accepted + 1)) << name;
        ::kill(pid_t(program->processId()), signal);
        EXPECT_TRUE(exitsWithZero(program)) << name;
        SqliteKeyValueStore store(data + "/vigilo/vigilo.db");
        const auto statuses = runtimeRows(store);
        ASSERT_TRUE(statuses) << name;
        EXPECT_TRUE(statuses->contains("\"up\"")) << name << ": " << statuses->toStdString();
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

// On a dark desktop the window opens dark: no light frame is ever shown first. On a light one the
// same samples read the light look, which shows that they are read at all.
TEST_F(DesktopProgramTest, TheFirstFrameFollowsTheDesktopAppearance) {
    for (const auto& [scheme, dark] : {std::pair{1u, true}, std::pair{2u, false}}) {
        PrivateSessionBus bus;
        ASSERT_FALSE(bus.address().isEmpty());
        const QString connection = QStringLiteral("portal-%1").arg(scheme);
        {
            QDBusConnection portalBus = QDBusConnection::connectToBus(bus.address(), connection);
            FakePortalSettings portal;
            portal.colorScheme = scheme;
            ASSERT_TRUE(portal.publishOn(portalBus));
            const QString data = root.path() + "/scheme-" + QString::number(scheme);
            seedStore(data);
            QProcessEnvironment env = environmentFor(data);
            env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
            QProcess* program = launchWith(env);

            // From the moment the window can be seen until well after it is painted, its
            // corner (background of the navigation) is sampled as fast as the server answers.
            std::optional<xcb_window_t> window;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    window = x11.topLevel("vigilo", "Vigilo");
                    return window && x11.viewable(*window);
                },
                kWaitMs));
            int light = 0;
            int samples = 0;
            QElapsedTimer sampling;
            sampling.start();
            (void)QTest::qWaitFor(
                [&] {
                    if (const auto colour = x11.pixel(*window, QPoint(3, 3))) {
                        ++samples;
                        light += qGray(*colour) > 128 ? 1 : 0;
                    }
                    return sampling.elapsed() > 1500;
                },
                kWaitMs);
            ASSERT_GT(samples, 10) << scheme;
            if (dark) {
                EXPECT_EQ(light, 0) << "light samples of " << samples << " on a dark desktop";
            } else {
                EXPECT_GT(light, samples / 2) << "light samples of " << samples;
            }
            program->terminate();
            EXPECT_TRUE(exitsWithZero(program));
        }
        QDBusConnection::disconnectFromBus(connection);
    }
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

// Started without any display, the program says in one line what it needs and what runs without
// one, and fails; it neither aborts nor suggests reinstalling.
TEST_F(DesktopProgramTest, WithoutADisplaySaysSoInOneLineAndFails) {
    for (const QString& platform : {QString(), QStringLiteral("xcb")}) {
        QProcessEnvironment env = environmentFor(dataHome(), platform);
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        if (platform.isEmpty()) {
            env.remove("QT_QPA_PLATFORM");
        }
        QProcess* program = launchWith(env, QProcess::SeparateChannels);
        ASSERT_TRUE(program->waitForFinished(kWaitMs)) << platform.toStdString();
        const QString error = QString::fromUtf8(program->readAllStandardError()).trimmed();
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << error.toStdString();
        EXPECT_NE(program->exitCode(), 0) << error.toStdString();
        EXPECT_EQ(error.count('\n'), 0) << error.toStdString();
        EXPECT_TRUE(error.contains("graphical session")) << error.toStdString();
        EXPECT_TRUE(error.contains("--background-round")) << error.toStdString();
        EXPECT_TRUE(error.contains("--list")) << error.toStdString();
    }
}

// At twice the scale on a small screen with a window manager, the whole frame, title bar
// included, opens on the screen.
TEST_F(DesktopProgramTest, AtScaleTwoOnASmallScreenTheFrameFitsTheScreen) {
    // A display of its own: 1280 x 1000 pixels, 640 x 500 at scale 2.
    int display = 90;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)) ||
           QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display))) {
        ++display;
    }
    const QString name = QStringLiteral(":%1").arg(display);
    QProcess server;
    server.start("Xvfb", {name, "-screen", "0", "1280x1000x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted());
    std::unique_ptr<X11Probe> small;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            small = std::make_unique<X11Probe>(name.toLocal8Bit().constData());
            return small->connected();
        },
        kWaitMs));
    QProcess windowManager;
    QProcessEnvironment wmEnv = QProcessEnvironment::systemEnvironment();
    wmEnv.insert("DISPLAY", name);
    windowManager.setProcessEnvironment(wmEnv);
    windowManager.start("openbox", {"--sm-disable"});
    ASSERT_TRUE(windowManager.waitForStarted()) << "openbox is needed for this test";
    const auto stopBoth = qScopeGuard([&] {
        windowManager.terminate();
        windowManager.waitForFinished();
        server.terminate();
        server.waitForFinished();
    });
    // The window manager is up once it announces itself on the root window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return small->windowManagerRunning(); }, kWaitMs));

    QProcessEnvironment env = environmentFor(dataHome());
    env.insert("DISPLAY", name);
    env.insert("QT_SCALE_FACTOR", "2");
    QProcess* program = launchWith(env);
    std::optional<xcb_window_t> window;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            window = small->topLevel("vigilo", "Vigilo");
            return window && small->viewable(*window) &&
                   small->frameGeometry(*window) != small->rootGeometry(*window);
        },
        kWaitMs));
    const QRect screen = small->screenGeometry();
    // The frame settles once the program has fitted it to the window manager's decorations.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return screen.contains(small->frameGeometry(*window)); }, kWaitMs))
        << "frame " << small->frameGeometry(*window).x() << "," << small->frameGeometry(*window).y()
        << " " << small->frameGeometry(*window).width() << "x"
        << small->frameGeometry(*window).height();
    program->terminate();
    EXPECT_TRUE(exitsWithZero(program));
}
