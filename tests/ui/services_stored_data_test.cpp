/*
 * Checks the notices the services page shows about stored data: one for a save that failed, one
 * for data that could not be read at start. The tests script the memory store, open the page over
 * a started engine and look at which notice is visible. What should be unreadable has to be in the
 * store before open(), because open() starts the engine. Failing saves are switched on afterwards,
 * and the virtual clock drives the retries.
 */
#include "l10n/lookup_app_localizations.h"
#include "screen_navigator.h"
#include "services/services_page.h"
#include "services/stored_data_notices.h"
#include "services_test_engine.h"
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using Svc = ServicesTestEngine;

class ServicesStoredDataTest : public ::testing::Test {
protected:
    void open(const QString& language = "en") {
        // Starts the engine, so the store is read here and not when the fixture is built.
        context = std::make_unique<ScreenContext>(ScreenContext{engine.start(), navigator});
        page = std::make_unique<ServicesPage>(*context);
        page->applyTexts(*lookupAppLocalizations(language), language);
        page->resize(800, 600);
        // isVisible() is true only when the parents are shown too, so the notices can be tested
        // only on a shown page.
        page->show();
        QCoreApplication::processEvents();
    }
    StoredDataNotices* notices() const { return page->notices(); }

    // Declared first and so destroyed last: the page and its context refer to this engine.
    ServicesTestEngine engine{{Svc::service("a", "Web", 1001)}};
    ScreenNavigator navigator;
    std::unique_ptr<ScreenContext> context;
    std::unique_ptr<ServicesPage> page;
};

} // namespace

TEST_F(ServicesStoredDataTest, AFailedSaveIsShownUntilASaveSucceedsAgain) {
    engine.up(1001);
    open();
    EXPECT_FALSE(notices()->isVisible());
    engine.store->failAll = true;
    AppSettings settings = engine.engine->settings();
    settings.serviceSortMode = ServiceSortMode::name;
    engine.engine->updateSettings(settings); // a toolbar choice that cannot be saved
    ASSERT_TRUE(notices()->writeErrorNotice()->isVisible());
    EXPECT_EQ(notices()->writeErrorText()->text(),
              "Changes could not be saved (disk full). They stay in effect, and Vigilo keeps "
              "trying to save them.");
    EXPECT_FALSE(notices()->unreadableNotice()->isVisible());
    engine.clock->advance(1'000); // the writer tries again: still failing
    EXPECT_TRUE(notices()->writeErrorNotice()->isVisible());
    engine.store->failAll = false;
    // One more second of virtual time is enough for the next try, which now succeeds and takes the
    // notice away without any new change by the user.
    engine.clock->advance(1'000);
    EXPECT_FALSE(engine.engine->lastStoreError().has_value());
    EXPECT_FALSE(notices()->isVisible());
}

TEST_F(ServicesStoredDataTest, UnreadableDataIsNamedWithItsBackupUntilDismissed) {
    // "carousel" is not a view mode, so the engine cannot read this text and keeps it as a backup.
    engine.store->values.insert("settings", "{\"serviceViewMode\":\"carousel\"}");
    open("de");
    ASSERT_EQ(engine.engine->unreadableBackups().size(), 1);
    ASSERT_TRUE(notices()->unreadableNotice()->isVisible());
    EXPECT_FALSE(notices()->writeErrorNotice()->isVisible());
    // The engine's line names the key the unreadable text was kept under.
    EXPECT_TRUE(notices()->unreadableDetails()->text().contains("settings.unreadable-"));
    EXPECT_EQ(notices()->dismissButton()->text(), "Ausblenden");
    EXPECT_EQ(notices()->unreadableNotice()->accessibleName(),
              "Einige gespeicherte Daten konnten nicht gelesen werden");
    notices()->dismissButton()->click();
    EXPECT_FALSE(notices()->isVisible());
    // Nothing new: it stays dismissed when the page shows the problems again.
    engine.store->failAll = true;
    // The settings are unchanged, yet they are saved again. The save fails and makes the page
    // update its notices, which would bring the dismissed one back if the page did not remember
    // it.
    engine.engine->updateSettings(engine.engine->settings());
    EXPECT_TRUE(notices()->writeErrorNotice()->isVisible());
    EXPECT_FALSE(notices()->unreadableNotice()->isVisible());
}
