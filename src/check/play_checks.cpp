#include "check/play_checks.h"

#include "check/finding_text.h"
#include "check/internal/segment_cells.h"
#include "model/cell_geometry.h"

namespace kzx7 {

namespace {

bool wall_at(const level& lvl, int x, int y) { return on_grid(x, y) && is_wall(lvl.grid[x][y]); }

bool placed_nav(const level& lvl, int i) {
    return i >= 0 && i < lvl.nav_count && i < nav_block_size && lvl.navs[i].type != nav_free;
}

level_finding finding(finding_about about, bool error, const char* code, std::string message) {
    level_finding p;
    p.about = about;
    p.error = error;
    p.code = code;
    p.message = std::move(message);
    return p;
}

void with_cell(level_finding& p, int x, int y) {
    p.cell_x = x;
    p.cell_y = y;
}

const char* const unreached = " cannot be reached from any Warp In";

// An object inside a wall (a Warp In there is an error: the player would
// start inside it), a Warp Point whose end is a wall, and live objects on
// open floor that no player reaches. Objects off the grid are the file
// checks' concern.
void check_objects(std::vector<level_finding>& out, const level& lvl, const reach_map& reach) {
    for (int i = 0; i < lvl.object_count && i < level_object_slots; i++) {
        if (!live_object(lvl, i)) continue;
        const object& o = lvl.objects[i];
        int x, y;
        if (!cell_of_point(o.pos.x, o.pos.y, x, y)) continue;
        const std::string title = object_title(lvl, i) + " at " + point_in_message(o.pos.x, o.pos.y);
        if (is_wall(lvl.grid[x][y])) {
            level_finding p = finding(finding_about::object, o.kind == kind_warp_in, "object-in-wall",
                                      title + " stands inside the wall of " + cell_name(x, y));
            with_cell(p, x, y);
            p.object = i;
            out.push_back(std::move(p));
        } else if (reach.walked && !reach.reached[x][y]) {
            level_finding p = finding(finding_about::object, false, "object-unreachable", title + unreached);
            with_cell(p, x, y);
            p.object = i;
            out.push_back(std::move(p));
        }
        if (o.kind == kind_warp_point && wall_at(lvl, o.param, o.amount)) {
            level_finding p = finding(finding_about::object, true, "warp-end-in-wall",
                                      object_title(lvl, i) + " leads into the wall of " + cell_name(o.param, o.amount));
            with_cell(p, o.param, o.amount);
            p.object = i;
            out.push_back(std::move(p));
        }
    }
}

// Links whose straight way passes a wall cell (the cells of the two points
// themselves are the point checks' concern), and points on open floor that
// no player reaches. Points off the grid are left to the file checks.
void check_navs(std::vector<level_finding>& out, const level& lvl, const reach_map& reach) {
    for (int i = 0; i < lvl.nav_count && i < nav_block_size; i++) {
        if (!placed_nav(lvl, i)) continue;
        const Nav_point& p = lvl.navs[i];
        int x, y;
        if (!cell_of_point(p.pos.x, p.pos.y, x, y)) continue;
        const std::string title = "navigation point " + std::to_string(i);
        if (!is_wall(lvl.grid[x][y]) && reach.walked && !reach.reached[x][y]) {
            level_finding f = finding(finding_about::nav_point, false, "nav-unreachable",
                                      title + " at " + point_in_message(p.pos.x, p.pos.y) + unreached);
            with_cell(f, x, y);
            f.nav_point = i;
            out.push_back(std::move(f));
        }
        for (int k = 0; k < 4; k++) {
            const int to = p.next[k];
            if (to == i || !placed_nav(lvl, to)) continue;
            const Nav_point& q = lvl.navs[to];
            int tx, ty;
            if (!cell_of_point(q.pos.x, q.pos.y, tx, ty)) continue;
            std::vector<cell_index> walls;
            for (const cell_index& c : cells_on_segment(p.pos.x, p.pos.y, q.pos.x, q.pos.y))
                if (is_wall(lvl.grid[c.x][c.y]) && !(c.x == x && c.y == y) && !(c.x == tx && c.y == ty))
                    walls.push_back(c);
            if (walls.empty()) continue;
            const std::string what = walls.size() == 1
                                         ? "the wall of " + cell_name(walls[0].x, walls[0].y)
                                         : "the walls of " + std::to_string(walls.size()) + " cells, first " +
                                               cell_name(walls[0].x, walls[0].y);
            level_finding f = finding(finding_about::nav_point, false, "nav-link-through-wall",
                                      title + " link " + std::to_string(link_number(k)) + " to point " +
                                          std::to_string(to) + " runs through " + what);
            with_cell(f, walls[0].x, walls[0].y);
            f.nav_point = i;
            f.link = k;
            out.push_back(std::move(f));
        }
    }
}

bool on_edge(int x, int y) { return x == 0 || y == 0 || x == grid_size - 1 || y == grid_size - 1; }

// The open cells no player reaches, as one line at the first of them, and
// the first open edge cell a player reaches (any open edge cell when no
// Warp In stands on open floor), both in file order.
void check_cells(std::vector<level_finding>& out, const level& lvl, const reach_map& reach) {
    int unreachable = 0, first_x = -1, first_y = -1;
    int edge_x = -1, edge_y = -1;
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            if (is_wall(lvl.grid[x][y])) continue;
            const bool reached = !reach.walked || reach.reached[x][y];
            if (!reached && unreachable++ == 0) first_x = x, first_y = y;
            if (reached && on_edge(x, y) && edge_x < 0) edge_x = x, edge_y = y;
        }
    if (unreachable > 0) {
        const bool one = unreachable == 1;
        level_finding p = finding(finding_about::cell, false, "cells-unreachable",
                                  std::to_string(unreachable) + (one ? " open cell" : " open cells") + unreached +
                                      " (the first is " + cell_name(first_x, first_y) + ")");
        with_cell(p, first_x, first_y);
        out.push_back(std::move(p));
    }
    if (edge_x >= 0) {
        level_finding p = finding(finding_about::cell, false, "open-edge",
                                  "open floor reaches the grid's edge at " + cell_name(edge_x, edge_y) +
                                      ": a player can walk off the level there");
        with_cell(p, edge_x, edge_y);
        out.push_back(std::move(p));
    }
}

}  // namespace

std::vector<level_finding> play_findings(const level& lvl, const reach_map& reach) {
    std::vector<level_finding> out;
    check_objects(out, lvl, reach);
    check_navs(out, lvl, reach);
    check_cells(out, lvl, reach);
    return out;
}

}  // namespace kzx7
