// ASCII text helpers that never depend on the locale: names, keys and tags of
// the system's formats compare the same whatever language the desktop speaks.
#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Equal when they differ at most in the case of ASCII letters.
bool equalsNoCase(std::string_view a, std::string_view b);
bool startsWithNoCase(std::string_view text, std::string_view prefix);

// Text from outside (a document name, a record, a server's answer) as it may
// go to a terminal: nothing in it acts on the terminal, every control shows.
// The C0 controls (0x00-0x1F) and DEL come out as "\x1b", the C1 controls
// (U+0080-U+009F, which a terminal takes as ESC sequences too) as "\u009b",
// and a byte that is no part of well-formed UTF-8 as "\xe9" (a terminal
// reading bytes as Latin-1 would take a lone 0x9B for a control). A
// backslash stays as it is: the result is for people, not to be parsed back,
// and a name that spells out "\x1b" acts on no terminal either.
std::string visibleText(std::string_view text);

}  // namespace platform
