/*
 * Starts the built program as a child process and compares its exit code, standard output and
 * standard error with what the store in a temporary folder should give. A test first prepares that
 * folder, with storeState, with a broken file or not at all, and then calls run, which points the
 * child at it through XDG_DATA_HOME. The writer made by storeState stays open meanwhile, so the
 * child reads beside a live connection. Digests and folder listings show that the views leave the
 * folder as it was.
 */
#include "export/csv_export.h"
#include "l10n/lookup_app_localizations.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// "vigilo --list" and "vigilo --export": the built program, run without any display on a data
// folder of its own, reading the store that a running program holds open.
namespace {

// The initial exit code of -1 matches neither the 0 nor the 1 the tests expect, so a run without a
// result fails them.
struct ProgramOutput {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

class CommandLineViewTest : public ::testing::Test {
protected:
    ProgramOutput run(const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dir.path());
        // The child inherits this process's environment, where the test main sets QT_QPA_PLATFORM
        // to xcb; without these removals it could reach for the display the tests run on.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        // LANGUAGE can outrank LC_ALL when the interface language is chosen, so it has to go for
        // the C locale to count.
        env.remove("LANGUAGE");
        env.insert("LC_ALL", "C.UTF-8");
        // The table shows local time; UTC makes the expected 22:13:20 hold on a machine in any
        // zone.
        env.insert("TZ", "UTC");
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(VIGILO_BINARY, args);
        // False both when the program could not start and when it runs past 30 seconds; in the
        // latter case the QProcess destructor kills it.
        if (!process.waitForFinished(30'000))
            return {};
        return {process.exitCode(), process.readAllStandardOutput(),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QString storePath() const { return dir.filePath("vigilo/vigilo.db"); }

    // Two services (one paused, never checked), an incident of each kind of state and two log
    // entries, in a store that stays open for writing as the desktop program keeps it.
    void storeState(const QString& localeCode = QString()) {
        writer = std::make_shared<SqliteKeyValueStore>(storePath());
        Storage storage(writer);
        AppSettings settings;
        settings.localeCode = localeCode;
        storage.saveSettings(settings);
        ServiceConfig web;
        web.id = "web";
        web.name = "Web shop";
        web.host = "127.0.0.1";
        web.port = 8080;
        ServiceConfig mail;
        mail.id = "mail";
        mail.name = "Mail";
        mail.host = "mail.example.invalid";
        mail.port = 25;
        mail.enabled = false;
        storage.saveServices({web, mail});
        ServiceRuntime up;
        up.status = ServiceStatus::up;
        up.latencyMs = 12;
        up.lastCheckMs = 1'700'000'000'000; // 2023-11-14 22:13:20 UTC
        storage.saveRuntime("web", up);
        ServiceRuntime paused;
        paused.status = ServiceStatus::paused;
        storage.saveRuntime("mail", paused);
        for (int i = 0; i < 2; ++i) {
            Incident incident;
            incident.id = QStringLiteral("web-%1").arg(i);
            incident.serviceId = "web";
            incident.serviceName = web.name;
            incident.target = web.target();
            // The starts are an hour apart, 1'700'000'000'000 and 1'700'003'600'000, and each
            // incident ends 65 seconds after its start, which gives the export a definite order.
            incident.startMs = 1'700'000'000'000 + i * 3'600'000;
            incident.endMs = incident.startMs + 65'000;
            storage.saveIncident(incident);
            LogEntry entry;
            entry.timestampMs = incident.startMs;
            entry.type = LogType::serviceDown;
            entry.serviceName = web.name;
            entry.target = web.target();
            storage.appendLog(entry);
        }
    }

    QByteArray storeDigest() const {
        QFile file(storePath());
        file.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    // Declared before writer and so destroyed after it: the database is closed before its folder
    // is deleted.
    QTemporaryDir dir;
    std::shared_ptr<SqliteKeyValueStore> writer;
};

} // namespace

// storeState is not called here, so not even the vigilo folder exists when the program starts.
TEST_F(CommandLineViewTest, WithoutAStoreTheViewsAreEmptyAndCreateNothing) {
    const ProgramOutput table = run({"--list"});
    EXPECT_EQ(table.exitCode, 0) << table.err.toStdString();
    EXPECT_EQ(table.out, "NAME  TARGET  STATUS  LATENCY  LAST CHECK\n");
    const ProgramOutput json = run({"--list", "--json"});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_TRUE(json.out.isEmpty());
    const auto en = lookupAppLocalizations("en");
    const ProgramOutput csv = run({"--export", "logs"});
    EXPECT_EQ(csv.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(csv.out), CsvExport::logsCsv({}, *en));
    EXPECT_FALSE(QDir(dir.filePath("vigilo")).exists());
}

TEST_F(CommandLineViewTest, ListPrintsAnAlignedTableOrJsonLines) {
    storeState();
    const QByteArray before = storeDigest();
    const ProgramOutput table = run({"--list"});
    EXPECT_EQ(table.exitCode, 0) << table.err.toStdString();
    // Each column is as wide as its longest cell plus two spaces: "Web shop" has 8 characters, so
    // TARGET starts after 10. The last column gets no padding, and a value that was never measured
    // shows as "-".
    EXPECT_EQ(table.out, "NAME      TARGET                   STATUS  LATENCY  LAST CHECK\n"
                         "Web shop  127.0.0.1:8080           up      12 ms    2023-11-14 22:13:20\n"
                         "Mail      mail.example.invalid:25  paused  -        -\n");
    EXPECT_TRUE(table.err.isEmpty()) << table.err.toStdString();

    const ProgramOutput json = run({"--list", "--json"});
    EXPECT_EQ(json.exitCode, 0);
    const QList<QByteArray> lines = json.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << json.out.toStdString();
    const QJsonObject web = QJsonDocument::fromJson(lines[0]).object();
    EXPECT_EQ(web.value("id").toString(), "web");
    EXPECT_EQ(web.value("name").toString(), "Web shop");
    EXPECT_EQ(web.value("port").toInt(), 8080);
    EXPECT_EQ(web.value("status").toString(), "up");
    EXPECT_EQ(web.value("latencyMs").toInt(), 12);
    // The milliseconds do not fit in 32 bits, so toInt would give its default of 0 here.
    EXPECT_EQ(web.value("lastCheckMs").toInteger(), 1'700'000'000'000);
    const QJsonObject mail = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_EQ(mail.value("status").toString(), "paused");
    EXPECT_FALSE(mail.value("enabled").toBool());
    // isNull is false for a missing key, so both fields must be present and hold null.
    EXPECT_TRUE(mail.value("latencyMs").isNull());
    EXPECT_TRUE(mail.value("lastCheckMs").isNull());
    // Read only: the file the program holds open is as it was.
    EXPECT_EQ(storeDigest(), before);
}

TEST_F(CommandLineViewTest, ExportWritesTheCsvNewestFirstInTheInterfacesLanguage) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")}) {
        // English is stored as an empty locale code, so that round also covers the language taken
        // from the environment; German is an explicit setting.
        storeState(language == "en" ? QString() : language);
        Storage storage(writer);
        // The second round saves into the same database file as the first, so the expected rows
        // are loaded from the store instead of being listed here.
        QList<Incident> incidents = storage.loadIncidents();
        QList<LogEntry> logs = storage.loadLogs();
        // The export puts the newest first, the reverse of the order in which the store returns
        // them.
        std::reverse(incidents.begin(), incidents.end());
        std::reverse(logs.begin(), logs.end());
        const auto texts = lookupAppLocalizations(language);

        const ProgramOutput csv = run({"--export", "incidents"});
        EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
        // Every incident is closed: the text does not depend on when it is made.
        EXPECT_EQ(QString::fromUtf8(csv.out), CsvExport::incidentsCsv(incidents, *texts))
            << language.toStdString();
        const ProgramOutput log = run({"--export", "logs"});
        EXPECT_EQ(log.exitCode, 0) << log.err.toStdString();
        EXPECT_EQ(QString::fromUtf8(log.out), CsvExport::logsCsv(logs, *texts))
            << language.toStdString();
        EXPECT_FALSE(log.out.startsWith("\xEF\xBB\xBF")); // no byte order mark on stdout
    }
}

TEST_F(CommandLineViewTest, AStoreThatCannotBeReadIsAnErrorAndIsLeftAlone) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath("vigilo")));
    QFile file(storePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An SQLite file starts with a fixed header that these bytes lack, so the file exists but
    // cannot be read as a database.
    file.write("not a database");
    file.close();
    for (const QStringList& args : {QStringList{"--list"}, QStringList{"--export", "incidents"}}) {
        const ProgramOutput r = run(args);
        EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("vigilo: cannot read the store")) << r.err.toStdString();
    }
    // The list must match exactly, so a journal, a lock file or a renamed copy left in the folder
    // would fail the test too.
    EXPECT_EQ(QDir(dir.filePath("vigilo")).entryList(QDir::Files), QStringList{"vigilo.db"});
}
