/*
 * Checks how the updater reads its ftp.ini: the server settings, the directory placeholders in
 * file lines, and how those lines become local and remote roots. Each test feeds literal text and
 * compares what comes back.
 */
#include <zsync/config.h>

#include "test_env.h"

#include <gtest/gtest.h>

namespace {

using zsync::SyncRoot;

// The later Server wins, "User =nobody" and "user=lower" miss the key by their blank and by case,
// values keep their blanks, and the settings of [Other] never reach [ftp].
TEST(FtpIni, KeysAreNotTrimmedAndCompareByCase) {
    testenv::TempDir dir;
    const auto ini = dir.file("ftp.ini");
    testenv::writeFile(ini,
                       "; comment\r\n[ftp]\r\nServer=first\r\nServer=127.0.0.1:2121\r\nUser =nobody\r\n"
                       "user=lower\r\nUser=upkeep\r\nPassword=\r\nPassword= with blank\r\n"
                       "RequireEncryption=1\r\n[Other]\r\nServer=elsewhere\r\nRequireEncryption=0\r\n");
    const auto config = zsync::readFtpConfig(ini);
    EXPECT_EQ(config.server, "127.0.0.1:2121");
    EXPECT_EQ(config.user, "upkeep");
    EXPECT_EQ(config.password, " with blank");
    EXPECT_TRUE(config.requireEncryption);
    EXPECT_TRUE(config.invalid.empty());
    EXPECT_TRUE(config.roots.empty());
    const auto missing = zsync::readFtpConfig(dir.file("missing.ini"));
    EXPECT_TRUE(missing.server.empty());
    EXPECT_FALSE(missing.requireEncryption) << "TLS where offered, unless asked for";
}

TEST(FtpIni, PlaceholdersAndRoots) {
    struct Case {
        std::string line, expanded;
    } cases[] = {
        {"%IniDir%/bin=/pub/bin", "/opt/app/bin=/pub/bin"},
        {"%inidir%/a%INIDIR%=x", "/opt/app/a/opt/app=x"},
        {"%WinDir%/opt/zentrope=/pub", "/opt/zentrope=/pub"},
        {"%SysDir%/share=/pub", "/usr/share=/pub"},
        {"%Nothing%=/pub", "%Nothing%=/pub"},
    };
    // %IniDir%, in any case, becomes the ini file's directory, "/opt/app" here, while an unknown
    // placeholder stays as written.
    for (const auto& c : cases) EXPECT_EQ(zsync::expandPlaceholders(c.line, "/opt/app/ftp.ini"), c.expanded) << c.line;
    EXPECT_EQ(zsync::expandPlaceholders("%IniDir%\\bin", "C:\\App\\ftp.ini"), "C:\\App\\bin");

    // Dropped: the line without "=", each line with an empty side, and "/OPT/APP/BIN", which by
    // case is the same root as "/opt/app/bin"; the empty-remote lib line claims nothing, so the
    // later lib line stays.
    const auto roots = zsync::parseFilesSection(
        {"%IniDir%/bin=/pub/bin", "no equals sign", "=/pub/x", "/opt/app/lib=", "/OPT/APP/BIN=/pub/other",
         "/opt/app/lib=/pub/lib"},
        "/opt/app/ftp.ini");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0].local, "/opt/app/bin");
    EXPECT_EQ(roots[0].remote, "/pub/bin") << "the first line of a local root wins";
    EXPECT_EQ(roots[1].local, "/opt/app/lib");
    EXPECT_EQ(roots[1].remote, "/pub/lib");
}

}  // namespace
