// What saving and loading "kzx7.map" do in the file situations users'
// machines have: links, rights, things that are not files, a full disk.
// Each save and load runs in a child process, as an unprivileged user
// where rights matter (root ignores them), in a folder of its own.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "level_compare.h"
#include "levelfile/level_loader.h"
#include "levelfile/level_writer.h"

using namespace kzx7;

namespace {

// When the tests run as root, the unprivileged cases switch to this account and files are handed
// to it; otherwise everything already belongs to the invoking user.
constexpr uid_t nobody = unprivileged_user;
bool is_root() { return geteuid() == 0; }
// The user the unprivileged cases run as.
uid_t user_id() { return is_root() ? nobody : getuid(); }

// Shared by every text below and by the child's save, so the file the child writes can equal
// new_text byte for byte.
const level_settings settings{10, 0, 16, 2.5, 0.75, 1};

// Two levels told apart by name; the old one is twice the size of the new.
std::string level_named(const char* name, int height, int code) {
    auto l = std::make_unique<level>();
    l->name = name;
    // Every cell gets the same pair: "100,300" lines are 8 bytes against 4 for "0,0", so over 2500
    // cells old_text is about 10000 bytes longer.
    for (auto& row : l->grid)
        for (mappart& c : row) c = {height, code};
    return level_text(*l, settings);
}
const std::string old_text = level_named("Old", 100, 300);
const std::string new_text = level_named("New", 0, 0);
// Shorter than the new level: saving it over this one makes the file grow.
const std::string short_text = level_named("O", 0, 0);
// Owns the links planted in sticky folders; lchown takes a numeric id, so no account of that
// number has to exist.
constexpr uid_t attacker = 4321;  // another local user

// Sorted so expected lists can be written in order; only . and .. are left out, so a dot-named
// temporary left behind would show.
std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Hands the path to the unprivileged account when running as root; lchown changes a link itself
// rather than its target.
void own(const std::string& path) {
    if (is_root()) {
        ASSERT_EQ(lchown(path.c_str(), nobody, nobody), 0) << path;
    }
}

// Whether the file holds `text`; a short description when it does not.
::testing::AssertionResult holds(const std::string& path, const std::string& text) {
    const std::string bytes = file_bytes(path);
    if (bytes == text) return ::testing::AssertionSuccess();
    // The failure names the file's first line, which holds the level's name, and the expected
    // level by its text up to the first comma.
    return ::testing::AssertionFailure() << path << " holds " << bytes.size() << " bytes beginning \""
                                         << bytes.substr(0, bytes.find('\n')) << "\", not the "
                                         << text.substr(0, text.find(',')) << " level";
}

struct stat status_of(const std::string& path) {
    struct stat st {};
    // lstat reports a link as a link; the zeroed struct is what a failed call returns, next to the
    // recorded failure.
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st;
}

struct outcome {
    bool saved = false;
    std::string save_message;
    // Parsed from the child's reply; defaults mean the reply was unreadable.
    std::string loaded;  // the loaded level's name, or what the load said
};

// Saves the new level to `path` and loads it back, in a child process in
// `dir`: as the unprivileged user when `as_user`, with the file size
// limit `file_limit` (a full disk) for the save when not 0.
outcome save_and_load(const std::string& dir, const std::string& path, bool as_user, rlim_t file_limit) {
    // The child answers with one string in three parts separated by line feeds: "1" or "0" for the
    // save, its message, then the loaded name or the load's description.
    const std::string text = in_child(as_user, [&] {
        alarm(20);  // a blocking open ends the child instead of the test
        // Exit code 5 sends back no reply, which gives the default outcome below.
        if (chdir(dir.c_str()) != 0) _exit(5);
        rlimit old_limit;
        getrlimit(RLIMIT_FSIZE, &old_limit);
        // The size limit and ignored SIGXFSZ apply to the save only; the limit is restored before
        // the load.
        if (file_limit) {
            signal(SIGXFSZ, SIG_IGN);
            rlimit small = old_limit;
            small.rlim_cur = file_limit;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        auto lvl = std::make_unique<level>();
        lvl->name = "New";
        const save_report s = save_level_file(path, *lvl, settings);
        setrlimit(RLIMIT_FSIZE, &old_limit);
        // Renamed before the load, so a load that reports success must itself have set "New" from
        // the file.
        lvl->name = "Unchanged";
        level_settings st = settings;
        const load_report r = load_level_file(path, *lvl, st);
        return std::string(s.ok ? "1" : "0") + "\n" + s.message + "\n" + (r.ok ? lvl->name : r.describe(path));
    });
    outcome o;
    const size_t a = text.find('\n'), b = text.find('\n', a + 1);
    // Without two line feeds the outcome stays not saved with empty texts, which fails every
    // case's expectations.
    if (a == std::string::npos || b == std::string::npos) return o;
    o.saved = text.substr(0, a) == "1";
    o.save_message = text.substr(a + 1, b - a - 1);
    o.loaded = text.substr(b + 1);
    return o;
}

// One row of the table: set_up prepares the case folder, save_and_load runs, and check inspects
// the folder; path defaults to kzx7.map relative to that folder.
struct situation {
    const char* name;
    std::function<void(const std::string& dir)> set_up;
    bool as_user;          // run as an unprivileged user
    rlim_t file_limit;     // bytes a file may have during the save (0: no limit)
    const char* save;      // "" when the save works, else a part of its message
    const char* load;      // the name of the level loaded, else a part of the message
    std::function<void(const std::string& dir)> check;  // the folder afterwards
    const char* path = "kzx7.map";
};

class FileSituations : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's and makes the folder 0700; the chmod opens it so an
        // unprivileged child can reach its case folder.
        char name[] = "/tmp/kzx7-situations-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        base = name;
        ASSERT_EQ(chmod(base.c_str(), 0755), 0);
    }
    void TearDown() override {
        // Folders made read-only for a case become writable to be removed.
        const std::string cmd = "chmod -R u+w '" + base + "' && rm -rf '" + base + "'";
        // Run as a shell command so nested read-only folders and their contents go in one call.
        EXPECT_EQ(system(cmd.c_str()), 0);
    }
    std::string base;
};

TEST_F(FileSituations, SaveAndLoadInEverySituation) {
    // umask can only be read by setting it, so it is set to 0 and put straight back; mask then
    // gives the mode a fresh file should get, 0666 & ~mask, 0644 for a umask of 022.
    const mode_t mask = umask(0);
    umask(mask);
    // Sets the mode after writing, so it does not depend on the umask, and hands the file to the
    // unprivileged account when running as root.
    auto file = [](const std::string& dir, const std::string& name, const std::string& text, mode_t mode) {
        write_file(dir + "/" + name, text);
        ASSERT_EQ(chmod((dir + "/" + name).c_str(), mode), 0);
        own(dir + "/" + name);
    };
    using list = std::vector<std::string>;
    const situation cases[] = {
        {"plain file of another user, saved by root: new level, its mode and owner, the old bytes in .bak1",
         [&](const std::string& d) { file(d, "kzx7.map", old_text, 0640); }, false, 0, "", "New",
         [](const std::string& d) {
             // as_user is false here: root saves over a file owned by the unprivileged account,
             // and both the new file and .bak1 keep mode 0640 and that owner.
             EXPECT_TRUE(holds(d + "/kzx7.map", new_text));
             EXPECT_TRUE(holds(d + "/kzx7.map.bak1", old_text));
             for (const char* name : {"/kzx7.map", "/kzx7.map.bak1"}) {
                 EXPECT_EQ(status_of(d + name).st_mode & 07777, 0640u) << name;
                 EXPECT_EQ(status_of(d + name).st_uid, user_id()) << name;
             }
             EXPECT_EQ(entries(d), (list{"kzx7.map", "kzx7.map.bak1"}));
         }},
        {"symbolic link to a level in another folder: the link stays, its target and backup change",
         [&](const std::string& d) {
             ASSERT_EQ(mkdir((d + "/levels").c_str(), 0755), 0);
             own(d + "/levels");
             file(d, "levels/arena.map", old_text, 0644);
             // The relative link target resolves from the link's own folder, d.
             ASSERT_EQ(symlink("levels/arena.map", (d + "/kzx7.map").c_str()), 0);
         },
         true, 0, "", "New",
         [](const std::string& d) {
             char link[100] = {};
             // readlink writes no terminator; the zeroed buffer and the one-byte-short length keep
             // one for the comparison.
             ASSERT_GT(readlink((d + "/kzx7.map").c_str(), link, sizeof link - 1), 0);
             EXPECT_STREQ(link, "levels/arena.map");
             EXPECT_TRUE(holds(d + "/levels/arena.map", new_text));
             EXPECT_TRUE(holds(d + "/levels/arena.map.bak1", old_text));
             EXPECT_EQ(entries(d), (list{"kzx7.map", "levels"}));
             // The backup goes beside the link's target, not beside the link.
             EXPECT_EQ(entries(d + "/levels"), (list{"arena.map", "arena.map.bak1"}));
         }},
        {"symbolic link to a file not made yet: the link stays and the file is made",
         [&](const std::string& d) {
             ASSERT_EQ(mkdir((d + "/levels").c_str(), 0755), 0);
             own(d + "/levels");
             ASSERT_EQ(symlink("levels/new.map", (d + "/kzx7.map").c_str()), 0);
         },
         true, 0, "", "New",
         [](const std::string& d) {
             // Still a link afterwards: the save wrote through it instead of putting a file in its
             // place.
             EXPECT_TRUE(S_ISLNK(status_of(d + "/kzx7.map").st_mode));
             EXPECT_TRUE(holds(d + "/levels/new.map", new_text));
             EXPECT_EQ(entries(d + "/levels"), (list{"new.map"}));
         }},
        {"read-only file: refused as a truncating open is, nothing written",
         [&](const std::string& d) { file(d, "kzx7.map", old_text, 0444); }, true, 0,
         "cannot write \"kzx7.map\": Permission denied", "Old",
         [](const std::string& d) {
             EXPECT_TRUE(holds(d + "/kzx7.map", old_text));
             EXPECT_EQ(entries(d), (list{"kzx7.map"}));
         }},
        {"read-only folder with a writable file: no temporary or backup can be made, so nothing is written",
         [&](const std::string& d) {
             file(d, "kzx7.map", old_text, 0644);
             // With the folder 0555 no entry can be added, though the file itself stays writable.
             ASSERT_EQ(chmod(d.c_str(), 0555), 0);
         },
         true, 0, "cannot create a temporary file beside \"kzx7.map\": Permission denied", "Old",
         [](const std::string& d) {
             EXPECT_TRUE(holds(d + "/kzx7.map", old_text));
             EXPECT_EQ(entries(d), (list{"kzx7.map"}));
         }},
        {"read-only folder with a file that already holds the level: nothing to write, the save works",
         [&](const std::string& d) {
             // The file already holds exactly the new text, so the save has nothing to change.
             file(d, "kzx7.map", new_text, 0644);
             ASSERT_EQ(chmod(d.c_str(), 0555), 0);
         },
         true, 0, "", "New",
         [](const std::string& d) { EXPECT_EQ(entries(d), (list{"kzx7.map"})); }},
        {"file with a second hard link: both names show the new level, the old bytes in .bak1",
         [&](const std::string& d) {
             file(d, "kzx7.map", old_text, 0644);
             ASSERT_EQ(link((d + "/kzx7.map").c_str(), (d + "/other.map").c_str()), 0);
         },
         true, 0, "", "New",
         [](const std::string& d) {
             EXPECT_TRUE(holds(d + "/other.map", new_text));
             // Same inode and two links show the existing file was rewritten in place; a rename
             // would have given kzx7.map a new inode and left other.map holding the old bytes.
             EXPECT_EQ(status_of(d + "/kzx7.map").st_ino, status_of(d + "/other.map").st_ino);
             EXPECT_EQ(status_of(d + "/kzx7.map").st_nlink, 2u);
             EXPECT_TRUE(holds(d + "/kzx7.map.bak1", old_text));
             EXPECT_EQ(entries(d), (list{"kzx7.map", "kzx7.map.bak1", "other.map"}));
         }},
        {"FIFO: refused at once by both, without blocking",
         [&](const std::string& d) { ASSERT_EQ(mkfifo((d + "/kzx7.map").c_str(), 0666), 0); }, true, 0,
         "\"kzx7.map\" is a FIFO (named pipe), not a regular file", "\"kzx7.map\" is a FIFO (named pipe)",
         [](const std::string& d) {
             // Reading a FIFO with no writer would block; the alarm in the child bounds that.
             EXPECT_TRUE(S_ISFIFO(status_of(d + "/kzx7.map").st_mode));
             EXPECT_EQ(entries(d), (list{"kzx7.map"}));
         }},
        {"directory: refused by both, its contents kept",
         [&](const std::string& d) {
             ASSERT_EQ(mkdir((d + "/kzx7.map").c_str(), 0755), 0);
             file(d, "kzx7.map/inside", "x", 0644);
         },
         true, 0, "\"kzx7.map\" is a directory, not a regular file", "\"kzx7.map\" is a directory",
         [](const std::string& d) {
             EXPECT_EQ(file_bytes(d + "/kzx7.map/inside"), "x");
             EXPECT_EQ(entries(d), (list{"kzx7.map"}));
         }},
        {"full disk: the new file cannot be written, the old one and its backups stay",
         [&](const std::string& d) {
             file(d, "kzx7.map", old_text, 0644);
             file(d, "kzx7.map.bak1", "earlier", 0644);
         },
         true, 4096, "cannot write \"kzx7.map\": File too large", "Old",
         [](const std::string& d) {
             EXPECT_TRUE(holds(d + "/kzx7.map", old_text));
             EXPECT_EQ(file_bytes(d + "/kzx7.map.bak1"), "earlier");
             EXPECT_EQ(entries(d), (list{"kzx7.map", "kzx7.map.bak1"}));
         }},
        {"full disk with room for the new file only: the old file itself becomes .bak1, taking no room, and the save works",
         [&](const std::string& d) {
             file(d, "kzx7.map", old_text, 0644);
             file(d, "kzx7.map.bak1", "earlier", 0644);
         },
         true, (new_text.size() + old_text.size()) / 2, "", "New",
         [](const std::string& d) {
             // The limit lies halfway between about 10000 bytes for new_text and about 20000 for
             // old_text: the new file fits but a copy of the old would not, so .bak1 must be the
             // old file moved by rename, and the earlier backup shifts to .bak2.
             EXPECT_TRUE(holds(d + "/kzx7.map", new_text));
             EXPECT_TRUE(holds(d + "/kzx7.map.bak1", old_text));
             EXPECT_EQ(file_bytes(d + "/kzx7.map.bak2"), "earlier");
             EXPECT_EQ(entries(d), (list{"kzx7.map", "kzx7.map.bak1", "kzx7.map.bak2"}));
         }},
        {"another user's link at the level's name in a sticky folder: refused by save and load, its target unchanged",
         [&](const std::string& d) {
             file(d, "victim", "root's own", 0600);
             ASSERT_EQ(chown((d + "/victim").c_str(), 0, 0), 0);
             ASSERT_EQ(mkdir((d + "/shared").c_str(), 01777), 0);
             // Set again after mkdir because the umask can strip the sticky and write bits that
             // mkdir was given.
             ASSERT_EQ(chmod((d + "/shared").c_str(), 01777), 0);
             ASSERT_EQ(symlink("../victim", (d + "/shared/kzx7.map").c_str()), 0);
             // The link at the level's name belongs to uid 4321 and points at a root-only file,
             // while the save and load run as root.
             ASSERT_EQ(lchown((d + "/shared/kzx7.map").c_str(), attacker, attacker), 0);
         },
         false, 0, "refusing to follow the symbolic link \"shared/kzx7.map\"",
         "refusing to follow the symbolic link \"shared/kzx7.map\"",
         [](const std::string& d) {
             EXPECT_EQ(file_bytes(d + "/victim"), "root's own");
             EXPECT_EQ(entries(d + "/shared"), (list{"kzx7.map"}));
             EXPECT_EQ(entries(d), (list{"shared", "victim"}));
         },
         "shared/kzx7.map"},
        {"another user's links at the backup names in a sticky folder: nothing replaced, their targets unchanged",
         [&](const std::string& d) {
             // The case folder itself becomes sticky and root-owned, as is kzx7.map, so root saves
             // beside links owned by uid 4321.
             ASSERT_EQ(chmod(d.c_str(), 01777), 0);
             ASSERT_EQ(chown(d.c_str(), 0, 0), 0);
             file(d, "kzx7.map", old_text, 0644);
             ASSERT_EQ(chown((d + "/kzx7.map").c_str(), 0, 0), 0);
             file(d, "victim", "root's own", 0600);
             ASSERT_EQ(chown((d + "/victim").c_str(), 0, 0), 0);
             for (const char* name : {"kzx7.map.bak1", "kzx7.map.bak2"}) {
                 ASSERT_EQ(symlink("victim", (d + "/" + name).c_str()), 0);
                 ASSERT_EQ(lchown((d + "/" + name).c_str(), attacker, attacker), 0);
             }
         },
         false, 0, "\"kzx7.map.bak1\" is a symbolic link, not a backup; nothing was replaced", "Old",
         [](const std::string& d) {
             EXPECT_TRUE(holds(d + "/kzx7.map", old_text));
             EXPECT_EQ(file_bytes(d + "/victim"), "root's own");
             // Both links still stand, so the backup chain was checked before anything moved.
             EXPECT_EQ(entries(d), (list{"kzx7.map", "kzx7.map.bak1", "kzx7.map.bak2", "victim"}));
         }},
        {"a directory at .bak2: the save fails naming it, the file and backups unchanged",
         [&](const std::string& d) {
             file(d, "kzx7.map", old_text, 0644);
             file(d, "kzx7.map.bak1", "earlier", 0644);
             ASSERT_EQ(mkdir((d + "/kzx7.map.bak2").c_str(), 0755), 0);
             own(d + "/kzx7.map.bak2");
         },
         true, 0, "\"kzx7.map.bak2\" is a directory, not a backup; nothing was replaced", "Old",
         [](const std::string& d) {
             EXPECT_TRUE(holds(d + "/kzx7.map", old_text));
             EXPECT_EQ(file_bytes(d + "/kzx7.map.bak1"), "earlier");
             EXPECT_EQ(entries(d), (list{"kzx7.map", "kzx7.map.bak1", "kzx7.map.bak2"}));
         }},
        {"a bind-mounted level: the replacement is refused as busy, the file and backups unchanged",
         [&](const std::string& d) {
             file(d, "kzx7.map", old_text, 0644);
             file(d, "source.map", old_text, 0644);
             // Backups holding "1", "2" and "3" show any shift of the chain.
             for (const char* k : {"1", "2", "3"}) file(d, std::string("kzx7.map.bak") + k, k, 0644);
             // A bind mount over kzx7.map makes renaming onto it fail with EBUSY; mounting needs
             // root, hence as_user false.
             ASSERT_EQ(system(("mount --bind '" + d + "/source.map' '" + d + "/kzx7.map'").c_str()), 0);
         },
         false, 0, "Device or resource busy; the file and its backups are as they were", "Old",
         [](const std::string& d) {
             // Unmounted first, so the checks read kzx7.map itself rather than source.map, and
             // TearDown can remove it.
             EXPECT_EQ(system(("umount '" + d + "/kzx7.map'").c_str()), 0);
             EXPECT_TRUE(holds(d + "/kzx7.map", old_text));
             for (const char* k : {"1", "2", "3"}) EXPECT_EQ(file_bytes(d + "/kzx7.map.bak" + k), k);
             EXPECT_EQ(entries(d), (list{"kzx7.map", "kzx7.map.bak1", "kzx7.map.bak2", "kzx7.map.bak3", "source.map"}));
         }},
        {"another user's writable file in a sticky folder: the rename would be refused, so nothing changes",
         [&](const std::string& d) {
             ASSERT_EQ(chmod(d.c_str(), 01777), 0);
             ASSERT_EQ(chown(d.c_str(), 0, 0), 0);
             // The unprivileged user may write this 0666 file, but in a sticky folder only the
             // owner of the file or of the folder may replace it, so a rename onto it would fail.
             file(d, "kzx7.map", old_text, 0666);
             ASSERT_EQ(chown((d + "/kzx7.map").c_str(), 0, 0), 0);
             file(d, "kzx7.map.bak1", "earlier", 0644);
         },
         true, 0, "cannot replace \"kzx7.map\": Operation not permitted", "Old",
         [](const std::string& d) {
             EXPECT_TRUE(holds(d + "/kzx7.map", old_text));
             EXPECT_EQ(file_bytes(d + "/kzx7.map.bak1"), "earlier");
             EXPECT_EQ(entries(d), (list{"kzx7.map", "kzx7.map.bak1"}));
         }},
        {"full disk on the hard-link path: the file, its other name and the backups unchanged",
         [&](const std::string& d) {
             // The file starts as short_text, and the limit of one byte more means rewriting it in
             // place with the longer new level must fail; the checks show it still holds
             // short_text afterwards.
             file(d, "kzx7.map", short_text, 0644);
             ASSERT_EQ(link((d + "/kzx7.map").c_str(), (d + "/other.map").c_str()), 0);
             file(d, "kzx7.map.bak1", "earlier", 0644);
         },
         true, short_text.size() + 1, "cannot write \"kzx7.map\": File too large", "O",
         [](const std::string& d) {
             EXPECT_EQ(file_bytes(d + "/kzx7.map"), short_text);
             EXPECT_EQ(status_of(d + "/other.map").st_nlink, 2u);
             EXPECT_EQ(file_bytes(d + "/kzx7.map.bak1"), "earlier");
             EXPECT_EQ(entries(d), (list{"kzx7.map", "kzx7.map.bak1", "other.map"}));
         }},
        {"no file yet: made with the usual mode, no backup", [](const std::string&) {}, true, 0, "", "New",
         [&](const std::string& d) {
             EXPECT_TRUE(holds(d + "/kzx7.map", new_text));
             // A file that did not exist gets the mode the umask allows, computed from the mask
             // read above.
             EXPECT_EQ(status_of(d + "/kzx7.map").st_mode & 07777, 0666 & ~mask);
             EXPECT_EQ(entries(d), (list{"kzx7.map"}));
         }},
        {"no such folder: nothing made", [](const std::string&) {}, true, 0,
         "cannot create a temporary file beside \"missing/kzx7.map\": No such file or directory",
         "cannot open \"missing/kzx7.map\": No such file or directory",
         [](const std::string& d) { EXPECT_EQ(entries(d), list{}); }, "missing/kzx7.map"},
    };
    int n = 0;
    for (const situation& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder case0, case1 and so on, handed to the unprivileged account
        // when running as root.
        const std::string dir = base + "/case" + std::to_string(n++);
        ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
        own(dir);
        c.set_up(dir);
        const outcome o = save_and_load(dir, c.path, c.as_user, c.file_limit);
        // A case expects success exactly when its save text is empty; an empty text is also found
        // in any message.
        EXPECT_EQ(o.saved, *c.save == '\0') << o.save_message;
        EXPECT_NE(o.save_message.find(c.save), std::string::npos) << o.save_message;
        EXPECT_NE(o.loaded.find(c.load), std::string::npos) << o.loaded;
        // Undoes a 0555 left by set_up before the check runs.
        chmod(dir.c_str(), 0755);
        c.check(dir);
        // Prints each case's result, so a run shows what saving and loading did in every
        // situation.
        std::printf("%s\n    save: %s\n    load: %s\n", c.name, o.saved ? "works" : o.save_message.c_str(),
                    o.loaded.c_str());
    }
}

}  // namespace
