#include "single_instance_guard.h"
#include "single_instance_request.h"
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The guard's files and socket: who may see them and who may ask the program to show itself.

namespace {

mode_t modeOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return 07777;
    }
    return info.st_mode & 07777;
}

// Sets an environment variable (or removes it, for a null value) for one test.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedEnvironment() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }

private:
    mode_t old_;
};

} // namespace

// The lock is the first thing the program writes, so it makes the data folder: private whatever
// the umask, and so are the folders it makes on the way.
TEST(SingleInstanceGuard, MakesThePrivateDataFolderUnderAnyUmask) {
    for (const mode_t mask : {mode_t(022), mode_t(0)}) {
        QTemporaryDir root;
        const ScopedUmask umask(mask);
        const QString folder = root.path() + "/share/vigilo";
        SingleInstanceGuard guard(folder + "/vigilo.db");
        ASSERT_TRUE(guard.tryBecomePrimary());
        EXPECT_EQ(modeOf(folder), 0700u) << "umask " << mask;
        EXPECT_EQ(modeOf(root.path() + "/share"), 0700u) << "umask " << mask;
        EXPECT_EQ(modeOf(folder + "/vigilo.db.lock") & 077, 0u) << "umask " << mask;
    }
}

// Without a runtime folder the socket goes into a folder of the user's own, and a second launch
// still reaches the first.
TEST(SingleInstanceGuard, WithoutARuntimeFolderListensInAPrivateFolder) {
    QTemporaryDir root;
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", QByteArray());
    const ScopedEnvironment temp("TMPDIR", QFile::encodeName(root.path()));
    const QString store = root.path() + "/data/vigilo.db";

    SingleInstanceGuard primary(store);
    ASSERT_TRUE(primary.tryBecomePrimary());
    EXPECT_TRUE(primary.listening());
    const QString folder = QFileInfo(primary.serverName()).path();
    EXPECT_EQ(folder, root.path() + QStringLiteral("/vigilo-%1").arg(::getuid()));
    EXPECT_EQ(modeOf(folder), 0700u);

    int shown = 0;
    QObject::connect(&primary, &SingleInstanceGuard::showRequested, [&] { ++shown; });
    SingleInstanceGuard second(store);
    EXPECT_FALSE(second.tryBecomePrimary());
    std::atomic<int> answered = -1;
    std::thread asking([&] { answered = second.askPrimaryToShow(10000) ? 1 : 0; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered != -1; }, 15000));
    asking.join();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(shown, 1);
}

// A folder of that name that others may enter (someone made it first) is not used, and the
// program says that a second launch will not reach it.
TEST(SingleInstanceGuard, DoesNotListenInAFolderOthersMayEnter) {
    QTemporaryDir root;
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", QFile::encodeName(root.path() + "/open"));
    const ScopedEnvironment temp("TMPDIR", QFile::encodeName(root.path()));
    for (const QString& folder :
         {root.path() + "/open", root.path() + QStringLiteral("/vigilo-%1").arg(::getuid())}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    }
    SingleInstanceGuard guard(root.path() + "/data/vigilo.db");
    EXPECT_TRUE(guard.tryBecomePrimary());
    EXPECT_FALSE(guard.listening());
    EXPECT_TRUE(guard.serverName().isEmpty()) << guard.serverName().toStdString();
}

// Requests are answered for this user only: the peer's credentials are checked.
TEST(SingleInstanceGuard, TellsAnotherUsersConnectionFromOurOwn) {
    if (::getuid() != 0) {
        GTEST_SKIP() << "connecting as another user needs root";
    }
    QTemporaryDir root;
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0777), 0);
    const QString name = root.path() + "/guard.sock";
    QLocalServer server;
    server.setSocketOptions(QLocalServer::WorldAccessOption);
    ASSERT_TRUE(server.listen(name));

    const pid_t child = ::fork();
    if (child == 0) {
        // Only system calls from here on: connect as nobody, wait until the other end closes.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(2);
        }
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::_exit(3);
        }
        char byte;
        [[maybe_unused]] const ssize_t ignored = ::read(fd, &byte, 1);
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    ASSERT_TRUE(server.waitForNewConnection(10000));
    QLocalSocket* stranger = server.nextPendingConnection();
    ASSERT_TRUE(stranger);
    EXPECT_FALSE(peerIsSameUser(stranger->socketDescriptor()));
    stranger->abort();
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    QLocalSocket own;
    own.connectToServer(name);
    ASSERT_TRUE(server.waitForNewConnection(10000));
    QLocalSocket* accepted = server.nextPendingConnection();
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(peerIsSameUser(accepted->socketDescriptor()));
}

// Only whole "show" lines are requests; anything else, or a line without end, drops the peer.
TEST(SingleInstanceGuard, ReadsRequestsLineByLine) {
    struct Case {
        QByteArray received;
        int requests;
        bool malformed;
        QByteArray left;
    };
    for (const Case& c : {Case{"show\n", 1, false, ""}, Case{"show\nshow\nsh", 2, false, "sh"},
                          Case{"sho", 0, false, "sho"}, Case{"hello\nshow\n", 0, true, "show\n"},
                          Case{QByteArray(65, 'x'), 0, true, QByteArray(65, 'x')},
                          Case{"show", 0, false, "show"}}) {
        QByteArray buffer = c.received;
        const SingleInstanceRequests requests = takeSingleInstanceRequests(buffer);
        EXPECT_EQ(requests.showRequests, c.requests) << c.received.toStdString();
        EXPECT_EQ(requests.malformed, c.malformed) << c.received.toStdString();
        EXPECT_EQ(buffer, c.left) << c.received.toStdString();
    }
}
