/*
 * Parses FTP directory listings into entries: MLSD lines by their facts, and Unix-style LIST lines
 * by their columns. ListingStream takes a listing in pieces and joins lines across piece
 * boundaries. It parses each complete line at once and keeps only the entries, and once the byte
 * bound is passed it takes nothing more. finish takes a last line that had no end and hands the
 * entries over.
 */
#include "listing.h"

#include <zplatform/text.h>

#include <charconv>
#include <ctime>

namespace zsync {

namespace {

template <typename T>
bool number(std::string_view s, T& out) {
    // The whole text must be the number: for "12x" from_chars stops after 12, and the end check
    // fails.
    if (s.empty()) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

std::optional<std::uint64_t> size(std::string_view s) {
    std::uint64_t n = 0;
    return number(s, n) ? std::optional(n) : std::nullopt;
}

}  // namespace

std::optional<std::int64_t> parseFtpTime(std::string_view text) {
    // The fractional part is cut off before checking; exactly 14 characters must remain.
    text = text.substr(0, text.find('.'));
    int y, mo, d, h, mi, s;
    if (text.size() != 14 || !number(text.substr(0, 4), y) || !number(text.substr(4, 2), mo) ||
        !number(text.substr(6, 2), d) || !number(text.substr(8, 2), h) || !number(text.substr(10, 2), mi) ||
        !number(text.substr(12, 2), s))
        return std::nullopt;
    // Day 31 passes for every month and second 60 is allowed; timegm reads the fields as UTC.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    return std::int64_t(::timegm(&tm));
}

// "fact=value;fact=value; name": the facts end at the first blank, the name
// is everything after it (blanks and ';' included).
std::optional<RemoteEntry> parseMlsdLine(std::string_view line) {
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    RemoteEntry entry;
    entry.name = std::string(line.substr(blank + 1));
    std::string_view facts = line.substr(0, blank);
    std::string_view type;
    // Facts are split at ';'. One without '=' is skipped, and a repeated fact keeps its last
    // value. A size or modify that does not parse leaves size empty or modified at 0.
    while (!facts.empty()) {
        const auto semi = facts.find(';');
        const auto fact = facts.substr(0, semi);
        facts = semi == std::string_view::npos ? std::string_view() : facts.substr(semi + 1);
        const auto eq = fact.find('=');
        if (eq == std::string_view::npos) continue;
        const auto name = fact.substr(0, eq), value = fact.substr(eq + 1);
        if (platform::equalsNoCase(name, "type")) type = value;
        else if (platform::equalsNoCase(name, "size")) entry.size = size(value);
        else if (platform::equalsNoCase(name, "modify")) entry.modified = parseFtpTime(value).value_or(0);
    }
    // Only type=file and type=dir are kept; cdir, pdir and lines with no type fact give nullopt.
    if (platform::equalsNoCase(type, "dir")) entry.directory = true;
    else if (!platform::equalsNoCase(type, "file")) return std::nullopt;
    return entry;
}

// "drwxr-xr-x 2 owner group 4096 Jan 01 12:00 name": nine fields, the name
// the rest of the line; its time is too coarse to compare and is asked for
// separately.
std::optional<RemoteEntry> parseUnixListLine(std::string_view line) {
    // A link line starts with 'l' and is dropped here.
    if (line.empty() || (line[0] != '-' && line[0] != 'd')) return std::nullopt;
    std::string_view rest = line;
    std::string_view fields[8];
    for (auto& field : fields) {
        const auto start = rest.find_first_not_of(' ');
        if (start == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(start);
        const auto end = rest.find(' ');
        if (end == std::string_view::npos) return std::nullopt;
        field = rest.substr(0, end);
        rest.remove_prefix(end);
    }
    if (rest.size() < 2) return std::nullopt;
    RemoteEntry entry;
    entry.name = std::string(rest.substr(1));
    entry.directory = line[0] == 'd';
    // In the example line, fields[4] is "4096"; a line whose fifth field is not a number is
    // dropped, directories too.
    entry.size = size(fields[4]);
    if (!entry.size) return std::nullopt;
    return entry;
}

ListingStream::ListingStream(LineParser parse, std::uint64_t maxBytes) : parse_(parse), maxBytes_(maxBytes) {}

bool ListingStream::feed(std::string_view data) {
    // With maxBytes 100 and 90 already received, a 20-byte piece is refused whole. received_
    // becomes 101, so every later feed fails at once.
    if (exceeded() || data.size() > maxBytes_ - received_) {
        received_ = maxBytes_ + 1;
        return false;
    }
    received_ += data.size();
    for (auto end = data.find('\n'); end != std::string_view::npos; end = data.find('\n')) {
        // A line split across pieces is joined in partial_: "ab" then "c\nd" takes "abc" and keeps
        // "d".
        if (partial_.empty()) {
            take(data.substr(0, end));
        } else {
            partial_.append(data.substr(0, end));
            take(partial_);
            partial_.clear();
        }
        data.remove_prefix(end + 1);
    }
    partial_.append(data);
    return true;
}

std::vector<RemoteEntry> ListingStream::finish() {
    // Takes a last line that had no newline; an empty partial_ is ignored by take.
    take(partial_);
    partial_.clear();
    return std::move(entries_);
}

void ListingStream::take(std::string_view line) {
    // Only one '\r' is stripped, so lines ending in "\r\n" and in "\n" both work; blank lines are
    // ignored.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) return;
    if (auto entry = parse_(line)) entries_.push_back(std::move(*entry));
}

}  // namespace zsync
