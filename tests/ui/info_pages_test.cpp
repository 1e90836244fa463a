/*
 * Tests the information pages reached from the settings: about the app, privacy and about the
 * author. Most tests open a page through its link in the running app, as a keyboard user would,
 * and then look at its title, texts or the way back. The last one builds AboutPage directly with
 * made-up details, so that it can leave some of them out.
 */
#include "info/about_app_page.h"
#include "info/about_page.h"
#include "info/privacy_page.h"
#include "l10n/lookup_app_localizations.h"
#include "settings/action_row.h"
#include "settings_fixture.h"
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace {

// Adds the opening of a page to SettingsFixture, which supplies the app, the engine and the
// settings page.
class InfoPagesTest : public SettingsFixture {
protected:
    // Focuses the link and presses Return, then takes the navigator's top screen as the wanted
    // type. The cast gives null for another screen. A fatal ASSERT works only in functions
    // returning void, so this one uses EXPECT and returns the pointer, and callers must check it
    // before use.
    template <typename Page> Page* openWith(ActionRow* link) {
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Return);
        QCoreApplication::processEvents();
        auto* page = qobject_cast<Page*>(app->navigator()->top());
        EXPECT_TRUE(page);
        return page;
    }
};

} // namespace

TEST_F(InfoPagesTest, EachLinkOpensItsPageAndBackReturnsToTheSettings) {
    const std::tuple<ActionRow*, const char*> links[] = {
        {page()->aboutAppLink(), "About the app"},
        {page()->privacyLink(), "Privacy"},
        {page()->aboutAuthorLink(), "About the author"},
    };
    for (int i = 0; i < 3; ++i) {
        const auto& [link, title] = links[i];
        // InfoScreen is enough here, because the title and the back button are reached through it
        // for each of the three links.
        auto* info = openWith<InfoScreen>(link);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->title(), QString::fromLatin1(title));
        EXPECT_EQ(info->backButton()->accessibleName(), QStringLiteral("Back"));
        // Escape or the back arrow; the focus returns to the link.
        if (i % 2 == 0) {
            // The first and third pages close with Escape, the second with the back button.
            QTest::keyClick(info, Qt::Key_Escape);
        } else {
            QTest::mouseClick(info->backButton(), Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(app->navigator()->top(), app->shell());
        EXPECT_EQ(app->shell()->selectedIndex(), 3);
        // openWith focused this link before the page covered it, so leaving must hand the focus
        // back to the same link.
        EXPECT_TRUE(link->hasFocus()) << title;
    }
}

TEST_F(InfoPagesTest, AboutTheAppHasTenBlocksInEveryLanguageWithTheLinuxParagraph) {
    auto* about = openWith<AboutAppPage>(page()->aboutAppLink());
    ASSERT_TRUE(about);
    for (const char* language : {"de", "en", "es", "pl"}) {
        const auto texts = lookupAppLocalizations(QString::fromLatin1(language));
        // Sets the texts on the open page directly; the engine's own language stays as it was.
        about->applyTexts(*texts, QString::fromLatin1(language));
        QCoreApplication::processEvents();
        EXPECT_EQ(about->headings().size(), 10) << language;
        const QList<QLabel*> bodies = about->findChildren<QLabel*>(QStringLiteral("InfoBody"));
        EXPECT_EQ(bodies.size(), 10) << language;
        bool background = false;
        for (const QLabel* body : bodies) {
            // One body must equal the Linux paragraph in full, while none may mention macOS.
            background |= body->text() == texts->backgroundOperationTextLinux();
            EXPECT_FALSE(body->text().contains(QStringLiteral("macOS"))) << language;
        }
        EXPECT_TRUE(background) << language;
    }
}

// The blank line in each search text ties the number to the start of a paragraph, and "4. " cannot
// match "4a. ". A missing point gives -1, which fails its comparison, so the order checks also
// prove that all three are there.
TEST_F(InfoPagesTest, PrivacyShowsPoint4aBetween4And5) {
    auto* privacy = openWith<PrivacyPage>(page()->privacyLink());
    ASSERT_TRUE(privacy);
    const QString text = privacy->policyText();
    const qsizetype four = text.indexOf(QStringLiteral("\n\n4. "));
    const qsizetype fourA = text.indexOf(QStringLiteral("\n\n4a. "));
    const qsizetype five = text.indexOf(QStringLiteral("\n\n5. "));
    EXPECT_GT(four, 0);
    EXPECT_GT(fourA, four);
    EXPECT_GT(five, fourA);
}

TEST_F(InfoPagesTest, SwitchingTheLanguageChangesAnOpenPageAtOnce) {
    auto* privacy = openWith<PrivacyPage>(page()->privacyLink());
    ASSERT_TRUE(privacy);
    AppSettings settings = engine->settings();
    settings.localeCode = QStringLiteral("pl");
    // No events are processed after this call, so the page must have changed by the time it
    // returns.
    engine->updateSettings(settings);
    EXPECT_EQ(privacy->title(), QStringLiteral("Prywatność"));
    // Only the first 20 characters are compared, enough to tell the language without depending on
    // how the rest is put together.
    EXPECT_TRUE(privacy->policyText().startsWith(
        lookupAppLocalizations(QStringLiteral("pl"))->privacyPolicyText().left(20)));
}

TEST(AboutPage, ShowsTheMakerAndLeavesOutWhatIsEmpty) {
    ScreenNavigator navigator;
    // The country has a name for English and German only, so German finds its own while Spanish
    // must fall back.
    MakerDetails maker{QStringLiteral("Maker Ltd"),
                       QStringLiteral("A. Author"),
                       QStringLiteral("author@example.org"),
                       QStringLiteral("+1 555 0100"),
                       {{QStringLiteral("en"), QStringLiteral("Utopia")},
                        {QStringLiteral("de"), QStringLiteral("Utopien")}}};
    auto* about = new AboutPage(navigator, maker);
    navigator.push(about);
    const auto texts = lookupAppLocalizations(QStringLiteral("de"));
    about->applyTexts(*texts, QStringLiteral("de"));
    QStringList shown;
    for (const QLabel* label : about->findChildren<QLabel*>()) {
        shown << label->text();
    }
    for (const char* expected :
         {"Maker Ltd", "A. Author", "author@example.org", "+1 555 0100", "Utopien"}) {
        EXPECT_TRUE(shown.contains(QString::fromUtf8(expected))) << expected;
    }
    const auto spanish = lookupAppLocalizations(QStringLiteral("es"));
    // The second page gets the same details without the telephone number.
    maker.phone.clear();
    auto* other = new AboutPage(navigator, maker);
    other->applyTexts(*spanish, QStringLiteral("es"));
    shown.clear();
    for (const QLabel* label : other->findChildren<QLabel*>()) {
        shown << label->text();
    }
    // No Spanish name given: English; no telephone number: no row.
    EXPECT_TRUE(shown.contains(QStringLiteral("Utopia")));
    EXPECT_FALSE(shown.contains(QStringLiteral("+1 555 0100")));
    // This page was never pushed onto the navigator, so the test deletes it itself.
    delete other;
}
