// Undo and redo through whole editor frames: every kind of action undone
// and redone to the exact level, what makes a step and what does not, the
// keys' latch, and the history's memory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edit/edit_history.h"
#include "editor/unsaved_changes.h"
#include "editor_fixture.h"
#include "level_compare.h"
#include "levelfile/level_writer.h"

using namespace kzx7;

namespace {

using cells = std::vector<std::pair<int, int>>;

// This program's own level file: tests of other programs run beside it.
const char* const history_level = "history-test.map";

// A fresh editor as start-up leaves it, with helpers for real input.
struct Editor {
    editor_screen ed;
    editor_state& s = *ed.s;
    Editor() {
        s.doc.path = history_level;
        reset_input(600, 460);
        start_editing(s.doc);
    }
    // Everything undo must bring back: every field of the level, the world
    // settings and a pending warp end.
    std::string state() const {
        return every_field(s.doc.lvl) + "|" + every_setting(s.doc.settings) + "|" + std::to_string(s.doc.warp_end_pending);
    }
    void keys(std::initializer_list<int> down, int frames = 1) { ed.hold(down, frames); }
    void drag(int button, const cells& path) { ed.drag(button, path); }
    void undo() { keys({KEY_LCONTROL, KEY_Z}); }
    void redo() { keys({KEY_RCONTROL, KEY_Y}); }
    void redo_with_shift() { keys({KEY_LCONTROL, KEY_LSHIFT, KEY_Z}); }
    std::size_t undos() const { return undo_count(s.doc.history); }
    std::size_t redos() const { return redo_count(s.doc.history); }
};

// A level file unlike the start-up level in its cells, objects, points,
// name and every world setting.
void write_other_level() {
    auto other = std::make_unique<level>();
    other->name = "Other Yard";
    other->header_value = 4;
    other->grid[3][3] = {270, 40};
    other->grid[28][25] = {300, 20};
    other->object_count = 1;
    other->objects[0].pos = vector(5, 6, 0);
    other->objects[0].tex = 18;
    other->objects[0].kind = kind_shooter;
    other->nav_count = 1;
    other->navs[0].pos = vector(7, 8, 0);
    other->navs[0].type = 1;
    const level_settings settings{12, 3, 26, 2.5, 4.5, 2};
    ASSERT_TRUE(save_level_file(history_level, *other, settings).ok);
}

class History : public ::testing::Test {
protected:
    void SetUp() override {
        unlink(history_level);
        kept = level_settings::from_globals();
    }
    void TearDown() override {
        kept.apply_to_globals();
        reset_input();
    }
    level_settings kept;
};

TEST_F(History, EveryActionIsOneStepUndoneAndRedoneExactly) {
    struct Case {
        const char* name;
        std::function<void(Editor&)> before;  // brings the editor to where the action starts
        std::function<void(Editor&)> action;
    } cases[] = {
        {"paint drag",
         [](Editor& e) {
             e.s.selection.cur_texture = 5;
             e.s.selection.cur_height = 20;
         },
         [](Editor& e) { e.drag(1, {{20, 22}, {21, 22}, {22, 22}, {22, 23}, {21, 22}}); }},
        {"clear drag", [](Editor&) {}, [](Editor& e) { e.drag(2, {{28, 25}, {28, 26}, {27, 26}}); }},
        {"object placed", [](Editor& e) { e.keys({KEY_2}); }, [](Editor& e) { e.ed.click(30, 20); }},
        {"object removed",
         [](Editor& e) {
             e.keys({KEY_2});
             e.ed.click(30, 20);
             e.ed.click(31, 21);
         },
         [](Editor& e) { e.ed.click(10, 10, 2); }},
        {"warp point placed",
         [](Editor& e) {
             e.keys({KEY_2});
             for (int i = 0; i < kind_warp_point; i++) e.keys({KEY_COMMA});
         },
         [](Editor& e) { e.ed.click(22, 24); }},
        {"warp end clicked",
         [](Editor& e) {
             e.keys({KEY_2});
             for (int i = 0; i < kind_warp_point; i++) e.keys({KEY_COMMA});
             e.ed.click(22, 24);
         },
         [](Editor& e) { e.ed.click(27, 21); }},
        {"nav point placed", [](Editor& e) { e.keys({KEY_3}); }, [](Editor& e) { e.ed.click(22, 23); }},
        {"nav point removed",
         [](Editor& e) {
             e.keys({KEY_3});
             e.ed.click(22, 23);
             e.ed.click(23, 23);
         },
         [](Editor& e) { e.ed.click(10, 10, 2); }},
        {"F3 held over edits",
         [](Editor& e) {
             write_other_level();
             e.drag(1, {{21, 21}});
         },
         [](Editor& e) { e.keys({KEY_F3}, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e;
        c.before(e);
        const std::size_t steps = e.undos();
        const std::string before = e.state();
        c.action(e);
        const std::string after = e.state();
        ASSERT_NE(before, after);
        EXPECT_EQ(e.undos(), steps + 1);
        EXPECT_EQ(e.redos(), 0u);

        e.undo();
        EXPECT_EQ(e.state(), before);
        EXPECT_EQ(e.redos(), 1u);
        e.redo();
        EXPECT_EQ(e.state(), after);
        e.undo();
        EXPECT_EQ(e.state(), before);
        e.redo_with_shift();
        EXPECT_EQ(e.state(), after);
        EXPECT_EQ(e.undos(), steps + 1);
        unlink(history_level);
    }
}

TEST_F(History, OnlyChangesAreSteps) {
    Editor e;
    e.keys({KEY_F2});                     // a save changes nothing
    write_other_level();
    e.drag(1, {{28, 25}});                // the cell already holds texture 0, height 10
    e.keys({KEY_INSERT});                 // the selection,
    e.keys({KEY_RIGHT});                  // the view
    e.keys({KEY_3});                      // and the mode are not the level
    e.ed.click(0, 0, 2);                  // no point to remove
    EXPECT_EQ(e.undos(), 0u);
    e.keys({KEY_F3}, 10);                 // the same file loaded ten frames long: one step
    EXPECT_EQ(e.undos(), 1u);

    // Undo leaves the selection, the view and the mode where they are.
    e.undo();
    EXPECT_EQ(e.s.selection.cur_texture, 1);
    EXPECT_EQ(e.s.view.center.x, 26);
    EXPECT_EQ(e.s.view.mode, mode_nav);
}

TEST_F(History, StepsFollowTheActionsAndANewChangeDropsTheRedoSteps) {
    Editor e;
    // A stroke still held when the mode changes ends before the click of
    // the new mode: the object goes with its own step.
    e.ed.point_at(20, 20);
    mouse_b = 1;
    e.ed.frame();
    press(KEY_2);
    e.ed.frame();
    mouse_b = 0;
    release(KEY_2);
    e.ed.frame();
    ASSERT_EQ(e.s.doc.lvl.object_count, 1);
    EXPECT_EQ(e.undos(), 2u);
    e.undo();
    EXPECT_EQ(e.s.doc.lvl.object_count, 0);
    EXPECT_EQ(e.s.doc.lvl.grid[20][20].code, 256);

    e.ed.click(21, 21);
    e.ed.click(22, 22);
    EXPECT_EQ(e.undos(), 3u);
    e.undo();
    e.undo();
    EXPECT_EQ(e.redos(), 2u);
    e.ed.click(23, 23);
    EXPECT_EQ(e.redos(), 0u);
    EXPECT_EQ(e.undos(), 2u);
    e.redo();
    EXPECT_EQ(e.s.doc.lvl.object_count, 1);
    EXPECT_EQ(e.s.doc.lvl.objects[0].pos.x, 23);
}

TEST_F(History, EachPressActsOnceAndOnlyWithCtrl) {
    Editor e;
    e.keys({KEY_2});
    for (int i = 0; i < 4; i++) e.ed.click(20 + i, 20);
    e.keys({KEY_LCONTROL, KEY_Z}, 20);  // held for twenty frames: one undo
    EXPECT_EQ(e.s.doc.lvl.object_count, 3);
    e.keys({KEY_Z});
    e.keys({KEY_Y});
    EXPECT_EQ(e.s.doc.lvl.object_count, 3);
    // Z went down first: with it held, Ctrl does not make it act.
    press(KEY_Z);
    e.ed.frame();
    e.keys({KEY_RCONTROL});
    release(KEY_Z);
    e.ed.frame();
    EXPECT_EQ(e.s.doc.lvl.object_count, 3);
    e.keys({KEY_RCONTROL, KEY_RSHIFT, KEY_Z}, 5);
    EXPECT_EQ(e.s.doc.lvl.object_count, 4);
}

// Undoing a placed navigation point leaves the level and the links exactly
// as the right button's removal does, whatever the keys did to the links
// in between; redo brings back the state after the placement.
TEST_F(History, UndoOfANavPointLeavesTheLinksAsTheRightButtonDoes) {
    struct Case {
        const char* name;
        std::function<void(Editor&)> after_placing;
    } cases[] = {
        {"right after placing", [](Editor&) {}},
        {"links moved by keys since", [](Editor& e) {
             e.keys({KEY_PGUP});
             e.keys({KEY_PGUP});
             e.keys({KEY_STOP});
             e.keys({KEY_P});
         }},
        {"a second point placed first", [](Editor& e) { e.ed.click(25, 21); }},
    };
    // The selection, the point count and the placed points: what the two
    // ways back must agree on (the right button leaves the freed entry's
    // position and links behind, undo restores them; neither is shown or saved).
    auto with_links = [](Editor& e) {
        std::string t = std::to_string(e.s.selection.sel1) + "," + std::to_string(e.s.selection.sel2) + "," +
                        std::to_string(e.s.selection.sel3) + "," + std::to_string(e.s.selection.sel4) + "|" +
                        std::to_string(e.s.doc.lvl.nav_count);
        for (int i = 0; i < e.s.doc.lvl.nav_count; i++) {
            const Nav_point& p = e.s.doc.lvl.navs[i];
            t += "|" + std::to_string(p.type) + " " + std::to_string(p.pos.x) + " " + std::to_string(p.pos.y);
            for (int link : p.next) t += " " + std::to_string(link);
        }
        return t;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor by_button, by_undo;
        for (Editor* e : {&by_button, &by_undo}) {
            e->keys({KEY_3});
            e->ed.click(22, 23);
            e->ed.click(24, 23);
            c.after_placing(*e);
        }
        const std::string placed = with_links(by_undo);
        by_button.ed.click(10, 10, 2);
        by_undo.undo();
        EXPECT_EQ(with_links(by_undo), with_links(by_button));
        by_undo.redo();
        EXPECT_EQ(with_links(by_undo), placed);
        // Undoing the removal is the placement again.
        by_button.undo();
        EXPECT_EQ(with_links(by_button), placed);
    }
}

// While a button is held, Ctrl+Z and Ctrl+Y do nothing: the stroke stays
// whole, is one step, and its undo can be redone.
TEST_F(History, HistoryKeysWaitForTheButtons) {
    Editor e;
    e.s.selection.cur_texture = 3;
    e.ed.point_at(20, 20);
    mouse_b = 1;
    e.ed.frame();
    e.keys({KEY_LCONTROL, KEY_Z}, 3);
    e.keys({KEY_LCONTROL, KEY_Y}, 3);
    e.ed.point_at(21, 20);
    e.ed.frame();
    mouse_b = 0;
    e.ed.park_mouse();
    e.ed.frame();
    EXPECT_EQ(e.s.doc.lvl.grid[20][20].code, 259);
    EXPECT_EQ(e.s.doc.lvl.grid[21][20].code, 259);
    EXPECT_EQ(e.undos(), 1u);
    const std::string painted = e.state();
    e.undo();
    EXPECT_EQ(e.s.doc.lvl.grid[20][20].code, 0);
    EXPECT_EQ(e.s.doc.lvl.grid[21][20].code, 0);
    e.redo();
    EXPECT_EQ(e.state(), painted);
}

TEST_F(History, OverItsBudgetTheOldestStepsGo) {
    Editor e;
    e.s.doc.history.budget = 2000;  // room for a few one-cell steps only
    for (int i = 0; i < 30; i++) e.drag(1, {{i % 10 + 20, 20 + i / 10}});
    const std::size_t kept_steps = e.undos();
    EXPECT_LT(kept_steps, 30u);
    EXPECT_GT(kept_steps, 1u);
    EXPECT_LE(e.s.doc.history.bytes, e.s.doc.history.budget);
    // The newest steps are the ones kept: undoing all of them leaves the
    // oldest strokes painted.
    for (std::size_t i = 0; i < kept_steps; i++) e.undo();
    EXPECT_EQ(e.s.doc.lvl.grid[20][20].code, 256);
    EXPECT_EQ(e.s.doc.lvl.grid[29][22].code, 0);
    e.undo();
    EXPECT_EQ(e.s.doc.lvl.grid[20][20].code, 256);
}

}  // namespace
