/*
 * Starts the program as a separate process on a temporary data folder and judges it by its exit
 * status, output and error text. The status is 0 for a finished or skipped round, 1 when the round
 * cannot start, 2 for a wrong command line and 3 where the desktop program would start. Tests that
 * need stored data write it themselves, inside a block that releases the store before the process
 * opens the same file.
 */
#include "models/json_error.h"
#include "process_tools.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"

#include <QDir>
#include <QLockFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The program's command line, run as users run it: a process, its output and its exit status.
namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out, err;
};

// Waits up to 30 s for the process; QProcess collects both streams meanwhile, and they are read as
// UTF-8 afterwards.
ProgramRun runProgram(const QStringList& args, const QString& dataHome) {
    QProcess process;
    process.setProcessEnvironment(isolatedEnvironment(dataHome));
    process.start(QStringLiteral(VIGILO_ROUND_RUNNER), args);
    process.waitForFinished(30'000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class CommandLineTest : public ::testing::Test {
protected:
    ProgramRun run(const QStringList& args) { return runProgram(args, dir.path()); }
    // Must name the place where the program keeps its store under dataHome: some tests fill this
    // file beforehand, others check that it was never created.
    QString storePath() const { return dir.filePath(QStringLiteral("vigilo/vigilo.db")); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(CommandLineTest, HelpAndVersionPrintWhatUsersExpect) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const ProgramRun r = run({option});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage: vigilo"))) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("--background-round")));
        EXPECT_TRUE(r.err.isEmpty());
    }
    const ProgramRun v = run({QStringLiteral("--version")});
    EXPECT_EQ(v.exitCode, 0);
    // The version is joined in by the preprocessor, and the comparison is exact, so an additional
    // line would fail.
    EXPECT_EQ(v.out, QStringLiteral("vigilo " VIGILO_VERSION "\n"));
    // Nothing of this touches the store.
    EXPECT_FALSE(QFile::exists(storePath()));
}

// A wrong command line gives status 2, nothing on standard output and, as the first line of the
// error text, the exact message. Comparing with the line break included proves that the message
// ends there.
TEST_F(CommandLineTest, UnknownOptionsAndArgumentsAreClearErrors) {
    struct Case {
        QStringList args;
        QString message;
    };
    const Case cases[] = {
        {{"--bogus"}, "vigilo: unknown option '--bogus'"},
        {{"-x"}, "vigilo: unknown option '-x'"},
        {{"--background-round", "--verbose"}, "vigilo: unknown option '--verbose'"},
        {{"services.json"}, "vigilo: unexpected argument 'services.json'"},
        {{"-platform"}, "vigilo: missing value after '-platform'"},
        {{"--export"}, "vigilo: missing value after '--export'"},
        {{"--export", "csv"}, "vigilo: --export takes 'incidents' or 'logs', not 'csv'"},
        {{"--json"}, "vigilo: --json goes with --list"},
        // What the user typed stays on the error's one line.
        {{"--a\nb"}, "vigilo: unknown option '--a\\nb'"},
        {{"--list", "--export", "logs"},
         "vigilo: --background-round, --list and --export go alone"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith(c.message + '\n')) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("vigilo --help")));
    }
    // The cases share one folder, so this covers them together: even --background-round beside an
    // unknown option is refused before a store is created.
    EXPECT_FALSE(QFile::exists(storePath()));
}

// The runner prints a line and returns 3 where a window would open. Qt's own options such as
// -platform with its value, -style=Fusion and -reverse must pass, unlike "-x" in the test above.
TEST_F(CommandLineTest, WithoutOptionsTheDesktopProgramStarts) {
    for (const QStringList& args : {QStringList{}, QStringList{"-platform", "offscreen"},
                                    QStringList{"-style=Fusion", "-reverse"}}) {
        const ProgramRun r = run(args);
        EXPECT_EQ(r.exitCode, 3) << args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out, QStringLiteral("desktop program would start\n"));
    }
}

TEST_F(CommandLineTest, BackgroundRoundReportsSuccessAndFailureInOneLine) {
    // One listening socket serves as both the reference server and the service. Nothing here
    // accepts the connections: the system completes them for a listening socket, which is enough
    // for a probe to succeed.
    QTcpServer ref;
    ASSERT_TRUE(ref.listen(QHostAddress::LocalHost));
    {
        // SQLite creates a missing file but not a missing folder.
        QDir().mkpath(dir.filePath(QStringLiteral("vigilo")));
        Storage storage(std::make_shared<SqliteKeyValueStore>(storePath()));
        AppSettings settings;
        settings.reliableServers = {ReliableServer{"127.0.0.1", ref.serverPort()}};
        storage.saveSettings(settings);
        ServiceConfig web;
        web.id = "web";
        web.name = "Web";
        web.host = "127.0.0.1";
        web.port = ref.serverPort();
        storage.saveServices({web});
    }
    ProgramRun r = run({QStringLiteral("--background-round")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Background round: 1 service checked: 1 up.\n")))
        << r.out.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();

    // Unreadable services stop no round: the text is kept under a backup key and what could be
    // read (nothing here) is written back; the next round finds nothing to set aside.
    {
        auto store = std::make_shared<SqliteKeyValueStore>(storePath());
        // The JSON breaks off inside its first record, so not even one service can be saved from
        // it.
        store->setString(StorageKeys::services, QStringLiteral("[{\"id\": 1"));
    }
    r = run({QStringLiteral("--background-round")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("1 stored value set aside as unreadable")))
        << r.out.toStdString();
    auto store = std::make_shared<SqliteKeyValueStore>(storePath());
    // Finding the backup takes two steps: this key holds the name of the backup key, and the value
    // under that name is the original text.
    const auto backup = store->getString(QStringLiteral("services.unreadable-last"));
    ASSERT_TRUE(backup);
    EXPECT_EQ(store->getString(*backup), QStringLiteral("[{\"id\": 1"));
    // An empty list is readable, which is why the third round has nothing to report.
    EXPECT_EQ(store->getString(StorageKeys::services), QStringLiteral("[]"));
    EXPECT_EQ(store->getString(StorageKeys::backgroundRoundStart), QString());
    r = run({QStringLiteral("--background-round")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(r.out.contains(QStringLiteral("set aside"))) << r.out.toStdString();
}

TEST_F(CommandLineTest, NoRoundWhileTheDesktopProgramRuns) {
    // The desktop program holds the lock beside its store; here this test stands in for it.
    QTcpServer ref;
    ASSERT_TRUE(ref.listen(QHostAddress::LocalHost));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("vigilo"))));
    {
        Storage storage(std::make_shared<SqliteKeyValueStore>(storePath()));
        AppSettings settings;
        settings.reliableServers = {ReliableServer{"127.0.0.1", ref.serverPort()}};
        storage.saveSettings(settings);
        ServiceConfig web;
        web.id = "web";
        web.host = "127.0.0.1";
        web.port = ref.serverPort();
        storage.saveServices({web});
    }
    // Tries once without waiting. As long as this object holds the lock, the started process must
    // find it taken.
    QLockFile program(storePath() + QStringLiteral(".lock"));
    ASSERT_TRUE(program.tryLock(0));
    const ProgramRun r = run({QStringLiteral("--background-round")});
    // A skipped round is not a failure, so the status stays 0 and the reason goes to standard
    // output.
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(
        QStringLiteral("Background round skipped: the desktop program is running")))
        << r.out.toStdString();
    auto store = std::make_shared<SqliteKeyValueStore>(storePath());
    // The key does not exist at all, whereas a finished round leaves it behind cleared. So the
    // skipped round never set its marker, and no runtime was stored either.
    EXPECT_FALSE(store->getString(StorageKeys::backgroundRoundStart).has_value());
    EXPECT_TRUE(store->rows(RecordTable::runtimes).isEmpty());

    // Once it has ended, the rounds run again.
    program.unlock();
    // Same store and same arguments as before; only the lock has changed, so it alone held back
    // the first run.
    const ProgramRun after = run({QStringLiteral("--background-round")});
    EXPECT_EQ(after.exitCode, 0) << after.err.toStdString();
    EXPECT_TRUE(after.out.contains(QStringLiteral("Background round: 1 service checked: 1 up.")))
        << after.out.toStdString();
}

TEST(CommandLine, AStoreThatCannotBeOpenedIsReported) {
    QTemporaryDir dir;
    // The store's folder is a file: nothing can be opened or created there.
    QFile blocker(dir.filePath(QStringLiteral("vigilo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ProgramRun r = runProgram({QStringLiteral("--background-round")}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("vigilo: Background round not started: ")))
        << r.err.toStdString();
    // One line break in total: the cause given by the store may not spill over into further lines.
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
}
