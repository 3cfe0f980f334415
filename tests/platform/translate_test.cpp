// The user's languages by gettext's rules, and arguments put into texts.
#include <zplatform/translate.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using ::testing::ElementsAreArray;

// MessageLanguages reads variables through fromEnvironment, which looks them up in this map and
// gives nullptr for any name not set, so each case fixes the whole environment.
std::map<std::string, std::string> environment;
const char* fromEnvironment(const char* name) {
    const auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
}

// LC_ALL outranks LC_MESSAGES, which outranks LANG, and C or POSIX in the winning variable gives
// no languages. The codeset and @modifier are dropped, and each locale is followed by its bare
// language. LANGUAGE's list comes before the locale and no name appears twice, e.g. en:de over
// de_DE gives en, de, de_DE. An empty LANGUAGE counts as unset.
TEST(MessageLanguages, FollowTheLocaleAndLanguageAsGettextDoes) {
    const struct {
        std::map<std::string, std::string> env;
        std::vector<std::string> languages;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},   // C: the source texts, LANGUAGE or not
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "POSIX"}}, {}},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fr_CA.UTF-8"}}, {"fr_CA", "fr"}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LC_ALL", "es_ES.UTF-8@euro"}}, {"es_ES", "es"}},
        {{{"LANG", "de_AT.UTF-8"}, {"LANGUAGE", "es:fr_BE"}}, {"es", "fr_BE", "fr", "de_AT", "de"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}, {"en", "de", "de_DE"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, {"de_DE", "de"}},
    };
    for (const auto& c : cases) {
        environment = c.env;
        EXPECT_THAT(platform::MessageLanguages(&fromEnvironment), ElementsAreArray(c.languages))
            << ::testing::PrintToString(c.env);
    }
}

TEST(FillArgs, PutsEachArgumentInItsPlaceOnce) {
    EXPECT_EQ(platform::FillArgs("\"%1\" saved to %2", {"doc", "/tmp/x"}), "\"doc\" saved to /tmp/x");
    // Arguments are placed by their number, not by the order in which they are listed.
    EXPECT_EQ(platform::FillArgs("%2 before %1", {"a", "b"}), "b before a");
    // An argument's own text is not read again.
    EXPECT_EQ(platform::FillArgs("%1 and %2", {"%2", "x"}), "%2 and x");
    // Percent signs that are no argument stay.
    EXPECT_EQ(platform::FillArgs("50% of %1, %3, 100%", {"it"}), "50% of it, %3, 100%");
}

// With a null translator, the source text is returned and the count fills in %n.
TEST(Translate, WithoutATranslatorTheSourceStandsAndCountsAreFilledIn) {
    platform::SetTranslator(nullptr);
    EXPECT_EQ(platform::Translate("Queue", "Send now"), "Send now");
    EXPECT_EQ(platform::Translate("Queue", "%n page(s)", nullptr, 3), "3 page(s)");
}

}  // namespace
