// The translated copies of the pages in data/<language>/ change only what
// people read: every template tag, element id and class, link, form field,
// script and style of the English page is there unchanged, the page says its
// language, and its links to other pages lead to pages beside it.
#include <zentcore/pageproducer.h>

#include "test_env.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// What of a page must survive its translation.
struct Skeleton {
    std::multiset<std::string> tags;      // template tags as written
    std::multiset<std::string> elements;  // "name attr=value ..." of elements that carry more than text
    std::multiset<std::string> links;     // href and src values
    std::string lang;                     // the html element's
};

// Attributes whose values are text for people.
const std::set<std::string> kTextAttributes = {"alt", "title", "placeholder", "aria-label", "lang"};
// Elements that matter even without attributes.
const std::set<std::string> kStructural = {"script",   "style",  "form", "input", "select", "option",
                                           "textarea", "button", "link", "meta",  "base",   "iframe"};

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A small scanner of start tags: enough for the pages shipped, which are the
// program's own (no comments with markup, no unquoted ">" in values).
Skeleton skeletonOf(const std::string& page) {
    Skeleton s;
    // Tags become words without markup, so tags inside attribute values stay there.
    const std::string html = zentcore::PageProducer::Content(page, [&s](const zentcore::PageTag& tag) {
        s.tags.insert(tag.Source);
        return "{" + tag.Name + "}";
    });
    std::size_t at = 0;
    while ((at = html.find('<', at)) != std::string::npos) {
        ++at;
        if (at >= html.size() || !std::isalpha(static_cast<unsigned char>(html[at]))) continue;
        std::size_t end = at;
        while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end]))) ++end;
        const std::string name = lower(html.substr(at, end - at));
        std::map<std::string, std::string> attributes;
        at = end;
        while (at < html.size() && html[at] != '>') {
            if (std::isspace(static_cast<unsigned char>(html[at])) || html[at] == '/') {
                ++at;
                continue;
            }
            const std::size_t nameEnd = html.find_first_of(" \t\r\n=>/", at);
            const std::string attribute = lower(html.substr(at, nameEnd - at));
            at = nameEnd;
            std::string value;
            if (at < html.size() && html[at] == '=') {
                ++at;
                if (html[at] == '"' || html[at] == '\'') {
                    const std::size_t close = html.find(html[at], at + 1);
                    value = html.substr(at + 1, close - at - 1);
                    at = close + 1;
                } else {
                    const std::size_t valueEnd = html.find_first_of(" \t\r\n>", at);
                    value = html.substr(at, valueEnd - at);
                    at = valueEnd;
                }
            }
            attributes[attribute] = value;
        }
        if (name == "html") s.lang = attributes["lang"];
        std::string element = name;
        for (const auto& [attribute, value] : attributes) {
            if (kTextAttributes.count(attribute)) continue;
            element += " " + attribute + "=" + value;
            if (attribute == "href" || attribute == "src") s.links.insert(value);
        }
        if (element != name || kStructural.count(name)) {
            // Scripts and styles are code: their text too.
            if (name == "script" || name == "style") {
                const std::size_t close = html.find("</" + name, at);
                element += " {" + html.substr(at + 1, close - at - 1) + "}";
            }
            s.elements.insert(element);
        }
    }
    return s;
}

std::string dataDir() { return testenv::sourceDir() + "/data"; }

// The pages people read: the .htm files of data/ itself.
std::set<std::string> englishPages() {
    std::set<std::string> pages;
    for (const auto& entry : fs::directory_iterator(dataDir()))
        if (entry.is_regular_file() && entry.path().extension() == ".htm") pages.insert(entry.path().filename());
    return pages;
}

// The folders of data/ that hold translated pages.
std::set<std::string> languages() {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(dataDir()))
        if (entry.is_directory() && entry.path().filename() != "res" && entry.path().filename() != "demo")
            found.insert(entry.path().filename());
    return found;
}

// A link to a file of the program, relative to the page: not an address,
// not an AppPath one, not one the page window intercepts.
bool relativeFileLink(const std::string& link) {
    return !link.empty() && link.find(':') == std::string::npos && link[0] != '/' && link[0] != '#' && link[0] != '{' &&
           link.find(".cgi") == std::string::npos;
}

TEST(TranslatedPages, EachLanguageHasEveryPageAndNothingElse) {
    const auto pages = englishPages();
    ASSERT_EQ(pages.size(), 7u) << "the pages of data/";
    const auto found = languages();
    for (const char* shipped : {"de", "es", "fr"}) EXPECT_TRUE(found.count(shipped)) << shipped;
    for (const std::string& language : found) {
        std::set<std::string> copies;
        for (const auto& entry : fs::directory_iterator(dataDir() + "/" + language))
            copies.insert(entry.path().filename());
        EXPECT_EQ(copies, pages) << language;
    }
}

TEST(TranslatedPages, KeepTheEnglishPagesTagsIdsFieldsAndLinks) {
    for (const std::string& page : englishPages()) {
        const std::string englishPath = dataDir() + "/" + page;
        const Skeleton english = skeletonOf(testenv::readFile(englishPath));
        EXPECT_TRUE(english.lang.empty() || english.lang == "en") << page;
        for (const std::string& language : languages()) {
            const std::string path = dataDir() + "/" + language + "/" + page;
            if (!fs::exists(path)) continue;  // told by the test above
            const std::string text = testenv::readFile(path);
            const Skeleton translated = skeletonOf(text);
            const std::string where = language + "/" + page;
            EXPECT_EQ(translated.lang, language) << where;
            EXPECT_EQ(translated.tags, english.tags) << where;
            EXPECT_EQ(translated.elements, english.elements) << where;
            EXPECT_NE(text, testenv::readFile(englishPath)) << where << " is not translated";
            for (const std::string& link : translated.links) {
                if (!relativeFileLink(link)) continue;
                const std::string target = link.substr(0, link.find_first_of("#?"));
                EXPECT_TRUE(fs::is_regular_file(dataDir() + "/" + language + "/" + target))
                    << where << " links to " << link << ", which is not beside it";
            }
        }
    }
}

}  // namespace
