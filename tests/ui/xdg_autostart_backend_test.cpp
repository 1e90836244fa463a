/*
 * Checks how the login item is kept as a desktop entry in the XDG autostart folder: where the file
 * goes, when it counts as enabled, how the program path is quoted, and whether a real launcher can
 * start it. The fixture redirects the environment to a temporary folder before a backend is used,
 * so the backend and the helpers that write and read the entry meet at the same path. A missing
 * entry, or our own entry switched off, reads as notRegistered, while an entry without our marker
 * reads as notFound.
 */
#include "xdg_autostart_backend.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Points XDG_CONFIG_HOME (and HOME) at a fresh folder for one test.
class XdgAutostartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // The environment is shared by the whole process, so the old values are saved before being
        // overwritten and TearDown puts them back.
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        oldHome = qgetenv("HOME");
        qputenv("XDG_CONFIG_HOME", (root.path() + "/config").toUtf8());
        qputenv("HOME", (root.path() + "/home").toUtf8());
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", oldConfig);
        qputenv("HOME", oldHome);
    }
    QString entryPath() const { return root.path() + "/config/autostart/vigilo.desktop"; }
    void writeEntry(const QByteArray& text) {
        // The fresh root has no config folder yet, and opening a file does not create its parents.
        QDir().mkpath(QFileInfo(entryPath()).absolutePath());
        // WriteOnly truncates, so a second writeEntry() in a test replaces the first text. The
        // file is closed at the end of the function, which flushes it before the backend looks.
        QFile file(entryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString readEntry() const {
        QFile file(entryPath());
        // A file that cannot be opened reads as an empty string, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir root;
    QByteArray oldConfig;
    QByteArray oldHome;
};

// Program names that need every rule of the Exec key.
const char* const kAwkwardNames[] = {
    "vigilo", "with space",  "double\"quote", "single'quote", "100%done",
    "%f",     "back\\slash", "dollar$HOME",   "back`tick`",   "semi;colon & amp",
};

} // namespace

TEST_F(XdgAutostartTest, EntryFollowsXdgConfigHomeAndFallsBackToHomeConfig) {
    EXPECT_EQ(XdgAutostartBackend("/usr/bin/vigilo").entryPath(), entryPath());
    // An empty value and a relative path both count as not set. HOME points to a different
    // subfolder than the config path, so the fallback shows in the result.
    for (const QByteArray& value : {QByteArray(), QByteArray("relative/path")}) {
        qputenv("XDG_CONFIG_HOME", value);
        EXPECT_EQ(XdgAutostartBackend::autostartDirectory(),
                  root.path() + "/home/.config/autostart");
    }
}

TEST_F(XdgAutostartTest, RegisterEnablesAndUnregisterRemoves) {
    XdgAutostartBackend backend("/usr/bin/vigilo");
    EXPECT_EQ(backend.status(), LoginItemStatus::notRegistered);
    backend.registerItem();
    EXPECT_EQ(backend.status(), LoginItemStatus::enabled);
    const QString text = readEntry();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    // The path is quoted even when it holds no character that needs it.
    EXPECT_TRUE(text.contains("\nExec=\"/usr/bin/vigilo\"\n"));
    EXPECT_TRUE(text.contains("\nName=Vigilo\n"));
    EXPECT_TRUE(text.contains("\nIcon=vigilo\n"));
    backend.unregisterItem();
    EXPECT_FALSE(QFileInfo::exists(entryPath()));
    EXPECT_EQ(backend.status(), LoginItemStatus::notRegistered);
    // Unregistering twice is fine.
    EXPECT_NO_THROW(backend.unregisterItem());
}

TEST_F(XdgAutostartTest, HiddenOrSwitchedOffEntriesAreNotEnabled) {
    XdgAutostartBackend backend("/usr/bin/vigilo");
    // The X-Vigilo-Autostart line is what marks an entry as ours; the lines appended below then
    // decide whether it is on.
    const QByteArray ours =
        "[Desktop Entry]\nType=Application\nExec=vigilo\nX-Vigilo-Autostart=true\n";
    writeEntry(ours + "Hidden=true\n");
    EXPECT_EQ(backend.status(), LoginItemStatus::notRegistered);
    writeEntry(ours + "X-GNOME-Autostart-enabled=false\n");
    EXPECT_EQ(backend.status(), LoginItemStatus::notRegistered);
    writeEntry(ours + "Hidden=false\n");
    EXPECT_EQ(backend.status(), LoginItemStatus::enabled);
    // A key of another group does not count.
    writeEntry("[Desktop Entry]\nExec=vigilo\n[Desktop Action x]\nX-Vigilo-Autostart=true\n");
    // The marker sits in the action group, so the main group has none and the entry is treated as
    // someone else's, not as ours switched off.
    EXPECT_EQ(backend.status(), LoginItemStatus::notFound);
    // Registering again replaces the hidden entry with an enabled one.
    writeEntry(ours + "Hidden=true\n");
    backend.registerItem();
    EXPECT_EQ(backend.status(), LoginItemStatus::enabled);
}

TEST_F(XdgAutostartTest, SomeoneElsesEntryIsNotOursAndIsLeftAlone) {
    XdgAutostartBackend backend("/usr/bin/vigilo");
    const QByteArray foreign = "[Desktop Entry]\nType=Application\nExec=vigilo\n";
    writeEntry(foreign);
    EXPECT_EQ(backend.status(), LoginItemStatus::notFound);
    // Removal has to check the marker first: the foreign file must survive byte for byte.
    backend.unregisterItem();
    EXPECT_EQ(readEntry().toUtf8(), foreign);
}

TEST_F(XdgAutostartTest, UnwritableFolderFailsWithAMessage) {
    QDir().mkpath(root.path() + "/config");
    // A plain file in the folder's place makes creating the entry fail even for root, whom
    // permission bits would not stop.
    QFile blocker(root.path() + "/config/autostart");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    XdgAutostartBackend backend("/usr/bin/vigilo");
    try {
        backend.registerItem();
        FAIL() << "no error";
    } catch (const LoginItemError& error) {
        EXPECT_FALSE(error.message.isEmpty());
    }
}

TEST_F(XdgAutostartTest, ExecValueQuotesEveryReservedCharacter) {
    EXPECT_EQ(XdgAutostartBackend::execValueFor("/a b/v"), "\"/a b/v\"");
    // Two layers apply in turn: quoting turns the quote into \" and the string value rule then
    // doubles that backslash, so the file holds \\" for one quote character.
    EXPECT_EQ(XdgAutostartBackend::execValueFor("/a\"b"), "\"/a\\\\\"b\"");
    EXPECT_EQ(XdgAutostartBackend::execValueFor("/a$b`c"), "\"/a\\\\$b\\\\`c\"");
    // A percent sign starts a field code in Exec, so it is doubled rather than given a backslash.
    EXPECT_EQ(XdgAutostartBackend::execValueFor("/100%"), "\"/100%%\"");
    // A backslash: escaped for the quoting rule, then again as a string value.
    EXPECT_EQ(XdgAutostartBackend::execValueFor("/a\\b"), "\"/a\\\\\\\\b\"");
}

// The entry is launched by GLib's desktop-entry launcher (gio launch), which must
// run exactly our program, whatever its path.
TEST_F(XdgAutostartTest, DesktopLaunchersRunTheProgramForAnyPath) {
    const QString gio = QStandardPaths::findExecutable("gio");
    if (gio.isEmpty()) {
        GTEST_SKIP() << "gio (libglib2.0-bin) is not installed";
    }
    for (const char* name : kAwkwardNames) {
        // GLib looks for the program named by the still-escaped Exec value ("%%"), so it cannot
        // launch any path with a percent sign; that rule is checked on the text above.
        if (QByteArray(name).contains('%')) {
            continue;
        }
        // The awkward name is used for the folder and for the program, below a folder with a
        // space, so quoting has to hold for the whole path.
        const QString folder = root.path() + "/bin dir/" + QString::fromUtf8(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString program = folder + "/" + QString::fromUtf8(name);
        const QString marker = root.path() + "/ran";
        // The marker path is the same in every round; a leftover from the previous program would
        // otherwise pass for this one's output.
        QFile::remove(marker);
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The shell fills in $0, the path the script was started by, so the marker proves which
        // program ran and not just that something did.
        script.write(QStringLiteral("#!/bin/sh\necho \"$0\" > '%1'\n").arg(marker).toUtf8());
        script.close();
        // A newly created file is not executable, and the launcher could not start it without this
        // bit.
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);

        XdgAutostartBackend backend(program);
        backend.registerItem();
        ASSERT_EQ(backend.status(), LoginItemStatus::enabled) << name;

        QProcess launcher;
        launcher.start(gio, {QStringLiteral("launch"), entryPath()});
        // This waits for gio alone; the program it launched may still be running, hence the
        // polling below.
        ASSERT_TRUE(launcher.waitForFinished(10000)) << name;
        EXPECT_EQ(launcher.exitCode(), 0) << name << launcher.readAllStandardError().constData();
        // The launched script writes its own path; wait for the file to appear.
        QString ran;
        (void)QTest::qWaitFor(
            [&] {
                QFile file(marker);
                if (file.open(QIODevice::ReadOnly)) {
                    ran = QString::fromUtf8(file.readAll()).trimmed();
                }
                // Tests the content, not the file's existence: the shell creates the marker before
                // echo has written to it.
                return !ran.isEmpty();
            },
            5000);
        EXPECT_EQ(ran, program) << name;
    }
}
