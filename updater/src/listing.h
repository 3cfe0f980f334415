// Remote directory listings: MLSD lines (names, kinds, sizes, times), and
// the Unix-style LIST lines of servers without MLSD (names, kinds, sizes),
// read as they arrive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zsync {

struct RemoteEntry {
    std::string name;
    bool directory = false;
    std::optional<std::uint64_t> size;   // as the server announced it, if it did
    std::int64_t modified = 0;   // seconds since 1970, UTC; 0 when not known
    bool operator==(const RemoteEntry&) const = default;
};

// One line of a listing as an entry; nullopt for lines that are not entries
// (the directory itself, its parent, links, garbage).
std::optional<RemoteEntry> parseMlsdLine(std::string_view line);
std::optional<RemoteEntry> parseUnixListLine(std::string_view line);

// A listing taken as it arrives: each complete line is parsed at once and
// only its entry kept, so memory follows the entries, never the listing.
// The server decides how long a listing is; past maxBytes it is refused.
class ListingStream {
public:
    using LineParser = std::optional<RemoteEntry> (*)(std::string_view line);
    ListingStream(LineParser parse, std::uint64_t maxBytes);
    // The next piece, lines ending in "\n" or "\r\n"; false (and nothing
    // taken) once the listing would exceed maxBytes.
    bool feed(std::string_view data);
    bool exceeded() const { return received_ > maxBytes_; }
    // The entries in the server's order, a last line without an end too.
    std::vector<RemoteEntry> finish();

private:
    void take(std::string_view line);
    LineParser parse_;
    std::uint64_t maxBytes_;
    std::uint64_t received_ = 0;
    std::string partial_;   // a line still without its end
    std::vector<RemoteEntry> entries_;
};

// "YYYYMMDDHHMMSS[.fff]" as seconds since 1970 (UTC); nullopt when malformed.
std::optional<std::int64_t> parseFtpTime(std::string_view text);

}  // namespace zsync
