/*
 * Drives the launch-at-login switch with the keyboard and checks the switch, the autostart entry
 * on disk and the message shown on failure. Reads and changes are answered later through the event
 * loop, so the tests wait for the row to settle before they look. Most tests use the real XDG
 * backend in a temporary configuration folder; a stub stands in for a system that keeps its
 * registration. A test opens the page itself, since each needs its own service or starting state.
 */
#include "history/transient_message.h"
#include "launch_at_login.h"
#include "settings/launch_at_login_row.h"
#include "settings/toggle_switch.h"
#include "settings_fixture.h"
#include "xdg_autostart_backend.h"
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

namespace {

// The launch-at-login row of the settings page over the real XDG autostart backend, in a
// temporary XDG_CONFIG_HOME.
class LaunchAtLoginRowTest : public SettingsFixture {
protected:
    // Does not call the base SetUp(), which would open the page without a service. `service` is
    // built before this runs, so the tests need the backend to look up XDG_CONFIG_HOME when it is
    // used and not when it is made.
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    void TearDown() override {
        // First the window goes, while `service`, to which it was given a pointer, still exists;
        // then the environment is put back for the next test.
        SettingsFixture::TearDown();
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    void open() {
        start(QStringLiteral("en"), &service);
        QCoreApplication::processEvents();
    }

    LaunchAtLoginRow* row() const { return page()->launchAtLoginRow(); }
    ToggleSwitch* toggle() const { return row()->toggle(); }
    QString entryPath() const {
        return config.path() + QStringLiteral("/autostart/vigilo.desktop");
    }
    QString message() const {
        // There is no current message when nothing was reported; the tests read that as an empty
        // text.
        const TransientMessage* shown = TransientMessage::current(window);
        return shown ? shown->text() : QString();
    }

    // Operates the switch and waits until the row has settled again.
    void operate() {
        // The spy is in place before the key is pressed, so the signal cannot slip by. The switch
        // must be disabled straight after the key, which shows that the change is still under way
        // and that a second press could not overlap it.
        QSignalSpy settled(row(), &LaunchAtLoginRow::settled);
        toggle()->setFocus();
        QTest::keyClick(toggle(), Qt::Key_Space);
        EXPECT_FALSE(toggle()->isEnabled());
        ASSERT_TRUE(settled.wait(5000));
    }

    QTemporaryDir config;
    QByteArray oldConfig;
    LaunchAtLogin service{std::make_shared<XdgAutostartBackend>(QStringLiteral("/usr/bin/vigilo"))};
};

} // namespace

TEST_F(LaunchAtLoginRowTest, DisabledUntilTheFirstReadThenShowsTheSystemState) {
    // Passes settle = false, because start() would otherwise wait until the first read is over and
    // hide the state this test is about.
    start(QStringLiteral("en"), &service, false);
    // Built and shown, the read not yet answered.
    EXPECT_TRUE(row()->isBusy());
    EXPECT_FALSE(toggle()->isEnabled());
    EXPECT_EQ(row()->title(), QStringLiteral("Launch at system startup"));
    EXPECT_EQ(row()->subtitle(), QStringLiteral("Available on Linux desktops with XDG autostart"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !row()->isBusy(); }, 5000));
    EXPECT_TRUE(toggle()->isEnabled());
    // The temporary folder holds no entry yet, so the system state is off.
    EXPECT_FALSE(toggle()->isChecked());
}

TEST_F(LaunchAtLoginRowTest, SwitchingOnWritesTheEntryAndOffRemovesIt) {
    open();
    operate();
    EXPECT_TRUE(toggle()->isChecked());
    EXPECT_TRUE(QFileInfo::exists(entryPath()));
    // An empty text means that no failure was reported.
    EXPECT_EQ(message(), QString());
    operate();
    EXPECT_FALSE(toggle()->isChecked());
    EXPECT_FALSE(QFileInfo::exists(entryPath()));
    EXPECT_EQ(message(), QString());
}

TEST_F(LaunchAtLoginRowTest, AnAutostartFolderThatCannotBeWrittenShowsTheMessage) {
    // A file where the folder should be: the entry cannot be written, whoever runs the test.
    QFile blocker(config.path() + QStringLiteral("/autostart"));
    // Opening for writing creates the file. An empty one is enough, as a folder of that name can
    // then no longer be made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    open();
    operate();
    // The switch falls back to the real state, and it can be used again for another try.
    EXPECT_FALSE(toggle()->isChecked());
    EXPECT_TRUE(toggle()->isEnabled());
    EXPECT_EQ(message(), QStringLiteral("The automatic startup setting could not be changed."));
}

TEST_F(LaunchAtLoginRowTest, ARemovalOutsideTheProgramShowsOnTheNextRead) {
    open();
    operate();
    ASSERT_TRUE(toggle()->isChecked());
    ASSERT_TRUE(QFile::remove(entryPath()));
    // Coming back to the foreground reads again.
    row()->reload();
    // The spy can follow reload(), because the answer comes only once the event loop runs, inside
    // wait().
    QSignalSpy settled(row(), &LaunchAtLoginRow::settled);
    ASSERT_TRUE(settled.wait(5000));
    EXPECT_FALSE(toggle()->isChecked());
}

TEST_F(LaunchAtLoginRowTest, WithoutAServiceTheSwitchStaysOffAndSaysSo) {
    start(QStringLiteral("en"), nullptr);
    // Without a service the switch is not greyed out: it can be operated, and the message then
    // tells the user that it had no effect.
    EXPECT_TRUE(toggle()->isEnabled());
    operate();
    EXPECT_FALSE(toggle()->isChecked());
    EXPECT_EQ(message(), QStringLiteral("The automatic startup setting could not be changed."));
}

namespace {

// A login-item service that is registered and keeps its registration: unregistering either
// throws, as a refusing system does, or answers without having done it.
class StuckLoginItem : public LoginItemBackend {
public:
    explicit StuckLoginItem(bool throws) : throws_(throws) {}
    // Stays enabled whatever was asked before, so reading the state after unregisterItem() shows
    // that nothing changed.
    LoginItemStatus status() const override { return LoginItemStatus::enabled; }
    void registerItem() override {}
    void unregisterItem() override {
        if (throws_) {
            throw LoginItemError(QStringLiteral("Operation not permitted"));
        }
    }

private:
    bool throws_;
};

} // namespace

TEST_F(LaunchAtLoginRowTest, SwitchingOffWhenTheSystemKeepsTheRegistrationShowsTheMessage) {
    // The two ways of failing have to look the same to the user. In the second nothing is thrown,
    // so the failure can be noticed only by reading the status again.
    for (const bool throws : {true, false}) {
        SCOPED_TRACE(throws ? "refused" : "ignored");
        LaunchAtLogin stuck(std::make_shared<StuckLoginItem>(throws));
        start(QStringLiteral("en"), &stuck);
        ASSERT_TRUE(toggle()->isChecked());
        operate();
        // The switch shows what the system holds, not what the user asked for.
        EXPECT_TRUE(toggle()->isChecked());
        EXPECT_TRUE(row()->enabledState());
        EXPECT_FALSE(row()->isBusy());
        EXPECT_TRUE(toggle()->isEnabled());
        EXPECT_EQ(message(), QStringLiteral("The automatic startup setting could not be changed."));
        // The window holds a pointer to `stuck`, which ends with this round, so it has to go now.
        // This also clears the way for the next start(). The fixture's own TearDown() later finds
        // nothing left to delete, which does no harm.
        SettingsFixture::TearDown();
    }
}
