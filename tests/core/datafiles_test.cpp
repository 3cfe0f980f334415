// The pages of data/ in the user's language: the translated copy where the
// language's folder has it, the English page otherwise, and never a file
// outside data/.
#include <zentcore/datafiles.h>

#include "test_env.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using zentcore::DataFile;

class DataFiles : public ::testing::Test {
protected:
    DataFiles() {
        for (const char* page : {"data/help.htm", "data/prinfo.htm", "data/de/help.htm", "data/de_CH/help.htm",
                                 "data/res/cogs.gif", "secret.htm", "secret/help.htm"}) {
            std::filesystem::create_directories(std::filesystem::path(app.file(page)).parent_path());
            testenv::writeFile(app.file(page), page);
        }
    }
    testenv::TempDir app;
};

TEST_F(DataFiles, TheLanguagesCopyWhereThereIsOneElseTheEnglishPage) {
    const struct {
        const char* language;
        const char* name;
        const char* expected;  // under the application directory
    } cases[] = {
        {"", "help.htm", "data/help.htm"},
        {"de", "help.htm", "data/de/help.htm"},
        {"de", "prinfo.htm", "data/prinfo.htm"},       // not translated: English
        {"fr", "help.htm", "data/help.htm"},           // no folder for the language
        {"de_AT", "help.htm", "data/de/help.htm"},     // the base language's copy
        {"de_CH", "help.htm", "data/de_CH/help.htm"},  // the country's own copy first
        {"de", "more.htm", "data/more.htm"},           // missing everywhere: still the English path
        {"de", "res/cogs.gif", "data/res/cogs.gif"},
        // A language that is no folder name is not looked up.
        {"..", "help.htm", "data/help.htm"},
        {"../secret", "help.htm", "data/help.htm"},
        {"/", "help.htm", "data/help.htm"},
    };
    for (const auto& c : cases) {
        testenv::ScopedLanguage language(c.language);
        EXPECT_EQ(DataFile(app.path(), c.name), app.file(c.expected)) << c.language << " " << c.name;
    }
}

TEST_F(DataFiles, ANameThatLeadsOutOfDataGivesNoPath) {
    for (const char* language : {"", "de"}) {
        testenv::ScopedLanguage scoped(language);
        for (const char* name : {"../secret.htm", "de/../../secret.htm", "../secret/help.htm", "/etc/passwd", "", ".",
                                 "de/..", "./../secret.htm"})
            EXPECT_EQ(DataFile(app.path(), name), "") << language << " " << name;
    }
}

}  // namespace
