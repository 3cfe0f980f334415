// What the fuzz targets share: a broken promise stops the run, the input as
// text and in pieces, a scratch directory of the process's own, and a print
// server on 127.0.0.1 that answers with bytes the target gives it.
#pragma once

#include <zcodec/cipher.h>
#include <zcodec/commheader.h>
#include <zcodec/utilities.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace fuzz {

inline void require(bool condition) {
    if (!condition) std::abort();
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut into pieces whose lengths its own bytes choose, so that every
// input is also tried cut in its own way and a crash replays exactly.
inline std::vector<std::string_view> pieces(std::string_view whole) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0; at < whole.size();) {
        const std::size_t length = 1 + static_cast<unsigned char>(whole[at]) % 17;
        out.push_back(whole.substr(at, length));
        at += out.back().size();
    }
    return out;
}

// A directory below /tmp that only this process uses, made on first use and
// removed (with what it holds) when the process ends. TMPDIR and
// XDG_STATE_HOME point into it, so the temporary files and logs of the code
// under test land there too.
inline const std::string& scratchDir() {
    // Never destroyed: the removal at exit still needs the name.
    static const std::string* const dir = [] {
        char pattern[] = "/tmp/fuzz-XXXXXX";
        require(::mkdtemp(pattern) != nullptr);
        ::setenv("TMPDIR", pattern, 1);
        ::setenv("XDG_STATE_HOME", pattern, 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchDir(), ignored);
        });
        return new std::string(pattern);
    }();
    return *dir;
}

inline std::string writeScratchFile(const std::string& name, std::string_view bytes) {
    const std::string path = scratchDir() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

// The names in a directory, "." and ".." left out.
inline std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    require(d != nullptr);
    while (const dirent* e = ::readdir(d))
        if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..") names.emplace_back(e->d_name);
    ::closedir(d);
    return names;
}

// Answers each request with the next answer it holds, enciphered when the
// request was (as the real server answers each command); once they are used
// up, with a header that carries nothing. One connection at a time, as the
// client makes them.
class AnswerServer {
public:
    AnswerServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        require(listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                ::listen(listener_, 4) == 0 &&
                ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0);
        port_ = ntohs(address.sin_port);
        std::thread([this] { run(); }).detach();  // serves until the process ends
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

    void serve(encdec::StringList answers) {
        std::lock_guard lock(mutex_);
        answers_ = std::move(answers);
    }

    std::size_t left() {
        std::lock_guard lock(mutex_);
        return answers_.size();
    }

private:
    static bool readExactly(int fd, void* into, std::size_t n) {
        for (std::size_t got = 0; got < n;) {
            const ssize_t r = ::read(fd, static_cast<char*>(into) + got, n - got);
            if (r <= 0) return false;
            got += std::size_t(r);
        }
        return true;
    }

    static void writeAll(int fd, const std::uint8_t* bytes, std::size_t n) {
        for (std::size_t sent = 0; sent < n;) {
            const ssize_t w = ::write(fd, bytes + sent, n - sent);
            if (w <= 0) return;
            sent += std::size_t(w);
        }
    }

    std::string next() {
        std::lock_guard lock(mutex_);
        if (answers_.empty()) return {};
        std::string answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }

    void answer(int fd) {
        std::uint8_t raw[encdec::kCommHeaderSize];
        if (!readExactly(fd, raw, sizeof raw)) return;
        const encdec::TCommHeader request(raw, encdec::kCommHeaderSize);
        // The whole request is read first: closing on unread bytes would
        // reset the connection under the answer.
        std::vector<std::uint8_t> payload(std::size_t(request.Size));
        if (!readExactly(fd, payload.data(), payload.size())) return;

        const std::string plain = next();
        std::vector<std::uint8_t> body(plain.begin(), plain.end());
        const bool encipher = request.Enccmp == encdec::ttEncrypt && !body.empty();
        if (encipher) {
            encdec::Key a, b;
            body = *encdec::encrypt_buffer(body.size(), body.data(), 16, a, b);
        }
        encdec::TCommHeader header;
        header.SetCommand(request.Command);
        header.SetVersion(encdec::kProtocolVersion);
        header.SetEnccmp(encipher ? encdec::ttEncrypt : encdec::ttNone);
        header.SetSize(std::int32_t(body.size()));
        header.SetSession(request.Session);
        writeAll(fd, header.GetData(), encdec::kCommHeaderSize);
        writeAll(fd, body.data(), body.size());
    }

    void run() {
        for (;;) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            answer(fd);
            ::close(fd);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    encdec::StringList answers_;
};

}  // namespace fuzz
