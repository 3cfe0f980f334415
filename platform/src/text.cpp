/*
 * Compares ASCII text without regard to case and makes arbitrary bytes printable. visibleText
 * walks its input one UTF-8 sequence at a time with sequenceLength. It copies well-formed
 * printable sequences and writes each control character or malformed byte as a hex escape through
 * appendEscape.
 */
#include <zplatform/text.h>

#include <algorithm>

namespace platform {

namespace {

// The length (1 to 4) of the well-formed UTF-8 sequence text starts with; 0
// when it starts with none (RFC 3629: no overlong forms, no surrogates,
// nothing beyond U+10FFFF).
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    unsigned char low = 0x80, high = 0xBF;   // the bounds of the second byte
    std::size_t length;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text counts as malformed, so its lead byte is escaped
    // and scanning goes on with the next byte.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

void appendEscape(std::string& out, const char* lead, unsigned char value) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += lead;
    out += kHex[value >> 4];
    out += kHex[value & 0xF];
}

}  // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first, so std::equal never reads past the end of b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string visibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = sequenceLength(text.substr(i));
        // A tab becomes \x09 and a stray 0xff byte becomes \xff. A malformed byte advances i by
        // one, so the byte after it is read as a possible new sequence.
        if (length == 0 || (length == 1 && (lead < 0x20 || lead == 0x7F))) {
            appendEscape(out, "\\x", lead);
            ++i;
            continue;
        }
        const auto second = length > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (lead == 0xC2 && second < 0xA0) appendEscape(out, "\\u00", second);   // U+0080-U+009F
        else out.append(text, i, length);
        i += length;
    }
    return out;
}

}  // namespace platform
