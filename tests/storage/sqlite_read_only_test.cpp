/*
 * Opens a store in read-only mode beside a normal writer and checks what it may see and what it
 * must leave alone. A writer creates the file and commits through its own connection; the reader
 * picks up later commits when it is reloaded. Attempts to write, a missing file and a file that is
 * no database must each end in a StoreError, and the tests then compare file bytes or folder
 * contents to show that nothing changed on disk.
 */
#include "models/incident.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The read-only store that the command line's views read with: it sees what the program and a
// round write, while they write, and never changes the file or the folder.
namespace {

class ReadOnlyStoreTest : public testing::Test {
protected:
    // The subfolder does not exist at first; a store opened for writing creates it, a read-only
    // one must not.
    QString path() const { return dir.filePath("vigilo/vigilo.db"); }
    QStringList folderEntries() const {
        return QDir(dir.filePath("vigilo")).entryList(QDir::Files | QDir::Hidden);
    }
    QTemporaryDir dir;
};

// A file that cannot be opened gives the same empty result as an empty one, so a missing
// write-ahead log passes as unchanged.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Incident incident(const QString& id) {
    Incident i;
    i.id = id;
    i.serviceId = "web";
    i.serviceName = "Web";
    i.target = "127.0.0.1:80";
    i.startMs = 1'700'000'000'000;
    return i;
}

} // namespace

TEST_F(ReadOnlyStoreTest, AMissingFileIsAnErrorAndStaysMissing) {
    EXPECT_THROW(SqliteKeyValueStore(path(), SqliteKeyValueStore::Mode::readOnly), StoreError);
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_FALSE(QDir(dir.filePath("vigilo")).exists());
}

TEST_F(ReadOnlyStoreTest, ReadsWhatAWriterHoldingTheFileWritesMeanwhile) {
    auto writer = std::make_shared<SqliteKeyValueStore>(path());
    Storage written(writer);
    written.saveIncident(incident("a"));
    written.saveSettings(AppSettings{});

    auto reader =
        std::make_shared<SqliteKeyValueStore>(path(), SqliteKeyValueStore::Mode::readOnly);
    Storage read(reader);
    ASSERT_EQ(read.loadIncidents().size(), 1);
    written.saveIncident(incident("b")); // the writer goes on while the reader is open
    reader->reload();
    EXPECT_EQ(read.loadIncidents().size(), 2);
    EXPECT_TRUE(reader->getUtf8("settings").has_value());
}

TEST_F(ReadOnlyStoreTest, WritesFailAndChangeNothing) {
    {
        Storage written(std::make_shared<SqliteKeyValueStore>(path()));
        written.saveIncident(incident("a"));
        written.store().setString("services", "[]");
    }
    // The writer's scope has ended, so its connection is closed and SQLite has moved the log into
    // the main file; these bytes therefore hold everything saved.
    const QByteArray before = fileBytes(path());
    SqliteKeyValueStore reader(path(), SqliteKeyValueStore::Mode::readOnly);
    const std::function<void()> writes[] = {
        [&] { reader.setString("services", "[1]"); },
        [&] { reader.removeKey("services"); },
        [&] { reader.putRow(RecordTable::incidents, "b", "{}"); },
        [&] { reader.clearRows(RecordTable::incidents); },
    };
    for (const auto& write : writes)
        EXPECT_THROW(write(), StoreError);
    reader.reload();
    EXPECT_EQ(reader.getString("services"), "[]");
    EXPECT_EQ(reader.rows(RecordTable::incidents).size(), 1);
    // SQLite's shared-memory index may appear beside the file; the database and its write-ahead
    // log stay as they were.
    EXPECT_EQ(fileBytes(path()), before);
    EXPECT_EQ(fileBytes(path() + "-wal"), QByteArray());
}

TEST_F(ReadOnlyStoreTest, AFileThatIsNoStoreIsLeftWhereItIs) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath("vigilo")));
    // The second content starts with SQLite's real header text, so looking at that alone would not
    // reject it. The explicit length keeps the bytes after the embedded zero, which a plain C
    // string would lose.
    for (const QByteArray& content :
         {QByteArray("not a database at all"), QByteArray("SQLite format 3\0garbage", 24)}) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        EXPECT_THROW(SqliteKeyValueStore(path(), SqliteKeyValueStore::Mode::readOnly), StoreError);
        // Opening for writing would move such a file aside and start a new one; here the folder
        // must still hold just the original name.
        EXPECT_EQ(folderEntries(), QStringList{"vigilo.db"});
    }
}
