/*
 * Tests the width rules for navigation and margins, first as plain functions, then through real
 * widgets. The CenteredPage tests lay out a page and compare the margins handed to its content.
 * The HomeShellTest cases share a fixture that builds an English shell 800 wide, which is the
 * compact rail, and then resize it, click its navigation or build it again in another language.
 * Events are processed after a resize, so that the checks see the finished layout.
 */
#include "centered_layout.h"
#include "home_shell.h"
#include "l10n/lookup_app_localizations.h"
#include "material_icons.h"
#include "placeholder_page.h"
#include "screen_context.h"
#include "screen_navigator.h"
#include "ui_engine.h"
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

// Gives each test its own engine, navigator and shown shell.
class HomeShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell = std::make_unique<HomeShell>(context);
        // Building sets the language and labels, so it comes before the shell is shown; tests call
        // it again to switch language.
        shell->build(*lookupAppLocalizations("en"), "en");
        shell->resize(800, 600);
        shell->show();
    }
    void resizeTo(int width) {
        shell->resize(width, 600);
        QCoreApplication::processEvents();
    }
    QStringList railLabels() const {
        QStringList labels;
        for (NavigationItem* item : shell->rail()->items()) {
            labels << item->text();
        }
        return labels;
    }

    // The order of these members matters. The context is made from the engine and the navigator,
    // and the shell from the context, so each must exist before the next. Destruction runs the
    // other way and takes the shell down first.
    UiEngine engine;
    ScreenNavigator navigator;
    ScreenContext context{*engine.engine, navigator};
    std::unique_ptr<HomeShell> shell;
};

} // namespace

// Widths are fractional here, so 719.9 must still count as below 720 and not be rounded up to it.
TEST(Layout, SideRailFrom720) {
    EXPECT_FALSE(useSideRail(560));
    EXPECT_FALSE(useSideRail(719.9));
    EXPECT_TRUE(useSideRail(720));
    EXPECT_TRUE(useSideRail(1400));
    EXPECT_EQ(HomeShell::formForWidth(719.9), NavigationForm::bottomBar);
    EXPECT_EQ(HomeShell::formForWidth(1099.9), NavigationForm::compactRail);
}

// The side margin is half of the width left over, rounded down, and at least 16. A width of 1000
// with a maximum of 720 leaves 280, so 140 on each side. 753 leaves 33, and 16.5 becomes 16. At
// 100 nothing is left over and the minimum holds. Top and bottom pass through unchanged.
TEST(Layout, CenteredInsets) {
    struct Case {
        double width;
        int maxWidth;
        int side;
    };
    const Case cases[] = {{600, 720, 16}, {1000, 720, 140}, {752, 720, 16}, {753, 720, 16},
                          {760, 720, 20}, {2000, 880, 560}, {100, 720, 16}};
    for (const Case& c : cases) {
        EXPECT_EQ(centeredInsets(c.width, 5, 7, c.maxWidth), QMargins(c.side, 5, c.side, 7))
            << c.width;
    }
}

// The content fills the whole page and learns its margins through the callback. At 1200 wide with
// a maximum of 880 the sides are 160; at 700 they fall to the minimum of 16. The margins are
// stored in a variable declared before the page, so it outlives the callback.
TEST(Layout, CenteredPageHandsTheBuilderItsInsets) {
    QMargins seen;
    auto* content = new QWidget();
    CenteredPage page(
        content, [&seen](const QMargins& m) { seen = m; }, 880, 0, 16);
    page.resize(1200, 400);
    page.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, QMargins(160, 0, 160, 16));
    page.resize(700, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, QMargins(16, 0, 16, 16));
    EXPECT_EQ(content->geometry(), page.rect());
}

TEST(Layout, ScrollAreaInsetsPadTheScrolledContentAndKeepTheBarAtTheEdge) {
    auto* area = new QScrollArea();
    // Without a frame, the viewport and the scroll bar add up to exactly the page width.
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto* content = new QWidget();
    // Taller than the page's 400, so the vertical scroll bar is shown.
    content->setMinimumHeight(2000);
    area->setWidget(content);
    CenteredPage page(area, CenteredPage::viewportInsets(area), 720, 16, 24);
    page.resize(1000, 400);
    page.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(content->contentsMargins(), QMargins(140, 16, 140, 24));
    EXPECT_EQ(area->viewport()->width() + area->verticalScrollBar()->width(), 1000);
    const QScrollBar* bar = area->verticalScrollBar();
    // The bar's last pixel column is the last one of the area, 999 of 0 to 999, so the margins
    // have not pushed it inwards.
    EXPECT_EQ(bar->mapTo(area, QPoint(bar->width() - 1, 0)).x(), 999);

    // An item view keeps its viewport clear instead.
    auto* list = new QListWidget();
    list->setFrameShape(QFrame::NoFrame);
    CenteredPage listPage(list, CenteredPage::viewportInsets(list), 880, 0, 16);
    listPage.resize(1200, 400);
    listPage.show();
    QCoreApplication::processEvents();
    // Here the viewport itself starts at the margin: (1200 - 880) / 2 = 160.
    EXPECT_EQ(list->viewport()->geometry().left(), 160);
}

TEST_F(HomeShellTest, NavigationFormFollowsTheWidth) {
    struct Case {
        int width;
        NavigationForm form;
    };
    // Takes both sides of the limits at 720 and 1100. The last step drops from 1600 to 600, so
    // going back from the extended rail to the bottom bar is covered too.
    const Case cases[] = {
        {559, NavigationForm::bottomBar},     {560, NavigationForm::bottomBar},
        {719, NavigationForm::bottomBar},     {720, NavigationForm::compactRail},
        {1099, NavigationForm::compactRail},  {1100, NavigationForm::extendedRail},
        {1600, NavigationForm::extendedRail}, {600, NavigationForm::bottomBar}};
    for (const Case& c : cases) {
        resizeTo(c.width);
        EXPECT_EQ(shell->navigationForm(), c.form) << c.width;
        const bool rail = c.form != NavigationForm::bottomBar;
        EXPECT_EQ(shell->rail()->isVisible(), rail) << c.width;
        EXPECT_EQ(shell->bottomBar()->isVisible(), !rail) << c.width;
        if (rail) {
            EXPECT_EQ(shell->rail()->form(), c.form);
            EXPECT_EQ(shell->rail()->header()->extended(), c.form == NavigationForm::extendedRail);
        }
    }
}

TEST_F(HomeShellTest, OpensOnServicesAndKeepsPagesAliveAcrossSwitchesAndResizes) {
    EXPECT_EQ(shell->selectedIndex(), 0);
    EXPECT_EQ(shell->pageStack()->count(), 4);
    auto* list = new QListWidget();
    for (int i = 0; i < 300; ++i) {
        list->addItem(QString::number(i));
    }
    shell->setPage(0, list);
    // The list needs its layout first: a scroll bar limits its value to its range, and before the
    // layout 120 could be cut off.
    QCoreApplication::processEvents();
    list->verticalScrollBar()->setValue(120);
    // Kept to prove later that the page is still the same object and was not built anew.
    const QWidget* settings = shell->page(3);

    shell->rail()->items()[3]->click();
    EXPECT_EQ(shell->selectedIndex(), 3);
    EXPECT_EQ(shell->pageStack()->currentWidget(), settings);
    // The bottom bar is hidden at this width, but must follow a click on the rail.
    EXPECT_TRUE(shell->bottomBar()->items()[3]->isChecked());
    resizeTo(1200);
    resizeTo(600);
    // At 600 the bottom bar is the visible navigation, so the way back goes through it.
    shell->bottomBar()->items()[0]->click();
    EXPECT_EQ(shell->pageStack()->currentWidget(), list);
    EXPECT_EQ(list->verticalScrollBar()->value(), 120);
    EXPECT_EQ(shell->page(3), settings);
}

TEST_F(HomeShellTest, LabelsAndEngineLanguageFollowEveryBuild) {
    EXPECT_EQ(railLabels(), (QStringList{"Services", "Incidents", "Logs", "Settings"}));
    const std::pair<const char*, QStringList> cases[] = {
        {"de", {"Dienste", "Vorfälle", "Protokolle", "Einstellungen"}},
        {"es", {"Servicios", "Incidentes", "Registros", "Ajustes"}},
        {"pl", {"Usługi", "Incydenty", "Logi", "Ustawienia"}},
    };
    for (const auto& [language, labels] : cases) {
        // Builds the same shell again, which must replace its labels and also switch the engine's
        // language.
        shell->build(*lookupAppLocalizations(language), language);
        EXPECT_EQ(railLabels(), labels);
        EXPECT_EQ(engine.engine->localizations().localeName(), language);
        for (int i = 0; i < HomeShell::kDestinationCount; ++i) { // pages not built yet
            if (auto* placeholder = qobject_cast<PlaceholderPage*>(shell->page(i))) {
                EXPECT_EQ(placeholder->title(), labels[i]);
            }
        }
    }
}

TEST_F(HomeShellTest, DestinationIconsComeFromTheIconFont) {
    const QList<NavigationDestination> destinations = shell->destinations();
    ASSERT_EQ(destinations.size(), 4);
    EXPECT_EQ(destinations[0].icon, 0xe875u);         // dns
    EXPECT_EQ(destinations[1].icon, 0xf083u);         // warning_amber
    EXPECT_EQ(destinations[1].selectedIcon, 0xe002u); // warning
    EXPECT_EQ(destinations[2].icon, 0xef6eu);         // receipt_long
    EXPECT_EQ(destinations[3].icon, 0xe8b8u);         // settings
    // The font must be loaded before its metrics can answer for the glyphs below.
    ASSERT_TRUE(MaterialIcons::ensureLoaded());
    const QFontMetrics metrics(MaterialIcons::font(24));
    for (const char32_t glyph :
         {MaterialIcons::dns, MaterialIcons::warningAmber, MaterialIcons::warning,
          MaterialIcons::receiptLong, MaterialIcons::settings, MaterialIcons::lan}) {
        // A code point missing from the font would not show the intended icon, which the number
        // checks above cannot notice.
        EXPECT_TRUE(metrics.inFontUcs4(glyph)) << std::hex << uint(glyph);
    }
}
