/*
 * Checks the settings page in the real window, and the dialog that adds a reference server. The
 * page tests operate controls by key and mouse and then compare three places: the engine's
 * settings, the settings read back from the SQLite file over a second connection, and what the
 * page shows. Others cover layout, drawing, tab order and the names given to assistive technology.
 * The dialog is also tested alone, without engine or window, where save() either yields a result
 * or sets the errors.
 */
#include "active_theme.h"
#include "l10n/lookup_app_localizations.h"
#include "settings/action_row.h"
#include "settings/add_server_dialog.h"
#include "settings/flow_grid.h"
#include "settings/launch_at_login_row.h"
#include "settings/number_setting.h"
#include "settings/reference_server_list.h"
#include "settings/settings_section.h"
#include "settings/settings_switch_row.h"
#include "settings/toggle_switch.h"
#include "settings/update_check_row.h"
#include "settings_fixture.h"
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

class SettingsPageTest : public SettingsFixture {
protected:
    // Replaces the field's text by typing, as a user would (select all, then the keys).
    static void retype(QLineEdit* field, const QString& text) {
        // Typing goes through the field's own key handling, which setText() would bypass. The
        // field is empty for a moment, so a setting must survive an empty text. With an empty
        // `text` this only clears the field.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    void expectServers(const QList<ReliableServer>& expected) {
        // Compares the engine's list and the one in the file, so a change that was made but not
        // yet written fails here.
        EXPECT_EQ(engine->settings().reliableServers, expected);
        EXPECT_EQ(storedSettings().reliableServers, expected);
    }

    AddServerDialog* openDialog() {
        QTest::mouseClick(page()->addServerButton(), Qt::LeftButton);
        AddServerDialog* dialog = page()->addServerDialog();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return one. The callers check the pointer before they use it.
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
};

} // namespace

TEST_F(SettingsPageTest, RecheckIntervalIsStoredOnlyWhenItQualifies) {
    QLineEdit* field = page()->downRetrySetting()->field();
    EXPECT_EQ(field->text(), QStringLiteral("10"));
    // An empty field is a step on the way to a new number and must not overwrite the stored 10.
    retype(field, QString());
    EXPECT_EQ(engine->settings().downRetryIntervalSeconds, 10);
    // 4 is too small to qualify, so 10 stays; the 5 typed next makes it 45, which is stored
    // without leaving the field.
    QTest::keyClicks(field, QStringLiteral("4"));
    EXPECT_EQ(engine->settings().downRetryIntervalSeconds, 10);
    QTest::keyClicks(field, QStringLiteral("5"));
    EXPECT_EQ(engine->settings().downRetryIntervalSeconds, 45);
    EXPECT_EQ(storedSettings().downRetryIntervalSeconds, 45);
    // Letters never reach the field; a number past the range is ignored.
    QTest::keyClicks(field, QStringLiteral("x"));
    EXPECT_EQ(field->text(), QStringLiteral("45"));
    // Pasted: a number past the range.
    field->setText(QStringLiteral("99999999999999999999"));
    // setText() does not go through the keys, so the text arrives whole. Twenty nines do not fit
    // into 64 bits (the largest unsigned value is about 1.8 × 10^19), so this also covers a number
    // that cannot be converted. The setting stays at 45, and the field keeps its text instead of
    // being reset.
    EXPECT_EQ(engine->settings().downRetryIntervalSeconds, 45);
    EXPECT_EQ(field->text(), QStringLiteral("99999999999999999999"));
}

TEST_F(SettingsPageTest, TimeoutIsStoredOnEveryQualifyingKeystroke) {
    QLineEdit* field = page()->timeoutSetting()->field();
    EXPECT_EQ(field->text(), QStringLiteral("5"));
    retype(field, QString());
    EXPECT_EQ(engine->settings().connectTimeoutSeconds, 5);
    // 0 is outside the range and leaves the 5 in place.
    QTest::keyClicks(field, QStringLiteral("0"));
    EXPECT_EQ(engine->settings().connectTimeoutSeconds, 5);
    retype(field, QStringLiteral("1"));
    EXPECT_EQ(engine->settings().connectTimeoutSeconds, 1);
    // The field already holds 1, so the keys make it 12 and then 120. Both qualify, and the last
    // one counts.
    QTest::keyClicks(field, QStringLiteral("20"));
    EXPECT_EQ(engine->settings().connectTimeoutSeconds, 120);
    EXPECT_EQ(storedSettings().connectTimeoutSeconds, 120);
    // The other field is untouched.
    EXPECT_EQ(storedSettings().downRetryIntervalSeconds, 10);
}

TEST_F(SettingsPageTest, LanguageChoiceSwitchesTheInterfaceAtOnce) {
    QComboBox* choice = page()->languageChoice();
    // The system default plus four languages.
    ASSERT_EQ(choice->count(), 5);
    const QStringList names = {choice->itemText(1), choice->itemText(2), choice->itemText(3),
                               choice->itemText(4)};
    EXPECT_EQ(names, (QStringList{"Polski", "English", "Español", "Deutsch"}));
    EXPECT_EQ(choice->itemText(0), QStringLiteral("System default"));
    // Index 2 is English, the language the fixture starts with.
    EXPECT_EQ(choice->currentIndex(), 2);

    // Keyboard: focus the drop-down and pick the last entry.
    choice->setFocus();
    // End selects the last entry, Deutsch, without opening the list.
    QTest::keyClick(choice, Qt::Key_End);
    EXPECT_EQ(engine->settings().localeCode, QStringLiteral("de"));
    EXPECT_EQ(storedSettings().localeCode, QStringLiteral("de"));
    EXPECT_EQ(app->language(), QStringLiteral("de"));
    EXPECT_EQ(page()->sectionCards().first()->title(), QStringLiteral("Allgemein"));
    // The first entry is translated with the interface, while the languages keep their own names,
    // so users can find theirs whatever is set.
    EXPECT_EQ(choice->itemText(0), QStringLiteral("Systemstandard"));
    EXPECT_EQ(choice->itemText(4), QStringLiteral("Deutsch"));

    QTest::keyClick(choice, Qt::Key_Home);
    // The system default is stored as an empty code, not as the language it currently stands for.
    EXPECT_EQ(storedSettings().localeCode, QString());
}

TEST_F(SettingsPageTest, AStoredCodeOutsideTheChoicesShowsSystemDefault) {
    AppSettings settings = engine->settings();
    settings.localeCode = QStringLiteral("fr");
    engine->updateSettings(settings);
    // The page falls back to the first entry for display only. Selecting it from code must not
    // count as a user's choice, or the stored "fr" would be lost just by showing the page.
    EXPECT_EQ(page()->languageChoice()->currentIndex(), 0);
    EXPECT_EQ(engine->settings().localeCode, QStringLiteral("fr"));
}

// The drop-down draws a whole frame (the outline unbroken down the right edge, the corners
// rounded) and its arrow in the theme's colour, light and dark.
TEST_F(SettingsPageTest, LanguageChoiceHasAWholeFrameAndAnArrowInTheThemeColour) {
    QComboBox* choice = page()->languageChoice();
    choice->clearFocus();
    // Smoothed edges rarely hit a colour exactly, so the differences of the three channels are
    // added up and must stay below 40. Ten off in each channel gives 30 and is near; fifteen off
    // gives 45 and is not.
    const auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <
               40;
    };
    for (const bool dark : {false, true}) {
        app->setDarkTheme(dark);
        QCoreApplication::processEvents();
        const ColorScheme& scheme = activeColorScheme();
        const QImage image = choice->grab().toImage();
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        // The middle of the right edge has to show the outline, while the two right corners must
        // not: a rounded corner leaves its outermost pixel free.
        EXPECT_TRUE(near(image.pixelColor(right, image.height() / 2), scheme.outline)) << dark;
        EXPECT_FALSE(near(image.pixelColor(right, bottom), scheme.outline)) << dark;
        EXPECT_FALSE(near(image.pixelColor(right, 0), scheme.outline)) << dark;
        int arrowPixels = 0;
        // Looks for the arrow in the 28 columns at the right, leaving out the last column, which
        // is the outline.
        for (int x = right - 28; x < right; ++x) {
            for (int y = 0; y <= bottom; ++y) {
                arrowPixels += near(image.pixelColor(x, y), scheme.onSurfaceVariant) ? 1 : 0;
            }
        }
        // A count is used instead of fixed positions, so the arrow's exact shape may change as
        // long as it is there in the right colour.
        EXPECT_GE(arrowPixels, 12) << dark;
    }
}

TEST_F(SettingsPageTest, LastServerCannotBeDeletedAndAddingEnablesDeleteAgain) {
    ReferenceServerList* list = page()->serverList();
    ASSERT_EQ(list->deleteButtons().size(), 1);
    // The list must not become empty, so the only server's button is disabled.
    EXPECT_FALSE(list->deleteButtons()[0]->isEnabled());
    EXPECT_EQ(list->deleteButtons()[0]->toolTip(), QStringLiteral("Delete"));

    AddServerDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->focusWidget(), dialog->hostField());
    // The address brings a scheme, a capital letter, a port and a path. Only the host is kept, in
    // small letters; the port comes from the dialog's own field, so 8443 is dropped.
    QTest::keyClicks(dialog->hostField(), QStringLiteral("https://Localhost:8443/path"));
    // Return moves from the host to the port, and from the port it saves.
    QTest::keyClick(dialog->hostField(), Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->portField());
    // The port field is not empty at first, so its text is replaced rather than added to.
    retype(dialog->portField(), QStringLiteral("7"));
    QTest::keyClick(dialog->portField(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // An https address is stored as its bare host.
    expectServers({{QStringLiteral("127.0.0.1"), 9}, {QStringLiteral("localhost"), 7}});
    ASSERT_EQ(list->deleteButtons().size(), 2);
    EXPECT_TRUE(list->deleteButtons()[0]->isEnabled());
    EXPECT_TRUE(list->deleteButtons()[1]->isEnabled());
    // Names the server, as several buttons that all read "Delete" could not be told apart by ear.
    EXPECT_EQ(list->deleteButtons()[1]->accessibleName(), QStringLiteral("Delete localhost:7"));

    // Deleting from the keyboard: at once, without confirmation.
    list->deleteButtons()[0]->setFocus();
    QTest::keyClick(list->deleteButtons()[0], Qt::Key_Space);
    // The first server may go now that there are two. The one left becomes the last, and its
    // button is disabled again.
    expectServers({{QStringLiteral("localhost"), 7}});
    ASSERT_EQ(list->deleteButtons().size(), 1);
    EXPECT_FALSE(list->deleteButtons()[0]->isEnabled());
}

TEST_F(SettingsPageTest, CancellingTheDialogChangesNothing) {
    AddServerDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    QTest::keyClicks(dialog->hostField(), QStringLiteral("localhost"));
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    expectServers(loopbackServers());
    // addServerDialog() gives null once the dialog is closed.
    EXPECT_EQ(page()->addServerDialog(), nullptr);
    // The focus returns to the button that opened the dialog, so a keyboard user goes on from the
    // same place.
    EXPECT_EQ(window->focusWidget(), page()->addServerButton());
}

TEST_F(SettingsPageTest, RestoreDefaultsLeavesExactlyTheThreeDefaults) {
    // Starts from five servers, none of which is a loopback default of the fixture. Ending with
    // three shows that the list is replaced and not added to.
    AppSettings settings = engine->settings();
    settings.reliableServers = {
        {"127.0.0.2", 1}, {"127.0.0.3", 2}, {"127.0.0.4", 3}, {"127.0.0.5", 4}, {"127.0.0.6", 5}};
    engine->updateSettings(settings);
    ASSERT_EQ(page()->serverList()->deleteButtons().size(), 5);
    QTest::mouseClick(page()->restoreDefaultsButton(), Qt::LeftButton);
    // The probes are scripted: the defaults are never contacted.
    expectServers(ReliableServer::defaults());
    EXPECT_EQ(page()->serverList()->deleteButtons().size(), 3);
    // Loopback again, so no test leaves the public servers in place.
    settings.reliableServers = loopbackServers();
    engine->updateSettings(settings);
    expectServers(loopbackServers());
}

TEST_F(SettingsPageTest, InternetSwitchesAreIndependentAndStoredAtOnce) {
    SettingsSwitchRow* notify = page()->notifyNoInternetRow();
    SettingsSwitchRow* incidents = page()->noInternetIncidentsRow();
    EXPECT_EQ(notify->title(), QStringLiteral("Alert when the Internet is down"));
    notify->toggle()->setFocus();
    // One switch is operated by key, the other by mouse, and after each step both settings are
    // looked at, so a switch that also moved its neighbour would be noticed.
    QTest::keyClick(notify->toggle(), Qt::Key_Space);
    EXPECT_TRUE(engine->settings().notifyNoInternet);
    EXPECT_FALSE(engine->settings().noInternetIncidents);
    EXPECT_TRUE(storedSettings().notifyNoInternet);
    QTest::mouseClick(incidents->toggle(), Qt::LeftButton);
    EXPECT_TRUE(storedSettings().noInternetIncidents);
    QTest::mouseClick(notify->toggle(), Qt::LeftButton);
    EXPECT_FALSE(storedSettings().notifyNoInternet);
    EXPECT_TRUE(storedSettings().noInternetIncidents);

    // Assistive technology reads the switch's label and state.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(incidents->toggle());
    ASSERT_TRUE(access);
    EXPECT_EQ(access->role(), QAccessible::CheckBox);
    EXPECT_EQ(access->text(QAccessible::Name),
              QStringLiteral("Record Internet outages as incidents"));
    // The second switch was left on above, so its state has to read as checked.
    EXPECT_TRUE(access->state().checked);
}

TEST_F(SettingsPageTest, SectionsShareRowsFromAContentWidthOf880) {
    // Content width = window width minus the rail and the column's side insets.
    for (const int width : {1200, 600}) {
        window->resize(width, 800);
        // The new column count, then the layout pass it asks for.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QList<SettingsSection*> cards = page()->sectionCards();
        const bool two = page()->sections()->twoColumns();
        // The expected layout is worked out from the width the sections really got, because the
        // rail and the insets take a share of the window that the test does not fix.
        EXPECT_EQ(two, page()->sections()->width() >= SettingsPage::kTwoColumnWidth) << width;
        // Two cards are in one row when they start at the same height. The first four form two
        // pairs, (0, 1) and (2, 3).
        EXPECT_EQ(cards[0]->y() == cards[1]->y(), two) << width;
        EXPECT_EQ(cards[2]->y() == cards[3]->y(), two) << width;
        // Information & help comes last, across the whole width.
        EXPECT_GT(cards[4]->y(), cards[3]->y());
        EXPECT_EQ(cards[4]->width(), page()->sections()->width());
        if (two) {
            // Two equal columns with a gap of 20: at a width of 880 each card gets (880 - 20) / 2
            // = 430. The tolerance of 1 allows for an odd width.
            EXPECT_NEAR(cards[0]->width(), (page()->sections()->width() - 20) / 2.0, 1);
        }
    }
    EXPECT_LE(page()->sections()->width(), SettingsPage::kMaxContentWidth);
}

TEST_F(SettingsPageTest, HeadingsAndRowsCarryTheirNamesForAssistiveTechnology) {
    for (SettingsSection* card : page()->sectionCards()) {
        // Found by its object name, so renaming the label breaks this test.
        const auto heading = card->findChild<QLabel*>(QStringLiteral("SettingsHeading"));
        ASSERT_TRUE(heading);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(heading);
        EXPECT_EQ(access->role(), QAccessible::Heading);
        EXPECT_EQ(access->text(QAccessible::Name), card->title());
    }
    EXPECT_EQ(page()->downRetrySetting()->field()->accessibleName(),
              QStringLiteral("Re-check interval when down (seconds)"));
    EXPECT_EQ(page()->languageChoice()->accessibleName(), QStringLiteral("Language"));
    EXPECT_EQ(page()->aboutAppLink()->accessibleName(), QStringLiteral("About the app"));
    EXPECT_EQ(page()->updateRow()->accessibleName(), QStringLiteral("Check for updates"));
    EXPECT_EQ(page()->contactAddress()->text(), QStringLiteral("vigilo@example.org"));
    // The address can be selected with the mouse, so that users can copy it.
    EXPECT_TRUE(page()->contactAddress()->textInteractionFlags() & Qt::TextSelectableByMouse);
}

TEST_F(SettingsPageTest, TabReachesEveryControlInOrder) {
    page()->languageChoice()->setFocus();
    QList<QWidget*> reached;
    // Follows Tab until the focus returns to a control already met, or is nowhere. The limit of 40
    // ends the walk if neither happens.
    for (int i = 0; i < 40 && reached.size() < 40; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || reached.contains(focus)) {
            break;
        }
        reached << focus;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // The order the controls must follow. Others may lie between them, since only their relative
    // places are compared.
    const QList<QWidget*> expected = {
        page()->languageChoice(),
        page()->launchAtLoginRow()->toggle(),
        page()->downRetrySetting()->field(),
        page()->timeoutSetting()->field(),
        page()->addServerButton(),
        page()->restoreDefaultsButton(),
        page()->notifyNoInternetRow()->toggle(),
        page()->noInternetIncidentsRow()->toggle(),
        page()->aboutAppLink(),
        page()->privacyLink(),
        page()->aboutAuthorLink(),
    };
    // Needed before the order is compared: indexOf() gives -1 for a missing control, which is less
    // than any place and could pass as the earlier of a pair.
    for (QWidget* control : expected) {
        EXPECT_TRUE(reached.contains(control))
            << control->metaObject()->className() << " " << control->accessibleName().toStdString();
    }
    for (int i = 1; i < expected.size(); ++i) {
        EXPECT_LT(reached.indexOf(expected[i - 1]), reached.indexOf(expected[i])) << i;
    }
}

TEST(AddServerDialog, ValidatesHostPortAndDuplicates) {
    const auto texts = lookupAppLocalizations(QStringLiteral("en"));
    // An empty error text means that the field is valid.
    struct Case {
        const char* host;
        const char* port;
        const char* hostError;
        const char* portError;
    };
    const Case cases[] = {
        {"", "53", "Required", ""},
        {"   ", "53", "Required", ""},
        {"not a host!", "53", "Enter a valid host, IP, or HTTP(S) address", ""},
        {"127.0.0.2", "53", "This server is already on the list", ""},
        {"127.0.0.2", "853", "", ""},
        {"https://127.0.0.2/dns", "53", "This server is already on the list", ""},
        {"dns.example.com", "0", "", "Enter a port between 1 and 65535"},
        {"dns.example.com", "65536", "", "Enter a port between 1 and 65535"},
        {"dns.example.com", "", "", "Enter a port between 1 and 65535"},
        {"dns.example.com", "65535", "", ""},
        // No valid port: no duplicate reported.
        {"127.0.0.2", "", "", "Enter a port between 1 and 65535"},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so no error or result is carried over.
        AddServerDialog dialog(*texts, {{QStringLiteral("127.0.0.2"), 53}});
        dialog.hostField()->setText(QString::fromLatin1(c.host));
        dialog.portField()->setText(QString::fromLatin1(c.port));
        dialog.save();
        EXPECT_EQ(dialog.hostError(), QString::fromLatin1(c.hostError)) << c.host << ":" << c.port;
        EXPECT_EQ(dialog.portError(), QString::fromLatin1(c.portError)) << c.host << ":" << c.port;
        // Looks at the first character of each text: both must be empty for the input to be valid,
        // and only then may there be a result.
        const bool valid = !*c.hostError && !*c.portError;
        EXPECT_EQ(dialog.result().has_value(), valid) << c.host << ":" << c.port;
        if (!valid) {
            // The focus goes to the first invalid field.
            dialog.show();
            // Saves again now that the dialog is shown, so that the focus can be checked as the
            // user would meet it.
            dialog.save();
            EXPECT_EQ(dialog.focusWidget(), *c.hostError ? dialog.hostField() : dialog.portField());
        }
    }
}

TEST(AddServerDialog, HostMatchesIgnoringCaseAndAPortChangeClearsTheDuplicate) {
    const auto texts = lookupAppLocalizations(QStringLiteral("en"));
    AddServerDialog dialog(*texts, {{QStringLiteral("dns.Example.com"), 53}});
    dialog.show();
    QTest::keyClicks(dialog.hostField(), QStringLiteral("DNS.example.COM"));
    // Nobody has typed a port yet: the error shows up because the field starts with 53, the port
    // of the listed server.
    EXPECT_EQ(dialog.hostError(), QStringLiteral("This server is already on the list"));
    // Typing the port re-validates the host that shows an error.
    dialog.portField()->setFocus();
    // Goes to the end and removes both digits of 53 before typing 853. The host is not touched, so
    // its error can go away only through the change of the port.
    QTest::keyClick(dialog.portField(), Qt::Key_End);
    QTest::keyClick(dialog.portField(), Qt::Key_Backspace);
    QTest::keyClick(dialog.portField(), Qt::Key_Backspace);
    QTest::keyClicks(dialog.portField(), QStringLiteral("853"));
    EXPECT_EQ(dialog.hostError(), QString());
    dialog.save();
    ASSERT_TRUE(dialog.result());
    // Case is ignored for the comparison only: a plain host is returned as it was typed.
    EXPECT_EQ(*dialog.result(), (ReliableServer{QStringLiteral("DNS.example.COM"), 853}));
}
