/*
 * Wraps one libcurl easy handle as an FTP session shared by every call of a run. connect, the
 * listings and the downloads all go through Impl::perform, which resets the per-transfer options
 * before each transfer. libcurl runs the callbacks on the calling thread. The header callback
 * keeps the last server reply and notes a login made without TLS. The progress callback ends a
 * transfer once stop is set, and the write callbacks feed either a listing parser or a file under
 * a byte limit. An exception thrown in a callback is held in Impl::caught and thrown again after
 * curl_easy_perform returns.
 */
#include "ftp_session.h"

#include <zplatform/fd.h>

#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

namespace zsync {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// "host:port" → host and port; 21 when absent.
void splitServer(const std::string& server, std::string& host, long& port) {
    host = server;
    port = 21;
    std::string portText;
    // A bracketed host keeps its brackets: "[::1]:2121" gives host "[::1]" and port 2121. An
    // unbracketed server with two or more colons is taken whole with port 21.
    if (!server.empty() && server.front() == '[') {
        const auto close = server.find(']');
        if (close != std::string::npos) {
            host = server.substr(0, close + 1);
            if (close + 1 < server.size() && server[close + 1] == ':') portText = server.substr(close + 2);
        }
    } else if (const auto colon = server.find(':'); colon != std::string::npos && server.find(':', colon + 1) == std::string::npos) {
        host = server.substr(0, colon);
        portText = server.substr(colon + 1);
    }
    if (!portText.empty()) {
        char* end = nullptr;
        const long p = std::strtol(portText.c_str(), &end, 10);
        // strtol must consume the whole text: "host:21x" and "host:70000" both give port 0.
        if (*end == '\0' && p > 0 && p < 65536) port = p;
        else port = 0;   // an invalid port makes every call fail as a bad URL
    }
}

}  // namespace

// libcurl is C: an exception must not cross it. A callback's exception is
// kept, its transfer ended (0 bytes taken), and the exception thrown again
// once libcurl has returned.
template <typename Body>
size_t guarded(std::exception_ptr& caught, Body&& body) {
    try {
        // The 0 returned on a throw is not the byte count handed in, and libcurl ends the transfer
        // with an error because of it.
        return body();
    } catch (...) {
        caught = std::current_exception();
        return 0;
    }
}

struct FtpSession::Impl {
    CURL* curl = nullptr;
    std::string base;   // "ftp://host:port/"
    std::string lastResponse;
    const std::atomic<bool>& stop;
    bool noMlsd = false;
    bool loginInClear = false;   // of any connection of the session: libcurl may connect again
    std::exception_ptr caught;

    explicit Impl(const std::atomic<bool>& s) : stop(s) {}

    // What a transfer writes that nobody asked for (MDTM's header lines).
    static size_t discard(char*, size_t size, size_t count, void*) { return size * count; }
    // libcurl passes FTP server replies here. The last non-empty one is kept so that a failure can
    // report it.
    static size_t onHeader(char* data, size_t size, size_t count, void* p) {
        auto* self = static_cast<Impl*>(p);
        return guarded(self->caught, [&] {
            std::string line(data, size * count);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            if (!line.empty()) self->lastResponse = line;
            // A 230 reply means the login was accepted. If the control connection has no TLS at
            // that moment, the flag is set and nothing clears it for the rest of the session.
            if (line.rfind("230", 0) == 0 && !self->controlEncrypted()) self->loginInClear = true;
            return size * count;
        });
    }
    // Asked during a transfer: libcurl lets go of the connection after it.
    bool controlEncrypted() const {
        const curl_tlssessioninfo* tls = nullptr;
        // Encrypted only when libcurl reports a TLS session with non-null internals.
        return curl_easy_getinfo(curl, CURLINFO_TLS_SSL_PTR, &tls) == CURLE_OK && tls && tls->internals;
    }
    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // A nonzero return makes libcurl abort the transfer. It is called only because NOPROGRESS
        // is switched off in the constructor.
        return static_cast<Impl*>(self)->stop.load() ? 1 : 0;
    }

    // The URL of a remote path; an absolute path starts at the server's root.
    std::string url(const std::string& path, bool directory) const {
        std::string out = base;
        // "%2F" makes libcurl start at the server's root rather than the login directory. For
        // example, directory "/pub/a b" gives base + "%2Fpub/a%20b/". Empty segments from "//" are
        // skipped, and an empty path gives just base.
        if (!path.empty() && path.front() == '/') out += "%2F";
        size_t i = 0;
        bool first = true;
        while (i <= path.size()) {
            auto end = path.find('/', i);
            if (end == std::string::npos) end = path.size();
            if (end > i) {
                char* escaped = curl_easy_escape(curl, path.data() + i, int(end - i));
                if (!first) out += '/';
                out += escaped ? escaped : "";
                curl_free(escaped);
                first = false;
            }
            i = end + 1;
        }
        if (directory && !first) out += '/';
        return out;
    }

    // One transfer on the shared handle: options of an earlier one are reset first.
    bool perform(const std::string& target, FtpFailure& failure,
                 const std::function<void(CURL*)>& setup) {
        // The handle is shared, so NOBODY, a custom command or FILETIME from an earlier transfer
        // would otherwise carry into this one.
        curl_easy_setopt(curl, CURLOPT_URL, target.c_str());
        curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
        curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 0L);
        curl_easy_setopt(curl, CURLOPT_FILETIME, 0L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
        setup(curl);
        // Cleared so that a failure reports only this transfer's replies.
        lastResponse.clear();
        const CURLcode code = curl_easy_perform(curl);
        // Thrown before the result code is looked at; exchange empties caught for the next
        // transfer.
        if (caught) std::rethrow_exception(std::exchange(caught, nullptr));
        if (code == CURLE_OK) return true;
        failure.curlCode = int(code);

        // The caller reads reply codes from lastResponse, as list does to recognise a server
        // without MLSD.
        failure.lastResponse = lastResponse;
        return false;
    }
};

FtpSession::FtpSession(const FtpConfig& config, const std::atomic<bool>& stop) : impl_(std::make_unique<Impl>(stop)) {
    // A function-local static, so curl_global_init runs once, when the first session is built.
    static CurlGlobal global;
    std::string host;
    long port;
    splitServer(config.server, host, port);
    impl_->base = "ftp://" + host + ":" + std::to_string(port) + "/";
    CURL* c = impl_->curl = curl_easy_init();
    if (!c) return;
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);   // passive only: no PORT
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_MULTICWD));
    // With CURLUSESSL_ALL, a server that refuses TLS ends the call with CURLE_USE_SSL_FAILED,
    // which encryptionRefused recognises. With CURLUSESSL_TRY the session goes on without TLS.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(config.requireEncryption ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    // An environment variable can name the CA file used to check the server's certificate.
    if (const char* ca = std::getenv("ZENTROPE_FTP_CA_FILE"); ca && *ca) curl_easy_setopt(c, CURLOPT_CAINFO, ca);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    // A server that stops sending for a minute is taken as gone.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_FTP_RESPONSE_TIMEOUT, 60L);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Impl::onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, impl_.get());
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Impl::onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, impl_.get());
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    // Without a user name no credentials are set, and libcurl logs in anonymously.
    if (!config.user.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, config.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, config.password.c_str());
    }
}

FtpSession::~FtpSession() {
    if (impl_->curl) curl_easy_cleanup(impl_->curl);
}

bool FtpSession::connect(FtpFailure& failure) {
    if (!impl_->curl) {
        failure.curlCode = int(CURLE_FAILED_INIT);
        return false;
    }
    // NOBODY on the base URL logs in without transferring anything, so login and TLS problems show
    // up here first.
    return impl_->perform(impl_->base, failure, [](CURL* c) { curl_easy_setopt(c, CURLOPT_NOBODY, 1L); });
}

namespace {
struct ListingSink {
    ListingStream stream;
    std::exception_ptr* caught;
};
size_t feedListing(char* data, size_t size, size_t count, void* p) {
    auto* sink = static_cast<ListingSink*>(p);
    return guarded(*sink->caught, [&]() -> size_t {
        // feed refusing more data returns 0, which aborts the transfer; the stream then reports
        // exceeded.
        return sink->stream.feed(std::string_view(data, size * count)) ? size * count : 0;
    });
}
}  // namespace

bool FtpSession::list(const std::string& dir, std::uint64_t maxBytes, std::vector<RemoteEntry>& entries,
                      FtpFailure& failure) {
    const std::string target = impl_->url(dir, true);
    const auto listWith = [&](const char* command, ListingStream::LineParser parse) {
        ListingSink sink{ListingStream(parse, maxBytes), &impl_->caught};
        const bool ok = impl_->perform(target, failure, [&](CURL* c) {
            if (command) curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, command);
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &feedListing);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
        });
        // Recorded whether or not the transfer failed, so the caller can tell an over-long listing
        // from other failures.
        if (sink.stream.exceeded()) failure.exceeded = maxBytes;
        if (ok) entries = sink.stream.finish();
        return ok;
    };
    if (!impl_->noMlsd) {
        if (listWith("MLSD", &parseMlsdLine)) return true;
        // 500/502: the server has no MLSD; anything else is a real failure.
        const auto& reply = failure.lastResponse;
        // Only a 500 or 502 reply counts as a missing MLSD. noMlsd then sends this listing and
        // every later one of the session straight to LIST, and an over-long listing is never
        // retried.
        if (failure.exceeded || (reply.rfind("500", 0) != 0 && reply.rfind("502", 0) != 0)) return false;
        impl_->noMlsd = true;
    }
    // After LIST, each file's time is asked for separately with NOBODY and FILETIME. If that fails
    // or gives no time, the time parsed from the listing stays.
    if (!listWith(nullptr, &parseUnixListLine)) return false;
    for (auto& entry : entries) {
        if (entry.directory) continue;
        // "pub" and "pub/" both give "pub/a.txt" for entry "a.txt".
        const std::string path = dir.empty() || dir.back() == '/' ? dir + entry.name : dir + "/" + entry.name;
        FtpFailure ignored;
        if (impl_->perform(impl_->url(path, false), ignored, [](CURL* c) {
                curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
                curl_easy_setopt(c, CURLOPT_FILETIME, 1L);
            })) {
            curl_off_t time = -1;
            // libcurl gives -1 when the server sent no time, so only positive values are used.
            if (curl_easy_getinfo(impl_->curl, CURLINFO_FILETIME_T, &time) == CURLE_OK && time > 0)
                entry.modified = time;
        }
    }
    return true;
}

namespace {
struct DownloadSink {
    CURL* curl;
    int fd;
    // References into download's arguments: the sink lives only while that call's transfer runs.
    const DownloadBound& bound;
    const std::function<bool(std::size_t)>& chunk;
    std::exception_ptr& caught;
    std::uint64_t written = 0;
    std::optional<std::uint64_t> limit{};   // known once the transfer has begun
    bool limitAnnounced = false;
    bool exceeded = false;
    bool gotData = false;

    // SIZE and the reply to RETR have come by the first piece of data.
    void fixLimit() {
        curl_off_t announced = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        std::optional<std::uint64_t> smallest = bound.listed;
        if (announced >= 0 && (!smallest || std::uint64_t(announced) < *smallest)) smallest = std::uint64_t(announced);
        limitAnnounced = smallest.has_value();
        limit = smallest.value_or(bound.unannouncedCap);
    }
};
size_t writeToFile(char* data, size_t size, size_t count, void* p) {
    auto* sink = static_cast<DownloadSink*>(p);
    return guarded(sink->caught, [&]() -> size_t {
        const size_t n = size * count;
        sink->gotData = true;
        if (!sink->limit) sink->fixLimit();
        // Written as a subtraction so nothing overflows; written never passes limit, so it cannot
        // wrap. With limit 900, written 800 and n 200, 200 > 100 marks the file exceeded.
        if (n > *sink->limit - sink->written) {
            sink->exceeded = true;
            return 0;
        }
        // A failed write returns 0 and the transfer ends with an error.
        if (!platform::writeAll(sink->fd, data, n)) return 0;
        sink->written += n;
        // chunk returning false ends the transfer after this piece has been written.
        return sink->chunk(n) ? n : 0;
    });
}
}  // namespace

bool FtpSession::download(const std::string& path, const DownloadBound& bound, int fd,
                          const std::function<bool(std::size_t)>& chunk, FtpFailure& failure, bool& gotData) {
    DownloadSink sink{impl_->curl, fd, bound, chunk, impl_->caught};
    const bool ok = impl_->perform(impl_->url(path, false), failure, [&](CURL* c) {
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &writeToFile);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    });
    if (sink.exceeded) {
        // The limit that was passed goes to the caller, along with whether the server announced
        // it.
        failure.exceeded = sink.limit;
        failure.sizeAnnounced = sink.limitAnnounced;
    }
    // Tells the caller whether any data arrived, even when the transfer failed.
    gotData = sink.gotData;
    return ok;
}

bool FtpSession::loginInClear() const { return impl_->loginInClear; }

// Only the curl code of a refused TLS upgrade counts; the reply text plays no part.
bool FtpSession::encryptionRefused(const FtpFailure& failure) {
    return failure.curlCode == int(CURLE_USE_SSL_FAILED);
}

// Only libcurl's denied-access code counts, as reported for a failed login or a directory that
// cannot be entered.
bool FtpSession::cannotEnter(const FtpFailure& failure) {
    return failure.curlCode == int(CURLE_REMOTE_ACCESS_DENIED);
}

}  // namespace zsync
