// zentctl send: one exchange with a print server, as the client runs it, and
// what came back.
#include "commands.h"

#include <zcodec/clientthread.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentctl {

namespace {

// Runs one encdec::Communicate exchange from the command line and prints its outcome in fixed
// lines for scripts. cmdSend reads the --transport, --session, --delay and --answer-file options,
// each parsed in full by parseNumber. COMMAND, DATA and ADDRESS are the three positional
// arguments, and withSeparators converts DATA before sending. After the exchange it prints the
// result fields, then the answer: as text through printText when isText accepts every byte,
// otherwise as a hex dump through printHex. The status is 0 only when an answer came back and the
// error code is 0.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12ms" stops before "ms" and is refused, out-of-range
    // values give an error, and an unsigned type refuses "-1".
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The four characters \x04 stand for the field separator, which is awkward
// to type on a command line.
std::string withSeparators(std::string data) {
    // The search resumes one past the inserted byte, so each typed \x04 becomes one byte;
    // "A\x04B", seven characters, becomes three bytes.
    for (auto at = data.find("\\x04"); at != std::string::npos; at = data.find("\\x04", at + 1))
        data.replace(at, 4, 1, '\x04');
    return data;
}

bool isText(std::string_view bytes) {
    for (unsigned char c : bytes)
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != 0x04) return false;
    return true;
}

void printText(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        // A CR is dropped only before an LF, turning CRLF into LF; a lone CR stays.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        // The separator is printed in its typed form, matching how DATA is written.
        if (c == '\x04') out += "\\x04";
        else out += c;
    }
    // A final newline is added only when missing, so empty text prints nothing after the header
    // line.
    if (!out.empty() && out.back() != '\n') out += '\n';
    std::cout << out;
}

void printHex(std::string_view bytes) {
    char line[96];
    for (std::size_t row = 0; row < bytes.size(); row += 16) {
        std::string hex, shown;
        // A short last row is padded with three spaces per missing byte so the printable column
        // lines up; 20 bytes give a second row of 4 bytes and 12 pads.
        for (std::size_t i = row; i < row + 16; ++i) {
            if (i < bytes.size()) {
                auto c = static_cast<unsigned char>(bytes[i]);
                std::snprintf(line, sizeof line, "%02x ", c);
                hex += line;
                // Only printable ASCII is shown as itself; every other byte is a dot.
                shown += c >= 0x20 && c < 0x7f ? char(c) : '.';
            } else {
                hex += "   ";
            }
        }
        // The row's offset, as eight hex digits.
        std::snprintf(line, sizeof line, "%08zx  ", row);
        std::cout << line << hex << " " << shown << "\n";
    }
}

}  // namespace

int cmdSend(const Args& args) {
    std::vector<std::string> positional;
    encdec::TransportType transport = encdec::ttNone;
    std::int32_t session = 0;
    std::uint32_t delay = 0;
    std::string answerFile;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            positional.push_back(a);
            continue;
        }
        // Every option here takes a value, so a trailing option is refused.
        if (i + 1 >= args.size()) return usageError(FillArgs(Translate("Zentctl", "'%1' needs a value"), {a}));
        const std::string& value = args[++i];
        if (a == "--transport") {
            auto n = parseNumber<int>(value);
            // Bounded to 0 to 5 before the cast to TransportType.
            if (!n || *n < 0 || *n > 5)
                return usageError(FillArgs(Translate("Zentctl", "--transport: \"%1\" is not 0 to 5"), {value}));
            transport = encdec::TransportType(*n);
        } else if (a == "--session") {
            auto n = parseNumber<std::int32_t>(value);
            if (!n)
                return usageError(FillArgs(Translate("Zentctl", "--session: \"%1\" is not a 32-bit number"), {value}));
            session = *n;
        } else if (a == "--delay") {
            auto n = parseNumber<std::uint32_t>(value);
            if (!n)
                return usageError(
                    FillArgs(Translate("Zentctl", "--delay: \"%1\" is not a number of milliseconds"), {value}));
            delay = *n;
        } else if (a == "--answer-file") {
            answerFile = value;
        } else {
            return usageError(FillArgs(Translate("Zentctl", "unknown option '%1'"), {a}));
        }
    }
    if (positional.size() != 3) return usageError(Translate("Zentctl", "'send' needs COMMAND, DATA and ADDRESS"));

    encdec::TCommResult result;
    auto thread = encdec::Communicate(positional[0], withSeparators(positional[1]), positional[2], 0, result,
                                      transport, session, delay, answerFile);
    // What came back, as it is: scripts read these lines.
    std::cout << "return value: " << result.ReturnValue << "\n"
              << "error code: " << result.ErrorCode << "\n"
              << "error text: " << result.ErrorMsg << "\n";
    // With no thread or no answer the status is 1, even if the error code is 0.
    const std::uint8_t* answer = thread ? thread->GetAnswerAsPointer() : nullptr;
    if (!answer) {
        std::cout << "answer: none\n";
        return 1;
    }
    // The answer may contain NUL bytes, so its length comes from the thread and not from a
    // terminator.
    std::string_view bytes(reinterpret_cast<const char*>(answer), std::size_t(thread->GetAnswerLength()));
    if (isText(bytes)) {
        std::cout << "answer: " << bytes.size() << " bytes of text\n";
        printText(bytes);
    } else {
        std::cout << "answer: " << bytes.size() << " bytes, in hex\n";
        printHex(bytes);
    }
    return result.ErrorCode == 0 ? 0 : 1;
}

}  // namespace zentctl
