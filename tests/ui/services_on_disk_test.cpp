/*
 * Runs the pages against a real SQLite file, while the clock and the port checker are fakes, so
 * neither real time nor the network decides the outcome. Pages and engine share one store. After
 * saving and after deleting, the test waits until the navigator shows the services page again and
 * then reads the file at once, so the change has to be written by that moment.
 */
#include "clock/virtual_clock.h"
#include "engine/monitor_engine.h"
#include "fake_port_checker.h"
#include "l10n/lookup_app_localizations.h"
#include "screen_context.h"
#include "screen_navigator.h"
#include "service_edit/delete_service_dialog.h"
#include "service_edit/service_edit_screen.h"
#include "services/service_list_view.h"
#include "services/services_page.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// The whole path a user takes, down to the database file: the services page's add button, the
// edit screen (a pasted address, a port with leading zeros), saving; a click on the new row,
// deleting it. What is on disk is read back through a second connection to the file.
TEST(ServicesOnDiskTest, AddAndDeleteThroughThePagesReachTheStoreFile) {
    // Declared first and therefore destroyed last: the directory is removed after the engine and
    // the store have let go of the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vigilo.db"));
    auto store = std::make_shared<SqliteKeyValueStore>(path);
    {
        AppSettings settings;
        settings.reliableServers = {{QStringLiteral("127.0.0.1"), 9}};
        Storage(store).saveSettings(settings);
    }
    auto clock = std::make_shared<VirtualClock>();
    MonitorEngine engine(store, clock, std::make_shared<FakePortChecker>(clock));
    engine.init();
    // Opens the file anew on every call, so the result cannot come from anything the engine or its
    // store keep in memory.
    const auto onDisk = [&path] {
        return Storage(std::make_shared<SqliteKeyValueStore>(path)).loadServices();
    };

    ScreenNavigator navigator;
    ScreenContext context{engine, navigator};
    auto* page = new ServicesPage(context);
    page->applyTexts(*lookupAppLocalizations(QStringLiteral("en")), QStringLiteral("en"));
    navigator.addWidget(page);
    navigator.resize(560, 700);
    navigator.show();
    // Qt gives a widget the keyboard focus only in the active window, and the fields are focused
    // before typing.
    QApplication::setActiveWindow(&navigator);
    QCoreApplication::processEvents();

    auto* add = page->findChild<QToolButton*>(QStringLiteral("FloatingAddButton"));
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add, Qt::LeftButton);
    auto* screen = qobject_cast<ServiceEditScreen*>(navigator.top());
    ASSERT_NE(screen, nullptr);
    const auto type = [screen](const char* field, const QString& text) {
        auto* edit = screen->findChild<QLineEdit*>(QString::fromLatin1(field));
        // A failed ASSERT leaves only the lambda; the test itself goes on with the next field.
        ASSERT_NE(edit, nullptr) << field;
        edit->setFocus();
        QTest::keyClicks(edit, text);
    };
    type("service-name", QStringLiteral("Files"));
    type("service-host", QStringLiteral("https://files.example.org/share?x=1"));
    type("service-port", QStringLiteral("00080"));
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("SaveButton")),
                      Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigator.top() == page; }, 5000));

    QList<ServiceConfig> stored = onDisk();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].name, "Files");
    // Only the host of the pasted address is kept, without scheme, path and query.
    EXPECT_EQ(stored[0].host, "files.example.org");
    EXPECT_EQ(stored[0].port, 80);

    auto* list = page->findChild<ServiceListView*>();
    ASSERT_NE(list, nullptr);
    // The page has to swap its empty state for the list first, as the click below needs a row that
    // is laid out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 5000));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    // The first edit screen has been left, so the pointer is fetched again from the navigator.
    screen = qobject_cast<ServiceEditScreen*>(navigator.top());
    ASSERT_NE(screen, nullptr);
    QTest::mouseClick(screen->findChild<QToolButton*>(QStringLiteral("DeleteButton")),
                      Qt::LeftButton);
    // The first click only opens the dialog; the service goes when the dialog's own button is
    // clicked.
    ASSERT_NE(screen->deleteDialog(), nullptr);
    QTest::mouseClick(screen->deleteDialog()->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigator.top() == page; }, 5000));
    EXPECT_TRUE(onDisk().isEmpty());
}
