// A writer killed with SIGKILL in the middle of its saves must leave every key either with its
// old value or with a complete new one.

#include "models/json_list.h"
#include "storage/sqlite_key_value_store.h"
#include "storage/storage.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKeys = 4;

QString keyName(int key) {
    return QStringLiteral("key%1").arg(key);
}

// Generation g of a key: a list whose size and contents are fixed by g, large enough to span
// many database pages.
QList<ServiceConfig> generation(int key, int g) {
    QList<ServiceConfig> list;
    const int size = 50 + (g * 37) % 400;
    for (int i = 0; i < size; ++i) {
        ServiceConfig s;
        s.id = QStringLiteral("%1-%2-%3").arg(key).arg(g).arg(i);
        s.name = QString(40, QLatin1Char('n'));
        s.port = g % 65536;
        list.append(s);
    }
    return list;
}

// The generation a stored value holds, or -2 when it is not one complete generation.
int generationOf(int key, const QString& text) {
    const QList<Json> items = decodeJsonList(text);
    if (items.isEmpty())
        return -2;
    const int g = ServiceConfig::fromJson(items.first()).port;
    QList<ServiceConfig> read;
    for (const Json& item : items)
        read.append(ServiceConfig::fromJson(item));
    return read == generation(key, g) ? g : -2;
}

// Writes generations first, first + 1, ... of every key until killed; never returns.
[[noreturn]] void runWriter(const QString& path, int first, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        SqliteKeyValueStore store(path);
        for (int g = first;; ++g) {
            for (int key = 0; key < kKeys; ++key) {
                store.setString(keyName(key), encodeJsonList(generation(key, g)));
                // Tell the parent which generation is now committed.
                const int done[2] = {key, g};
                if (::write(reportFd, done, sizeof done) != sizeof done)
                    ::_exit(2);
            }
        }
    } catch (...) {
        ::_exit(3);
    }
}

QString integrityOf(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    QString result;
    if (sqlite3_step(statement) == SQLITE_ROW)
        result =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

TEST(KilledWriter, leavesEveryKeyOldOrNew) {
    QTemporaryDir dir;
    const QString path = dir.filePath("vigilo.db");
    int previous[kKeys] = {0, -1, -1, -1}; // -1: key absent
    SqliteKeyValueStore(path).setString(keyName(0), encodeJsonList(generation(0, 0)));

    for (int round = 0; round < 5; ++round) {
        const int first = 1 + round * 1000;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            runWriter(path, first, fds[1]);
        }
        ::close(fds[1]);

        // Let the child commit a varying number of values, then kill it wherever it is.
        int committed[kKeys] = {-1, -1, -1, -1};
        const int target = 3 + round * 7;
        int done[2];
        for (int seen = 0; seen < target; ++seen) {
            ASSERT_EQ(::read(fds[0], done, sizeof done), static_cast<ssize_t>(sizeof done));
            committed[done[0]] = done[1];
        }
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        // Reports still in the pipe are commits too.
        while (::read(fds[0], done, sizeof done) == static_cast<ssize_t>(sizeof done))
            committed[done[0]] = done[1];
        ::close(fds[0]);

        EXPECT_EQ(integrityOf(path), "ok");
        SqliteKeyValueStore store(path);
        for (int key = 0; key < kKeys; ++key) {
            const auto text = store.getString(keyName(key));
            // Old: the value before this round, or the last one reported. New: the next one.
            const int old = committed[key] >= 0 ? committed[key] : previous[key];
            const int next = committed[key] >= 0 ? committed[key] + 1 : first;
            const int g = text ? generationOf(key, *text) : -1;
            EXPECT_TRUE(g == old || g == next) << "key " << key << " round " << round << ": holds "
                                               << g << ", expected " << old << " or " << next;
            previous[key] = g;
        }
    }
}

} // namespace
