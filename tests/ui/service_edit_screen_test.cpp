/*
 * Drives the service edit screen through simulated clicks, typing and pasting, then checks both
 * what the screen shows and what the engine and its store hold afterwards. The fixture pushes the
 * screen onto a navigator above a placeholder base widget, and the tests reach its controls by
 * object name. Saving and deleting are queued, so a test must let the event loop run before it
 * looks at the result; the tests of the busy state look before that on purpose. The store can be
 * told to fail, which gives the error paths. The remaining tests cover layout, accessibility and
 * tab order.
 */
#include "screen_context.h"
#include "screen_navigator.h"
#include "service_edit/delete_service_dialog.h"
#include "service_edit/form_field.h"
#include "service_edit/host_port_row.h"
#include "service_edit/service_edit_screen.h"
#include "service_edit/switch_row.h"
#include "ui_engine.h"
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Holds one engine, one navigator and the screen opened last. The helpers work on that last screen
// and do not check for null, so a test must call open() or openExisting() before using them, and
// an id that no control carries ends in a null dereference.
class ServiceEditTest : public ::testing::Test {
protected:
    // The base widget makes the navigator one deep, so an open edit screen makes it two deep,
    // which is what screenOpen() counts on. The window is shown and activated because the tests
    // that read QApplication::focusWidget() need an active window.
    ServiceEditTest() {
        navigator.push(new QWidget()); // stands for the home shell
        navigator.resize(800, 700);
        navigator.show();
        navigator.activateWindow();
        QApplication::setActiveWindow(&navigator);
    }

    // An empty optional opens the screen for adding, a config opens it for editing that service.
    // The engine is not touched here, so a config passed in should already be known to it if the
    // test goes on to save or delete.
    ServiceEditScreen* open(std::optional<ServiceConfig> existing, const QString& language = "en") {
        screen = new ServiceEditScreen(context, language, std::move(existing));
        navigator.push(screen);
        QCoreApplication::processEvents();
        return screen;
    }
    // Adds the service to the engine first, so that saving changes an entry that exists. Calling
    // it twice with the same config would add that config twice; use open() to reopen a service.
    ServiceEditScreen* openExisting(const ServiceConfig& config, const QString& language = "en") {
        engine.engine->addService(config);
        return open(config, language);
    }
    QLineEdit* field(const QString& id) const { return screen->findChild<QLineEdit*>(id); }
    // Relies on the line edit being a direct child of its FormField. If a container were put
    // between them, the cast would give null and the tests that read errors would crash.
    FormField* formField(const QString& id) const {
        return qobject_cast<FormField*>(field(id)->parentWidget());
    }
    SwitchRow* switchRow(const QString& id) const { return screen->findChild<SwitchRow*>(id); }
    // findChild() matches the type as well as the name, so labels and tool buttons need their type
    // spelled out; the default finds push buttons only.
    template <typename T = QPushButton> T* button(const char* name) const {
        return screen->findChild<T*>(QString::fromLatin1(name));
    }
    // Replaces the field's text by typing, as a user would.
    void type(const QString& id, const QString& text) {
        QLineEdit* edit = field(id);
        edit->setFocus();
        edit->selectAll();
        // Backspace clears the selected text even when the new text is empty, since typing an
        // empty string sends no keys at all. On a field that is already empty it changes nothing.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void paste(const QString& id, const QString& text) {
        QLineEdit* edit = field(id);
        edit->setFocus();
        edit->selectAll();
        // The clipboard belongs to the whole process, so the text stays there after the test. Each
        // paste sets its own text first and does not depend on what was left.
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence::Paste);
    }
    void clickSave() {
        QTest::mouseClick(button("SaveButton"), Qt::LeftButton);
        QCoreApplication::processEvents(); // the engine's operation runs on the next turn
    }
    // Asks for both signs of an open screen: the navigator still holds two widgets, and the
    // QPointer has not been cleared by the screen's destruction. It turns false as soon as one of
    // them is gone.
    bool screenOpen() const { return navigator.depth() == 2 && !screen.isNull(); }

    // The order of these members matters. The context is built from the engine and the navigator,
    // so both must be declared before it, and as destruction runs in reverse, the engine outlives
    // the navigator and its screens.
    UiEngine engine;
    ScreenNavigator navigator;
    ScreenContext context{*engine.engine, navigator};
    QPointer<ServiceEditScreen> screen;
};

ServiceConfig unnamedService() {
    ServiceConfig config = UiEngine::service("x1", "");
    config.host = "10.0.0.5";
    config.port = 443;
    return config;
}

} // namespace

TEST_F(ServiceEditTest, AddsAServiceFromHostAndPortWithTheDefaults) {
    open(std::nullopt);
    EXPECT_EQ(button<QLabel>("AppBarTitle")->text(), "Add service");
    // There is nothing to delete while a service is being added, so the button exists but stays
    // hidden.
    EXPECT_FALSE(button<QToolButton>("DeleteButton")->isVisible());
    type("service-host", "127.0.0.1");
    type("service-port", "443");
    clickSave();
    ASSERT_EQ(engine.engine->services().size(), 1);
    const ServiceConfig& added = engine.engine->services().first();
    // The form has no field for the id. It is made on saving: ten characters, digits and
    // lower-case letters.
    EXPECT_TRUE(QRegularExpression("^[0-9a-z]{10}$").match(added.id).hasMatch());
    EXPECT_EQ(added.name, "");
    EXPECT_EQ(added.host, "127.0.0.1");
    EXPECT_EQ(added.port, 443);
    // From here on the values come from the form's defaults, as the test typed nothing but host
    // and port.
    EXPECT_EQ(added.intervalSeconds, 30);
    EXPECT_EQ(added.repeatIntervalSeconds, 60);
    EXPECT_TRUE(added.enabled && added.notify && added.sound && added.repeatAlarm);
    EXPECT_FALSE(screenOpen());
}

TEST_F(ServiceEditTest, EditsAServiceInPlace) {
    // A second service in front makes the position count: the edited one must still be at index 1
    // afterwards, neither moved nor added again at the end.
    engine.engine->addService(UiEngine::service("a0", "First"));
    openExisting(UiEngine::service("a1", "Web"));
    EXPECT_TRUE(button<QToolButton>("DeleteButton")->isVisible());
    EXPECT_EQ(field("service-name")->text(), "Web");
    EXPECT_EQ(field("service-port")->text(), "1");
    // Saving trims the name, so the spaces on both sides are lost and "Mail" is stored.
    type("service-name", "  Mail  ");
    // Leading zeros are accepted and the text is read as a number, so 00080 is saved as port 80.
    type("service-port", "00080");
    type("service-interval", "45");
    QTest::mouseClick(switchRow("service-enabled"), Qt::LeftButton);
    clickSave();
    ASSERT_EQ(engine.engine->services().size(), 2);
    const ServiceConfig& edited = engine.engine->services().at(1);
    EXPECT_EQ(edited.id, "a1");
    EXPECT_EQ(edited.name, "Mail");
    EXPECT_EQ(edited.port, 80);
    EXPECT_EQ(edited.intervalSeconds, 45);
    EXPECT_FALSE(edited.enabled);
    // Switching the service off reaches the engine as well as the stored config: its status
    // settles on paused.
    EXPECT_EQ(engine.engine->settledStatus("a1"), ServiceStatus::paused);
    EXPECT_FALSE(screenOpen());
}

TEST_F(ServiceEditTest, FieldsSayWhatIsWrongAsTheUserTypes) {
    struct Case {
        const char* field;
        const char* typed;
        const char* message; // "" for valid
    };
    // The numbers sit on both sides of each limit: 0 and 65536 fail while 65535 passes, and 4
    // fails while 5 passes. A host may be a whole web address with port, path and query, but a
    // path without a scheme, as in nas.lan/status, is refused.
    const Case cases[] = {
        {"service-host", "", "Required"},
        {"service-host", "   ", "Required"},
        {"service-host", "ftp://files.example.com", "Enter a valid host, IP, or HTTP(S) address"},
        {"service-host", "nas.lan/status", "Enter a valid host, IP, or HTTP(S) address"},
        {"service-host", "me@nas.lan", "Enter a valid host, IP, or HTTP(S) address"},
        {"service-host", "nas?x", "Enter a valid host, IP, or HTTP(S) address"},
        {"service-host", "nas#x", "Enter a valid host, IP, or HTTP(S) address"},
        {"service-host", "https://nas.lan:8443/a?b=1", ""},
        {"service-host", "::1", ""},
        {"service-port", "0", "Enter a port between 1 and 65535"},
        {"service-port", "65536", "Enter a port between 1 and 65535"},
        {"service-port", "", "Enter a port between 1 and 65535"},
        {"service-port", "65535", ""},
        {"service-port", "00080", ""},
        {"service-interval", "4", "Enter a value of at least 5"},
        {"service-interval", "", "Enter a value of at least 5"},
        {"service-interval", "5", ""},
        {"service-repeat-interval", "4", "Enter a value of at least 5"},
        {"service-repeat-interval", "5", ""},
    };
    // One screen serves every case, so a field still holds the text of the case before it when the
    // next one starts.
    open(std::nullopt);
    for (const Case& c : cases) {
        // Typing something first, so that an empty text is a change too.
        type(c.field, "7");
        type(c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(formField(c.field)->error(), QString::fromUtf8(c.message))
            << c.field << " '" << c.typed << "'";
        // The label shows for an error, and for the interval fields also without one, because they
        // then show their hint. So port 65535 hides its label, while interval 5 keeps it visible.
        EXPECT_EQ(formField(c.field)->messageLabel()->isVisibleTo(screen),
                  *c.message || QString(c.field).contains("interval"))
            << c.field;
    }
}

TEST_F(ServiceEditTest, NothingIsSaidBeforeTheUserChangesAField) {
    open(std::nullopt);
    EXPECT_EQ(formField("service-host")->error(), "");
    EXPECT_EQ(formField("service-port")->error(), "");
    // The hint about the minimum stands where the error would later appear, so an untouched
    // interval field has label text although its error is empty.
    EXPECT_EQ(formField("service-interval")->messageLabel()->text(), "Minimum 5 seconds.");
}

TEST_F(ServiceEditTest, NumberFieldsTakeDigitsOnly) {
    open(std::nullopt);
    // The letter is dropped and the digits around it stay, so 8a0 becomes 80. One wrong key does
    // not discard the rest of the input.
    type("service-port", "8a0");
    EXPECT_EQ(field("service-port")->text(), "80");
    QTest::keyClicks(field("service-port"), "x-+ ");
    EXPECT_EQ(field("service-port")->text(), "80");
    // Pasted text is filtered rather than refused: 1x2 s leaves 12. The paste below has no digits,
    // so it replaces the selected default with nothing and the field ends up empty.
    paste("service-interval", "1x2 s");
    EXPECT_EQ(field("service-interval")->text(), "12");
    paste("service-repeat-interval", "abc");
    EXPECT_EQ(field("service-repeat-interval")->text(), "");
}

TEST_F(ServiceEditTest, APastedWebAddressKeepsItsHostAndThePortFieldItsPort) {
    open(std::nullopt);
    // The whole address is valid input, but what gets saved is the host alone: scheme, port, path,
    // query and fragment are gone. The saved port is the one in the port field, which is typed
    // separately below.
    paste("service-host", "https://nas.example.com:8443/status?x=1#top");
    EXPECT_EQ(formField("service-host")->error(), "");
    type("service-port", "8443");
    clickSave();
    ASSERT_EQ(engine.engine->services().size(), 1);
    EXPECT_EQ(engine.engine->services().first().host, "nas.example.com");
    EXPECT_EQ(engine.engine->services().first().port, 8443);
}

TEST_F(ServiceEditTest, SavingInvalidInputFocusesTheFirstInvalidFieldAndScrollsItIntoView) {
    struct Case {
        const char* host;
        const char* port;
        const char* interval;
        const char* repeat;
        const char* focused;
    };
    // In each row the named field is the first invalid one from the top, though fields below it
    // may be wrong too. In the second row port 0, interval 4 and repeat interval 4 all fail, and
    // the port must get the focus.
    const Case cases[] = {
        {"", "", "", "", "service-host"},
        {"nas.lan", "0", "4", "4", "service-port"},
        {"nas.lan", "22", "4", "4", "service-interval"},
        {"nas.lan", "22", "30", "3", "service-repeat-interval"},
    };
    for (const Case& c : cases) {
        open(std::nullopt);
        // A low window makes the form taller than its visible area; without that there would be
        // nothing to scroll.
        navigator.resize(800, 420);
        QCoreApplication::processEvents();
        type("service-host", c.host);
        type("service-port", c.port);
        type("service-interval", c.interval);
        type("service-repeat-interval", c.repeat);
        // Typing left the focus in the repeat interval, which is the expected field of the last
        // row. Moving it to the name, which no row expects, makes sure that saving is what sets
        // the focus.
        field("service-name")->setFocus();
        clickSave();
        EXPECT_TRUE(screenOpen());
        EXPECT_TRUE(engine.engine->services().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), field(c.focused)) << c.focused;
        // The field comes into view a quarter of the way down the visible area.
        auto* animation = screen->findChild<QPropertyAnimation*>("RevealAnimation");
        auto* scroll = screen->findChild<QScrollArea*>("ServiceForm");
        // Jumps to the end of the scroll animation instead of waiting for it. There may be no
        // animation, and then the scroll position is already final.
        if (animation) {
            animation->setCurrentTime(animation->duration());
        }
        const int top = field(c.focused)->mapTo(scroll->viewport(), QPoint(0, 0)).y();
        QScrollBar* bar = scroll->verticalScrollBar();
        if (QString(c.focused) == "service-repeat-interval") {
            EXPECT_GT(bar->value(), 0); // at the bottom of the form: scrolled
        }
        // The exact quarter can be checked only while the scroll bar is between its ends. At
        // either end the position is clamped and the field may sit higher or lower, so there only
        // the checks below apply: the whole field must be in view.
        if (bar->value() > bar->minimum() && bar->value() < bar->maximum()) {
            EXPECT_EQ(top, scroll->viewport()->height() / 4) << c.focused;
        }
        EXPECT_GE(top, 0) << c.focused;
        EXPECT_LE(top + field(c.focused)->height(), scroll->viewport()->height()) << c.focused;
        // Leaves the screen before the next round. Otherwise the screens would pile up and
        // screenOpen(), which wants a depth of exactly two, would fail.
        screen->goBack();
        QCoreApplication::processEvents();
    }
}

TEST_F(ServiceEditTest, EnterMovesThroughTheFieldsAndSavesFromTheLast) {
    open(std::nullopt);
    type("service-name", "Files");
    QTest::keyClick(field("service-name"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), field("service-host"));
    // Keys go straight to the field here and not through type(), which sets the focus itself and
    // would hide a move that Enter failed to make.
    QTest::keyClicks(field("service-host"), "127.0.0.1");
    QTest::keyClick(field("service-host"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), field("service-port"));
    QTest::keyClicks(field("service-port"), "445");
    QTest::keyClick(field("service-port"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), field("service-interval"));
    QTest::keyClick(field("service-interval"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), field("service-repeat-interval"));
    QTest::keyClick(field("service-repeat-interval"), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(engine.engine->services().size(), 1);
    EXPECT_EQ(engine.engine->services().first().name, "Files");
    EXPECT_FALSE(screenOpen());
}

TEST_F(ServiceEditTest, WithoutTheRepeatIntervalEnterInTheIntervalSaves) {
    open(std::nullopt);
    type("service-host", "127.0.0.1");
    type("service-port", "22");
    // Reads what the field tells an on-screen keyboard to show on its Enter key: Next while
    // another field follows, Done where Enter saves.
    const auto enterKey = [this](const char* id) {
        return field(id)->inputMethodQuery(Qt::ImEnterKeyType).value<Qt::EnterKeyType>();
    };
    EXPECT_EQ(enterKey("service-port"), Qt::EnterKeyNext);
    EXPECT_EQ(enterKey("service-interval"), Qt::EnterKeyNext);
    EXPECT_EQ(enterKey("service-repeat-interval"), Qt::EnterKeyDone);
    switchRow("service-repeat-alarm")->setFocus();
    // Space turns the repeat alarm off, which hides the repeat interval. The check interval is
    // then the last field, so its Enter key changes from Next to Done and saves.
    QTest::keyClick(switchRow("service-repeat-alarm"), Qt::Key_Space);
    EXPECT_EQ(enterKey("service-interval"), Qt::EnterKeyDone);
    EXPECT_FALSE(field("service-repeat-interval")->isVisibleTo(screen));
    field("service-interval")->setFocus();
    QTest::keyClick(field("service-interval"), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(engine.engine->services().size(), 1);
    EXPECT_FALSE(engine.engine->services().first().repeatAlarm);
}

TEST_F(ServiceEditTest, AHiddenRepeatIntervalKeepsItsLastValidValue) {
    struct Case {
        int stored;        // repeat interval of the edited service
        const char* typed; // into the shown field, before the switch goes off
        int shown;         // what the field showed when the screen opened
        int saved;
    };
    // A value below the minimum of 5 never replaces the last valid one: with 90 stored and 3
    // typed, 90 is saved. A stored 2 is itself too small, so the field opens with 60, and that is
    // saved even after 4 is typed.
    const Case cases[] = {{90, "120", 90, 120},
                          {90, "3", 90, 90},
                          {2, "", 60, 60},
                          {2, "4", 60, 60},
                          {60, "45", 60, 45}};
    int n = 0;
    for (const Case& c : cases) {
        // All cases share one engine, so each needs an id of its own, r0 to r4; serviceById()
        // below then finds the right one.
        ServiceConfig config = UiEngine::service(QString("r%1").arg(n++), "Alarm");
        config.repeatIntervalSeconds = c.stored;
        openExisting(config);
        EXPECT_EQ(field("service-repeat-interval")->text(), QString::number(c.shown));
        // An empty text here means that the field is left alone, not that it is cleared.
        if (*c.typed)
            type("service-repeat-interval", c.typed);
        QTest::mouseClick(switchRow("service-repeat-alarm"), Qt::LeftButton);
        EXPECT_FALSE(field("service-repeat-interval")->isVisibleTo(screen));
        // Checked on the screen before saving and in the engine afterwards, so a failure tells
        // whether the value was lost in the form or on its way to the engine.
        EXPECT_EQ(screen->lastValidRepeatInterval(), c.saved) << c.typed;
        clickSave();
        EXPECT_FALSE(screenOpen()) << c.typed; // a hidden field is not validated
        EXPECT_EQ(engine.engine->serviceById(config.id)->repeatIntervalSeconds, c.saved)
            << c.stored << " " << c.typed;
        EXPECT_FALSE(engine.engine->serviceById(config.id)->repeatAlarm);
    }
}

TEST_F(ServiceEditTest, WithoutNotificationsSoundAndRepeatAreDisabledButKept) {
    ServiceConfig config = UiEngine::service("n1", "Quiet");
    // Sound off and repeat on are opposite values, so saving would give itself away if it forced
    // both switches to the same state.
    config.sound = false;
    config.repeatAlarm = true;
    openExisting(config);
    EXPECT_TRUE(field("service-repeat-interval")->isVisibleTo(screen));
    QTest::mouseClick(switchRow("service-notify"), Qt::LeftButton);
    EXPECT_FALSE(switchRow("service-sound")->isEnabled());
    EXPECT_FALSE(switchRow("service-repeat-alarm")->isEnabled());
    // The repeat interval is hidden although its switch is still on: it needs notifications as
    // well as the repeat alarm.
    EXPECT_FALSE(field("service-repeat-interval")->isVisibleTo(screen));
    QTest::mouseClick(switchRow("service-sound"), Qt::LeftButton); // disabled: no change
    clickSave();
    const ServiceConfig* saved = engine.engine->serviceById("n1");
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->notify);
    EXPECT_FALSE(saved->sound);
    EXPECT_TRUE(saved->repeatAlarm);
}

TEST_F(ServiceEditTest, DeleteAsksWithTheNameInTheLanguagesQuotationMarks) {
    // The marks differ at both ends: German closes with “ where Polish closes with ”. Only the
    // frame around the host and port depends on the language.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "\"10.0.0.5:443\" and its incident history will be removed."},
        {"de", "„10.0.0.5:443“ und der Vorfallsverlauf werden gelöscht."},
        {"es", "«10.0.0.5:443» y su historial de incidentes se eliminarán."},
        {"pl", "„10.0.0.5:443” oraz historia incydentów zostaną usunięte."},
    };
    // Added once, before the loop. The loop then uses open(), because openExisting() would add the
    // same id in every round.
    engine.engine->addService(unnamedService());
    for (const auto& [language, message] : cases) {
        open(unnamedService(), language);
        // The name as it was when the screen opened, not as edited.
        type("service-name", "Renamed");
        // The click returns with the dialog open, so the dialog does not block its caller and the
        // test can go on to press its buttons.
        QTest::mouseClick(button<QToolButton>("DeleteButton"), Qt::LeftButton);
        ASSERT_NE(screen->deleteDialog(), nullptr);
        EXPECT_EQ(screen->deleteDialog()->message(), QString::fromUtf8(message));
        // The screen is busy while the question is open, but not saving; the two states are kept
        // apart.
        EXPECT_TRUE(screen->isBusy());
        EXPECT_FALSE(screen->isSaving());
        // No: nothing changes.
        QTest::mouseClick(screen->deleteDialog()->cancelButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(screen->isBusy());
        EXPECT_TRUE(screenOpen());
        EXPECT_EQ(field("service-name")->text(), "Renamed");
        ASSERT_NE(engine.engine->serviceById("x1"), nullptr);
        screen->goBack();
        QCoreApplication::processEvents();
    }
}

TEST_F(ServiceEditTest, ConfirmedDeletionRemovesTheServiceAndClosesTheScreen) {
    openExisting(unnamedService());
    QTest::mouseClick(button<QToolButton>("DeleteButton"), Qt::LeftButton);
    // Dismissing the dialog otherwise is a no.
    QTest::keyClick(screen->deleteDialog(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(screen->isBusy());
    EXPECT_NE(engine.engine->serviceById("x1"), nullptr);

    // Asks a second time without the button. After the first refusal the screen must be idle again
    // and able to show a new dialog.
    screen->requestDelete();
    QTest::mouseClick(screen->deleteDialog()->deleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(engine.engine->serviceById("x1"), nullptr);
    EXPECT_FALSE(screenOpen());
}

TEST_F(ServiceEditTest, AFailedSaveKeepsTheInputAndSaysSoUntilASaveSucceeds) {
    open(std::nullopt);
    type("service-name", "Backup");
    type("service-host", "127.0.0.1");
    type("service-port", "873");
    engine.store->failAll = true;
    clickSave();
    EXPECT_TRUE(screenOpen());
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(screen->errorMessage(), "Could not save the service. Please try again.");
    EXPECT_TRUE(button<QLabel>("SaveError")->isVisibleTo(screen));
    EXPECT_EQ(field("service-name")->text(), "Backup");
    EXPECT_TRUE(button("SaveButton")->isEnabled());
    // The button is disabled during the save, and Qt takes the focus away from a widget that gets
    // disabled. The screen therefore has to give it back after the failure, so that pressing the
    // key again retries.
    EXPECT_EQ(QApplication::focusWidget(), button("SaveButton")); // where it was before

    // Again, with the store back: the service the engine holds is saved, not added twice.
    engine.store->failAll = false;
    clickSave();
    EXPECT_FALSE(screenOpen());
    ASSERT_EQ(engine.engine->services().size(), 1);
    // The successful save also clears the error the engine remembered from the failed one.
    EXPECT_FALSE(engine.engine->lastStoreError().has_value());
    EXPECT_TRUE(engine.store->values.value("services").contains("Backup"));
}

TEST_F(ServiceEditTest, AFailedDeletionSaysSo) {
    openExisting(unnamedService());
    engine.store->failAll = true;
    QTest::mouseClick(button<QToolButton>("DeleteButton"), Qt::LeftButton);
    QTest::mouseClick(screen->deleteDialog()->deleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screenOpen());
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(screen->errorMessage(), "Could not delete the service. Please try again.");
    // The window's focus, shown when the window is active again after the dialog.
    EXPECT_EQ(navigator.focusWidget(), button<QToolButton>("DeleteButton"));
    // Delete again clears the message and tries again.
    engine.store->failAll = false;
    screen->requestDelete();
    // The old message goes as soon as the dialog opens, before the new attempt has had any result.
    EXPECT_EQ(screen->errorMessage(), "");
    QTest::mouseClick(screen->deleteDialog()->deleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(screenOpen());
    EXPECT_FALSE(engine.store->values.value("services").contains("x1"));
}

TEST_F(ServiceEditTest, WhileSavingTheFormIsLockedAndCannotBeLeft) {
    open(std::nullopt);
    type("service-host", "127.0.0.1");
    type("service-port", "22");
    // Not clickSave(), which would process events and finish the save before the locked state
    // could be checked.
    QTest::mouseClick(button("SaveButton"), Qt::LeftButton);
    // The operation has not run yet: the saving state is on screen.
    EXPECT_TRUE(screen->isBusy());
    EXPECT_TRUE(screen->isSaving());
    EXPECT_EQ(button("SaveButton")->text(), "Saving…");
    // The casts are needed because the elements of a braced list in a range loop must all have the
    // same type.
    for (QWidget* control :
         {static_cast<QWidget*>(field("service-host")), static_cast<QWidget*>(button("SaveButton")),
          static_cast<QWidget*>(button("CancelButton")),
          static_cast<QWidget*>(button<QToolButton>("BackButton")),
          static_cast<QWidget*>(switchRow("service-enabled"))})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // Three ways to disturb a running save: going back, Escape and saving again. Each must be
    // ignored until the queued operation has run; a second save let through would add a second
    // service.
    screen->goBack();
    QTest::keyClick(screen, Qt::Key_Escape);
    screen->save();
    EXPECT_EQ(navigator.top(), screen.data());
    QCoreApplication::processEvents();
    EXPECT_EQ(engine.engine->services().size(), 1); // the second press was ignored
    EXPECT_FALSE(screenOpen());
}

TEST_F(ServiceEditTest, EscapeAndCancelLeaveWithoutSaving) {
    openExisting(UiEngine::service("e1", "Keep"));
    type("service-name", "Changed");
    QTest::keyClick(field("service-name"), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(screenOpen());
    // Reopened with the config the engine holds, so the second round also starts from the
    // unchanged name.
    open(engine.engine->services().first());
    type("service-name", "Changed");
    QTest::mouseClick(button("CancelButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(screenOpen());
    EXPECT_EQ(engine.engine->serviceById("e1")->name, "Keep");
}

TEST_F(ServiceEditTest, SavingAServiceDeletedMeanwhileChangesNothingAndCloses) {
    openExisting(UiEngine::service("g1", "Gone"));
    // Deletes the service behind the open screen. Saving must then not bring it back: the list
    // stays empty and the screen closes as after a normal save.
    engine.engine->deleteService("g1");
    clickSave();
    EXPECT_FALSE(screenOpen());
    EXPECT_TRUE(engine.engine->services().isEmpty());
}

TEST_F(ServiceEditTest, HostAndPortStandSideBySideFrom440) {
    open(std::nullopt);
    // The window is at least 560 wide: side by side at every window width.
    auto* row = screen->findChild<HostPortRow*>();
    for (const int width : {560, 800, 1200}) {
        navigator.resize(width, 700);
        QCoreApplication::processEvents();
        EXPECT_TRUE(row->sideBySide()) << width;
    }
    // The row on its own, narrower than that.
    for (const int width : {439, 440, 600, 300}) {
        row->resize(width, row->height());
        // Applies the new size at once; the layout would otherwise wait for a posted event and the
        // geometry read below would be old.
        row->layout()->activate();
        const bool wide = width >= HostPortRow::kSideBySideMinWidth && row->textScale() <= 1;
        EXPECT_EQ(row->sideBySide(), wide) << width;
        const QRect host = formField("service-host")->geometry();
        const QRect port = formField("service-port")->geometry();
        if (wide) {
            EXPECT_EQ(port.width(), 132) << width;
            // QRect::right() is the last pixel inside, hence the extra 1. In a row 440 wide the
            // port covers 308 to 439 and the host ends at 295, and 308 - 295 - 1 gives the gap of
            // 12.
            EXPECT_EQ(port.left() - host.right() - 1, 12) << width;
            EXPECT_EQ(port.right(), width - 1) << width;
            EXPECT_EQ(port.top(), host.top()) << width;
        } else {
            EXPECT_EQ(port.width(), width) << width;
            EXPECT_EQ(host.width(), width) << width;
            EXPECT_GT(port.top(), host.bottom()) << width;
        }
    }
}

TEST(HostPortRow, LargeTextStacksTheFields) {
    EXPECT_TRUE(HostPortRow::fitsSideBySide(440, 1));
    EXPECT_FALSE(HostPortRow::fitsSideBySide(439, 1));
    // At 800 the width is ample, so the text size decides: a scale of 19/14, about 1.36, still
    // fits and 1.4 does not.
    EXPECT_TRUE(HostPortRow::fitsSideBySide(800, 19.0 / 14));
    EXPECT_FALSE(HostPortRow::fitsSideBySide(800, 1.4));
}

TEST_F(ServiceEditTest, ControlsAreNamedForAssistiveTechnology) {
    open(std::nullopt, "de");
    const auto name = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(field("service-host")), "Host oder IP-Adresse");
    EXPECT_EQ(name(field("service-port")), "Port");
    EXPECT_EQ(name(field("service-interval")), "Prüfintervall (Sekunden)");
    EXPECT_EQ(name(switchRow("service-enabled")), "Überwachung aktiviert");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(switchRow("service-enabled"))->role(),
              QAccessible::CheckBox);
    EXPECT_EQ(name(button<QToolButton>("BackButton")), "Zurück");
    EXPECT_EQ(name(button("SaveButton")), "Speichern");
    EXPECT_EQ(name(button("CancelButton")), "Abbrechen");
    QStringList headings;
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(widget);
        // The accessible interface can be null, so it is checked before its role is read. The
        // headings must come in this order, which is that of the form's sections.
        if (item && item->role() == QAccessible::Heading)
            headings << item->text(QAccessible::Name);
    }
    EXPECT_EQ(headings, QStringList({"Verbindung", "Überwachung", "Alarme"}));

    // A field's message is its description; the save error is announced as it appears.
    type("service-port", "0");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(field("service-port"))
                  ->text(QAccessible::Description),
              "Gib einen Port zwischen 1 und 65535 ein");
    // The save error is an alert, read out as it appears.
    type("service-host", "127.0.0.1");
    // Replaces the 0 from above. With an invalid port the save would stop at validation and never
    // reach the failing store.
    type("service-port", "22");
    engine.store->failAll = true;
    clickSave();
    QAccessibleInterface* error =
        QAccessible::queryAccessibleInterface(button<QLabel>("SaveError"));
    EXPECT_EQ(error->role(), QAccessible::AlertMessage);
    EXPECT_EQ(error->text(QAccessible::Name),
              "Der Dienst konnte nicht gespeichert werden. Bitte versuchen Sie es erneut.");
}

TEST_F(ServiceEditTest, TabReachesEveryControlInOrderAndEachHasAName) {
    openExisting(UiEngine::service("t1", "Tabs"));
    QStringList order;
    QWidget* start = field("service-name");
    QWidget* widget = start;
    // The focus chain is a ring, so the walk ends when it is back at the name field. It also
    // passes widgets that Tab skips or that lie outside the screen, and the condition filters
    // those out.
    do {
        if (widget->isVisibleTo(screen) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) && screen->isAncestorOf(widget)) {
            order << widget->objectName();
            EXPECT_FALSE(
                QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty())
                << widget->objectName().toStdString();
        }
        widget = widget->nextInFocusChain();
    } while (widget != start);
    // The service is an existing one with the repeat alarm on, so Delete and the repeat interval
    // are in the list. The buttons of the top bar come last, after Cancel and Save.
    EXPECT_EQ(order.join(' ').toStdString(),
              "service-name service-host service-port service-enabled service-interval "
              "service-notify service-sound service-repeat-alarm service-repeat-interval "
              "CancelButton SaveButton BackButton DeleteButton");
}
