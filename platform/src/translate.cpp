/*
 * Looks up user-visible messages through a translator the host installs and works out which
 * languages to try. Translate calls the installed function, or keeps the source text, and then
 * inserts the count; FillArgs replaces %1 to %9 with arguments. MessageLanguages builds the
 * preference list from the locale environment, and the current language is a string guarded by a
 * mutex.
 */
#include <zplatform/translate.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

namespace platform {

namespace {

// Atomic so that SetTranslator may run while other threads translate; nullptr leaves messages in
// the source text.
std::atomic<Translator> installed{nullptr};
std::mutex languageLock;
std::string language;

std::string replaceCount(std::string text, int n) {
    const std::string count = std::to_string(n);
    // Every "%n" is replaced, and the search resumes after the inserted digits: "%n of %n" with 3
    // gives "3 of 3".
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size()))
        text.replace(at, 2, count);
    return text;
}

// "de_AT.UTF-8@euro" -> "de_AT"; "C.UTF-8" -> "C".
std::string withoutCodeset(std::string_view name) {
    return std::string(name.substr(0, name.find_first_of(".@")));
}

bool sourceLocale(const std::string& name) { return name.empty() || name == "C" || name == "POSIX"; }

// A language and, for "de_AT", its base "de" after it.
void addWithBase(std::vector<std::string>& list, const std::string& name) {
    const auto add = [&list](const std::string& n) {
        if (!sourceLocale(n) && std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
    };
    add(name);
    if (const auto cut = name.find('_'); cut != std::string::npos) add(name.substr(0, cut));
}

}  // namespace

std::string Translate(const char* context, const char* source, const char* disambiguation, int n) {
    const Translator t = installed.load();
    std::string text = t ? t(context, source, disambiguation, n) : std::string(source);
    // A negative n means there is no count, and any "%n" is left as it is.
    return n >= 0 ? replaceCount(std::move(text), n) : text;
}

std::string FillArgs(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only one digit is read, so "%10" is %1 followed by "0". A '%' with no digit after it, or
        // a reference past the last argument, is copied as it is.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = std::size_t(text[i + 1] - '1');
            if (index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void SetTranslator(Translator translator) { installed.store(translator); }

std::vector<std::string> MessageLanguages(const char* (*getenv)(const char*)) {
    const auto value = [getenv](const char* name) {
        const char* v = getenv(name);
        return std::string(v ? v : "");
    };
    std::string locale = value("LC_ALL");
    if (locale.empty()) locale = value("LC_MESSAGES");
    if (locale.empty()) locale = value("LANG");
    locale = withoutCodeset(locale);
    std::vector<std::string> list;
    // A C or POSIX locale, or none at all, gives an empty list, and LANGUAGE is then ignored.
    if (sourceLocale(locale)) return list;
    const std::string languages = value("LANGUAGE");
    // The "<=" makes the loop read the last segment too. Empty segments add nothing. Example:
    // LANGUAGE "de_AT:fr" with LANG "en_US.UTF-8" gives de_AT, de, fr, en_US, en.
    for (std::size_t start = 0; start <= languages.size();) {
        const std::size_t end = std::min(languages.find(':', start), languages.size());
        addWithBase(list, withoutCodeset(std::string_view(languages).substr(start, end - start)));
        start = end + 1;
    }
    addWithBase(list, locale);
    return list;
}

std::vector<std::string> MessageLanguages() {
    return MessageLanguages([](const char* name) -> const char* { return std::getenv(name); });
}

void SetCurrentLanguage(std::string name) {
    const std::lock_guard<std::mutex> lock(languageLock);
    language = std::move(name);
}

std::string CurrentLanguage() {
    const std::lock_guard<std::mutex> lock(languageLock);
    return language;
}

}  // namespace platform
