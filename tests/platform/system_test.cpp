/*
 * Checks the platform layer's process and file helpers against the real system. Command lines
 * split and quoted by Windows rules must round-trip, and spawned programs must report how they
 * ended. Temporary and atomically written files must get the right names and permission bits. The
 * directory, identity and error helpers must agree with what the system reports. Each test works
 * inside its own testenv::TempDir.
 */
#include <zplatform/system.h>

#include "test_env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>

namespace {

namespace fs = std::filesystem;
using testenv::readFile;
using testenv::writeFile;

// Keeps only the permission, setuid, setgid and sticky bits of the mode and drops the file type,
// so results compare directly with literals such as 0600.
mode_t modeOf(const std::string& path) {
    struct stat st{};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Besides the backslash rules, the rows show three more things: an unterminated quote still closes
// its argument at the end of the line, a lone trailing backslash stays literal, and %COMSPEC% is
// not expanded.
TEST(System, SplitsCommandLinesByWindowsRules) {
    struct Row {
        const char* line;
        std::vector<std::string> args;
    } rows[] = {
        {"", {}},
        {"  \t ", {}},
        {"gs -q  -r120\t-sDEVICE=bmp16m", {"gs", "-q", "-r120", "-sDEVICE=bmp16m"}},
        {"\"abc\" d e", {"abc", "d", "e"}},
        {"\"/opt/my dir/gs\" \"-sOutputFile=/tmp/a b/p%d.bmp\"", {"/opt/my dir/gs", "-sOutputFile=/tmp/a b/p%d.bmp"}},
        {"a\\\\\\b d\"e f\"g h", {"a\\\\\\b", "de fg", "h"}},   // backslashes before no quote are literal
        {"a\\\\\\\"b c d", {"a\\\"b", "c", "d"}},               // 2n+1 backslashes: literal quote
        {"a\\\\\\\\\"b c\" d e", {"a\\\\b c", "d", "e"}},       // 2n backslashes: the quote groups
        {"a\"b\"\" c d", {"ab\" c d"}},                          // "" inside quotes: a quote, run goes on
        {"\"\" x \"\"", {"", "x", ""}},                          // empty quoted runs are arguments
        {"\"unterminated arg", {"unterminated arg"}},
        {"trailing\\", {"trailing\\"}},
        {"%COMSPEC% /C copy \"/tmp/x.tmp\" \"/opt/z/file\"", {"%COMSPEC%", "/C", "copy", "/tmp/x.tmp", "/opt/z/file"}},
    };
    for (const auto& r : rows) EXPECT_EQ(platform::splitCommandLine(r.line), r.args) << r.line;
}

TEST(System, QuotedArgumentsSplitBackUnchanged) {
    struct Row {
        std::string argument;
        std::string quoted;
    } rows[] = {
        {"/usr/bin/gs", "\"/usr/bin/gs\""},
        {"/tmp/a b/p%d.bmp", "\"/tmp/a b/p%d.bmp\""},
        {"", "\"\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"dir\\", "\"dir\\\\\""},                 // a trailing backslash must not eat the closing quote
        {"a\\\"b", "\"a\\\\\\\"b\""},         // backslash before a quote: both escaped
        {"a\\b", "\"a\\b\""},                       // backslashes elsewhere stay single
    };
    for (const auto& r : rows) {
        EXPECT_EQ(platform::quoteArgument(r.argument), r.quoted) << r.argument;
        // Words on both sides show that the quoted form ends exactly where it should; a closing
        // quote eaten by a trailing backslash would pull next into the argument.
        const std::string line = "prog " + platform::quoteArgument(r.argument) + " next";
        EXPECT_EQ(platform::splitCommandLine(line), (std::vector<std::string>{"prog", r.argument, "next"})) << line;
    }
}

// A program killed by a signal reports 128 plus the signal number, so kill -9 gives 137. A program
// that cannot start, including an empty line, reports started false, exitCode -1 and a non-zero
// error.
TEST(System, SpawnRunsProgramsAndReportsHowTheyEnded) {
    testenv::TempDir dir;
    struct Row {
        std::string commandLine;
        bool started;
        int exitCode;
    } rows[] = {
        {"/bin/sh -c \"exit 3\"", true, 3},
        {"sh -c \"kill -9 $$\"", true, 128 + 9},
        {"true", true, 0},
        {"zentrope-no-such-program --flag", false, -1},
        {"", false, -1},
    };
    for (const auto& r : rows) {
        auto result = platform::spawnAndWait(r.commandLine);
        EXPECT_EQ(result.started, r.started) << r.commandLine;
        EXPECT_EQ(result.exitCode, r.exitCode) << r.commandLine;
        if (!r.started) {
            EXPECT_NE(result.error, 0) << r.commandLine;
        }
    }
    EXPECT_EQ(platform::spawnAndWait({"zentrope-no-such-program"}).error, ENOENT);

    // After -c and the script, the fourth element becomes $0, so $1 is the argument with spaces
    // and quotes. It is written back to show that it arrives as one argument, unchanged.
    auto inDir = platform::spawnAndWait({"/bin/sh", "-c", "pwd > out.txt; printf '%s' \"$1\" > arg.txt", "sh", "a \"b\" c"},
                                        dir.path());
    ASSERT_TRUE(inDir.started);
    EXPECT_EQ(inDir.exitCode, 0);
    // Compared with the canonical path, so that a temp directory reached through a symbolic link
    // still matches what pwd prints.
    EXPECT_EQ(readFile(dir.file("out.txt")), fs::canonical(dir.path()).string() + "\n");
    EXPECT_EQ(readFile(dir.file("arg.txt")), "a \"b\" c") << "arguments pass untouched, no shell";
    // A working directory that does not exist makes the start fail.
    EXPECT_FALSE(platform::spawnAndWait({"true"}, dir.file("missing")).started);
}

// Each name must be prefix, six characters and suffix: 4 + 6 + 4 = 14 characters for ztp_ and
// .tmp. The set catches any of the 20 names repeating.
TEST(System, UniqueTempFilesAreNewPrivateAndDistinct) {
    testenv::TempDir dir;
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        std::string name = platform::createUniqueTempFile(dir.path(), "ztp_", ".tmp");
        ASSERT_FALSE(name.empty());
        std::string base = fs::path(name).filename();
        EXPECT_EQ(fs::path(name).parent_path(), dir.path());
        EXPECT_TRUE(base.starts_with("ztp_") && base.ends_with(".tmp") && base.size() == 4 + 6 + 4) << base;
        EXPECT_EQ(fs::file_size(name), 0u);
        EXPECT_EQ(modeOf(name), 0600u);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 20u);
    EXPECT_EQ(platform::createUniqueTempFile(dir.file("missing"), "x"), "");
}

TEST(System, WriteFileAtomicallyReplacesWholeFiles) {
    testenv::TempDir dir;
    const std::string file = dir.file("settings.txt");
    ASSERT_TRUE(platform::writeFileAtomically(file, "first"));
    // umask can only be read by setting it, so it is set to 0 and then straight back to the old
    // value it returned.
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(modeOf(file), 0666u & ~mask);

    // The hard link keeps the old inode reachable. If it still reads first afterwards, the new
    // text went to a fresh file under the name, and that file must still take over the 0640 mode.
    chmod(file.c_str(), 0640);
    fs::create_hard_link(file, dir.file("link"));
    ASSERT_TRUE(platform::writeFileAtomically(file, std::string(100000, 'z')));
    EXPECT_EQ(readFile(file), std::string(100000, 'z'));
    EXPECT_EQ(readFile(dir.file("link")), "first") << "written in place";
    EXPECT_EQ(modeOf(file), 0640u) << "permissions kept";

    EXPECT_FALSE(platform::writeFileAtomically(dir.file("missing/x.txt"), "x"));
    EXPECT_EQ(platform::lastError(), ENOENT);
    // Only settings.txt and link may remain, so the failed write must not leave its temporary file
    // behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 2) << "a temporary file was left behind";
}

// Another user may plant a link under a name in a shared directory: it is
// replaced, the file it names is left alone, and only a regular file lends
// the new one its permissions.
TEST(System, AtomicWritersReplaceALinkAndNeverWriteThroughIt) {
    const mode_t usual = platform::usualFileMode();
    mode_t mask = umask(0);
    umask(mask);
    ASSERT_EQ(usual, 0666u & ~mask);

    // writeFileAtomically ignores the source and writes new itself, so both writers leave the same
    // content and one set of checks fits both.
    const struct {
        const char* name;
        std::function<bool(const std::string& source, const std::string& target)> write;
    } writers[] = {
        {"writeFileAtomically",
         [](const auto&, const auto& target) { return platform::writeFileAtomically(target, "new"); }},
        {"installFileCopy",
         [](const auto& source, const auto& target) { return platform::installFileCopy(source, target, 1700000000); }},
    };
    const struct {
        const char* name;
        std::function<void(const testenv::TempDir&, const std::string& target)> plant;
        mode_t mode;
    } cases[] = {
        {"nothing", [](const auto&, const auto&) {}, usual},
        {"a regular file of mode 0640",
         [](const auto&, const auto& target) {
             writeFile(target, "old");
             chmod(target.c_str(), 0640);
         },
         0640},
        {"a link to another file",
         [](const auto& dir, const auto& target) { fs::create_symlink(dir.file("victim"), target); }, usual},
        {"a dangling link",
         [](const auto& dir, const auto& target) { fs::create_symlink(dir.file("nowhere"), target); }, usual},
    };
    for (const auto& w : writers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(w.name) + " over " + c.name);
            testenv::TempDir dir;
            const std::string target = dir.file("report1.htm"), victim = dir.file("victim");
            writeFile(dir.file("source"), "new");
            writeFile(victim, "precious");
            chmod(victim.c_str(), 0604);
            c.plant(dir, target);

            ASSERT_TRUE(w.write(dir.file("source"), target));
            // symlink_status does not follow links, so this checks that the name itself is now a
            // regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
            EXPECT_EQ(readFile(target), "new");
            EXPECT_EQ(modeOf(target), c.mode);
            // The victim keeps its content and its 0604 mode, and the dangling link's destination
            // is still not created, so nothing was written through a link.
            EXPECT_EQ(readFile(victim), "precious");
            EXPECT_EQ(modeOf(victim), 0604u);
            EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file("nowhere"))));
        }
    }
}

// Succeeds on a directory that already exists. Fails when a plain file stands on the path or at
// its end, and on an empty path.
TEST(System, ForceDirectoriesCreatesEveryParent) {
    testenv::TempDir dir;
    writeFile(dir.file("plain"), "");
    EXPECT_TRUE(platform::forceDirectories(dir.file("a/b/c")));
    EXPECT_TRUE(platform::directoryExists(dir.file("a/b/c")));
    EXPECT_TRUE(platform::forceDirectories(dir.file("a/b")));
    EXPECT_FALSE(platform::forceDirectories(dir.file("plain/x")));
    EXPECT_FALSE(platform::forceDirectories(dir.file("plain")));
    EXPECT_FALSE(platform::forceDirectories(""));
    EXPECT_TRUE(platform::fileExists(dir.file("plain")));
    EXPECT_FALSE(platform::fileExists(dir.file("a")));
    EXPECT_FALSE(platform::directoryExists(dir.file("plain")));
}

// Trailing slashes are dropped from TMPDIR, and ScopedEnv sets or unsets the variable for one row
// only.
TEST(System, TempDirectoryFollowsTmpdirWhenItIsADirectory) {
    testenv::TempDir dir;
    writeFile(dir.file("plain"), "");
    struct Row {
        std::optional<std::string> tmpdir;
        std::string expected;
    } rows[] = {
        {dir.path() + "//", dir.path()},
        {dir.path(), dir.path()},
        {dir.file("missing"), "/tmp"},
        {dir.file("plain"), "/tmp"},
        {"", "/tmp"},
        {std::nullopt, "/tmp"},
    };
    for (const auto& r : rows) {
        testenv::ScopedEnv env("TMPDIR", r.tmpdir);
        EXPECT_EQ(platform::tempDirectory(), r.expected) << r.tmpdir.value_or("(unset)");
    }
}

// The tools' output ends with a line feed that the platform values lack. The major version is the
// text of uname -r up to the first dot, e.g. release 6.1.0 gives major 6.
TEST(System, IdentityAgreesWithTheSystemTools) {
    auto id = testenv::run({"id", "-un"});
    ASSERT_EQ(id.exitCode, 0);
    EXPECT_EQ(platform::userName() + "\n", id.out);

    auto uname = testenv::run({"uname", "-r"});
    ASSERT_EQ(uname.exitCode, 0);
    auto v = platform::systemVersion();
    EXPECT_EQ(v.platformId, 2);
    EXPECT_EQ(v.release + "\n", uname.out);
    EXPECT_EQ(uname.out.substr(0, uname.out.find('.')), std::to_string(v.major));
    EXPECT_GE(v.major, 3);

    std::string exe = platform::executablePath();
    EXPECT_EQ(fs::path(exe).filename(), "platform_tests");
    EXPECT_TRUE(fs::path(exe).is_absolute());
}

// Even a number far past the usual errno values still gets some text, and lastError reads errno as
// it stands.
TEST(System, ErrorTextsAreTheSystemsOwn) {
    EXPECT_EQ(platform::errorText(ENOENT), "No such file or directory");
    EXPECT_EQ(platform::errorText(EACCES), "Permission denied");
    EXPECT_FALSE(platform::errorText(123456).empty());
    errno = ENOTDIR;
    EXPECT_EQ(platform::lastError(), ENOTDIR);
}

}  // namespace
