/*
 * Runs the CSV export from the click on the button to the bytes on disk. The fixture fills a
 * history, opens a page on it and answers the save dialog from a coroutine, so a test decides
 * which path is chosen and when. Each outcome is checked through the exportFinished signal, the
 * file and the short message on the page. The last test replaces the scripted answer with the
 * toolkit's own file dialog.
 */
#include "history/csv_export_button.h"
#include "history/desktop_file_save_dialog.h"
#include "history/incidents_page.h"
#include "history/logs_page.h"
#include "history/transient_message.h"
#include "history_engine.h"
#include "l10n/lookup_app_localizations.h"
#include "screen_context.h"
#include "screen_navigator.h"
#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <qcoro/qcorosignal.h>
#include <sys/fsuid.h>
#include <unistd.h>

namespace {

// One hour, or 3,600,000 ms, before kStartMs; the test's incidents and log entry are placed from
// here on.
constexpr qint64 t0 = HistoryEngine::kStartMs - 3'600'000;

// A file that cannot be opened gives an empty array, so a missing file shows up as a failed
// comparison of contents.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Root passes every permission check; for the duration of a test the file-system checks are
// made as nobody, so a read-only folder is read-only for the program too.
class FileAccessAsNobody {
public:
    FileAccessAsNobody() {
        if (geteuid() == 0) {
            // Changes only the file-system user of the calling thread. The effective user stays
            // root, which is what lets the destructor pass the same check and switch back.
            setfsuid(65534);
        }
    }
    ~FileAccessAsNobody() {
        if (geteuid() == 0) {
            setfsuid(0);
        }
    }
};

// Members are destroyed in reverse order, so context goes before the dialog and the history it
// refers to.
class CsvSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The name holds the separator, quotation marks and a line break, each of which forces a
        // CSV field into quotes. It lasts 61 s and the archived one 1 s, so their records are easy
        // to tell apart.
        Incident tricky = HistoryEngine::ended("a", "Web;1 \"quoted\"\nline", t0, t0 + 61'000);
        Incident archived = HistoryEngine::ended("b", "Old", t0 + 1000, t0 + 2000, true);
        history = std::make_unique<HistoryEngine>(
            QList<Incident>{tricky, archived},
            QList<LogEntry>{{t0, LogType::serviceUp, "NAS", "nas.lan:445", 300}});
        // The function passed in stands in for the dialog window. It captures the fixture, so
        // choose reads answer and hold at the time of the export, not at SetUp.
        dialog = std::make_unique<DesktopFileSaveDialog>(
            nullptr, [this](QString proposed, QString mime) { return choose(proposed, mime); });
        context = std::make_unique<ScreenContext>(
            ScreenContext{*history->engine, navigator, nullptr, dialog.get()});
    }

    // The parameters are taken by value because a coroutine may outlive its caller's arguments
    // while it waits. With hold set it stays suspended until gate is triggered and only then reads
    // answer.
    QCoro::Task<std::optional<QString>> choose(QString proposed, QString mime) {
        ++choices;
        proposedPaths << proposed;
        lastMime = mime;
        if (hold) {
            co_await qCoro(&gate, &QAction::triggered);
        }
        co_return answer;
    }

    // The page is shown at a fixed size so that the button is laid out and can take real mouse
    // clicks.
    template <typename Page> std::unique_ptr<Page> openPage(const char* language) {
        auto page = std::make_unique<Page>(*context);
        page->applyTexts(*lookupAppLocalizations(language), language);
        page->resize(800, 600);
        page->show();
        return page;
    }

    // The spy must exist before the click, since the export may finish within it. For the same
    // reason the wait is skipped when the signal has already come; waiting for another one would
    // run into the time limit. If no signal arrives, the test is marked as failed and failed() is
    // returned.
    ExportResult exportFrom(CsvExportButton* button) {
        QSignalSpy finished(button, &CsvExportButton::exportFinished);
        QTest::mouseClick(button, Qt::LeftButton);
        if (finished.isEmpty()) {
            EXPECT_TRUE(finished.wait(10'000));
        }
        return finished.isEmpty() ? ExportResult::failed()
                                  : finished.at(0).at(0).value<ExportResult>();
    }

    QTemporaryDir folder;
    ScreenNavigator navigator;
    std::unique_ptr<HistoryEngine> history;
    std::unique_ptr<DesktopFileSaveDialog> dialog;
    std::unique_ptr<ScreenContext> context;
    QAction gate; // the save dialog stays open until the test triggers it
    bool hold = false;
    // An empty value means that the user cancelled the dialog.
    std::optional<QString> answer;
    int choices = 0;
    QStringList proposedPaths;
    QString lastMime;
};

} // namespace

// The incidents page offers two tabs, yet the file must hold the archived incident as well as the
// other, whichever tab is open.
TEST_F(CsvSaveTest, IncidentsFromTheCurrentTabHoldBothTabsInGerman) {
    auto page = openPage<IncidentsPage>("de");
    answer = folder.filePath("vorfälle");
    const ExportResult result = exportFrom(page->exportButton());
    const QString path = folder.filePath("vorfälle.csv"); // the extension is added
    EXPECT_EQ(result, ExportResult::saved(path));
    ASSERT_EQ(proposedPaths.size(), 1);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(QFileInfo(proposedPaths[0]).absolutePath(), QDir(documents).absolutePath());
    EXPECT_TRUE(QFileInfo(proposedPaths[0]).fileName().startsWith("Vigilo-incidents-"));
    EXPECT_EQ(lastMime, "text/csv");

    const QByteArray bytes = readAll(path);
    // The file starts with the three-byte UTF-8 byte order mark, which the next line cuts off
    // before decoding.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    // Records end in "\r\n", while the line break inside the quoted name is a bare "\n", so the
    // split leaves that record whole.
    const QStringList records = text.split("\r\n");
    ASSERT_EQ(records.size(), 4) << text.toStdString(); // header, two incidents, "" after the last
    EXPECT_EQ(records[0],
              "Art;Dienst;Adresse;Beginn;Ende;Dauer (s);Dauer;Läuft;Bestätigt;Archiviert");
    // "Old" starts one second after the other incident and comes first, so the later start leads.
    // It ran from t0 + 1000 to t0 + 2000, hence 1 and 1s.
    EXPECT_TRUE(records[1].startsWith("service;Old;host.lan:443;")) << records[1].toStdString();
    EXPECT_TRUE(records[1].endsWith(";1;1s;Nein;Nein;Ja")) << records[1].toStdString();
    // Inside a quoted field each quotation mark is doubled, and the semicolon and the line break
    // stay as they are.
    EXPECT_TRUE(records[2].startsWith("service;\"Web;1 \"\"quoted\"\"\nline\";host.lan:443;"))
        << records[2].toStdString();
    EXPECT_TRUE(records[2].endsWith(";61;1m 1s;Nein;Nein;Nein")) << records[2].toStdString();
    EXPECT_EQ(records[3], "");
    ASSERT_TRUE(TransientMessage::current(page.get()));
    EXPECT_EQ(TransientMessage::current(page.get())->text(), "Gespeichert: " + path);
}

TEST_F(CsvSaveTest, LogsInPolish) {
    auto page = openPage<LogsPage>("pl");
    // The upper-case extension is accepted as it stands and no second one is added.
    answer = folder.filePath("logi.CSV");
    EXPECT_EQ(exportFrom(page->exportButton()), ExportResult::saved(folder.filePath("logi.CSV")));
    EXPECT_TRUE(QFileInfo(proposedPaths.value(0)).fileName().startsWith("Vigilo-logs-"));
    const QString text = QString::fromUtf8(readAll(folder.filePath("logi.CSV")).mid(3));
    EXPECT_TRUE(text.startsWith("Data i godzina;Typ;Usługa;Adres;Czas trwania (s);Opis\r\n"))
        << text.toStdString();
    // The entry is not among those given in SetUp. Its service, address and duration fields stay
    // empty, which makes the four semicolons in a row.
    EXPECT_TRUE(text.contains(";monitoringStarted;;;;Monitorowanie uruchomione\r\n"));
    // The duration appears twice: as plain 300 seconds in its own column and as 5m 0s in the
    // sentence.
    EXPECT_TRUE(text.contains(";serviceUp;NAS;nas.lan:445;300;Usługa „NAS” (nas.lan:445) znów "
                              "DZIAŁA po 5m 0s\r\n"))
        << text.toStdString();
}

TEST_F(CsvSaveTest, CancelWritesNothingAndSaysNothing) {
    auto page = openPage<IncidentsPage>("en");
    answer.reset();
    EXPECT_EQ(exportFrom(page->exportButton()), ExportResult::cancelled());
    // The folder has to be empty, so not even a temporary file may be left after a cancel.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_FALSE(TransientMessage::current(page.get()));
}

TEST_F(CsvSaveTest, PressingAgainWhileTheDialogIsOpenDoesNothing) {
    auto page = openPage<LogsPage>("en");
    // Keeps the dialog open after the click. exportFrom cannot be used here, because it would wait
    // for a signal that comes only after gate is triggered.
    hold = true;
    answer = folder.filePath("log.csv");
    QSignalSpy finished(page->exportButton(), &CsvExportButton::exportFinished);
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    EXPECT_FALSE(page->exportButton()->isEnabled());
    EXPECT_TRUE(page->exportButton()->busy());
    QTest::mouseClick(page->exportButton(), Qt::LeftButton);
    // The second click must not open another dialog, so choose has run just once.
    EXPECT_EQ(choices, 1);
    gate.trigger();
    if (finished.isEmpty()) {
        ASSERT_TRUE(finished.wait(10'000));
    }
    // Exactly one result, which also shows that the second click was not queued and run later.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(page->exportButton()->isEnabled());
    EXPECT_FALSE(page->exportButton()->busy());
    EXPECT_EQ(TransientMessage::current(page.get())->text(),
              "Saved to " + folder.filePath("log.csv"));
}

TEST_F(CsvSaveTest, ReadOnlyFolderFailsAndLeavesTheOldFileAlone) {
    auto page = openPage<IncidentsPage>("en");
    ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
    const QString locked = folder.filePath("locked");
    const QString old = locked + "/incidents.csv";
    {
        // The block closes the file, and so writes out its contents, before the permissions
        // change.
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    // The temporary folder belongs to its owner alone. The other user needs read and execute
    // rights on it, or the export would fail on the way in and not at the locked folder.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadOther | QFile::ExeOther);
    // Without write permission on the folder no file can be created, renamed or replaced in it;
    // the old file is made read-only as well, so writing straight into it fails too.
    QFile::setPermissions(locked,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(old, QFile::ReadOwner | QFile::ReadOther);
    answer = old;
    ExportResult result;
    {
        // Limited to the export itself, so the checks and the clean-up below run as the original
        // user again.
        FileAccessAsNobody nobody;
        result = exportFrom(page->exportButton());
    }
    EXPECT_EQ(result, ExportResult::failed());
    ASSERT_TRUE(TransientMessage::current(page.get()));
    EXPECT_EQ(TransientMessage::current(page.get())->text(), "The CSV file could not be saved.");
    EXPECT_EQ(readAll(old), "old contents");
    // Hidden files are listed too, so a leftover temporary file would be noticed.
    EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{"incidents.csv"});
    // Gives back write permission, without which the temporary folder could not be removed by an
    // ordinary user.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Once through the toolkit's own dialog, as a user types: a name without extension, Enter.
TEST_F(CsvSaveTest, RealDialogDrivenByKeystrokes) {
    QWidget window;
    DesktopFileSaveDialog real(&window);
    // Swapped in before the page is created, so the page sees this dialog however it takes up the
    // context.
    context->fileSaveDialog = &real;
    // Owned by window, which deletes it.
    auto* typed = new IncidentsPage(*context, &window);
    typed->applyTexts(*lookupAppLocalizations("en"), "en");
    window.resize(800, 600);
    window.show();

    QSignalSpy finished(typed->exportButton(), &CsvExportButton::exportFinished);
    QTest::mouseClick(typed->exportButton(), Qt::LeftButton);
    // The click returns while the dialog is still open, so the dialog can be looked up and
    // operated from here.
    auto* fileDialog = window.findChild<QFileDialog*>(DesktopFileSaveDialog::kDialogName);
    ASSERT_TRUE(fileDialog);
    EXPECT_TRUE(fileDialog->isVisible());
    EXPECT_EQ(fileDialog->acceptMode(), QFileDialog::AcceptSave);
    // Object names that Qt gives the parts of its own widget dialog; a native dialog of the
    // platform would not offer them.
    auto* name = fileDialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->text().startsWith("Vigilo-incidents-")) << name->text().toStdString();
    fileDialog->activateWindow();
    // Keyboard focus belongs to the active window, so typing waits until the dialog has become
    // active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(fileDialog));
    name->setFocus();
    // Selects the proposed name so that the typed path replaces it and is not added to it.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, folder.filePath("typed"));
    // The dialog checks the typed name against the folder it reads in the background first.
    auto* box = fileDialog->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_TRUE(box);
    QPushButton* save = box->button(QDialogButtonBox::Save);
    ASSERT_TRUE(save);
    // Return would do nothing while Save is disabled, so the test waits for the button first.
    EXPECT_TRUE(QTest::qWaitFor([save] { return save->isEnabled(); }, 10'000));
    // Typing a path offers completions; Escape closes that list as a user would.
    if (QCompleter* completer = name->completer(); completer && completer->popup()->isVisible()) {
        QTest::keyClick(completer->popup(), Qt::Key_Escape);
    }
    // Accepts the dialog. The path was typed without an extension, and the result below must carry
    // .csv.
    QTest::keyClick(name, Qt::Key_Return);
    if (finished.isEmpty()) {
        ASSERT_TRUE(finished.wait(10'000));
    }
    const QString path = folder.filePath("typed.csv");
    EXPECT_EQ(finished.at(0).at(0).value<ExportResult>(), ExportResult::saved(path));
    EXPECT_TRUE(readAll(path).startsWith("\xEF\xBB\xBF"
                                         "Kind;Service;Address;Start;End;"));
}
