// Texts for people in the user's language. Code without Qt marks its texts
// with Translate (or ZT_TRANSLATE_NOOP for constants translated where they
// are shown); the programs install a translator (zlocale) that answers from
// Qt's translation files. Without one, every text stays the English source,
// so English output is the same character for character.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks a constant for the translation tools; it is translated where shown,
// with Translate and the same context.
#define ZT_TRANSLATE_NOOP(context, text) text

namespace platform {

// The translation of source in context (disambiguation tells apart two
// uses of one English text); n >= 0 chooses the plural form and replaces
// "%n" with n. The result is UTF-8. The shape is Qt's translate(), which the
// translation tools read.
std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);
inline std::string Translate(const char* context, std::string_view source) {
    return Translate(context, std::string(source).c_str());
}

// Replaces %1 .. %9 with the arguments in order, in one pass: an argument's
// own text is never looked at again, so a document named "%2" stays "%2".
std::string FillArgs(std::string_view text, std::initializer_list<std::string_view> args);

// What answers Translate with the text in the user's language (the plural
// form for n, "%n" still in it: Translate fills it in). The programs install
// Qt's; nullptr restores the
// source texts.
using Translator = std::string (*)(const char* context, const char* source, const char* disambiguation, int n);
void SetTranslator(Translator translator);

// The languages the user asked for, best first, as POSIX names without
// encoding ("de_AT", "de"), by gettext's rules: LC_ALL, else LC_MESSAGES,
// else LANG names the locale; "C" and "POSIX" (and none) mean the source
// language, and LANGUAGE (a colon-separated list) is heeded only otherwise.
// getenv is given so the rules can be checked with any environment.
std::vector<std::string> MessageLanguages(const char* (*getenv)(const char*));
std::vector<std::string> MessageLanguages();

// The language the installed translator speaks ("de"), empty for English.
void SetCurrentLanguage(std::string language);
std::string CurrentLanguage();

}  // namespace platform
