/*
 * Pins down the CSV export in two stages. The first group of tests feeds incidents and log entries
 * to the text builders and compares whole rows: quoting, translated words, local times, durations
 * and damaged input. The second group passes finished text to save with a scripted dialog in place
 * of a real one and checks both the result and the bytes on disk. Expected times depend on the
 * time zone, so each fixture or test that compares them sets a zone first.
 */
#include "export/csv_export.h"

#include "l10n/lookup_app_localizations.h"
#include "qstring_printer.h"
#include "tz_guard.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>
#include <stdexcept>

namespace {

qint64 utcMs(int y, int mo, int d, int h, int mi, int s) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc()).toMSecsSinceEpoch();
}

// An end of nullopt makes the incident an open one.
Incident serviceIncident(QString name, qint64 start, std::optional<qint64> end) {
    Incident incident;
    incident.id = QStringLiteral("s1-%1").arg(start);
    incident.serviceId = QStringLiteral("s1");
    incident.serviceName = std::move(name);
    incident.target = QStringLiteral("web.lan:443");
    incident.startMs = start;
    incident.endMs = end;
    return incident;
}

// The closing line break leaves an empty last piece, which is dropped, so a header and three rows
// give four records. Only the pair \r\n splits; a lone \n inside a quoted field stays in its
// record.
QStringList records(const QString& csv) {
    EXPECT_TRUE(csv.endsWith(QStringLiteral("\r\n")));
    QStringList lines = csv.split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

class CsvTest : public ::testing::Test {
protected:
    // The expected rows below are written in UTC, so the zone must be set before any of them is
    // produced.
    TzGuard tz{"UTC"};
    std::unique_ptr<AppLocalizations> en = lookupAppLocalizations(QStringLiteral("en"));
    std::unique_ptr<AppLocalizations> es = lookupAppLocalizations(QStringLiteral("es"));
};

// A semicolon, a quote, \n or \r brings quotes around the field, and quotes inside are doubled. A
// comma needs none because the separator is the semicolon, and outer spaces are kept as they are.
TEST_F(CsvTest, QuotingRule) {
    const struct {
        const char* field;
        const char* written;
    } cases[] = {{"Web;1", "\"Web;1\""},
                 {"Say \"hi\"", "\"Say \"\"hi\"\"\""},
                 {"a,b", "a,b"},
                 {"two\nlines", "\"two\nlines\""},
                 {"cr\rhere", "\"cr\rhere\""},
                 {"  padded  ", "  padded  "},
                 {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(CsvExport::escape(QString::fromUtf8(c.field)), QString::fromUtf8(c.written))
            << c.field;
    }
}

TEST_F(CsvTest, IncidentsFile) {
    const qint64 start = utcMs(2024, 1, 31, 9, 5, 3);
    // Ten minutes after the start, which gives the open incident its 600 seconds.
    const qint64 now = start + 600'000;
    // 3,900.5 seconds: the half second is dropped, not rounded up, so the row says 3900 and 1h 5m
    // 0s.
    Incident closed = serviceIncident(QStringLiteral("Web;1"), start, start + 3'900'500);
    closed.acknowledged = true;
    closed.archived = true;
    const Incident open = serviceIncident(QStringLiteral("  "), start, std::nullopt);
    Incident internet = Incident::internet(start);
    internet.endMs = start + 61'000;

    const QStringList rows = records(CsvExport::incidentsCsv({closed, open, internet}, *en, now));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], QStringLiteral("Kind;Service;Address;Start;End;Duration (s);Duration;"
                                      "Ongoing;Acknowledged;Archived"));
    EXPECT_EQ(rows[1], QStringLiteral("service;\"Web;1\";web.lan:443;2024-01-31 09:05:03;"
                                      "2024-01-31 10:10:03;3900;1h 5m 0s;No;Yes;Yes"));
    // Open: no end, ongoing, measured up to the export; a blank name gives the target.
    EXPECT_EQ(rows[2], QStringLiteral("service;web.lan:443;web.lan:443;2024-01-31 09:05:03;;600;"
                                      "10m 0s;Yes;No;No"));
    // An internet incident has no target, so the address stays empty and the service column holds
    // a translated phrase. 61,000 ms gives 61 and 1m 1s.
    EXPECT_EQ(rows[3], QStringLiteral("internet;No Internet access;;2024-01-31 09:05:03;"
                                      "2024-01-31 09:06:04;61;1m 1s;No;No;No"));
}

// The first column stays "service" in each language, so a program reading the file can rely on it,
// while the header and the yes and no words are translated.
TEST_F(CsvTest, SpanishWordsButUntranslatedKind) {
    const qint64 start = utcMs(2024, 1, 31, 9, 5, 3);
    Incident incident = serviceIncident(QStringLiteral("Web, 1"), start, start + 1000);
    incident.acknowledged = true;
    const QStringList rows = records(CsvExport::incidentsCsv({incident}, *es, start));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], QStringLiteral("Clase;Servicio;Dirección;Inicio;Fin;Duración (s);Duración;"
                                      "En curso;Confirmada;Archivada"));
    EXPECT_EQ(rows[1], QStringLiteral("service;Web, 1;web.lan:443;2024-01-31 09:05:03;"
                                      "2024-01-31 09:05:04;1;1s;No;Sí;No"));
}

TEST_F(CsvTest, TimestampsFollowTheMachineZone) {
    // Takes over from the fixture's UTC: Tokyo is nine hours ahead, so 09:05:03 becomes 18:05:03.
    // Start and end are equal, which must give 0 and 0s and not an empty duration.
    TzGuard tokyo("Asia/Tokyo");
    const qint64 start = utcMs(2024, 1, 31, 9, 5, 3);
    const QStringList rows =
        records(CsvExport::incidentsCsv({serviceIncident("x", start, start)}, *en, start));
    EXPECT_TRUE(rows[1].contains(QStringLiteral(";2024-01-31 18:05:03;2024-01-31 18:05:03;0;0s;")));
}

TEST_F(CsvTest, LogsFile) {
    const qint64 at = utcMs(2024, 1, 31, 9, 5, 3);
    // The last number is a duration in seconds: 3661 is 1h 1m 1s. The two entries with 0 leave
    // that column empty.
    const QList<LogEntry> entries = {
        {at, LogType::serviceUp, QStringLiteral("NAS"), QStringLiteral("nas.lan:445"), 3661},
        {at, LogType::monitoringStarted, QString(), QString(), 0},
        {at, LogType::serviceDown, QStringLiteral("Say \"hi\""), QStringLiteral("h:1"), 0},
    };
    const QStringList rows = records(CsvExport::logsCsv(entries, *en));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0],
              QStringLiteral("Date and time;Type;Service;Address;Duration (s);Description"));
    // The English description puts the name in quotes, so the whole field is quoted and the inner
    // quotes are doubled.
    EXPECT_EQ(rows[1], QStringLiteral("2024-01-31 09:05:03;serviceUp;NAS;nas.lan:445;3661;"
                                      "\"Service \"\"NAS\"\" (nas.lan:445) is back UP after "
                                      "1h 1m 1s\""));
    EXPECT_EQ(rows[2],
              QStringLiteral("2024-01-31 09:05:03;monitoringStarted;;;;Monitoring started"));
    // The name brings its own quotes: the description ends the name with two in a row, hi"", which
    // doubling turns into four.
    EXPECT_EQ(rows[3], QStringLiteral("2024-01-31 09:05:03;serviceDown;\"Say \"\"hi\"\"\";h:1;;"
                                      "\"Service \"\"Say \"\"hi\"\"\"\" (h:1) is DOWN — "
                                      "Internet connection verified OK\""));

    const QStringList spanish = records(CsvExport::logsCsv(entries, *es));
    EXPECT_EQ(spanish[0],
              QStringLiteral("Fecha y hora;Tipo;Servicio;Dirección;Duración (s);Descripción"));
    // The type code is the same in both languages; only the description after it is translated.
    EXPECT_TRUE(spanish[1].startsWith(QStringLiteral("2024-01-31 09:05:03;serviceUp;")));
}

// One record each: the header is written even when there is nothing to list.
TEST_F(CsvTest, EmptyListsGiveHeaderOnly) {
    EXPECT_EQ(records(CsvExport::incidentsCsv({}, *en, 0)).size(), 1);
    EXPECT_EQ(records(CsvExport::logsCsv({}, *en)).size(), 1);
}

TEST_F(CsvTest, BrokenTextInNamesDoesNotCrash) {
    // A name read from bytes that are not UTF-8, and one holding a lone surrogate.
    const QString fromBadBytes = QString::fromUtf8("\xff\xfe;\xc3");
    // fromUtf8 has already replaced the bad bytes above, but this string still holds half of a
    // surrogate pair, which has no valid UTF-8 form. The trouble would only show on conversion to
    // bytes, hence the toUtf8 call at the end.
    const QString loneSurrogate = QStringLiteral("x") + QChar(0xD800);
    const qint64 start = utcMs(2024, 1, 31, 9, 5, 3);
    const QString incidents = CsvExport::incidentsCsv(
        {serviceIncident(fromBadBytes, start, start), serviceIncident(loneSurrogate, start, {})},
        *en, start);
    // Damaged text in both the name and the address, along with a negative duration, must still
    // give exactly one record.
    const QString logs =
        CsvExport::logsCsv({{start, LogType::servicePaused, loneSurrogate, fromBadBytes, -5}}, *en);
    EXPECT_EQ(records(incidents).size(), 3);
    EXPECT_EQ(records(logs).size(), 2);
    EXPECT_FALSE((QChar(0xFEFF) + logs).toUtf8().isEmpty());
}

TEST_F(CsvTest, ExtremeStoredTimesDoNotOverflow) {
    // The true difference is 2^64 - 1 ms, more than a qint64 holds. The expected seconds are the
    // largest qint64, 9223372036854775807, divided by 1000, so the duration has to stop at that
    // limit and not wrap to a negative number.
    Incident odd = serviceIncident(QStringLiteral("x"), std::numeric_limits<qint64>::min(),
                                   std::numeric_limits<qint64>::max());
    const QStringList rows = records(CsvExport::incidentsCsv({odd}, *en, 0));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[1].contains(QStringLiteral(";9223372036854775;")));
}

TEST_F(CsvTest, FileNames) {
    const qint64 at = utcMs(2024, 1, 31, 9, 5, 3);
    EXPECT_EQ(CsvExport::fileName(QStringLiteral("incidents"), at),
              QStringLiteral("Vigilo-incidents-20240131-090503.csv"));
    EXPECT_EQ(CsvExport::fileName(QStringLiteral("logs"), at),
              QStringLiteral("Vigilo-logs-20240131-090503.csv"));
    // File names follow the local zone too: in January Warsaw is one hour ahead of UTC, so 09
    // becomes 10.
    TzGuard warsaw("Europe/Warsaw");
    EXPECT_EQ(CsvExport::fileName(QStringLiteral("logs"), at),
              QStringLiteral("Vigilo-logs-20240131-100503.csv"));
    // Without a time the name depends on the moment of the call, so only its start can be
    // compared.
    EXPECT_TRUE(
        CsvExport::fileName(QStringLiteral("logs")).startsWith(QStringLiteral("Vigilo-logs-")));
}

// A scripted dialog: picks a file in a folder (which may not exist), cancels, fails outright,
// or answers with a location that is not a file.
class FakeSaveDialog : public FileSaveDialog {
public:
    enum class Answer { pickFile, cancel, fail, remote };
    Answer answer = Answer::pickFile;
    QString folder;
    QString lastName;
    QString lastMime;
    int calls = 0;

    // The parameters are taken by value, so the coroutine owns them for as long as it runs.
    QCoro::Task<std::optional<QUrl>> saveFile(QString suggestedName, QString mimeType,
                                              QByteArray bytes) override {
        ++calls;
        lastName = suggestedName;
        lastMime = mimeType;
        switch (answer) {
        case Answer::cancel:
            co_return std::nullopt;
        case Answer::fail:
            // An exception thrown in a coroutine is kept in its task and comes out where the task
            // is awaited, so save meets it at its co_await.
            throw std::runtime_error("dialog refused");
        case Answer::remote:
            co_return QUrl(QStringLiteral("https://example.invalid/out.csv"));
        case Answer::pickFile:
            break;
        }
        // QSaveFile writes to a temporary file and puts it under the final name only on commit, so
        // a failed write leaves no partial export behind.
        QSaveFile file(QDir(folder).filePath(suggestedName));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            throw std::runtime_error("write failed");
        }
        co_return QUrl::fromLocalFile(file.fileName());
    }
};

class CsvSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The dialog already exists here, as member initialisers run before SetUp. Tests that need
        // another folder or answer change it afterwards.
        dialog->folder = dir.path();
    }

    QTemporaryDir dir;
    std::shared_ptr<FakeSaveDialog> dialog = std::make_shared<FakeSaveDialog>();
    const QString csv = QStringLiteral("Kind;Service\r\nservice;Zürich\r\n");
};

TEST_F(CsvSaveTest, SavedFileStartsWithByteOrderMark) {
    // waitFor runs an event loop until the task is done, so the file is complete when the checks
    // begin.
    const ExportResult result =
        QCoro::waitFor(CsvExport::save(csv, QStringLiteral("Vigilo-logs-1.csv"), dialog.get()));
    const QString path = dir.filePath(QStringLiteral("Vigilo-logs-1.csv"));
    EXPECT_EQ(result, ExportResult::saved(path));
    EXPECT_EQ(dialog->lastMime, QStringLiteral("text/csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The three bytes are the UTF-8 byte order mark. It is not part of the text passed in: save
    // adds it, and the rest must be the text unchanged, with the ü as two bytes.
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF") + csv.toUtf8());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
}

TEST_F(CsvSaveTest, CancelWritesNothing) {
    dialog->answer = FakeSaveDialog::Answer::cancel;
    EXPECT_EQ(QCoro::waitFor(CsvExport::save(csv, QStringLiteral("a.csv"), dialog.get())).status,
              ExportStatus::cancelled);
    // Looks at the whole folder, so a leftover under another name would be noticed too.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(CsvSaveTest, FailuresBecomeFailed) {
    dialog->answer = FakeSaveDialog::Answer::fail;
    EXPECT_EQ(QCoro::waitFor(CsvExport::save(csv, QStringLiteral("a.csv"), dialog.get())),
              ExportResult::failed());

    dialog->answer = FakeSaveDialog::Answer::pickFile;
    // QSaveFile doesn't create missing folders, so opening fails and the fake throws. This is the
    // write error, as opposed to the dialog error above.
    dialog->folder = dir.filePath(QStringLiteral("missing/folder"));
    EXPECT_EQ(QCoro::waitFor(CsvExport::save(csv, QStringLiteral("a.csv"), dialog.get())),
              ExportResult::failed());

    // With no dialog at all the result is the same ordinary failure.
    EXPECT_EQ(QCoro::waitFor(CsvExport::save(csv, QStringLiteral("a.csv"), nullptr)),
              ExportResult::failed());
}

TEST_F(CsvSaveTest, NonFileLocationShownAsText) {
    // The answer has no local path, so the full address is reported as the place of the export.
    dialog->answer = FakeSaveDialog::Answer::remote;
    EXPECT_EQ(QCoro::waitFor(CsvExport::save(csv, QStringLiteral("a.csv"), dialog.get())),
              ExportResult::saved(QStringLiteral("https://example.invalid/out.csv")));
}

TEST_F(CsvSaveTest, LoneSurrogateIsReplacedNotFatal) {
    const ExportResult result =
        QCoro::waitFor(CsvExport::save(QStringLiteral("x") + QChar(0xD800) + QStringLiteral("\r\n"),
                                       QStringLiteral("b.csv"), dialog.get()));
    EXPECT_EQ(result.status, ExportStatus::saved);
    QFile file(dir.filePath(QStringLiteral("b.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFx"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // What stands in for the surrogate is left open; the test asks only that the x, the line
    // ending and valid text come through.
    EXPECT_TRUE(QString::fromUtf8(bytes).isValidUtf16());
}

} // namespace
