// Saves where names, files and rights are unusual: names as long as the
// file system takes, temporary names planted in the way, sparse files,
// ACLs and extended attributes, a group the saving user is not in, and
// files that must never replace another (recoveries).
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "child_process.h"
#include "fileio/numbered_file.h"
#include "fileio/safe_replace.h"
#include "fileio/sibling_name.h"

using namespace kzx7;

namespace {

constexpr uid_t nobody = unprivileged_user;

void write_file(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

std::string command_output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

class OddSaves : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/kzx7-odd-saves-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    }
    void TearDown() override { EXPECT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0); }
    std::string dir;
};

// A 255-byte name is saved, and its backups and recoveries get names the
// file system takes, each save keeping the one before.
TEST_F(OddSaves, NamesAsLongAsTheFileSystemTakes) {
    const std::string base = std::string(251, 'n') + ".map";
    const std::string path = dir + "/" + base;
    for (const char* text : {"first", "second", "third"}) {
        const replace_report r = replace_file_contents(path, text);
        ASSERT_TRUE(r.ok) << r.message;
    }
    EXPECT_EQ(file_bytes(path), "third");
    EXPECT_EQ(file_bytes(dir + "/" + sibling_name(base, ".bak1", 255)), "second");
    EXPECT_EQ(file_bytes(dir + "/" + sibling_name(base, ".bak2", 255)), "first");
    EXPECT_LE(sibling_name(base, ".bak1", 255).size(), 255u);
    // Another long name that starts alike keeps backups of its own.
    EXPECT_NE(sibling_name(base, ".bak1", 255), sibling_name(std::string(251, 'n') + ".mbp", ".bak1", 255));

    for (const char* text : {"kept once", "kept twice"}) {
        const numbered_file_report k = write_numbered_file(
            dir, [&](int n) { return sibling_name(base, ".recover" + std::to_string(n), 255); }, 9, text, path);
        ASSERT_TRUE(k.ok) << k.message;
        EXPECT_EQ(file_bytes(k.path), text);
    }
}

// Temporary names that are taken are skipped; when every one is taken the
// save fails saying so, with the file as it was.
TEST_F(OddSaves, PlantedTemporariesAreSkippedThenNamed) {
    const std::string path = dir + "/level.map";
    write_file(path, "old");
    const std::string out = in_child(false, [&] {
        std::string said;
        for (int n = 1; n <= 3; n++) write_file(dir + "/" + temporary_name(n), "planted");
        replace_report r = replace_file_contents(path, "new");
        said += (r.ok ? "saved;" : "failed: " + r.message + ";") + file_bytes(dir + "/" + temporary_name(2)) + "\n";
        for (int n = 4; n <= 100; n++) write_file(dir + "/" + temporary_name(n), "planted");
        r = replace_file_contents(path, "newer");
        said += (r.ok ? "saved" : "failed: " + r.message) + "\n";
        return said;
    });
    EXPECT_NE(out.find("saved;planted\n"), std::string::npos) << out;
    EXPECT_NE(out.find("failed: "), std::string::npos) << out;
    EXPECT_NE(out.find("temporary files left in its folder are in the way"), std::string::npos) << out;
    EXPECT_EQ(file_bytes(path), "new");
    EXPECT_EQ(file_bytes(path + ".bak1"), "old");
}

// An old file with a 1 GiB hole: its backup is the old file itself (one
// name), or a copy that keeps the hole (several names); never 1 GiB on disk.
TEST_F(OddSaves, SparseOldFilesAreNeverCopiedWhole) {
    const off_t size = off_t(1) << 30;
    for (bool second_name : {false, true}) {
        SCOPED_TRACE(second_name ? "with a second name" : "with one name");
        const std::string path = dir + "/sparse.map";
        unlink((path + ".bak1").c_str());
        write_file(path, "a level");
        ASSERT_EQ(truncate(path.c_str(), size), 0);
        if (second_name) {
            ASSERT_EQ(link(path.c_str(), (dir + "/other.map").c_str()), 0);
        }
        struct stat before;
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        const replace_report r = replace_file_contents(path, "new");
        ASSERT_TRUE(r.ok) << r.message;
        struct stat backup;
        ASSERT_EQ(stat((path + ".bak1").c_str(), &backup), 0);
        EXPECT_EQ(backup.st_size, size);
        EXPECT_LE(backup.st_blocks, before.st_blocks + 8);
        if (!second_name) {
            EXPECT_EQ(backup.st_ino, before.st_ino);
        }
        EXPECT_EQ(file_bytes(path), "new");
        unlink(path.c_str());
        unlink((dir + "/other.map").c_str());
    }
}

// The ACL, the extended attributes, the mode and the group stay whole on
// the new file and its backup; a user who cannot keep the group gives the
// new group no rights at all.
TEST_F(OddSaves, RightsAreKeptWholeAndNeverWidened) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
    const std::string path = dir + "/level.map";
    write_file(path, "old");
    ASSERT_EQ(chown(path.c_str(), 0, 100), 0);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(system(("setfacl -m u:nobody:r '" + path + "'").c_str()), 0);
    ASSERT_EQ(setxattr(path.c_str(), "user.note", "kept", 4, 0), 0);
    const std::string acl = command_output("getfacl -cp '" + path + "'");
    ASSERT_NE(acl.find("user:nobody:r--"), std::string::npos) << acl;
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);

    ASSERT_TRUE(replace_file_contents(path, "new").ok);
    for (const std::string& name : {path, path + ".bak1"}) {
        SCOPED_TRACE(name);
        struct stat st;
        ASSERT_EQ(stat(name.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode, before.st_mode);
        EXPECT_EQ(st.st_gid, 100u);
        EXPECT_EQ(command_output("getfacl -cp '" + name + "'"), acl);
        char note[16] = {};
        EXPECT_EQ(getxattr(name.c_str(), "user.note", note, sizeof note), 4);
        EXPECT_STREQ(note, "kept");
    }
    EXPECT_EQ(file_bytes(path), "new");

    // Group root, which the unprivileged user is not in: its rights go.
    const std::string theirs = dir + "/theirs.map";
    write_file(theirs, "old");
    ASSERT_EQ(chown(theirs.c_str(), nobody, 0), 0);
    ASSERT_EQ(chmod(theirs.c_str(), 0664), 0);
    const std::string said = in_child(true, [&] {
        const replace_report r = replace_file_contents(theirs, "new");
        return r.ok ? std::string("saved") : r.message;
    });
    EXPECT_EQ(said, "saved");
    struct stat st;
    ASSERT_EQ(stat(theirs.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, nobody);
    EXPECT_EQ(st.st_mode & 0777, 0604u);
}

// A numbered file never replaces anything: a link planted at a name is
// passed over and its target untouched, another user's file likewise.
TEST_F(OddSaves, NumberedFilesNeverReplaceAnything) {
    const std::string victim = dir + "/victim";
    write_file(victim, "victim");
    ASSERT_EQ(symlink("victim", (dir + "/work.recover").c_str()), 0);
    write_file(dir + "/work.recover2", "earlier");
    const auto name = [](int n) { return "work.recover" + (n == 1 ? std::string() : std::to_string(n)); };
    const numbered_file_report r = write_numbered_file(dir, name, 9, "work", "");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.path, dir + "/work.recover3");
    EXPECT_EQ(file_bytes(victim), "victim");
    EXPECT_EQ(file_bytes(dir + "/work.recover2"), "earlier");
    EXPECT_EQ(file_bytes(r.path), "work");
    const numbered_file_report full = write_numbered_file(dir, name, 3, "more", "");
    EXPECT_FALSE(full.ok);
    EXPECT_NE(full.message.find("all taken"), std::string::npos) << full.message;
}

}  // namespace
