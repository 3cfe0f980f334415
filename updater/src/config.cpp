/*
 * Reads ftp.ini with a small ini reader of its own. readIniSection collects the raw lines of one
 * named section. parseFtpSection turns the Ftp lines into server, login and encryption settings.
 * parseFilesSection expands placeholders and splits the Files lines into roots without duplicates.
 * readFtpConfig opens the file once for each section and joins the results.
 */
#include <zsync/config.h>

#include <zplatform/text.h>
#include <zplatform/translate.h>

#include <fstream>

namespace zsync {

namespace {

// Only spaces and tabs count as blanks, so "  a b \t" gives "a b" and an all-blank line gives
// empty.
std::string_view trimmedBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The directory of a path: up to, not including, its last '\' or '/'.
std::string directoryOf(std::string_view path) {
    // "/opt/u/ftp.ini" gives "/opt/u"; a bare "ftp.ini" gives empty, and %IniDir% then expands to
    // nothing.
    const auto cut = path.find_last_of("\\/");
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut));
}

// A directory cut at its last '\' (or, without one, its last '/'): its parent.
std::string parentOf(std::string_view dir) {
    // With the constants here, "/usr" gives "" (its only '/' is at 0) and "/usr/lib" gives "/usr".
    // So %WinDir% expands to empty and %SysDir% to "/usr". A directory without any separator is
    // returned whole.
    auto cut = dir.find_last_of('\\');
    if (cut == std::string_view::npos) cut = dir.find_last_of('/');
    return cut == std::string_view::npos ? std::string(dir) : std::string(dir.substr(0, cut));
}

// Scans left to right and resumes after each replacement, so text inside an inserted value is not
// matched again by this call.
std::string replaceNoCase(std::string_view text, std::string_view name, std::string_view value) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (platform::startsWithNoCase(text.substr(i), name)) {
            out += value;
            i += name.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> readIniSection(const std::string& path, std::string_view section) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        // Drops the '\r' of a CRLF line end so files written on Windows read the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto text = trimmedBlanks(line);
        if (text.empty() || text.front() == ';') continue;
        if (text.front() == '[') {
            const auto close = text.find(']');
            // The name between the brackets is trimmed, so "[ ftp ]" matches "Ftp". A header
            // without ']' closes the current section, and lines are dropped until the next valid
            // header.
            inSection = close != std::string_view::npos &&
                        platform::equalsNoCase(trimmedBlanks(text.substr(1, close - 1)), section);
            continue;
        }
        // The untrimmed line is kept, so blanks around keys and values reach the parsers.
        if (inSection) lines.emplace_back(line);
    }
    return lines;
}

void parseFtpSection(const std::vector<std::string>& lines, FtpConfig& config) {
    for (const auto& line : lines) {
        const auto eq = line.find('=');
        // A key with nothing after '=' is skipped, so any earlier value for it stays.
        if (eq == std::string::npos || eq + 1 == line.size()) continue;
        const std::string_view key(line.data(), eq);
        std::string value = line.substr(eq + 1);
        // A key written twice takes the value of its later line.
        if (key == "Server") config.server = std::move(value);
        else if (key == "User") config.user = std::move(value);
        else if (key == "Password") config.password = std::move(value);
        else if (key == "RequireEncryption" && (value == "0" || value == "1"))
            config.requireEncryption = value == "1";
        else if (key == "RequireEncryption" && config.invalid.empty())
            config.invalid = platform::FillArgs(
                platform::Translate("Updater", "RequireEncryption in [Ftp] must be 0 or 1, not \"%1\"."), {value});
    }
}

std::string expandPlaceholders(std::string_view line, std::string_view iniPath) {
    // With iniPath "/opt/u/ftp.ini", "%IniDir%/data" becomes "/opt/u/data" and "%SysDir%/bin"
    // becomes "/usr/bin".
    std::string out = replaceNoCase(line, "%IniDir%", directoryOf(iniPath));
    out = replaceNoCase(out, "%WinDir%", parentOf(kWindowsDirectory));
    return replaceNoCase(out, "%SysDir%", parentOf(kSystemDirectory));
}

std::vector<SyncRoot> parseFilesSection(const std::vector<std::string>& lines, std::string_view iniPath) {
    std::vector<SyncRoot> roots;
    for (const auto& raw : lines) {
        const std::string line = expandPlaceholders(raw, iniPath);
        const auto eq = line.find('=');
        // eq == 0 leaves out a line with an empty local root; the split is at the first '=' of the
        // expanded line.
        if (eq == std::string::npos || eq == 0 || eq + 1 == line.size()) continue;
        SyncRoot root{line.substr(0, eq), line.substr(eq + 1)};
        bool seen = false;
        // Compared with every root kept so far, so the first line for a local root wins.
        for (const auto& earlier : roots) seen = seen || platform::equalsNoCase(earlier.local, root.local);
        if (!seen) roots.push_back(std::move(root));
    }
    return roots;
}

FtpConfig readFtpConfig(const std::string& iniPath) {
    FtpConfig config;
    parseFtpSection(readIniSection(iniPath, "Ftp"), config);
    config.roots = parseFilesSection(readIniSection(iniPath, "Files"), iniPath);
    return config;
}

}  // namespace zsync
