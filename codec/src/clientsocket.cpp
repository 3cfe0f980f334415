/*
 * Runs a TCP client connection to host:port for one exchange. Open resolves the name and starts a
 * non-blocking connect. PollConnected is then called repeatedly until it reports Connected or
 * Failed, trying each resolved address in turn. The transfers WriteAll, SendFile, ReadExactly and
 * WaitReadable work only on a connected socket and wait in polls of at most kStepMs, so a stop
 * request or the time-out ends them between steps. fail records the latest failure in failure_ and
 * error_; Close releases the socket and the address list.
 */
#include "clientsocket.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>

#include "clientthread_timeouts.h"

namespace encdec::exchange {

namespace {

using Clock = std::chrono::steady_clock;

// Each sendfile call moves at most 2^20 bytes (1 MiB), so a large file still returns to the poll
// loop between steps.
constexpr std::int64_t kSendFileStep = std::int64_t(1) << 20;

int msSince(Clock::time_point start) {
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

}  // namespace

ClientSocket::ClientSocket(std::string host, int port) : host_(std::move(host)), port_(port) {}

ClientSocket::~ClientSocket() { Close(); }

// Returns false so that callers can write "return fail(...)"; a later failure overwrites an
// earlier one.
bool ClientSocket::fail(Failure failure, int error) {
    failure_ = failure;
    error_ = error;
    return false;
}

bool ClientSocket::Open() {
    // An earlier socket and address list are released first, so Open may be called again after a
    // failure.
    Close();
    failure_ = Failure::None;
    // An empty host or a port outside 0..65535 is reported like a name that cannot be resolved,
    // before any lookup.
    if (host_.empty() || port_ < 0 || port_ > 65535) return fail(Failure::UnknownName);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    std::string service = std::to_string(port_);
    // nameError_ keeps getaddrinfo's own code; with AI_NUMERICSERV the service is the decimal
    // port, so no service lookup is made.
    nameError_ = getaddrinfo(host_.c_str(), service.c_str(), &hints, &addresses_);
    if (nameError_ != 0) {
        addresses_ = nullptr;
        return fail(Failure::UnknownName);
    }
    next_ = addresses_;
    return startNextAddress();
}

// Takes addresses from next_ in order. A socket that cannot be made, or a connect that fails at
// once, records the error and moves on. A connect that completes or is in progress stops the
// search. Returns false when no address is left.
bool ClientSocket::startNextAddress() {
    closeSocket();
    while (next_) {
        addrinfo* a = next_;
        next_ = a->ai_next;
        fd_ = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd_ < 0) {
            fail(Failure::Error, errno);
            continue;
        }
        // Header and payload go out as separate writes; do not let the second
        // wait for the acknowledgement of the first.
        int one = 1;
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (connect(fd_, a->ai_addr, a->ai_addrlen) == 0) {
            connected_ = true;
            break;
        }
        if (errno == EINPROGRESS) break;
        fail(Failure::Error, errno);
        closeSocket();
    }
    // Once connected, the socket blocks again; the transfers make each call non-blocking
    // themselves.
    if (connected_) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    return fd_ >= 0;
}

// Example: with two addresses where the first refuses, one call sees the refusal, records it,
// starts the second address and returns Pending, or Connected if that connect completed at once.
ClientSocket::State ClientSocket::PollConnected(int stepMs) {
    if (connected_) return State::Connected;
    if (fd_ < 0) return State::Failed;
    pollfd p{fd_, POLLOUT, 0};
    int rc = poll(&p, 1, stepMs);
    // Nothing yet within stepMs, or a signal interrupted the poll: the caller polls again.
    if (rc == 0 || (rc < 0 && errno == EINTR)) return State::Pending;
    int error = 0;
    socklen_t len = sizeof error;
    if (rc > 0 && getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0) {
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        connected_ = true;
        return State::Connected;
    }
    // The refusal of the last address is the one told.
    fail(Failure::Error, rc < 0 ? errno : error);
    if (!startNextAddress()) return State::Failed;
    return connected_ ? State::Connected : State::Pending;
}

// timeoutMs counts from the start of this wait, and each loop step of a transfer starts a new
// wait, so it limits one stall, not the whole transfer.
bool ClientSocket::waitFor(short events, int timeoutMs, const StopRequested& stop) {
    auto start = Clock::now();
    for (;;) {
        if (stop && stop()) return fail(Failure::Stopped);
        int left = timeoutMs - msSince(start);
        if (left <= 0) return fail(Failure::TimedOut);
        pollfd p{fd_, events, 0};
        int rc = poll(&p, 1, std::min(left, kStepMs));
        if (rc > 0) return true;   // ready, or an error the next call reports
        if (rc < 0 && errno != EINTR) return fail(Failure::Error, errno);
    }
}

bool ClientSocket::WaitReadable(int timeoutMs, const StopRequested& stop) {
    if (!Connected()) return fail(Failure::Closed);
    return waitFor(POLLIN, timeoutMs, stop);
}

bool ClientSocket::WriteAll(const void* data, std::size_t n, int timeoutMs, const StopRequested& stop) {
    if (!Connected()) return fail(Failure::Closed);
    auto* p = static_cast<const std::uint8_t*>(data);
    while (n > 0) {
        if (!waitFor(POLLOUT, timeoutMs, stop)) return false;
        // MSG_NOSIGNAL keeps a vanished peer from raising SIGPIPE; MSG_DONTWAIT keeps send from
        // blocking, and EAGAIN goes back to waitFor.
        ssize_t sent = send(fd_, p, n, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            return fail(Failure::Error, errno);
        }
        p += sent;
        n -= std::size_t(sent);
    }
    return true;
}

namespace {

// sendfile has no MSG_NOSIGNAL: a peer that has gone away would raise SIGPIPE
// and end the whole program. Hold the signal blocked on this thread while
// sending and discard one it raised, so the failure is just a failed send.
class SigpipeGuard {
public:
    // A SIGPIPE already pending before the guard is left alone by the destructor.
    SigpipeGuard() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        blocked_ = pthread_sigmask(SIG_BLOCK, &pipe_, &old_) == 0;
    }
    ~SigpipeGuard() {
        if (!blocked_) return;
        if (!wasPending_) {
            const int saved = errno;
            timespec zero{0, 0};
            // Drains SIGPIPEs raised while blocked with a zero wait; restoring the mask first
            // would deliver them.
            while (sigtimedwait(&pipe_, nullptr, &zero) == SIGPIPE) {
            }
            errno = saved;
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    SigpipeGuard(const SigpipeGuard&) = delete;
    SigpipeGuard& operator=(const SigpipeGuard&) = delete;

private:
    sigset_t pipe_;
    sigset_t old_;
    bool wasPending_ = false;
    bool blocked_ = false;
};

}  // namespace

bool ClientSocket::SendFile(int fileFd, std::int64_t offset, std::int64_t n, int timeoutMs,
                            const StopRequested& stop) {
    if (!Connected()) return fail(Failure::Closed);
    // Never blocked inside sendfile: time-outs and stop requests are honoured
    // between the steps, as WriteAll does.
    const int flags = fcntl(fd_, F_GETFL);
    // The original flags are restored after the loop on every path.
    fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
    off_t at = off_t(offset);
    bool ok = true;
    SigpipeGuard noSigpipe;
    while (n > 0) {
        if (!waitFor(POLLOUT, timeoutMs, stop)) {
            ok = false;
            break;
        }
        // sendfile advances at itself and leaves the file descriptor's own offset unchanged.
        const ssize_t sent = sendfile(fd_, fileFd, &at, std::size_t(std::min<std::int64_t>(n, kSendFileStep)));
        if (sent < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            ok = fail(Failure::Error, errno);
            break;
        }
        if (sent == 0) {   // the file ended early
            ok = false;
            break;
        }
        n -= sent;
    }
    fcntl(fd_, F_SETFL, flags);
    return ok;
}

bool ClientSocket::ReadExactly(void* data, std::size_t n, int timeoutMs, const StopRequested& stop) {
    if (!Connected()) return fail(Failure::Closed);
    auto* p = static_cast<std::uint8_t*>(data);
    while (n > 0) {
        if (!waitFor(POLLIN, timeoutMs, stop)) return false;
        ssize_t got = recv(fd_, p, n, MSG_DONTWAIT);
        // A return of 0 means the server shut the connection down before n bytes arrived.
        if (got == 0) return fail(Failure::Closed);   // the server closed before the end
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            return fail(Failure::Error, errno);
        }
        p += got;
        n -= std::size_t(got);
    }
    return true;
}

// Keeps the address list, so startNextAddress can go on with the next address.
void ClientSocket::closeSocket() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    connected_ = false;
}

void ClientSocket::Close() {
    closeSocket();
    if (addresses_) freeaddrinfo(addresses_);
    addresses_ = nullptr;
    next_ = nullptr;
}

}  // namespace encdec::exchange
