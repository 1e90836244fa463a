/*
 * Drives the settings page's update row through an UpdateService whose download and browser are
 * replaced by functions of the test. A click starts a check that stops inside gatedAnswer until
 * the test calls release(), which leaves time to look at the busy row. The answer or the failure
 * then ends in an UpdateDialog or a TransientMessage, and the tests read its texts and press its
 * buttons. The gate, the list of opened addresses and the browser flag are shared between the test
 * bodies and the service's functions, so a test changes them to steer a check.
 */
#include "history/transient_message.h"
#include "l10n/lookup_app_localizations.h"
#include "settings/update_check_row.h"
#include "settings/update_dialog.h"
#include "settings_fixture.h"
#include "update/update_service.h"
#include <QPushButton>
#include <QSignalSpy>
#include <qcoro/qcorosignal.h>

namespace {

// Holds the website's answer back until the test releases it.
class AnswerGate : public QObject {
    Q_OBJECT
public:
    // Read only after the release, so a test may still set it while a check is waiting.
    QString answer;
    bool fail = false;
    int fetches = 0;
    void release() { emit released(); }
signals:
    void released();
};

// The count goes up before the coroutine suspends, so a test sees a fetch that has started but not
// ended. The signal is not remembered: release() has an effect only once this coroutine waits for
// it. The failure flag is looked at first, so a set flag wins over whatever answer holds.
QCoro::Task<QString> gatedAnswer(AnswerGate* gate) {
    ++gate->fetches;
    co_await qCoro(gate, &AnswerGate::released);
    if (gate->fail) {
        throw std::runtime_error("connection refused");
    }
    co_return gate->answer;
}

// Puts the replaced service into the page's row, with 1.4.2 as the running version that the tests'
// answers are compared with.
class UpdateRowTest : public SettingsFixture {
protected:
    void SetUp() override {
        // The base goes first, because row() is reached through the page.
        SettingsFixture::SetUp();
        row()->setService(std::make_unique<UpdateService>(UpdateService::Parts{
            [this](QUrl, HttpsTextFetcher::Headers) { return gatedAnswer(&gate); },
            [this](const QUrl& url) {
                // The address is recorded even when the browser is told to fail, and the returned
                // flag tells the service whether opening worked.
                opened << url;
                return browserWorks;
            },
            [] { return QStringLiteral("1.4.2"); }, QStringLiteral("linux"),
            UpdateWebsite(QStringLiteral("vigilo.example"))}));
        page()->updateRow()->setFocus();
    }

    UpdateCheckRow* row() const { return page()->updateRow(); }
    // Searched anew on each call, so it gives null when the window has no dialog, and still finds
    // a closed one until that is really deleted.
    UpdateDialog* dialog() const { return window->findChild<UpdateDialog*>(); }

    // Clicks the row, answers with text, and waits for the check's end.
    void checkWith(const QString& answer) {
        gate.answer = answer;
        QTest::keyClick(row(), Qt::Key_Return);
        ASSERT_TRUE(row()->isBusy());
        // The spy has to exist before the release, since the check may end inside release()
        // itself. In that case the count is already 1 and a further wait would only run into its
        // timeout, hence the two-part condition below.
        QSignalSpy finished(row(), &UpdateCheckRow::checkFinished);
        gate.release();
        ASSERT_TRUE(finished.count() == 1 || finished.wait(5000));
    }

    AnswerGate gate;
    QList<QUrl> opened;
    bool browserWorks = true;
};

} // namespace

TEST_F(UpdateRowTest, IdleRowNamesTheHostAndABusyRowCannotBeClickedAgain) {
    EXPECT_EQ(row()->subtitle(),
              QStringLiteral("Vigilo contacts vigilo.example only when you click this row."));
    // Three attempts by mouse and keyboard while the first check is held back: the first disables
    // the row, so the others must not start a fetch, and the count stays 1 even after the answer.
    QTest::mouseClick(row(), Qt::LeftButton);
    QTest::mouseClick(row(), Qt::LeftButton);
    QTest::keyClick(row(), Qt::Key_Space);
    EXPECT_TRUE(row()->isBusy());
    EXPECT_FALSE(row()->isEnabled());
    EXPECT_EQ(row()->subtitle(), QStringLiteral("Checking for updates…"));
    EXPECT_EQ(gate.fetches, 1);
    gate.answer = QStringLiteral(R"({"version":"1.4.2"})");
    gate.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !row()->isBusy(); }, 5000));
    EXPECT_EQ(gate.fetches, 1);
}

TEST_F(UpdateRowTest, SameOrOlderVersionShowsTheUpToDateDialog) {
    // The suffix after the plus sign does not make 1.4.2+9 newer than the running 1.4.2, and the
    // dialog's text shows the version without it. There is nothing to choose, so the dialog has no
    // reject button and accepting it opens nothing.
    checkWith(QStringLiteral(R"({"version":"1.4.2+9"})"));
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->title(), QStringLiteral("You have the latest version"));
    EXPECT_EQ(dialog()->text(), QStringLiteral("Vigilo 1.4.2 is the newest version available."));
    EXPECT_EQ(dialog()->rejectButton(), nullptr);
    EXPECT_EQ(dialog()->acceptButton()->text(), QStringLiteral("OK"));
    QTest::mouseClick(dialog()->acceptButton(), Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpdateRowTest, NewerVersionOffersTheLocalizedDownloadPage) {
    // The answer's own download address is used here, with the language added as a query
    // parameter, and the release day is written out in English.
    checkWith(QStringLiteral(R"({"version":"1.5.0","download":"https://www.vigilo.example/get",)"
                             R"("published_at":"2024-01-31"})"));
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->title(), QStringLiteral("Version 1.5.0 is available"));
    EXPECT_EQ(dialog()->text(),
              QStringLiteral("You are using version 1.4.2. The new version can be downloaded "
                             "from the Vigilo website.\n\nReleased on January 31, 2024."));
    EXPECT_EQ(dialog()->rejectButton()->text(), QStringLiteral("Later"));
    QTest::mouseClick(dialog()->acceptButton(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("https://www.vigilo.example/get?lang=en"));
}

TEST_F(UpdateRowTest, LaterOpensNothingAndABrokenBrowserShowsTheAddress) {
    checkWith(QStringLiteral(R"({"version":"2.0.0"})"));
    ASSERT_TRUE(dialog());
    QTest::mouseClick(dialog()->rejectButton(), Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
    // The rejected dialog is deleted later, through a posted event. Delivering that event now
    // makes sure that dialog() finds the new dialog in the second half and not this one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(dialog(), nullptr);

    browserWorks = false;
    // This answer has no download address, so the page comes from the configured website. As the
    // browser reports failure, the user gets that address in the message.
    checkWith(QStringLiteral(R"({"version":"2.0.0"})"));
    ASSERT_TRUE(dialog());
    QTest::mouseClick(dialog()->acceptButton(), Qt::LeftButton);
    const TransientMessage* message = TransientMessage::current(window);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(),
              QStringLiteral("Could not open the web browser. The download page is "
                             "https://vigilo.example/vigilo/install?lang=en"));
}

TEST_F(UpdateRowTest, AnyFailureGivesTheOneMessage) {
    // The first pass throws inside the fetch, the second delivers text that cannot be parsed. Both
    // must end in the same message, without a dialog and with the row usable again, which the
    // second pass needs for its click.
    for (const bool fail : {true, false}) {
        gate.fail = fail;
        checkWith(QStringLiteral("not json"));
        const TransientMessage* message = TransientMessage::current(window);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->text(), QStringLiteral("Could not check for updates. Check your "
                                                  "Internet connection and try again."));
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_FALSE(row()->isBusy());
    }
}

// Works on a row of its own, outside the settings page. The fetch is counted and the browser
// function is null, so the click must reach neither of them.
TEST(UpdateRowWithoutWebsite, SaysUpdateChecksAreNotSetUpAndDoesNothing) {
    auto texts = lookupAppLocalizations(QStringLiteral("de"));
    UpdateCheckRow row;
    int fetches = 0;
    row.setService(std::make_unique<UpdateService>(
        UpdateService::Parts{[&fetches](QUrl, HttpsTextFetcher::Headers) -> QCoro::Task<QString> {
                                 ++fetches;
                                 co_return QString();
                             },
                             nullptr, [] { return QStringLiteral("1.0.0"); },
                             QStringLiteral("linux"), UpdateWebsite(QString())}));
    row.applyTexts(*texts, QStringLiteral("de"));
    row.show();
    EXPECT_EQ(row.subtitle(),
              QStringLiteral("Die Suche nach Updates ist in diesem Build nicht eingerichtet."));
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_FALSE(row.isBusy());
    EXPECT_EQ(fetches, 0);
}

#include "settings_update_row_test.moc"
