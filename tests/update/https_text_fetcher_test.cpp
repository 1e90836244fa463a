/*
 * Fetches text over real TLS connections on loopback and checks which answers are returned, which
 * are refused, and with what kind of error. A test gives the server a handler, starts a fetch, and
 * lets finishes() run the event loop until the outcome holds a value or an exception. Network
 * traffic runs in real time while the fetcher's time limit runs on the virtual clock, so a timeout
 * happens only when a test advances that clock. HttpsTestServer answers a single request, so a
 * test with several fetches needs a server for each.
 */
#include "clock/virtual_clock.h"
#include "https_test_server.h"
#include "task_outcome.h"
#include "update/https_text_fetcher.h"
#include "update/update_check_exception.h"
#include "update/update_format_error.h"
#include <gtest/gtest.h>

namespace {

// The fetch of the update check against an HTTPS server on loopback whose certificate the
// fetcher trusts (the untrusted case serves one it does not). The time limit runs on virtual
// time.
class HttpsTextFetcherTest : public ::testing::Test {
protected:
    // Trusts the one certificate the fixture's server presents; the server using the other files
    // stays unknown to the fetcher.
    HttpsTextFetcherTest() {
        fetcher.addTrustedCertificates({HttpsTestServer::certificate("trusted")});
    }

    // Returns with the request still under way; nothing arrives until the event loop runs. The
    // server is a parameter because some tests bring their own.
    std::shared_ptr<TaskOutcome<QString>> fetch(HttpsTestServer& from) {
        return startOutcome(fetcher.get(from.url(), {{"user-agent", "Vigilo/1.0.0 (linux; direct)"},
                                                     {"accept", "application/json"}}));
    }

    // Serves answer, then expects the fetch to fail with kind and message.
    void expectFailure(const QByteArray& answer, UpdateCheckFailure kind, const QString& message) {
        server.handler = [answer](const QByteArray&, QSslSocket& socket) { socket.write(answer); };
        const auto outcome = fetch(server);
        ASSERT_TRUE(finishes(outcome));
        const auto error = outcome->errorAs<UpdateCheckException>();
        ASSERT_TRUE(error) << "no UpdateCheckException";
        EXPECT_EQ(error->kind(), kind);
        EXPECT_EQ(error->message(), message);
    }

    // Must stay declared before fetcher, whose initializer reads it: members are initialized in
    // declaration order.
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    HttpsTextFetcher fetcher{clock};
    HttpsTestServer server{"trusted"};
};

} // namespace

TEST_F(HttpsTextFetcherTest, ReadsTheBodyAndSendsTheHeaders) {
    server.handler = [](const QByteArray&, QSslSocket& socket) {
        // The é takes two bytes in UTF-8 but is one character in the resulting text, so this also
        // shows that the body is decoded and not cut by a character count.
        socket.write(HttpsTestServer::answer(200, R"({"version":"1.2.3","x":"é"})"));
    };
    const auto outcome = fetch(server);
    ASSERT_TRUE(finishes(outcome));
    ASSERT_TRUE(outcome->value) << "failed";
    EXPECT_EQ(*outcome->value, QStringLiteral(R"({"version":"1.2.3","x":"é"})"));
    EXPECT_TRUE(server.lastHead.startsWith("GET /vigilo/version.json HTTP/1.1\r\n"));
    // Header names may be sent in any case, so the head is lowered before the search, and the
    // expected value is written in lower case to match.
    EXPECT_TRUE(server.lastHead.toLower().contains("user-agent: vigilo/1.0.0 (linux; direct)\r\n"));
    EXPECT_TRUE(server.lastHead.toLower().contains("accept: application/json\r\n"));
    // The time limit's timer has to be cancelled on success; a leftover would still count here.
    EXPECT_EQ(clock->activeTimerCount(), 0);
}

TEST_F(HttpsTextFetcherTest, StatusOtherThan200IsABadResponse) {
    for (const int status : {404, 503, 204, 500}) {
        SCOPED_TRACE(status);
        // A new server per status, as the previous one has already used up its single answer.
        HttpsTestServer own("trusted");
        own.handler = [status](const QByteArray&, QSslSocket& socket) {
            // The body is a valid manifest, so a fetch that overlooked the status would succeed
            // and fail the test. Even 204, a success code, is refused.
            socket.write(HttpsTestServer::answer(status, R"({"version":"9.9.9"})"));
        };
        const auto outcome = fetch(own);
        ASSERT_TRUE(finishes(outcome));
        const auto error = outcome->errorAs<UpdateCheckException>();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), UpdateCheckFailure::badResponse);
        EXPECT_EQ(error->message(), QStringLiteral("HTTP %1").arg(status));
    }
}

TEST_F(HttpsTextFetcherTest, ExactlyTheLimitIsReadOneByteMoreIsTooLarge) {
    // The limit applies to the body alone: the response head comes on top of these kMaxBytes bytes
    // and the fetch still succeeds.
    const QByteArray fits(HttpsTextFetcher::kMaxBytes, 'a');
    server.handler = [fits](const QByteArray&, QSslSocket& socket) {
        socket.write(HttpsTestServer::answer(200, fits));
    };
    const auto outcome = fetch(server);
    ASSERT_TRUE(finishes(outcome));
    ASSERT_TRUE(outcome->value);
    EXPECT_EQ(outcome->value->size(), HttpsTextFetcher::kMaxBytes);

    HttpsTestServer other("trusted");
    server.handler = nullptr;
    other.handler = [fits](const QByteArray&, QSslSocket& socket) {
        // One byte past the limit, kMaxBytes + 1, and the whole answer is refused instead of being
        // cut to fit.
        socket.write(HttpsTestServer::answer(200, fits + "b"));
    };
    const auto tooLarge = fetch(other);
    ASSERT_TRUE(finishes(tooLarge));
    const auto error = tooLarge->errorAs<UpdateCheckException>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), UpdateCheckFailure::badResponse);
    EXPECT_EQ(error->message(), QStringLiteral("The answer is too large."));
}

TEST_F(HttpsTextFetcherTest, AnEndlessAnswerStopsPastTheLimit) {
    // No length, and far more than the limit: reading stops and the answer is refused.
    server.handler = [](const QByteArray&, QSslSocket& socket) {
        // With no Content-Length the fetcher cannot refuse from the head and has to count while it
        // reads.
        socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        socket.write(QByteArray(4 * HttpsTextFetcher::kMaxBytes, 'x'));
    };
    const auto outcome = fetch(server);
    ASSERT_TRUE(finishes(outcome));
    const auto error = outcome->errorAs<UpdateCheckException>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(), QStringLiteral("The answer is too large."));
}

TEST_F(HttpsTextFetcherTest, InvalidUtf8IsAFormatError) {
    server.handler = [](const QByteArray&, QSslSocket& socket) {
        // The byte 0xff never occurs in valid UTF-8. The fetcher reports it as an
        // UpdateFormatError, which UpdateService later turns into a badResponse.
        socket.write(HttpsTestServer::answer(200, "{\"version\":\"1.0.0\xff\"}"));
    };
    const auto outcome = fetch(server);
    ASSERT_TRUE(finishes(outcome));
    EXPECT_TRUE(outcome->errorAs<UpdateFormatError>());
}

TEST_F(HttpsTextFetcherTest, ASlowAnswerTimesOutAtTheLimit) {
    // Headers and half a body, then nothing more.
    server.handler = [](const QByteArray&, QSslSocket& socket) {
        // Announces 100 bytes and sends 11, so the client keeps waiting for the other 89 on an
        // open connection.
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"version\":");
    };
    const auto outcome = fetch(server);
    // Waits in real time until the request has arrived, so the clock is not advanced while the
    // connection is still being set up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests == 1; }, 20'000));
    QCoreApplication::processEvents();
    ASSERT_FALSE(outcome->done);
    // Stops 1 ms short of the limit, where the fetch must still be pending; the single millisecond
    // further down then ends it.
    clock->advance(HttpsTextFetcher::kDefaultLimitMs - 1);
    QCoreApplication::processEvents();
    ASSERT_FALSE(outcome->done);
    clock->advance(1);
    ASSERT_TRUE(finishes(outcome));
    const auto error = outcome->errorAs<UpdateCheckException>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), UpdateCheckFailure::network);
    EXPECT_EQ(error->message(), QStringLiteral("timed out"));
    // The abandoned connection is closed, not left open until the program ends.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.closed == 1; }, 20'000));
}

TEST_F(HttpsTextFetcherTest, AnUntrustedCertificateIsRefused) {
    HttpsTestServer untrusted("untrusted");
    untrusted.handler = [](const QByteArray&, QSslSocket& socket) {
        socket.write(HttpsTestServer::answer(200, R"({"version":"9.9.9"})"));
    };
    const auto outcome = fetch(untrusted);
    ASSERT_TRUE(finishes(outcome));
    const auto error = outcome->errorAs<UpdateCheckException>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), UpdateCheckFailure::network);
    // The handshake fails first, so the request, with its headers, never reaches the server. That
    // is also why the kind is network and not badResponse.
    EXPECT_EQ(untrusted.requests, 0);
}

TEST_F(HttpsTextFetcherTest, AClosedPortIsANetworkFailure) {
    QUrl url = server.url();
    {
        // Listening briefly yields a port number the system had free; the server is destroyed at
        // the end of the block, so the connection finds nobody there.
        HttpsTestServer gone("trusted");
        url = gone.url();
    }
    const auto outcome = startOutcome(fetcher.get(url, {}));
    ASSERT_TRUE(finishes(outcome));
    const auto error = outcome->errorAs<UpdateCheckException>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), UpdateCheckFailure::network);
    // The wording comes from the network layer and can vary, so it is only required to exist.
    EXPECT_FALSE(error->message().isEmpty());
}
