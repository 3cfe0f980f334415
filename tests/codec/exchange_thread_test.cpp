// The life of an exchange: its window message, its time-outs, termination,
// and Communicate waiting for it while the user interface keeps running.
#include <zcodec/clientthread.h>
#include <zplatform/messaging.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "exchange_peer.h"
#include "resource_limits.h"
#include "test_env.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;
using exchangetest::number;
using exchangetest::runExchange;
using exchangetest::ScriptedPeer;
using exchangetest::text;

// A registered window that keeps what it is sent.
class RecordingWindow {
public:
    // The callback captures this, and the destructor unregisters the handle so no message is
    // delivered to an object that no longer exists; messages are kept in delivery order.
    RecordingWindow() : handle_(platform::registerWindow([this](const platform::Message& m) { got.push_back(m); })) {}
    ~RecordingWindow() { platform::unregisterWindow(handle_); }
    platform::WindowHandle handle() const { return handle_; }
    std::vector<platform::Message> got;

private:
    platform::WindowHandle handle_;
};

// Truncates to whole milliseconds, which the bounds in the tests allow for.
long msSince(Clock::time_point start) {
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// Every wait shortened a thousandfold: 900 ms instead of a quarter of an hour.
testenv::ScopedEnv shortTimeouts() { return testenv::ScopedEnv("ZENTROPE_TEST_TIMEOUT_SCALE", "0.001"); }

TEST(ExchangeThread, FinishedExchangePostsToItsOwner) {
    ScriptedPeer peer;
    RecordingWindow window;
    peer.push(number(31));
    // runExchange returns only once the exchange is over, so Finished is already set and its
    // message waits to be pumped: WM_APP, with the thread as wParam and the server's number, 31,
    // as lParam.
    auto thread = runExchange("NEWSESSION", "", peer.address(), encdec::ttEncrypt, 0, "", window.handle());
    EXPECT_TRUE(thread->Finished.load());
    EXPECT_EQ(platform::pumpMessages(), 1);
    ASSERT_EQ(window.got.size(), 1u);
    EXPECT_EQ(window.got[0].msg, platform::WM_APP);
    EXPECT_EQ(window.got[0].wParam, reinterpret_cast<std::uintptr_t>(thread.get()));
    EXPECT_EQ(window.got[0].lParam, 31);
}

TEST(ExchangeThread, DeliveredJobTellsTheOwnerTwice) {
    testenv::IsolatedMachine machine;
    testenv::writeFile(machine.dir().file("job.gz"), "JOB");
    ScriptedPeer peer;
    RecordingWindow window;
    peer.push(number(12));
    peer.push(text("OK"));
    // Two messages arrive: the confirmation with lParam 1 comes first, then the delivery itself
    // with the thread and the server's 12.
    auto thread = runExchange("PRFILE", "Laser\x04" + machine.dir().file("job.gz"), peer.address(),
                              encdec::ttEncryptDecompress, 12, "", window.handle());
    platform::pumpMessages();
    ASSERT_EQ(window.got.size(), 2u);
    EXPECT_EQ(window.got[0].lParam, 1) << "the confirmation, which ended first";
    EXPECT_EQ(window.got[1].wParam, reinterpret_cast<std::uintptr_t>(thread.get()));
    EXPECT_EQ(window.got[1].lParam, 12);
}

TEST(ExchangeThread, GoneOwnerIsNotPosted) {
    ScriptedPeer peer;
    platform::WindowHandle gone;
    {
        // The window is destroyed at the end of this block, so its handle names no registered
        // window any more.
        RecordingWindow window;
        gone = window.handle();
    }
    peer.push(text("PRINTERNAM=Laser"));
    auto thread = runExchange("ASKPRN", "Laser", peer.address(), encdec::ttNone, 0, "", gone);
    // The exchange still succeeds; only the post to the gone owner is skipped, so nothing is
    // pumped.
    EXPECT_EQ(thread->ReturnValue, 1);
    EXPECT_EQ(platform::pumpMessages(), 0);
}

TEST(ExchangeThread, RefusedConnectionIsNoAnswer) {
    // Nobody listens on this port, so the connection is refused at once and must fail well before
    // any time-out.
    const int port = testenv::freeLocalPort();
    auto start = Clock::now();
    auto thread = runExchange("ASKPRN", "Laser", "127.0.0.1:" + std::to_string(port));
    EXPECT_LT(msSince(start), 5000);
    EXPECT_EQ(thread->ReturnValue, 0);
    EXPECT_EQ(thread->ErrorCode, encdec::kErrNoAnswer);
    EXPECT_EQ(thread->GetAnswerAsPointer(), nullptr);
}

// A large request leaves through sendfile, which has no MSG_NOSIGNAL: a server
// that resets the connection mid-upload must fail the exchange, not raise
// SIGPIPE and end the whole program.
TEST(ExchangeThread, ServerResettingALargeUploadIsNoAnswer) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // The zeroed address leaves the port as 0, so the system picks a free one, which getsockname
    // then reads back.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    listen(listener, 1);
    std::thread peer([listener] {
        const int fd = accept(listener, nullptr, nullptr);
        char buf[4096];
        (void)!recv(fd, buf, sizeof buf, 0);
        // A linger time of zero makes close reset the connection instead of ending it normally,
        // while the client is still uploading.
        linger reset{1, 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        close(fd);
    });
    testenv::IsolatedMachine machine;
    // 8 MiB is well past the in-memory limit, so the request goes out from a temporary file
    // through sendfile.
    const std::string big(8 * 1024 * 1024, 'x');   // well past the in-memory limit: a temporary file
    auto thread = runExchange("ASKPRN", big, "127.0.0.1:" + std::to_string(ntohs(addr.sin_port)));
    peer.join();
    close(listener);
    EXPECT_EQ(thread->ReturnValue, 0);
    EXPECT_EQ(thread->ErrorCode, encdec::kErrNoAnswer);
}

TEST(ExchangeThread, SilentServerTimesOut) {
    auto knob = shortTimeouts();
    ScriptedPeer peer;
    exchangetest::Reply silent;
    silent.silent = true;
    peer.push(silent);
    auto start = Clock::now();
    auto thread = runExchange("ASKPRN", "Laser", peer.address());
    // With the time-outs scaled by 0.001 the wait is about 900 ms; the lower bound of 800 allows
    // for timer slack, and the upper bound proves the scaling took effect.
    EXPECT_GE(msSince(start), 800);
    EXPECT_LT(msSince(start), 10000);
    EXPECT_EQ(thread->ReturnValue, 0);
    EXPECT_EQ(thread->ErrorCode, encdec::kErrNoAnswer);
}

// Where the exchange itself fails, it says why in words a message can show;
// where the server answers, even with an error, there is no such failure.
TEST(ExchangeThread, AnExchangeWithoutAnswerSaysWhy) {
    auto knob = shortTimeouts();
    const std::string nobody = "127.0.0.1:" + std::to_string(testenv::freeLocalPort());
    auto replyClosedAfter = [](std::size_t bytes) {
        auto r = text(std::string(1000, 'a'));
        r.closeAfter = bytes;
        return r;
    };
    exchangetest::Reply silent;
    silent.silent = true;
    exchangetest::Reply huge = text("x");
    // The length field counts the header too, so this announces an answer body of kMaxAnswerSize +
    // 1000 bytes, which the expected message quotes.
    huge.lengthField = encdec::kCommHeaderSize + encdec::kMaxAnswerSize + 1000;   // the field counts the header
    exchangetest::Reply refused;
    refused.ackError = 902;
    refused.errorText = "Printer does not exist";
    const struct {
        const char* what;
        std::optional<exchangetest::Reply> reply;   // none: nobody listens
        std::string failure;                        // with the peer's address for %
    } cases[] = {
        {"nobody listens", std::nullopt, "connection refused at " + nobody},
        {"silent", silent, "no answer from % within 0.9 s"},
        {"closed at once", replyClosedAfter(0), "% closed the connection without answering"},
        {"closed within the answer", replyClosedAfter(600),
         "% closed the connection before its answer was complete"},
        {"announces too much", huge,
         "% announced an answer of " + std::to_string(encdec::kMaxAnswerSize + 1000) + " bytes, more than the " +
             std::to_string(encdec::kMaxAnswerSize) + " taken"},
        {"the server's own error", refused, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPeer peer;
        if (c.reply) peer.push(*c.reply);
        std::string expected = c.failure;
        // The '%' in each expected text is replaced by this case's peer address, which is known
        // only once the peer exists.
        if (const auto at = expected.find('%'); at != std::string::npos) expected.replace(at, 1, peer.address());
        auto thread = runExchange("ASKPRN", "Laser", c.reply ? peer.address() : nobody);
        EXPECT_EQ(thread->GetFailure(), expected);
        // Only the server's own error keeps its code, 902, and an empty failure text; every other
        // case is kErrNoAnswer.
        EXPECT_EQ(thread->ErrorCode, c.reply && c.reply->ackError ? 902 : encdec::kErrNoAnswer);
    }
}

TEST(ExchangeThread, DeletingARunningExchangeStopsIt) {
    // Full time-outs: only the termination request can end this quickly.
    ScriptedPeer peer;
    exchangetest::Reply silent;
    silent.silent = true;
    peer.push(silent);
    // Built directly, with the full time-outs, so that only the termination request in the
    // destructor can end a silent exchange within 2 s.
    auto thread = std::make_unique<encdec::TClientThread>(false, "ASKPRN", "Laser", peer.address(), 0,
                                                          encdec::ttNone, 0, 0, "");
    // Waiting until the request has arrived makes the reset happen in the middle of the exchange
    // and not before it has started.
    ASSERT_TRUE(peer.waitForRequests(1, 10000));
    auto start = Clock::now();
    thread.reset();
    EXPECT_LT(msSince(start), 2000);
}

TEST(ExchangeThread, DelayKeepsTheConnectionAfterTheAnswer) {
    ScriptedPeer peer;
    peer.push(text("OK"));
    auto start = Clock::now();
    // The delay argument of 300 ms keeps the thread, and its connection, alive after the answer,
    // so waitFor returns no sooner than 300 ms after the start.
    auto thread = std::make_unique<encdec::TClientThread>(false, "CONFIRM", "5", peer.address(), 0, encdec::ttNone,
                                                          0, 300, "");
    thread->waitFor();
    EXPECT_GE(msSince(start), 300);
    EXPECT_EQ(thread->ReturnValue, 1);
}

TEST(ExchangeCommunicate, FinishedExchangeFillsTheResult) {
    ScriptedPeer peer;
    auto reply = text("PRINTERNAM=Laser\r\nCOLOR=1\r\n");
    // An acknowledged error with its text is still an answer: ReturnValue stays 1 alongside code
    // 17. The answer splits at CRLF with no empty trailing line.
    reply.ackError = 17;
    reply.errorText = "Warm-up";
    peer.push(reply);
    encdec::TCommResult result;
    auto thread = encdec::Communicate("ASKPRN", "Laser", peer.address(), 0, result, encdec::ttNone, 0, 0, "");
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(thread->Finished.load());
    EXPECT_EQ(result.ReturnValue, 1);
    EXPECT_EQ(result.ErrorCode, 17);
    EXPECT_EQ(result.ErrorMsg, "Warm-up");
    encdec::StringList lines;
    thread->GetAnswerAsStrings(lines);
    EXPECT_EQ(lines, (encdec::StringList{"PRINTERNAM=Laser", "COLOR=1"}));
}

TEST(ExchangeCommunicate, ArgumentsRefusedBeforeSendingComeBackAsResult) {
    ScriptedPeer peer;
    encdec::TCommResult result;
    // "0" is refused before anything is sent: the peer sees no connection, and the error comes
    // back with an empty message, while "5" above was accepted.
    auto thread = encdec::Communicate("CONFIRM", "0", peer.address(), 0, result, encdec::ttNone, 0, 0, "");
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(result.ReturnValue, 0);
    EXPECT_EQ(result.ErrorCode, encdec::kErrBadArguments);
    EXPECT_EQ(result.ErrorMsg, "");
    EXPECT_EQ(peer.connections(), 0);
}

TEST(ExchangeCommunicate, UserInterfaceRunsWhileWaiting) {
    ScriptedPeer peer;
    auto reply = text("OK");
    reply.delayMs = 300;
    peer.push(reply);
    RecordingWindow window;
    // The message is posted before Communicate starts and must be delivered during its 300 ms
    // wait, not after it returns.
    platform::postMessage(window.handle(), platform::WM_APP + 20, 0, 0);
    encdec::TCommResult result;
    auto thread = encdec::Communicate("CHKPASS", "secret", peer.address(), 0, result, encdec::ttNone, 0, 0, "");
    ASSERT_EQ(window.got.size(), 1u) << "delivered while Communicate waited";
    EXPECT_EQ(window.got[0].msg, platform::WM_APP + 20);
    EXPECT_EQ(result.ReturnValue, 1);
}

TEST(ExchangeCommunicate, TimeOutStopsTheExchangeAndReturnsNothing) {
    auto knob = shortTimeouts();
    ScriptedPeer peer;
    // Keeps every single read alive far longer than Communicate waits.
    auto reply = text(std::string(200, 'a'));
    // 200 bytes at 50 ms each take 10 s, far longer than the 0.9 s wait, so only stopping the
    // exchange ends the test quickly.
    reply.trickleMs = 50;
    peer.push(reply);
    encdec::TCommResult result;
    // The stale text must be overwritten: on a time-out Communicate returns nullptr and sets
    // ErrorMsg to "0", along with the failure text.
    result.ErrorMsg = "stale";
    auto start = Clock::now();
    auto thread = encdec::Communicate("ASKPRN", "Laser", peer.address(), 0, result, encdec::ttNone, 0, 0, "");
    const long elapsed = msSince(start);
    EXPECT_EQ(thread, nullptr);
    EXPECT_EQ(result.ReturnValue, 0);
    EXPECT_EQ(result.ErrorCode, encdec::kErrNoAnswer);
    EXPECT_EQ(result.ErrorMsg, "0");
    EXPECT_EQ(result.Failure, "no answer from " + peer.address() + " within 0.9 s");
    EXPECT_GE(elapsed, 800);
    EXPECT_LT(elapsed, 5000) << "the exchange must stop at once, not after the trickle's 10 s";
}

TEST(ExchangeCommunicate, UnreachableServerIsNoAnswer) {
    encdec::TCommResult result;
    auto thread = encdec::Communicate("GETPRNAMES", "", "127.0.0.1:" + std::to_string(testenv::freeLocalPort()), 0,
                                      result, encdec::ttNone, 0, 0, "");
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(result.ReturnValue, 0);
    EXPECT_EQ(result.ErrorCode, encdec::kErrNoAnswer);
    // The list is filled beforehand to show that GetAnswerAsStrings empties it when there is no
    // answer.
    encdec::StringList lines{"stale"};
    thread->GetAnswerAsStrings(lines);
    EXPECT_TRUE(lines.empty());
}

// Where no thread can be started the exchange gives the cleared result at
// once; it runs in a child that may not start another thread.
TEST(ExchangeCommunicate, AThreadThatCannotStartGivesTheClearedResult) {
    const int status = testenv::inChildWithoutThreads([] {
        encdec::TCommResult result;
        // ErrorCode starts at 5 and must come back as 0, proving the result is cleared and not
        // left as it was. The child returns 1 or 2 to tell which check failed.
        result.ErrorCode = 5;
        const auto start = Clock::now();
        auto thread = encdec::Communicate("GETPRNAMES", "", "127.0.0.1:9", 0, result, encdec::ttNone, 0, 0, "");
        if (thread || msSince(start) > 1000) return 1;
        return result.ReturnValue == 0 && result.ErrorCode == 0 && result.ErrorMsg == "0" ? 0 : 2;
    });
    // kNoThreadLimit means the child could not set up the limit, so the result tells nothing about
    // Communicate.
    ASSERT_NE(status, testenv::kNoThreadLimit) << "cannot drop privileges or limit threads";
    EXPECT_EQ(status, 0) << "1: a thread came back or it took long, 2: the result was not cleared";
}

}  // namespace
