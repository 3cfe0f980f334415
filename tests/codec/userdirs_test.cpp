// Each user's own directory in a base users share: made by root where only
// root may write, never taken over or redirected by another user.
#include "test_env.h"

#include <zcodec/userdirs.h>
#include <zplatform/asuser.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr uid_t kUser = 65534;
constexpr uid_t kStranger = 1;

struct stat statOf(const std::string& path) {
    struct stat st {};
    // lstat, so a link is described as a link. If the path is missing, the zeroed struct comes
    // back.
    lstat(path.c_str(), &st);
    return st;
}

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // Sorted, so a moved-aside entry starting with "." comes before "nobody".
    std::sort(names.begin(), names.end());
    return names;
}

class UserDirectories : public ::testing::Test {
protected:
    void SetUp() override {
        // Both chown and acting for another user need root.
        if (geteuid() != 0) GTEST_SKIP() << "needs root to act for other users";
        // Others may pass through to the base, as through /var.
        ASSERT_EQ(chmod(tmp.path().c_str(), 0711), 0);
        fs::create_directories(base);
        ASSERT_EQ(chmod(base.c_str(), 0711), 0);
    }
    std::string asUser(const std::function<std::optional<std::string>(std::string&)>& work, std::string& why) {
        std::optional<std::string> result;
        platform::runAsUser({kUser, kUser}, [&] { result = work(why); });
        // A refusal from work comes back as an empty string, with its reason left in why.
        return result.value_or("");
    }

    testenv::TempDir tmp;
    std::string base = tmp.file("base");
    // The user's own directory, the one PrepareUserDirectory and OwnUserDirectory deal with.
    std::string own = base + "/nobody";
};

TEST_F(UserDirectories, RootMakesTheUsersOwnAndMovesWhateverHeldTheNameAside) {
    const std::string elsewhere = tmp.file("elsewhere");
    fs::create_directories(elsewhere);
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"nothing there", [] {}},
        {"a stranger's directory", [&] {
             fs::create_directory(own);
             ASSERT_EQ(chown(own.c_str(), kStranger, kStranger), 0);
         }},
        {"a link elsewhere", [&] { fs::create_directory_symlink(elsewhere, own); }},
        {"a file", [&] { testenv::writeFile(own, "x"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh base with mode 0711.
        fs::remove_all(base);
        fs::create_directories(base);
        ASSERT_EQ(chmod(base.c_str(), 0711), 0);
        c.arrange();
        std::string why;
        // Whatever held the name must end up as a 0700 directory of kUser's.
        ASSERT_TRUE(encdec::PrepareUserDirectory(base, "nobody", {kUser, kUser}, why)) << why;
        const struct stat st = statOf(own);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, kUser);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        const auto names = namesIn(base);
        // Anything that held the name stays in the base under another name, giving two entries; an
        // empty base gives one.
        EXPECT_EQ(names.size(), std::string(c.name) == "nothing there" ? 1u : 2u);
        if (names.size() == 2) {
            // ".taken-nobody-…" sorts before "nobody", so it is the first of the two names.
            EXPECT_THAT(names[0], StartsWith(".taken-nobody-"));
        }
        // The user finds it theirs.
        EXPECT_EQ(asUser([&](std::string& w) { return encdec::OwnUserDirectory(base, "nobody", w); }, why), own) << why;
    }
    // Moving the link aside did not chown its target, which is still root's.
    EXPECT_EQ(statOf(elsewhere).st_uid, 0u);   // a link's target is never touched
}

TEST_F(UserDirectories, RootLeavesABaseItDoesNotFullyOwnToTheUser) {
    ASSERT_EQ(chown(base.c_str(), kStranger, kStranger), 0);
    std::string why;
    // Success with nothing made: a base owned by a stranger gets no user directory from root.
    EXPECT_TRUE(encdec::PrepareUserDirectory(base, "nobody", {kUser, kUser}, why));
    EXPECT_TRUE(namesIn(base).empty());
}

TEST_F(UserDirectories, TheUserRefusesWhatIsNotTheirsAndTightensWhatIs) {
    std::string why;
    // Root's base that others may not write to: the user cannot make it.
    EXPECT_EQ(asUser([&](std::string& w) { return encdec::OwnUserDirectory(base, "nobody", w); }, why), "");
    EXPECT_THAT(why, HasSubstr("cannot be made"));

    // A sticky base lets the user make it, private.
    ASSERT_EQ(chmod(base.c_str(), 01777), 0);
    EXPECT_EQ(asUser([&](std::string& w) { return encdec::OwnUserDirectory(base, "nobody", w); }, why), own);
    EXPECT_EQ(statOf(own).st_mode & 07777, 0700u);
    // Loosened by hand, then tightened back to 0700 on the next call.
    ASSERT_EQ(chmod(own.c_str(), 0755), 0);
    EXPECT_EQ(asUser([&](std::string& w) { return encdec::OwnUserDirectory(base, "nobody", w); }, why), own);
    EXPECT_EQ(statOf(own).st_mode & 07777, 0700u);

    // Taken first by somebody else, or a link: refused, and nothing followed.
    fs::remove_all(own);
    fs::create_directory(own);
    ASSERT_EQ(chown(own.c_str(), kStranger, kStranger), 0);
    EXPECT_EQ(asUser([&](std::string& w) { return encdec::OwnUserDirectory(base, "nobody", w); }, why), "");
    EXPECT_THAT(why, HasSubstr("belongs to user 1"));
    fs::remove_all(own);
    // A link to tmp sits at the name.
    fs::create_directory_symlink(tmp.path(), own);
    EXPECT_EQ(asUser([&](std::string& w) { return encdec::OwnUserDirectory(base, "nobody", w); }, why), "");
    EXPECT_THAT(why, HasSubstr("not a directory"));
    // The link's target keeps its 0711 mode, so it was never chmodded through the link.
    EXPECT_EQ(statOf(tmp.path()).st_mode & 07777, 0711u);
}

TEST_F(UserDirectories, APrivateWorkingDirectoryIsTheJobDirectoryItself) {
    std::string why;
    const std::string mine = tmp.file("mine");
    fs::create_directories(mine);
    ASSERT_EQ(chown(mine.c_str(), kUser, kUser), 0);
    ASSERT_EQ(chmod(mine.c_str(), 0755), 0);
    // A directory the user owns is itself the job directory.
    EXPECT_EQ(asUser([&](std::string& w) { return encdec::OwnJobDirectory(mine, "nobody", w); }, why), mine);
    EXPECT_TRUE(encdec::PrivateWorkingDirectory(mine, kUser));
    // Root's shared one gives the user's part of it.
    ASSERT_TRUE(encdec::PrepareUserDirectory(base, "nobody", {kUser, kUser}, why));
    // Root's shared base is not private to the user, so OwnJobDirectory gives the user's directory
    // inside it.
    EXPECT_FALSE(encdec::PrivateWorkingDirectory(base, kUser));
    EXPECT_EQ(asUser([&](std::string& w) { return encdec::OwnJobDirectory(base, "nobody", w); }, why), own);
}

}  // namespace
