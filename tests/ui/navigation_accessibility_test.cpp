/*
 * Reads the navigation through Qt's accessibility interfaces, as a screen reader would, and
 * presses a tab through them. The same checks run on a fresh view for each of the three navigation
 * forms, since the form must not change what is reported.
 */
#include "navigation_view.h"
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <gtest/gtest.h>

// What assistive technology is told about the navigation: page tabs with their labels, the shown
// page's tab selected, a press action that switches pages.
TEST(NavigationAccessibility, DestinationsArePageTabsNamedByTheirLabels) {
    for (const NavigationForm form :
         {NavigationForm::bottomBar, NavigationForm::compactRail, NavigationForm::extendedRail}) {
        NavigationView view(form);
        view.setDestinations({{0xe875, 0xe875, "Services"},
                              {0xf083, 0xe002, "Incidents"},
                              {0xef6e, 0xef6e, "Logs"},
                              {0xe8b8, 0xe8b8, "Settings"}});
        view.show();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->role(), QAccessible::PageTabList);

        QStringList names;
        for (NavigationItem* item : view.items()) {
            QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(item);
            ASSERT_TRUE(tab);
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            // A tab reports being selected, not being a check box, although NavigationItem has a
            // checked state inside.
            EXPECT_FALSE(tab->state().checkable);
            names << tab->text(QAccessible::Name);
        }
        EXPECT_EQ(names, QStringList({"Services", "Incidents", "Logs", "Settings"}));

        QAccessibleInterface* logs = QAccessible::queryAccessibleInterface(view.items()[2]);
        // The first destination is selected from the start, without a call to select it.
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(view.items()[0])->state().selected);
        EXPECT_FALSE(logs->state().selected);
        // The spy must be connected before the press, or it would miss the signal.
        QSignalSpy selected(&view, &NavigationView::destinationSelected);
        ASSERT_TRUE(logs->actionInterface());
        logs->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_EQ(selected.count(), 1);
        // The first argument of the first signal is the index of the pressed tab, 2 for Logs.
        EXPECT_EQ(selected.front().front().toInt(), 2);
        EXPECT_TRUE(logs->state().selected);
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(view.items()[0])->state().selected);
    }
}
