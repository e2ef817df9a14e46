// The held-key tools on a small level, driven through real frames: each
// tool's effect compared with the expected level, then undone and redone
// as one step, and the level checks finding no new error.
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "check/level_checks.h"
#include "check/play_checks.h"
#include "edit/level_clip.h"
#include "editor/editor_title.h"
#include "editor/unsaved_changes.h"
#include "editor_fixture.h"
#include "level_compare.h"

using namespace kzx7;

namespace {

// Each case below drives a tool through ToolTest's helpers alone, so every tool goes through
// ed.drag_with with its key held.
class ToolTest : public EditorTest {
public:
    // The tool's key held around a press at `from`, a move to `to` and a release.
    void drag(int tool_key, grid_cell from, grid_cell to, int button = 1) { ed.drag_with(tool_key, from, to, button); }
    // A click is a drag whose press and release fall on the same cell.
    void click_with(int tool_key, grid_cell at, int button = 1) { drag(tool_key, at, at, button); }
};

// Adds each finding's error field from the static level checks and from the play checks that walk
// from the warp-ins, so one count covers both kinds of finding.
int error_count(const level& lvl, int textures) {
    int errors = 0;
    for (const level_finding& f : level_findings(lvl, level_settings::from_globals(), textures)) errors += f.error;
    for (const level_finding& f : play_findings(lvl, walk_from_warp_ins(lvl))) errors += f.error;
    return errors;
}

// The texture cycles 18, 19, 20 by slot, and amount is the slot number, so two placed objects
// never compare equal. The count grows only for a slot past the end: slot 1 on an empty level
// makes the count 2, while a later call on slot 0 overwrites without changing it.
void place_object(level& l, int slot, int x, int y, int kind = kind_checkpoint) {
    object& o = l.objects[slot];
    o.pos = vector(x, y, 0);
    o.tex = 18 + slot % 3;
    o.kind = kind;
    o.amount = slot;
    if (slot >= l.object_count) l.object_count = slot + 1;
}

// Only the first two links are set; the other two are -1. As in place_object, the count grows only
// when i is past its end.
void place_point(level& l, int i, int x, int y, int n0, int n1) {
    Nav_point& p = l.navs[i];
    p.type = 0;
    p.pos = vector(x, y, 0);
    p.next[0] = n0;
    p.next[1] = n1;
    p.next[2] = p.next[3] = -1;
    if (i >= l.nav_count) l.nav_count = i + 1;
}

// Both corners are inclusive: 22, 22 to 24, 23 sets 3 x 2 = 6 cells. x0 must not exceed x1, nor y0
// exceed y1, or nothing is set.
void walls(level& l, int x0, int y0, int x1, int y1, mappart cell) {
    for (int x = x0; x <= x1; x++)
        for (int y = y0; y <= y1; y++) l.grid[x][y] = cell;
}

struct tool_case {
    const char* name;
    std::function<void(editor_state&)> setup;  // the level and the selection before
    std::function<void(ToolTest&)> act;
    std::function<void(level&)> change;  // what the tool should have done to the level
    // With 0 steps the loop skips the undo and redo checks.
    int steps;                           // undo steps the act makes
    const char* title;                   // in the window title afterwards, or nullptr
};

TEST_F(ToolTest, EachToolChangesTheLevelAsOneUndoStep) {
    // A wall cell's texture is stored as 256 plus its number, as the pick case shows when it names
    // {256 + 14, 40} texture 14.
    const mappart painted{256 + 7, 20};
    const tool_case cases[] = {
        {"rectangle, left button paints",
         [](editor_state& s) { s.selection.cur_texture = 7, s.selection.cur_height = 20; },
         [](ToolTest& t) {
             // The corners are given in reverse order on x, yet the expected rectangle is 22..24
             // by 22..23: either corner may come first.
             t.drag(KEY_R, {24, 22}, {22, 23});
         },
         [&](level& l) { walls(l, 22, 22, 24, 23, painted); }, 1, nullptr},
        {"rectangle, right button clears",
         [](editor_state& s) {
             walls(s.doc.lvl, 21, 21, 24, 24, {260, 20});
         },
         [](ToolTest& t) {
             // Button 2 clears only the dragged rectangle, 23..24 by 22..24, out of the 21..24
             // block.
             t.drag(KEY_R, {24, 24}, {23, 22}, 2);
         },
         [](level& l) {
             walls(l, 23, 22, 24, 24, {0, 0});
         },
         1, nullptr},
        {"fill bounded by walls",
         [](editor_state& s) {
             s.selection.cur_texture = 7, s.selection.cur_height = 20;
             walls(s.doc.lvl, 20, 20, 24, 24, {260, 20});
             // Hollowing the 20..24 block leaves a one-cell ring of walls around an open 3 x 3
             // inside.
             walls(s.doc.lvl, 21, 21, 23, 23, {0, 0});
             s.doc.lvl.grid[22][22] = {261, 20};  // another wall inside stays
         },
         [](ToolTest& t) {
             // The click lands on open floor inside the ring, so the fill must stop at the ring
             // and also skip the wall left at [22][22].
             t.click_with(KEY_F, {21, 23});
         },
         [&](level& l) {
             walls(l, 21, 21, 23, 23, painted);
             // The centre cell is put back after the walls call, because the fill must leave that
             // inner wall as it was.
             l.grid[22][22] = {261, 20};
         },
         1, nullptr},
        {"fill bounded by the grid: all the open floor of an open level",
         [](editor_state& s) { s.selection.cur_texture = 7, s.selection.cur_height = 20; },
         [](ToolTest& t) {
             t.click_with(KEY_F, {22, 22});
         },
         [&](level& l) {
             // With no walls at all, the region is every cell of height 0 across the whole grid.
             for (auto& column : l.grid)
                 for (mappart& c : column)
                     if (c.height == 0) c = painted;
         },
         1, nullptr},
        {"fill, right button clears a wall region",
         [](editor_state& s) {
             walls(s.doc.lvl, 20, 20, 22, 21, {260, 20});
         },
         [](ToolTest& t) {
             // Button 2 on a wall clears the connected walls of that region, the 3 x 2 block here.
             t.click_with(KEY_F, {21, 21}, 2);
         },
         [](level& l) {
             walls(l, 20, 20, 22, 21, {0, 0});
         },
         1, nullptr},
        {"pick takes a wall's texture and height",
         [](editor_state& s) {
             s.doc.lvl.grid[23][23] = {256 + 14, 40};
         },
         [](ToolTest& t) {
             // Pick changes only the selection, so the expected level equals the one before and no
             // undo step is made.
             t.click_with(KEY_E, {23, 23});
         },
         [](level&) {}, 0, "Picked texture 14, height 40"},
        {"pick on open floor takes nothing", [](editor_state&) {},
         [](ToolTest& t) {
             t.click_with(KEY_E, {23, 23});
         },
         [](level&) {}, 0, "open floor, nothing picked"},
        {"copy and paste at the grid's edge",
         [](editor_state& s) {
             // Centring near the grid's far edge keeps the copied cells and the paste target on
             // screen.
             s.view.center = vector(45, 45, 0);
             walls(s.doc.lvl, 42, 42, 44, 43, {262, 30});
             // The hole at [43][43] holds object 0, so a cell and an object travel together in one
             // clip.
             s.doc.lvl.grid[43][43] = {0, 0};
             place_object(s.doc.lvl, 0, 43, 43);
             place_object(s.doc.lvl, 1, 44, 42);  // lands off the grid
         },
         [](ToolTest& t) {
             t.drag(KEY_C, {42, 42}, {44, 43});
             // Pasting at 48, 48 shifts the clip by +6: columns 42..44 go to 48..50 and rows
             // 42..43 to 48..49. Column 50 falls off a grid whose last index is 49, so 2 x 2 cells
             // land. Object 0 goes to [49][49], and object 1 at 44, 42 would go to 50, 48, which
             // is off the grid and left out. The title still names the clip's 3 x 2.
             t.click_with(KEY_V, {48, 48});
         },
         [](level& l) {
             walls(l, 48, 48, 49, 49, {262, 30});
             l.grid[49][49] = {0, 0};
             l.objects[2] = l.objects[0];
             l.objects[2].pos = vector(49, 49, 0);
             // The pasted object's home is set to its new position rather than copied from the
             // source object.
             l.objects[2].home = l.objects[2].pos;
             l.object_count = 3;
         },
         1, "Pasted 3 x 2 cells, 1 object, 1 left out"},
        {"paste beyond the object limit",
         [](editor_state& s) {
             // Slots 0 up to level_object_slots - 2 are filled, leaving exactly one free. The
             // expected level puts the pasted object at slot 99 with a count of 100.
             for (int i = 0; i < level_object_slots - 1; i++) place_object(s.doc.lvl, i, 30, 21 + i % 8);
             place_object(s.doc.lvl, 0, 21, 21);
             place_object(s.doc.lvl, 1, 22, 21);
         },
         [](ToolTest& t) {
             t.drag(KEY_C, {21, 21}, {22, 21});
             // The clip holds two objects, but only one fits in the single free slot, so the title
             // reports one left out.
             t.click_with(KEY_V, {21, 27});
         },
         [](level& l) {
             l.objects[99] = l.objects[0];
             l.objects[99].pos = vector(21, 27, 0);
             l.objects[99].home = l.objects[99].pos;
             l.object_count = 100;
         },
         1, "Pasted 2 x 1 cells, 1 object, 1 left out"},
        {"move an object", [](editor_state& s) { place_object(s.doc.lvl, 0, 23, 23); },
         [](ToolTest& t) {
             t.drag(KEY_G, {23, 23}, {26, 24});
         },
         [](level& l) { l.objects[0].pos = vector(26, 24, 0); }, 1, nullptr},
        {"move a Warp Point's end",
         [](editor_state& s) {
             place_object(s.doc.lvl, 0, 22, 22, kind_warp_point);
             s.doc.lvl.objects[0].param = 24;
             // On a Warp Point, param and amount hold the end cell 24, 22. This overwrites the
             // slot number that place_object put in amount.
             s.doc.lvl.objects[0].amount = 22;
         },
         [](ToolTest& t) {
             // The drag starts on the end cell rather than the object's own cell, so only the end
             // moves, to 27, 25, and pos stays.
             t.drag(KEY_G, {24, 22}, {27, 25});
         },
         [](level& l) {
             l.objects[0].param = 27;
             l.objects[0].amount = 25;
         },
         1, nullptr},
        {"move a navigation point", [](editor_state& s) { place_point(s.doc.lvl, 0, 23, 24, -1, -1); },
         [](ToolTest& t) {
             t.drag(KEY_G, {23, 24}, {21, 26});
         },
         [](level& l) { l.navs[0].pos = vector(21, 26, 0); }, 1, nullptr},
        {"remove an object in the middle",
         [](editor_state& s) {
             place_object(s.doc.lvl, 0, 21, 21);
             place_object(s.doc.lvl, 1, 22, 22);
             place_object(s.doc.lvl, 2, 23, 23);
         },
         [](ToolTest& t) {
             t.click_with(KEY_X, {22, 22});
         },
         [](level& l) {
             // Removing slot 1 shifts the later objects down one slot, marks the freed last slot
             // with tex -1 and lowers the count from 3 to 2.
             l.objects[1] = l.objects[2];
             l.objects[2].tex = -1;
             l.object_count = 2;
         },
         1, nullptr},
        {"remove a linked point: links follow their points, links to it lead nowhere",
         [](editor_state& s) {
             place_point(s.doc.lvl, 0, 21, 21, 1, 2);
             place_point(s.doc.lvl, 1, 22, 22, 2, 0);
             place_point(s.doc.lvl, 2, 23, 23, 0, 1);
             // Point 3 links to 2 and to 7, an entry beyond nav_count.
             place_point(s.doc.lvl, 3, 24, 23, 2, 7);  // 7: a link to an unplaced entry stays
         },
         [](ToolTest& t) {
             t.click_with(KEY_X, {22, 22});
         },
         [](level& l) {
             // Point 0 linked {1, 2}. Its link to the removed point becomes -1, and its link to 2
             // becomes 1 because point 2 moves into slot 1.
             l.navs[0].next[0] = -1, l.navs[0].next[1] = 1;
             l.navs[1] = l.navs[2];
             // The old point 2 linked {0, 1} and is now in slot 1: 0 is unchanged and the link to
             // the removed point becomes -1.
             l.navs[1].next[0] = 0, l.navs[1].next[1] = -1;
             l.navs[2] = l.navs[3];
             l.navs[2].next[0] = 1;
             // The freed last slot is marked with type -1, and the count drops to 3.
             l.navs[3].type = -1;
             l.nav_count = 3;
         },
         1, nullptr},
    };
    for (const tool_case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh editor state for each case keeps one case's level, selection and history out of
        // the next.
        s = std::make_unique<editor_state>(project_textures());
        c.setup(*s);
        // Editing starts after setup, so the undo count checked below counts only what the act
        // did.
        start_editing(s->doc);
        reset_input();
        ed.park_mouse();
        const std::unique_ptr<level> before = std::make_unique<level>(s->doc.lvl);
        std::unique_ptr<level> want = std::make_unique<level>(s->doc.lvl);
        c.change(*want);
        const int errors_before = error_count(s->doc.lvl, s->res.texture_total);

        c.act(*this);
        EXPECT_EQ(every_field(s->doc.lvl), every_field(*want));
        EXPECT_EQ(undo_count(s->doc.history), static_cast<std::size_t>(c.steps));
        // A tool may fix errors but must not add any, counted over both kinds of checks.
        EXPECT_LE(error_count(s->doc.lvl, s->res.texture_total), errors_before);
        if (c.title) {
            const std::string title = editor_title(*s, false, mouse_x, mouse_y);
            EXPECT_NE(title.find(c.title), std::string::npos) << title;
        }
        if (c.steps == 0) continue;
        // A single Ctrl+Z must bring back the whole level from before, which proves the act was
        // exactly one step.
        tap({KEY_LCONTROL, KEY_Z});
        EXPECT_EQ(every_field(s->doc.lvl), every_field(*before)) << "undone";
        tap({KEY_LCONTROL, KEY_Y});
        EXPECT_EQ(every_field(s->doc.lvl), every_field(*want)) << "redone";
    }
}

// Each preview is drawn only while its key is held: letting the key go
// (even with a button still down) brings the frame back exactly, and the
// level stays as it was.
TEST_F(ToolTest, PreviewsShowOnlyWhileTheirKeyIsHeld) {
    walls(s->doc.lvl, 20, 20, 26, 20, {260, 20});
    walls(s->doc.lvl, 20, 20, 20, 25, {260, 20});
    s->doc.lvl.grid[22][21] = {262, 30};
    place_object(s->doc.lvl, 0, 22, 22);
    place_object(s->doc.lvl, 1, 23, 22, kind_warp_point);
    s->doc.lvl.objects[1].param = 24;
    s->doc.lvl.objects[1].amount = 24;
    place_point(s->doc.lvl, 0, 21, 23, -1, -1);
    start_editing(s->doc);
    // The clip is put straight into the tools, so the paste preview has something to show without
    // a copy step first.
    s->tools.clip = copy_clip(s->doc.lvl, {21, 21}, {23, 22});
    const struct {
        int key;
        grid_cell from, to;
        // The picture's name is also the trace label and the name under which the frame is saved.
        int button;  // held from `from` to `to`; 0: the mouse only points
        const char* picture;
    } cases[] = {
        {KEY_R, {21, 21}, {24, 23}, 1, "tool-rectangle"}, {KEY_F, {25, 22}, {25, 22}, 0, "tool-fill"},
        {KEY_E, {22, 21}, {22, 21}, 0, "tool-pick"},      {KEY_C, {21, 21}, {23, 22}, 1, "tool-copy"},
        {KEY_V, {24, 23}, {24, 23}, 0, "tool-paste"},     {KEY_G, {22, 22}, {25, 24}, 1, "tool-move"},
        {KEY_X, {23, 22}, {23, 22}, 0, "tool-remove"},
    };
    const std::string level_before = every_field(s->doc.lvl);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        mouse_on_cell(c.to.x, c.to.y);
        frame();
        // The baseline is drawn with the pointer already on the target cell, so any later
        // difference comes from the preview alone.
        const unsigned long long before = pixel_hash(shown);
        press(c.key);
        mouse_on_cell(c.from.x, c.from.y);
        mouse_b = c.button;
        frame();
        mouse_on_cell(c.to.x, c.to.y);
        frame();
        frame();
        EXPECT_NE(pixel_hash(shown), before);
        save_for_review(shown, c.picture);
        // The key goes up while the button is still down, and the frame must already match the
        // baseline.
        release(c.key);
        frame();
        frame();
        EXPECT_EQ(pixel_hash(shown), before);
        mouse_b = 0;
        frame();
        frame();
        // Letting the button go after the key must apply nothing, which the level comparison below
        // confirms.
        EXPECT_EQ(pixel_hash(shown), before);
        EXPECT_EQ(every_field(s->doc.lvl), level_before);
    }
}

}  // namespace
