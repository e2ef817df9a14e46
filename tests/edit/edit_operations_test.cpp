// The editing operations on a level alone: no screen, no Allegro. Each
// test builds the few cells, objects or points that show the rule.
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "edit/cell_tools.h"
#include "edit/edit_history.h"
#include "edit/level_clip.h"
#include "edit/level_region.h"
#include "edit/level_things.h"
#include "level_compare.h"
#include "model/cell_code.h"

using namespace kzx7;

namespace {

object thing(double x, double y, int kind = 0, int tex = 5) {
    object o;
    o.pos = vector(x, y, 0);
    o.kind = kind;
    o.tex = tex;
    return o;
}

void add(level& lvl, const object& o) { lvl.objects[lvl.object_count++] = o; }

void add_point(level& lvl, double x, double y, std::vector<int> links) {
    Nav_point& p = lvl.navs[lvl.nav_count++];
    p.type = nav_normal;
    p.pos = vector(x, y, 0);
    for (int k = 0; k < 4; k++) p.next[k] = k < static_cast<int>(links.size()) ? links[k] : -1;
}

int walls(const level& lvl) {
    int n = 0;
    for (const auto& column : lvl.grid)
        for (const mappart& c : column) n += c.height > 0;
    return n;
}

}  // namespace

TEST(CellTools, RectangleTakesAnyCornerOrderAndStaysOnTheGrid) {
    level lvl;
    set_rectangle(lvl, {3, 4}, {1, 2}, {texture_code(2), 20});
    EXPECT_EQ(walls(lvl), 9);
    EXPECT_EQ(lvl.grid[1][2].code, texture_code(2));
    EXPECT_EQ(lvl.grid[3][4].height, 20);
    EXPECT_EQ(lvl.grid[4][4].height, 0);

    level edge;
    set_rectangle(edge, {-5, 48}, {1, 60}, {7, 10});
    EXPECT_EQ(walls(edge), 2 * 2);  // columns 0..1, rows 48..49
}

TEST(CellTools, FillTakesTheAlikeCellsJoinedBySidesOnly) {
    level lvl;
    // A wall ring round 3 x 3 open cells, and one open cell touching the
    // ring only at a corner, outside it.
    set_rectangle(lvl, {10, 10}, {14, 14}, {texture_code(1), 10});
    set_rectangle(lvl, {11, 11}, {13, 13}, {0, 0});
    EXPECT_EQ(fill_alike(lvl, {12, 12}, {texture_code(4), 30}), 9);
    EXPECT_EQ(lvl.grid[11][11].code, texture_code(4));
    EXPECT_EQ(lvl.grid[10][10].code, texture_code(1));
    EXPECT_EQ(lvl.grid[15][15].height, 0);
    // Nothing changes for a region that already holds the value or a cell off the grid.
    EXPECT_EQ(fill_alike(lvl, {12, 12}, {texture_code(4), 30}), 0);
    EXPECT_EQ(fill_alike(lvl, {-1, 12}, {texture_code(4), 30}), 0);
    EXPECT_EQ(fill_alike(lvl, {12, grid_size}, {texture_code(4), 30}), 0);
    // The open floor outside the ring is one region: the rest of the grid.
    EXPECT_EQ(fill_alike(lvl, {0, 0}, {3, 0}), grid_size * grid_size - 25);
}

TEST(CellTools, PickGivesTheTextureOfAWallOnly) {
    struct {
        mappart cell;
        int texture;
    } cases[] = {
        {{texture_code(7), 10}, 7},
        {{texture_code(0), 1}, 0},
        {{texture_code(7), 0}, -1},  // floor
        {{12, 10}, -1},              // a palette colour
    };
    for (const auto& c : cases) EXPECT_EQ(picked_texture(c.cell), c.texture) << c.cell.code << "/" << c.cell.height;
}

TEST(LevelClip, PasteCarriesCellsObjectsAndWarpEndsThatLayInside) {
    level lvl;
    set_rectangle(lvl, {2, 2}, {3, 3}, {texture_code(3), 20});
    add(lvl, thing(2, 3));
    object warp = thing(3, 2, kind_warp_point);
    warp.param = 2;  // the end, inside the rectangle
    warp.amount = 2;
    add(lvl, warp);
    object far_warp = thing(3, 3, kind_warp_point);
    far_warp.param = 40;  // outside: it stays where it is
    far_warp.amount = 40;
    add(lvl, far_warp);
    add(lvl, thing(9, 9));  // outside the rectangle

    const level_clip clip = copy_clip(lvl, {3, 3}, {2, 2});
    ASSERT_EQ(clip.width, 2);
    ASSERT_EQ(clip.objects.size(), 3u);

    const paste_result r = paste_clip(lvl, clip, {20, 30});
    EXPECT_EQ(r.objects_placed, 3);
    EXPECT_EQ(r.objects_left_out, 0);
    EXPECT_EQ(lvl.grid[21][31].code, texture_code(3));
    EXPECT_EQ(lvl.grid[22][32].height, 0);
    ASSERT_EQ(lvl.object_count, 7);
    EXPECT_EQ(lvl.objects[4].pos.x, 20);
    EXPECT_EQ(lvl.objects[4].pos.y, 31);
    EXPECT_EQ(lvl.objects[5].param, 20);
    EXPECT_EQ(lvl.objects[5].amount, 30);
    EXPECT_EQ(lvl.objects[6].param, 40);
    EXPECT_EQ(lvl.objects[6].amount, 40);
}

TEST(LevelClip, WhatWouldLandOffTheGridOrBeyondTheSlotsIsLeftOut) {
    level lvl;
    set_rectangle(lvl, {0, 0}, {1, 1}, {texture_code(1), 10});
    add(lvl, thing(0, 0));
    add(lvl, thing(1, 1));
    const level_clip clip = copy_clip(lvl, {0, 0}, {1, 1});
    paste_result r = paste_clip(lvl, clip, {grid_size - 1, 10});
    EXPECT_EQ(r.objects_placed, 1);
    EXPECT_EQ(r.objects_left_out, 1);
    EXPECT_EQ(lvl.grid[grid_size - 1][11].code, texture_code(1));

    lvl.object_count = level_object_slots - 1;
    r = paste_clip(lvl, clip, {20, 20});
    EXPECT_EQ(r.objects_placed, 1);
    EXPECT_EQ(r.objects_left_out, 1);
    EXPECT_EQ(lvl.object_count, level_object_slots);

    EXPECT_EQ(copy_clip(lvl, {-9, -9}, {-2, -1}).width, 0);
}

TEST(LevelThings, RemovingAPointRenumbersEveryLinkToTheSamePoint) {
    level lvl;
    add_point(lvl, 1, 1, {1, 2, 3});
    add_point(lvl, 2, 2, {0, 2});
    add_point(lvl, 3, 3, {0, 1, 3, 7});  // 7: beyond the placed points
    add_point(lvl, 4, 4, {2});
    remove_nav_point(lvl, 1);
    ASSERT_EQ(lvl.nav_count, 3);
    EXPECT_EQ(lvl.navs[3].type, nav_free);
    const std::vector<std::vector<int>> links = {{-1, 1, 2, -1}, {0, -1, 2, 7}, {1, -1, -1, -1}};
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(std::vector<int>(lvl.navs[i].next, lvl.navs[i].next + 4), links[i]) << "point " << i;
    remove_nav_point(lvl, 3);  // not placed: nothing happens
    EXPECT_EQ(lvl.nav_count, 3);
}

TEST(LevelThings, RemovingAnObjectMovesTheLaterOnesDown) {
    level lvl;
    for (int i = 0; i < 3; i++) add(lvl, thing(i, 0, 0, 10 + i));
    remove_object(lvl, 0);
    ASSERT_EQ(lvl.object_count, 2);
    EXPECT_EQ(lvl.objects[0].tex, 11);
    EXPECT_EQ(lvl.objects[1].tex, 12);
    EXPECT_EQ(lvl.objects[2].tex, -1);
    remove_object(lvl, 2);
    EXPECT_EQ(lvl.object_count, 2);
}

// A region's cells, the objects standing in it and (when asked) its
// points go; what stands outside stays, links are renumbered, and a Warp
// Point outside keeps its end inside.
TEST(LevelRegion, ClearingARegionTakesWhatStandsInItOnly) {
    for (const bool points : {false, true}) {
        SCOPED_TRACE(points ? "cells, objects and points" : "cells and objects (a cut)");
        level lvl;
        set_rectangle(lvl, {0, 0}, {9, 9}, {texture_code(2), 10});
        add(lvl, thing(2, 2, 0, 10));                  // inside
        object warp = thing(8, 8, kind_warp_point, 11);  // outside, its end inside
        warp.param = 3;
        warp.amount = 3;
        add(lvl, warp);
        add(lvl, thing(4.5, 3.9, 0, 12));  // inside, off the cell's corner
        add_point(lvl, 1, 1, {1, 2});      // outside
        add_point(lvl, 3, 4, {0, 2});      // inside
        add_point(lvl, 7, 7, {1, 0});      // outside
        const region_cleared r = clear_region(lvl, {5, 4}, {2, 2}, points);
        EXPECT_EQ(r.width, 4);
        EXPECT_EQ(r.height, 3);
        EXPECT_EQ(walls(lvl), 100 - 12);
        EXPECT_EQ(lvl.grid[2][2].height, 0);
        EXPECT_EQ(lvl.grid[6][4].height, 10);
        EXPECT_EQ(r.objects, 2);
        EXPECT_TRUE(r.last_object);
        ASSERT_EQ(lvl.object_count, 1);
        EXPECT_EQ(lvl.objects[0].tex, 11);
        EXPECT_EQ(lvl.objects[0].param, 3);
        EXPECT_EQ(r.points, points ? 1 : 0);
        if (points) {
            ASSERT_EQ(lvl.nav_count, 2);
            EXPECT_EQ(std::vector<int>(lvl.navs[0].next, lvl.navs[0].next + 2), (std::vector<int>{-1, 1}));
            EXPECT_EQ(std::vector<int>(lvl.navs[1].next, lvl.navs[1].next + 2), (std::vector<int>{-1, 0}));
        } else {
            EXPECT_EQ(lvl.nav_count, 3);
        }
    }
    level off;
    const region_cleared missed = clear_region(off, {-5, -5}, {-1, -2}, true);
    EXPECT_EQ(missed.width, 0);
}

TEST(LevelThings, MovedThingsStandInTheCellTheyWereMovedTo) {
    level lvl;
    object warp = thing(4, 4, kind_warp_point);
    warp.pos.z = 1.5;
    warp.param = 8;
    warp.amount = 9;
    add(lvl, warp);
    add_point(lvl, 6, 6, {});
    for (level_thing t : {level_thing{level_thing::object, 0}, level_thing{level_thing::warp_end, 0},
                          level_thing{level_thing::nav_point, 0}}) {
        move_thing(lvl, t, {30, 31});
        EXPECT_EQ(thing_cell(lvl, t).x, 30) << t.kind;
        EXPECT_EQ(thing_cell(lvl, t).y, 31) << t.kind;
    }
    EXPECT_EQ(lvl.objects[0].pos.z, 1.5);  // its height above the floor stays
}

namespace {

struct History {
    level lvl;
    bool pending = false;
    level_settings settings{1, 2, 16, 100, 0.5, 0};
    int link1 = 0, link2 = 0;
    edit_history h;
    edited_level e{lvl, pending, settings, &link1, &link2};
    History() { history_start(h, e); }
    std::string all() const {
        return every_field(lvl) + every_setting(settings) + std::to_string(pending) + "|" + std::to_string(link1) +
               "," + std::to_string(link2);
    }
    bool step() {
        history_note_edit(h);
        return history_record(h, e);
    }
};

}  // namespace

TEST(EditHistory, UndoAndRedoGiveBackEveryFieldAndSetting) {
    History t;
    const std::string start = t.all();
    set_rectangle(t.lvl, {5, 5}, {7, 7}, {texture_code(2), 20});
    add(t.lvl, thing(5, 5, kind_warp_point));
    t.pending = true;
    ASSERT_TRUE(t.step());
    const std::string painted = t.all();
    // A load: the name and every setting change.
    t.lvl.name = "Loaded";
    t.settings = level_settings{9, 8, 26, 50, 1.25, 5};
    add_point(t.lvl, 3, 3, {});
    history_note_link_shift(t.h, 1);
    t.link1 = t.link2 = 1;
    ASSERT_TRUE(t.step());
    const std::string loaded = t.all();

    ASSERT_TRUE(history_undo(t.h, t.e));
    EXPECT_EQ(t.all(), painted);
    ASSERT_TRUE(history_undo(t.h, t.e));
    EXPECT_EQ(t.all(), start);
    EXPECT_FALSE(history_undo(t.h, t.e));
    ASSERT_TRUE(history_redo(t.h, t.e));
    ASSERT_TRUE(history_redo(t.h, t.e));
    EXPECT_EQ(t.all(), loaded);
    EXPECT_FALSE(history_redo(t.h, t.e));
}

TEST(EditHistory, OnlyAChangeMakesAStepAndANewOneDropsTheRedoSteps) {
    History t;
    EXPECT_FALSE(t.step());  // noted, but nothing differs
    t.lvl.grid[1][1] = {texture_code(1), 10};
    history_record(t.h, t.e);  // changed, but not noted as an edit
    EXPECT_EQ(undo_count(t.h), 0u);
    EXPECT_TRUE(t.step());
    t.lvl.grid[1][1] = {0, 0};  // back as it was: a change of its own
    EXPECT_TRUE(t.step());
    ASSERT_TRUE(history_undo(t.h, t.e));
    EXPECT_EQ(redo_count(t.h), 1u);
    t.lvl.grid[2][2] = {texture_code(1), 10};
    EXPECT_TRUE(t.step());
    EXPECT_EQ(redo_count(t.h), 0u);
    EXPECT_EQ(undo_count(t.h), 2u);
}

TEST(EditHistory, OverItsBudgetTheOldestStepsGoFirst) {
    History t;
    t.h.budget = 3 * (sizeof(level_step) + 64);
    for (int i = 0; i < 10; i++) {
        t.lvl.grid[i][0] = {texture_code(1), 10};
        ASSERT_TRUE(t.step());
    }
    EXPECT_LE(t.h.bytes, t.h.budget);
    EXPECT_GE(undo_count(t.h), 1u);
    EXPECT_LT(undo_count(t.h), 10u);
    while (history_undo(t.h, t.e)) {}
    // The oldest cells can no longer be taken back; the newest could.
    EXPECT_EQ(t.lvl.grid[0][0].height, 10);
    EXPECT_EQ(t.lvl.grid[9][0].height, 0);
}

namespace {

// Two levels that differ in every cell, object slot, point and setting:
// loading one over the other is the largest step there is.
void fill_level(level& l, level_settings& settings, int seed) {
    l.name = "A name longer than a short string " + std::to_string(seed);
    l.header_value = seed;
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) l.grid[x][y] = {256 + seed, 10 + seed};
    l.object_count = level_object_slots;
    for (object& o : l.objects) {
        o.pos = vector(seed, seed, 0);
        o.tex = seed;
    }
    l.nav_count = nav_block_size;
    for (Nav_point& n : l.navs) n.type = seed;
    settings = level_settings{double(seed), 0, 16, 2.0 + seed, 5.0, 1};
}

}  // namespace

TEST(EditHistory, AThousandOfTheLargestStepsStayWithinTheBudget) {
    auto lvl = std::make_unique<level>();
    bool pending = false;
    level_settings settings;
    edited_level e{*lvl, pending, settings};
    edit_history h;
    history_start(h, e);
    std::size_t largest = 0;
    for (int i = 1; i <= 1000; i++) {
        fill_level(*lvl, settings, i % 2);
        history_note_edit(h);
        ASSERT_TRUE(history_record(h, e));
        largest = std::max(largest, step_bytes(h.steps.back()));
    }
    EXPECT_EQ(undo_count(h), 1000u);
    EXPECT_LE(h.bytes, h.budget);
    EXPECT_LE(largest, largest_step_bytes);
    // Every cell, slot and point is in the step, and it comes back.
    EXPECT_EQ(h.steps.back().cells.size(), std::size_t(grid_size * grid_size));
    ASSERT_TRUE(history_undo(h, e));
    EXPECT_EQ(lvl->grid[49][49].code, 256 + 1);
    EXPECT_EQ(lvl->objects[99].tex, 1);
    EXPECT_EQ(settings.of(ceiling_height), 3.0);
}
