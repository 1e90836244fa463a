/*
 * Checks the services page's toolbar: sorting, view mode, icon size, the reorder hint and its
 * texts. The fixture opens the page over a started engine with two services that answer. A test
 * then operates a toolbar control and looks at both ends of the path: the settings the engine now
 * holds, and what the toolbar and the list model show in return. Nothing is set on the toolbar
 * directly, so a control that changes its look without changing the settings would fail.
 */
#include "l10n/lookup_app_localizations.h"
#include "screen_navigator.h"
#include "services/service_list_model.h"
#include "services/services_page.h"
#include "services/services_toolbar.h"
#include "services/toolbar_menu_button.h"
#include "services_test_engine.h"
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using Svc = ServicesTestEngine;

class ServicesToolbarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The ports are scripted before engine.start(), which runs the first checks at once, so
        // both services are online when the page opens.
        engine.up(1001);
        engine.up(1002);
        context = std::make_unique<ScreenContext>(ScreenContext{engine.start(), navigator});
        page = std::make_unique<ServicesPage>(*context);
        page->applyTexts(*lookupAppLocalizations("en"), "en");
        page->resize(800, 600);
        page->show();
        QCoreApplication::processEvents();
    }
    // Asks the engine on each call, so a test sees the settings as they are after its last click.
    const AppSettings& settings() const { return engine.engine->settings(); }
    ServicesToolbar* toolbar() const { return page->toolbar(); }
    // Chooses a menu entry the way a user does: opens the menu, triggers the entry.
    static void choose(ToolbarMenuButton* button, const QString& label) {
        for (QAction* action : button->optionsMenu()->actions()) {
            if (action->text() == label) {
                action->trigger();
                return;
            }
        }
        // Reached when no entry has this label, for instance after a text was changed. FAIL()
        // returns from the function, which is why choose() returns void.
        FAIL() << label.toStdString();
    }
    // Which entries carry the visible check mark (the others carry a transparent one).
    static QStringList checked(ToolbarMenuButton* button) {
        QStringList out;
        for (QAction* action : button->optionsMenu()->actions()) {
            // The mark is found by drawing the icon and looking for a pixel that is not fully
            // transparent. One such pixel settles it and ends both loops.
            const QImage mark = action->icon().pixmap(18, 18).toImage();
            bool visible = false;
            for (int y = 0; y < mark.height() && !visible; ++y) {
                for (int x = 0; x < mark.width() && !visible; ++x) {
                    visible = qAlpha(mark.pixel(x, y)) > 0;
                }
            }
            if (visible) {
                out << action->text();
            }
        }
        return out;
    }

    // The manual order (a, b) is the reverse of the order by name (Alpha, beta), so sorting
    // visibly moves the first row. The engine is declared before the context and the page, so it
    // outlives them.
    ServicesTestEngine engine{{Svc::service("a", "beta", 1001), Svc::service("b", "Alpha", 1002)}};
    ScreenNavigator navigator;
    std::unique_ptr<ScreenContext> context;
    std::unique_ptr<ServicesPage> page;
};

} // namespace

TEST_F(ServicesToolbarTest, SortMenuChecksTheCurrentModeAndTheToggleFlipsTheDirection) {
    // The whole list is compared, so this also shows that no other entry is checked.
    EXPECT_EQ(checked(toolbar()->sortMenu()), QStringList({"Manual order"}));
    EXPECT_EQ(toolbar()->sortMenu()->text(), "Manual order");
    EXPECT_FALSE(toolbar()->directionToggle()->isVisible());
    choose(toolbar()->sortMenu(), "Name");
    EXPECT_EQ(settings().serviceSortMode, ServiceSortMode::name);
    EXPECT_EQ(checked(toolbar()->sortMenu()), QStringList({"Name"}));
    EXPECT_EQ(toolbar()->sortMenu()->text(), "Name");
    // Sorted: the direction toggle shows, with an upward arrow and "Ascending"; no handles.
    EXPECT_TRUE(toolbar()->directionToggle()->isVisible());
    EXPECT_EQ(toolbar()->directionToggle()->toolTip(), "Ascending");
    // Ascending by name puts "Alpha" first, which is service b. Flipping the direction below
    // brings "beta", service a, to the top.
    EXPECT_EQ(page->model()->index(0).data(ServiceListModel::IdRole).toString(), "b");
    QTest::mouseClick(toolbar()->directionToggle(), Qt::LeftButton);
    EXPECT_EQ(settings().serviceSortDirection, SortDirection::descending);
    EXPECT_EQ(toolbar()->directionToggle()->toolTip(), "Descending");
    EXPECT_EQ(page->model()->index(0).data(ServiceListModel::IdRole).toString(), "a");
    choose(toolbar()->sortMenu(), "Manual order");
    // A direction means nothing in manual order, so the toggle goes again.
    EXPECT_FALSE(toolbar()->directionToggle()->isVisible());
}

TEST_F(ServicesToolbarTest, ViewModeSegmentsAndTheIconSizeMenu) {
    EXPECT_TRUE(toolbar()->listSegment()->isChecked());
    // The size menu belongs to the grid: hidden in the list, shown once the grid is chosen.
    EXPECT_FALSE(toolbar()->iconSizeMenu()->isVisible());
    QTest::mouseClick(toolbar()->gridSegment(), Qt::LeftButton);
    EXPECT_EQ(settings().serviceViewMode, ServiceViewMode::grid);
    EXPECT_TRUE(toolbar()->gridSegment()->isChecked());
    EXPECT_FALSE(toolbar()->listSegment()->isChecked());
    EXPECT_TRUE(toolbar()->iconSizeMenu()->isVisible());
    // Nobody has chosen a size yet, so this is the default.
    EXPECT_EQ(checked(toolbar()->iconSizeMenu()), QStringList({"Medium"}));
    choose(toolbar()->iconSizeMenu(), "Large");
    EXPECT_EQ(settings().serviceIconSize, ServiceIconSize::large);
    EXPECT_EQ(toolbar()->iconSizeMenu()->text(), "Large");
    QTest::mouseClick(toolbar()->listSegment(), Qt::LeftButton);
    EXPECT_EQ(settings().serviceViewMode, ServiceViewMode::list);
}

TEST_F(ServicesToolbarTest, ReorderHintOnlyInManualOrderFrom980) {
    // The toolbar's content: its width less 32 of padding, less the add button in rail mode.
    const int addRoom = toolbar()->addButton()->sizeHint().width() + 12;
    // One pixel short of the limit. With a minimum of 980 and an add button 120 wide, addRoom is
    // 132: a page of 1143 hides the hint and one of 1144 shows it. The button is measured because
    // its width depends on text and font.
    page->resize(32 + addRoom + ServicesToolbar::kReorderHintMinWidth - 1, 600);
    QCoreApplication::processEvents();
    EXPECT_FALSE(toolbar()->reorderHint()->isVisible());
    page->resize(32 + addRoom + ServicesToolbar::kReorderHintMinWidth, 600);
    QCoreApplication::processEvents();
    EXPECT_TRUE(toolbar()->reorderHint()->isVisible());
    // The width still suffices here, so only the sort mode can hide the hint.
    choose(toolbar()->sortMenu(), "Last incident");
    EXPECT_FALSE(toolbar()->reorderHint()->isVisible());
}

TEST_F(ServicesToolbarTest, TextsFollowTheLanguage) {
    // The page is already open in English: applying other texts has to change it in place.
    page->applyTexts(*lookupAppLocalizations("pl"), "pl");
    EXPECT_EQ(toolbar()->listSegment()->text(), "Lista");
    EXPECT_EQ(toolbar()->gridSegment()->text(), "Ikony");
    EXPECT_EQ(toolbar()->sortMenu()->text(), "Kolejność ręczna");
    EXPECT_EQ(toolbar()->sortMenu()->toolTip(), "Sortowanie usług");
    EXPECT_EQ(toolbar()->addButton()->text(), "Dodaj usługę");
    // The status label comes from the model and not from a toolbar widget, so the model has to
    // take the new language as well.
    EXPECT_EQ(page->model()->index(0).data(ServiceListModel::StatusLabelRole).toString(), "Działa");
}
