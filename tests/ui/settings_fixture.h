#pragma once

#include "clock/virtual_clock.h"
#include "engine/monitor_engine.h"
#include "fake_port_checker.h"
#include "home_shell.h"
#include "screen_navigator.h"
#include "settings/launch_at_login_row.h"
#include "settings/settings_page.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"
#include "vigilo_app.h"
#include <QMainWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The settings page in the real window root, over the real engine on a temporary SQLite store,
// virtual time and scripted probes. The reference servers are loopback listeners' addresses, so
// nothing could leave the machine.
class SettingsFixture : public ::testing::Test {
protected:
    static QList<ReliableServer> loopbackServers() { return {{QStringLiteral("127.0.0.1"), 9}}; }

    void SetUp() override { start(QStringLiteral("en")); }

    // settle: let the page's first reads (launch at login) finish.
    void start(const QString& localeCode, LaunchAtLogin* launchAtLogin = nullptr,
               bool settle = true) {
        ASSERT_TRUE(folder.isValid());
        store = std::make_shared<SqliteKeyValueStore>(storePath());
        AppSettings settings;
        settings.localeCode = localeCode;
        settings.reliableServers = loopbackServers();
        Storage(store).saveSettings(settings);
        engine = std::make_unique<MonitorEngine>(store, clock, checker);
        engine->init();
        window = new QMainWindow();
        window->setMinimumSize(560, 480);
        app = new VigiloApp(*engine, *window, nullptr, nullptr, {}, launchAtLogin);
        window->resize(1200, 800);
        window->show();
        app->shell()->selectDestination(3);
        if (settle) {
            // Coming to the foreground reads launch at login again: wait until that is answered.
            ASSERT_TRUE(QTest::qWaitFor(
                [this] {
                    QCoreApplication::processEvents();
                    return !page()->launchAtLoginRow()->isBusy();
                },
                5000));
        }
    }

    void TearDown() override {
        delete window.data();
        engine.reset();
        store.reset();
    }

    SettingsPage* page() const { return qobject_cast<SettingsPage*>(app->shell()->page(3)); }

    // The settings as a second connection reads them from the file.
    AppSettings storedSettings() const {
        auto reader =
            std::make_shared<SqliteKeyValueStore>(storePath(), SqliteKeyValueStore::Mode::readOnly);
        return Storage(reader).loadSettings();
    }

    QString storePath() const { return folder.filePath(QStringLiteral("vigilo.sqlite")); }

    QTemporaryDir folder;
    std::shared_ptr<SqliteKeyValueStore> store;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::shared_ptr<FakePortChecker> checker = std::make_shared<FakePortChecker>(clock);
    std::unique_ptr<MonitorEngine> engine;
    QPointer<QMainWindow> window;
    VigiloApp* app = nullptr;
};
