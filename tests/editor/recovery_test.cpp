// Leaving with unsaved changes: a recovery file is written exactly when the
// level differs from what was last saved or loaded (or from the start-up
// level), the level file itself is never touched then, an earlier recovery
// is never replaced, the work goes to the per-user folder when it cannot
// stay beside the level, and starting lists every recovery file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>

#include <functional>
#include <string>

#include "editor/recovery.h"
#include "editor/unsaved_changes.h"
#include "editor_fixture.h"
#include "level_compare.h"
#include "levelfile/level_writer.h"
#include "editor/level_io.h"

using namespace kzx7;

namespace {

// This program's own level file: tests of other programs run beside it.
const char* const level_name = "recovery-test.map";
const std::string recover = std::string(level_name) + ".recover";
const std::string recover2 = std::string(level_name) + ".recover2";
// The per-user folder of these tests.
const char* const state_home = "recovery-state";

std::string here() {
    char* cwd = getcwd(nullptr, 0);
    std::string s = cwd ? cwd : "";
    free(cwd);
    return s;
}

class Recovery : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        unlink(level_name);
        unlink(recover.c_str());
        unlink(recover2.c_str());
        ASSERT_EQ(system((std::string("rm -rf ") + state_home).c_str()), 0);
        setenv("XDG_STATE_HOME", (here() + "/" + state_home).c_str(), 1);
        kept = level_settings::from_globals();
    }
    void TearDown() override {
        kept.apply_to_globals();
        unlink(level_name);
        unlink(recover.c_str());
        unlink(recover2.c_str());
        EXPECT_EQ(system((std::string("rm -rf ") + state_home).c_str()), 0);
        unsetenv("XDG_STATE_HOME");
    }
    void paint(int x, int y) {
        mouse_on_cell(x, y);
        mouse_b = 1;
        frame();
        mouse_b = 0;
        frame();
    }
    level_settings kept;
};

TEST_F(Recovery, WrittenOnlyWhenTheLevelDiffersFromTheLastSavedOrLoaded) {
    // Another level in the level file, for the cases that load it.
    auto other = std::make_unique<level>();
    other->grid[1][1] = {270, 20};
    const std::string other_file = level_text(*other, {1, 2, 26, 3.0, 5.0, 1});
    const struct {
        const char* name;
        bool file_first;  // the level file holds the other level from the start
        std::function<void()> session;
        bool written;
    } cases[] = {
        {"nothing done", false, [] {}, false},
        {"selection, view and mode only", false,
         [this] { tap({KEY_INSERT, KEY_PGUP, KEY_RIGHT, KEY_3}); }, false},
        {"a cell painted", false, [this] { paint(22, 22); }, true},
        {"painted, then saved", false,
         [this] {
             paint(22, 22);
             tap({KEY_F2});
         },
         false},
        {"painted, saved, painted", false,
         [this] {
             paint(22, 22);
             tap({KEY_F2});
             paint(23, 22);
         },
         true},
        {"painted, then undone", false,
         [this] {
             paint(22, 22);
             tap({KEY_LCONTROL, KEY_Z});
         },
         false},
        {"loaded", true, [this] { tap({KEY_F3}); }, false},
        {"loaded, then painted", true,
         [this] {
             tap({KEY_F3});
             paint(22, 22);
         },
         true},
        {"loaded, then the load undone", true,
         [this] {
             tap({KEY_F3});
             tap({KEY_LCONTROL, KEY_Z});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ed.s = std::make_unique<editor_state>(project_textures(), level_name);
        EditorTest::SetUp();
        // One from an earlier session: never replaced, the new one beside it.
        write_file(recover, "an earlier recovery");
        unlink(recover2.c_str());
        if (c.file_first)
            write_file(level_name, other_file);
        else
            unlink(level_name);
        c.session();
        const std::string file_before = file_bytes(level_name);
        const kept_work k = keep_unsaved_changes(s->doc);
        EXPECT_EQ(file_bytes(level_name), file_before);
        EXPECT_EQ(file_bytes(recover), "an earlier recovery");
        if (c.written) {
            EXPECT_EQ(k.result, kept_work::kept);
            EXPECT_EQ(file_bytes(recover2), level_text(s->doc.lvl, s->doc.settings));
            EXPECT_EQ(k.line,
                      "the unsaved changes are in \"recovery-test.map.recover2\"; \"recovery-test.map\" was not changed");
        } else {
            EXPECT_EQ(k.result, kept_work::nothing_to_keep);
            EXPECT_NE(access(recover2.c_str(), F_OK), 0);
            EXPECT_EQ(k.line, "");
        }
    }
}

// Where the work goes when it cannot stay beside the level, and what is
// said when nothing can keep it.
TEST_F(Recovery, TheWorkGoesToThePerUserFolderWhenItCannotStayBesideTheLevel) {
    const std::string disk = here() + "/recovery-disk";
    const std::string per_user = here() + "/" + state_home + "/kzx7/";
    const struct {
        const char* name;
        const char* mount_options;  // a small file system at `disk` (root only), else nullptr
        const char* level;          // in `disk` when mounted; nullptr: a 255-byte name
        const char* state;          // XDG_STATE_HOME, else the fixture's
        kept_work::outcome result;
        const char* said;           // a part of the line
        bool per_user_folder;       // the work went there
    } cases[] = {
        {"no such folder", nullptr, "no-such-folder/kzx7.map", nullptr, kept_work::kept,
         "no-such-folder%kzx7.map.recover", true},
        {"full disk", "size=64k", "kzx7.map", nullptr, kept_work::kept, "No space left on device", true},
        {"read-only file system", "size=64k,ro", "kzx7.map", nullptr, kept_work::kept, "Read-only file system", true},
        {"a 255-byte name: beside the level", nullptr, nullptr, nullptr, kept_work::kept, ".recover\"", false},
        {"nowhere at all", nullptr, "no-such-folder/kzx7.map", "/proc/version", kept_work::dropped,
         "the unsaved changes could not be kept: ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string level = c.level ? c.level : std::string(251, 'n') + ".map";
        if (c.mount_options) {
            if (geteuid() != 0) continue;
            mkdir(disk.c_str(), 0755);
            ASSERT_EQ(mount("tmpfs", disk.c_str(), "tmpfs", 0, c.mount_options), 0) << c.mount_options;
            // Full: one file takes every block.
            if (std::string(c.mount_options).find("ro") == std::string::npos) {
                EXPECT_NE(system(("dd if=/dev/zero of=" + disk + "/filler bs=4k 2>/dev/null").c_str()), 0);
            }
            level = disk + "/" + level;
        }
        if (c.state) setenv("XDG_STATE_HOME", c.state, 1);
        ed.s = std::make_unique<editor_state>(project_textures(), level);
        EditorTest::SetUp();
        paint(22, 22);
        const kept_work k = keep_unsaved_changes(s->doc);
        EXPECT_EQ(k.result, c.result) << k.line;
        EXPECT_NE(k.line.find(c.said), std::string::npos) << k.line;
        const std::vector<std::string> files = recovery_files(level);
        if (c.result == kept_work::kept) {
            ASSERT_EQ(files.size(), 1u);
            EXPECT_NE(k.line.find("\"" + files[0] + "\""), std::string::npos) << k.line;
            EXPECT_EQ(file_bytes(files[0]), level_text(s->doc.lvl, s->doc.settings));
            EXPECT_EQ(files[0].rfind(per_user, 0) == 0, c.per_user_folder) << files[0];
            unlink(files[0].c_str());
        } else {
            EXPECT_EQ(files.size(), 0u);
        }
        if (c.mount_options) {
            EXPECT_EQ(umount(disk.c_str()), 0);
        }
        setenv("XDG_STATE_HOME", (here() + "/" + state_home).c_str(), 1);
    }
    rmdir(disk.c_str());
}

// When nothing can keep the work, the first request to leave warns and a
// second leaves without it; a save or load in between spends the warning,
// so new work after it is warned about again.
TEST_F(Recovery, ASecondRequestLeavesWithoutTheWorkOnlyUntilTheLevelIsSaved) {
    drop_warning warning;
    paint(22, 22);
    EXPECT_FALSE(leave_without_work(warning, s->doc));
    EXPECT_TRUE(leave_without_work(warning, s->doc));
    remember_level_as_saved(s->doc);  // F2 after the warning
    paint(23, 23);
    EXPECT_FALSE(leave_without_work(warning, s->doc));
    paint(24, 24);
    EXPECT_TRUE(leave_without_work(warning, s->doc));
}

TEST(RecoveryReminder, SaysHowToOpenTheRecoveryFile) {
    setenv("XDG_STATE_HOME", (here() + "/" + state_home).c_str(), 1);
    const struct {
        const char* level;
        const char* command;
    } cases[] = {
        {"kzx7.map", "kzx7lev kzx7.map.recover"},
        {"my level's.map", "kzx7lev 'my level'\\''s.map.recover'"},
        {"-dash.map", "kzx7lev -- -dash.map.recover"},
    };
    for (const auto& c : cases) {
        const std::string recovery = recovery_path(c.level);
        unlink(recovery.c_str());
        EXPECT_EQ(recovery_reminder(c.level), "");
        write_file(recovery, "x");
        const std::string line = recovery_reminder(c.level);
        EXPECT_NE(line.find("\"" + recovery + "\" holds changes left unsaved"), std::string::npos) << line;
        EXPECT_NE(line.find("open it with \"" + std::string(c.command) + "\""), std::string::npos) << line;
        unlink(recovery.c_str());
    }
    unsetenv("XDG_STATE_HOME");
}

// Two sessions' recoveries are both kept and listed, newest first, with
// one in the per-user folder among them.
TEST_F(Recovery, EverySessionsRecoveryIsKeptAndListedNewestFirst) {
    for (int session = 0; session < 2; session++) {
        ed.s = std::make_unique<editor_state>(project_textures(), level_name);
        EditorTest::SetUp();
        paint(22 + session, 22);
        EXPECT_EQ(keep_unsaved_changes(s->doc).result, kept_work::kept);
    }
    struct timespec times[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, recover.c_str(), times, 0), 0);  // the first session's is the oldest
    std::string whole = here() + "/" + level_name;
    for (char& c : whole)
        if (c == '/') c = '%';
    const std::string per_user = here() + "/" + state_home + "/kzx7/" + whole + ".recover";
    ASSERT_EQ(system(("mkdir -p " + here() + "/" + state_home + "/kzx7").c_str()), 0);
    write_file(per_user, "from a full disk");
    times[0] = times[1] = {2000, 0};
    ASSERT_EQ(utimensat(AT_FDCWD, per_user.c_str(), times, 0), 0);
    EXPECT_NE(file_bytes(recover), file_bytes(recover2));
    EXPECT_EQ(recovery_files(level_name), (std::vector<std::string>{recover2, per_user, recover}));
    const std::string line = recovery_reminder(level_name);
    EXPECT_EQ(line, "\"" + recover2 + "\", \"" + per_user + "\", \"" + recover +
                        "\" hold changes left unsaved by earlier sessions, newest first: open the newest with \"kzx7lev " +
                        recover2 + "\"");
}

// A recovery is its user's alone: it takes its rights from the level file
// the editor read (that descriptor, never the name opened again), and only
// when that file is the user's own; beside another user's link, or with no
// file read, it is made for the user alone.
class RecoveryRights : public Recovery {
protected:
    static constexpr uid_t other_user = 4321;
    const std::string shared = here() + "/recovery-shared";
    void SetUp() override {
        Recovery::SetUp();
        ASSERT_EQ(system(("rm -rf " + shared).c_str()), 0);
        ASSERT_EQ(mkdir(shared.c_str(), 01777), 0);
        ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    }
    void TearDown() override {
        EXPECT_EQ(system(("rm -rf " + shared).c_str()), 0);
        Recovery::TearDown();
    }
    // Another user's file at `name` in the shared folder, open to all, with
    // an ACL entry and an attribute of its own.
    std::string foreign_file(const std::string& name) {
        const std::string path = shared + "/" + name;
        write_file(path, level_text(level(), level_settings::from_globals()));
        EXPECT_EQ(chmod(path.c_str(), 0666), 0);
        EXPECT_EQ(system(("setfacl -m u:" + std::to_string(other_user) + ":rw " + path).c_str()), 0);
        EXPECT_EQ(setxattr(path.c_str(), "user.planted", "yes", 3, 0), 0);
        EXPECT_EQ(chown(path.c_str(), other_user, other_user), 0);
        return path;
    }
    // What the recovery of the level at `level_path` ends up with.
    struct rights_seen {
        uid_t owner;
        mode_t mode;
        bool acl, planted;
    };
    rights_seen recovery_rights(const std::string& level_path) {
        const std::vector<std::string> files = recovery_files(level_path);
        EXPECT_EQ(files.size(), 1u);
        if (files.empty()) return {};
        struct stat st;
        EXPECT_EQ(stat(files[0].c_str(), &st), 0);
        char value[64];
        const bool acl = getxattr(files[0].c_str(), "system.posix_acl_access", value, sizeof value) >= 0;
        const bool planted = getxattr(files[0].c_str(), "user.planted", value, sizeof value) >= 0;
        return {st.st_uid, static_cast<mode_t>(st.st_mode & 07777), acl, planted};
    }
    void edit_and_leave(const std::string& level_path) {
        ed.s = std::make_unique<editor_state>(project_textures(), level_path);
        EditorTest::SetUp();
        load_editor_level(s->doc, s->notice, level_path, &why);
        paint(22, 22);
        ASSERT_EQ(keep_unsaved_changes(s->doc).result, kept_work::kept);
    }
    std::string why;
};

TEST_F(RecoveryRights, BesideAnotherUsersLinkTheRecoveryIsTheUsersAlone) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    const std::string target = foreign_file("theirs.map");
    const std::string link = shared + "/level.map";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), other_user, other_user), 0);
    edit_and_leave(link);
    EXPECT_NE(why.find("refusing to follow the symbolic link"), std::string::npos) << why;
    const rights_seen r = recovery_rights(link);
    EXPECT_EQ(r.owner, geteuid());
    EXPECT_EQ(r.mode & 077, 0u) << std::oct << r.mode;
    EXPECT_FALSE(r.acl);
    EXPECT_FALSE(r.planted);
}

TEST_F(RecoveryRights, ALevelOfAnotherUserReadAsItIsGivesNoRightsAway) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    const std::string level_path = foreign_file("level.map");
    edit_and_leave(level_path);
    EXPECT_EQ(why, "");
    const rights_seen r = recovery_rights(level_path);
    EXPECT_EQ(r.owner, geteuid());
    EXPECT_EQ(r.mode & 077, 0u) << std::oct << r.mode;
    EXPECT_FALSE(r.acl);
    EXPECT_FALSE(r.planted);
}

// The user's own level keeps its rights in the recovery, taken when it
// was read: a link swapped in at its name afterwards changes nothing.
TEST_F(RecoveryRights, TheUsersOwnLevelGivesTheRightsItWasReadWith) {
    const std::string level_path = shared + "/mine.map";
    write_file(level_path, level_text(level(), level_settings::from_globals()));
    ASSERT_EQ(chmod(level_path.c_str(), 0640), 0);
    ed.s = std::make_unique<editor_state>(project_textures(), level_path);
    EditorTest::SetUp();
    ASSERT_TRUE(load_editor_level(s->doc, s->notice, level_path, &why)) << why;
    const std::string target = shared + "/open.map";
    write_file(target, "open to all");
    ASSERT_EQ(chmod(target.c_str(), 0666), 0);
    ASSERT_EQ(unlink(level_path.c_str()), 0);
    ASSERT_EQ(symlink(target.c_str(), level_path.c_str()), 0);
    paint(22, 22);
    ASSERT_EQ(keep_unsaved_changes(s->doc).result, kept_work::kept);
    const rights_seen r = recovery_rights(level_path);
    EXPECT_EQ(r.owner, geteuid());
    EXPECT_EQ(r.mode, 0640u) << std::oct << r.mode;
}

// Only the user's own recovery files are offered at start; another user's,
// even a newer one, is named as theirs.
TEST_F(Recovery, AnotherUsersNewerRecoveryIsNotOffered) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    write_file(recover, "mine");
    write_file(recover2, "theirs");
    ASSERT_EQ(chown(recover2.c_str(), 4321, 4321), 0);
    struct timespec older[2] = {{1000, 0}, {1000, 0}}, newer[2] = {{2000, 0}, {2000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, recover.c_str(), older, 0), 0);
    ASSERT_EQ(utimensat(AT_FDCWD, recover2.c_str(), newer, 0), 0);
    EXPECT_EQ(recovery_files(level_name), (std::vector<std::string>{recover}));
    const std::string line = recovery_reminder(level_name);
    EXPECT_NE(line.find("open it with \"kzx7lev " + recover + "\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"" + recover2 + "\" belongs to another user"), std::string::npos) << line;
    EXPECT_EQ(line.find("kzx7lev " + recover2), std::string::npos) << line;
}

}  // namespace
