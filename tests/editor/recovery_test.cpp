// Leaving with unsaved changes: FILE.recover is written exactly when the
// level differs from what was last saved or loaded (or from the start-up
// level), the level file itself is never touched then, and starting while
// FILE.recover exists says how to open it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "editor/recovery.h"
#include "editor_fixture.h"
#include "level_compare.h"
#include "levelfile/level_writer.h"

namespace {

// This program's own level file: tests of other programs run beside it.
const char* const level_name = "recovery-test.map";
const std::string recover = std::string(level_name) + ".recover";

class Recovery : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        unlink(level_name);
        unlink(recover.c_str());
        kept = level_settings::from_globals();
    }
    void TearDown() override {
        kept.apply_to_globals();
        unlink(level_name);
        unlink(recover.c_str());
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
        // One from an earlier session: replaced when needed, with no backup.
        write_file(recover, "an earlier recovery");
        unlink((recover + ".bak1").c_str());
        if (c.file_first)
            write_file(level_name, other_file);
        else
            unlink(level_name);
        c.session();
        const std::string file_before = file_bytes(level_name);
        const std::string line = keep_unsaved_changes(*s);
        EXPECT_EQ(file_bytes(level_name), file_before);
        EXPECT_NE(access((recover + ".bak1").c_str(), F_OK), 0);
        if (c.written) {
            EXPECT_EQ(file_bytes(recover), level_text(s->lvl, level_settings::from_globals()));
            EXPECT_EQ(line, "the unsaved changes are in \"recovery-test.map.recover\"; \"recovery-test.map\" was not changed");
        } else {
            EXPECT_EQ(file_bytes(recover), "an earlier recovery");
            EXPECT_EQ(line, "");
        }
    }
}

TEST_F(Recovery, AFailedWriteSaysWhy) {
    ed.s = std::make_unique<editor_state>(project_textures(), "no-such-folder/kzx7.map");
    EditorTest::SetUp();
    paint(22, 22);
    const std::string line = keep_unsaved_changes(*s);
    EXPECT_EQ(line.rfind("the unsaved changes could not be kept: ", 0), 0u) << line;
    EXPECT_NE(line.find("no-such-folder/kzx7.map.recover"), std::string::npos) << line;
}

TEST(RecoveryReminder, SaysHowToOpenTheRecoveryFile) {
    const struct {
        const char* level;
        const char* command;  // "" when there is no recovery file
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
}

}  // namespace
