// Trusted directories: a path is refused when anybody but root and the user
// could change a step of it; running work with one user's rights.
#include "test_env.h"

#include <zplatform/asuser.h>
#include <zplatform/trusteddir.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

constexpr uid_t kUser = 65534;     // the user the path is checked for
constexpr uid_t kStranger = 1;     // somebody else (daemon)

// Needs root to give directories to other users. Each case names the errno that
// openTrustedDirectory must leave. EPERM covers a stranger's directory or link on the way or at
// the end, and a group- or world-writable directory without the sticky bit. ENOENT, ENOTDIR and
// EINVAL cover a missing path, a file and a relative path.
TEST(TrustedDirectory, RefusesEveryStepSomebodyElseCouldChange) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make other users' directories";
    testenv::TempDir tmp;
    const std::string base = tmp.path();
    // dir makes the directory with its parents, then sets owner, group and mode. link uses lchown
    // so that the link itself, not its target, gets the owner.
    auto dir = [&](const std::string& name, uid_t owner, mode_t mode) {
        const std::string path = base + "/" + name;
        fs::create_directories(path);
        EXPECT_EQ(chown(path.c_str(), owner, owner), 0);
        EXPECT_EQ(chmod(path.c_str(), mode), 0);
        return path;
    };
    auto link = [&](const std::string& name, const std::string& target, uid_t owner) {
        const std::string path = base + "/" + name;
        fs::create_directory_symlink(target, path);
        EXPECT_EQ(lchown(path.c_str(), owner, owner), 0);
        return path;
    };
    testenv::writeFile(base + "/file", "");
    // Lambdas that make two things join them with the comma operator, which returns the second
    // path, so the first call only builds a step on the way.
    const struct {
        const char* name;
        std::function<std::string()> make;
        int error;   // 0: trusted
    } cases[] = {
        {"root's and the user's own", [&] { return dir("root/own", kUser, 0700), base + "/root/own"; }, 0},
        {"below root's sticky world-writable", [&] { return dir("sticky", 0, 01777), dir("sticky/own", kUser, 0700); }, 0},
        {"through the user's link", [&] { return link("mine", dir("target", kUser, 0755), kUser); }, 0},
        {"relative link inside", [&] { return dir("rel/a", 0, 0755), link("rel/b", "a", 0); }, 0},
        {"a stranger's directory on the way", [&] { return dir("theirs", kStranger, 0755), dir("theirs/x", 0, 0755); },
         EPERM},
        {"a stranger's directory at the end", [&] { return dir("theirs2", kStranger, 0700); }, EPERM},
        {"world-writable, not sticky, on the way", [&] { return dir("open", 0, 0777), dir("open/x", kUser, 0700); },
         EPERM},
        {"root's group may write", [&] { return dir("group", 0, 0770); }, EPERM},
        {"a stranger's link", [&] { return link("strange", dir("t2", kUser, 0700), kStranger); }, EPERM},
        {"missing", [&] { return base + "/nothing/here"; }, ENOENT},
        {"a file", [&] { return base + "/file"; }, ENOTDIR},
        {"relative", [] { return std::string("relative/dir"); }, EINVAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.make();
        std::string why;
        // On success, the handle's info must describe the same inode as a plain stat of the path;
        // on refusal, errno and why give the reason.
        const auto opened = platform::openTrustedDirectory(path, kUser, why);
        if (c.error == 0) {
            ASSERT_TRUE(opened) << why;
            struct stat direct {};
            ASSERT_EQ(stat(path.c_str(), &direct), 0);
            EXPECT_EQ(opened->info.st_ino, direct.st_ino);
        } else {
            EXPECT_FALSE(opened);
            EXPECT_EQ(errno, c.error) << why;
            EXPECT_FALSE(why.empty());
        }
    }
}

// Without root, runAsUser must fail with EPERM before doing the work. As root, the work runs with
// kUser's effective id: it cannot open root's 0600 file, and a file it makes in the 0777 directory
// belongs to kUser and group kUser. Afterwards the thread is root again.
TEST(RunAsUser, WorkRunsWithTheUsersRightsAndTheRestOfTheProcessKeepsItsOwn) {
    if (geteuid() != 0) {
        EXPECT_FALSE(platform::runAsUser({kUser, kUser}, [] {}));
        EXPECT_EQ(errno, EPERM);
        GTEST_SKIP() << "only root can act as another user";
    }
    testenv::TempDir tmp;
    ASSERT_EQ(chmod(tmp.path().c_str(), 0777), 0);
    const std::string secret = tmp.file("secret");
    testenv::writeFile(secret, "root's");
    ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
    uid_t seen = 0;
    bool secretReadable = true;
    ASSERT_TRUE(platform::runAsUser({kUser, kUser}, [&] {
        seen = geteuid();
        secretReadable = open(secret.c_str(), O_RDONLY) >= 0;
        testenv::writeFile(tmp.file("made"), "x");
    }));
    EXPECT_EQ(seen, kUser);
    EXPECT_FALSE(secretReadable);
    struct stat st {};
    ASSERT_EQ(stat(tmp.file("made").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kUser);
    EXPECT_EQ(st.st_gid, kUser);
    EXPECT_EQ(geteuid(), 0u);   // this thread is still root
}

}  // namespace
