// The client's notification socket. It lives in the user's runtime directory
// (the user's own, mode 0700, made by the login manager), where no other
// user can take its name or listen in; a lock file beside it makes one
// client per user. Only where a user has no runtime directory does the
// client fall back to a name in the abstract namespace, which anyone could
// take first: there the listener's credentials are all that tell it apart.
#include <zcodec/handoff.h>

#include <zplatform/fd.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace encdec {

namespace {

// A client that is slow to accept gets this long before the hand-off gives up
// telling it; the job files are in place either way.
constexpr int kSendTimeoutMs = 1000;

std::string suffix() {
    const char* value = std::getenv("ZENTROPE_IPC");
    return value ? value : "";
}

// A user's runtime directory, when it is usable: that user's own directory
// that nobody else may enter.
bool usableRuntimeDirectory(uid_t user) {
    struct stat st {};
    return ::lstat(RuntimeDirectory(user).c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == user &&
           (st.st_mode & 077) == 0;
}

bool pathAddress(const std::string& path, sockaddr_un& address, socklen_t& length) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() + 1 > sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    length = socklen_t(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return true;
}

bool abstractAddress(uid_t user, sockaddr_un& address, socklen_t& length) {
    const std::string name = ClientIpcName(user);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.size() + 1 > sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path + 1, name.data(), name.size());   // sun_path[0] = 0: abstract
    length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return true;
}

bool peerIs(int fd, uid_t user) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == user;
}

// A connection to the address whose listener runs as user; -1 with errno
// otherwise (ECONNREFUSED also when somebody else listens there).
int connectTo(const sockaddr_un& address, socklen_t length, uid_t user) {
    platform::UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.ok()) return -1;
    // Bounds both a connect that waits for room in a full backlog and the write.
    timeval timeout{kSendTimeoutMs / 1000, (kSendTimeoutMs % 1000) * 1000};
    ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), length) != 0) return -1;
    if (!peerIs(fd.get(), user)) {
        errno = ECONNREFUSED;
        return -1;
    }
    return fd.release();
}

int listenOn(const sockaddr_un& address, socklen_t length) {
    platform::UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.ok()) return -1;
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(fd.get(), SOMAXCONN) != 0)
        return -1;
    return fd.release();
}

std::optional<ClientIpcListener> listenInRuntimeDirectory() {
    const std::string path = ClientIpcPath(::geteuid());
    sockaddr_un address;
    socklen_t length;
    if (!pathAddress(path, address, length)) return std::nullopt;
    ClientIpcListener listener;
    listener.lock = platform::UniqueFd(
        ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!listener.lock.ok()) return std::nullopt;
    if (::flock(listener.lock.get(), LOCK_EX | LOCK_NB) != 0) {
        errno = errno == EWOULDBLOCK ? EADDRINUSE : errno;
        return std::nullopt;
    }
    // Holding the lock, whatever socket is left under the name is a dead
    // client's.
    ::unlink(path.c_str());
    listener.socket = platform::UniqueFd(listenOn(address, length));
    if (!listener.socket.ok()) return std::nullopt;
    return listener;
}

std::optional<ClientIpcListener> listenInAbstractNamespace() {
    sockaddr_un address;
    socklen_t length;
    if (!abstractAddress(::geteuid(), address, length)) return std::nullopt;
    ClientIpcListener listener;
    listener.socket = platform::UniqueFd(listenOn(address, length));
    if (listener.socket.ok()) return listener;
    if (errno != EADDRINUSE) return std::nullopt;
    // Taken: by our own client, or by somebody else who must not keep us
    // from running.
    const int mine = connectTo(address, length, ::geteuid());
    if (mine >= 0) {
        ::close(mine);
        errno = EADDRINUSE;
    } else {
        errno = EACCES;
    }
    return std::nullopt;
}

}  // namespace

std::string RuntimeDirectory(uid_t user) {
    const char* root = std::getenv("ZENTROPE_RUNTIME_ROOT");
    return std::string(root && *root ? root : "/run/user") + "/" + std::to_string(user);
}

std::string ClientIpcPath(uid_t user) { return RuntimeDirectory(user) + "/zentrope-client" + suffix(); }

std::string ClientIpcName() { return ClientIpcName(::geteuid()); }

std::string ClientIpcName(uid_t user) { return "zentroclient_ipc" + std::to_string(user) + suffix(); }

int ConnectClientIpc() { return ConnectClientIpc(::geteuid()); }

int ConnectClientIpc(uid_t user) {
    sockaddr_un address;
    socklen_t length;
    if (usableRuntimeDirectory(user)) {
        if (!pathAddress(ClientIpcPath(user), address, length)) return -1;
        const int fd = connectTo(address, length, user);
        if (fd >= 0 || (errno != ENOENT && errno != ECONNREFUSED)) return fd;
    }
    if (!abstractAddress(user, address, length)) return -1;
    const int fd = connectTo(address, length, user);
    if (fd < 0 && errno == ENOENT) errno = ECONNREFUSED;
    return fd;
}

bool NotifyClient(uid_t user, const std::string& dataFileName) {
    const int socket = ConnectClientIpc(user);
    if (socket < 0) return false;
    const std::string line = dataFileName + "\n";
    const bool sent = ::send(socket, line.data(), line.size(), MSG_NOSIGNAL) == ssize_t(line.size());
    const int error = errno;
    ::close(socket);
    errno = sent ? 0 : (error ? error : EPIPE);
    return sent;
}

std::optional<ClientIpcListener> ListenClientIpc() {
    return usableRuntimeDirectory(::geteuid()) ? listenInRuntimeDirectory() : listenInAbstractNamespace();
}

}  // namespace encdec
