#include "editor/level_overview.h"

#include <allegro.h>

#include <array>

#include "check/reach.h"
#include "model/cell_code.h"
#include "pictures/picture_cache.h"
#include "topview/top_view_zoom.h"

namespace kzx7 {

int overview_left() { return (screen_x - overview_side) / 2; }
int overview_top() { return (screen_y - overview_side) / 2; }

namespace {

// Division rounding down: the cell a pixel left of or above the centre is in.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// A 3 x 3 dot on a black 5 x 5, so that it shows on any wall colour.
void dot(BITMAP* target, double x, double y, int colour) {
    const int cx = overview_left() + static_cast<int>(x * overview_cell_pixels) + overview_cell_pixels / 2;
    const int cy = overview_top() + static_cast<int>(y * overview_cell_pixels) + overview_cell_pixels / 2;
    rectfill(target, cx - 2, cy - 2, cx + 2, cy + 2, Cblack);
    rectfill(target, cx - 1, cy - 1, cx + 1, cy + 1, colour);
}

int wall_colour(editor_state& s, const mappart& cell) {
    if (is_texture_code(cell.code)) {
        const int c = texture_colour(s, texture_of_code(cell.code));
        return c >= 0 ? c : overview_unknown_wall_colour;
    }
    // A flat colour: its palette entry, unless it would not show on the floor.
    return cell.code > 0 ? cell.code : overview_unknown_wall_colour;
}

}  // namespace

int texture_colour(editor_state& s, int k) {
    if (k < 0 || k >= static_cast<int>(s.res.pictures.entries.size())) return -1;
    std::vector<int>& colours = s.view.overview.texture_colours;
    if (colours.size() != s.res.pictures.entries.size()) colours.assign(s.res.pictures.entries.size(), -1);
    if (colours[k] >= 0) return colours[k];
    BITMAP* picture = small_picture(s.res.pictures, k);
    if (!picture) return -1;
    std::array<int, 256> counts{};
    for (int y = 0; y < picture->h; y++)
        for (int x = 0; x < picture->w; x++) counts[picture->line[y][x]]++;
    int best = -1;
    for (int c = 1; c < 256; c++)
        if (counts[c] > 0 && (best < 0 || counts[c] > counts[best])) best = c;
    // A picture of nothing but colour 0 still stands for a wall.
    colours[k] = best > 0 ? best : overview_unknown_wall_colour;
    return colours[k];
}

void draw_level_overview(editor_state& s, BITMAP* target) {
    const int left = overview_left(), top = overview_top();
    const int n = overview_cell_pixels;
    // The grid's frame just outside it, then the floor.
    rect(target, left - 1, top - 1, left + overview_side, top + overview_side, Cwhite);
    rectfill(target, left, top, left + overview_side - 1, top + overview_side - 1, Cblack);
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            const mappart& cell = s.doc.lvl.grid[x][y];
            if (cell.height <= 0) continue;
            rectfill(target, left + n * x, top + n * y, left + n * x + n - 1, top + n * y + n - 1,
                     wall_colour(s, cell));
        }
    for (int i = 0; i < s.doc.lvl.object_count; i++)
        if (live_object(s.doc.lvl, i))
            dot(target, s.doc.lvl.objects[i].pos.x, s.doc.lvl.objects[i].pos.y, overview_object_colour);
    for (int i = 0; i < s.doc.lvl.nav_count; i++)
        dot(target, s.doc.lvl.navs[i].pos.x, s.doc.lvl.navs[i].pos.y, overview_nav_colour);

    // The cells the view shows (as the grid view places them), kept within
    // the grid's frame when the view reaches past the grid.
    const int cx = static_cast<int>(s.view.center.x), cy = static_cast<int>(s.view.center.y);
    const top_view_area area = top_view_area_of(target, s.view.zoom);
    const int z = s.view.zoom;
    const int x0 = cx + floor_div(area.left - screen_x / 2, z), x1 = cx + floor_div(area.right - screen_x / 2, z);
    const int y0 = cy + floor_div(area.top - screen_y / 2, z), y1 = cy + floor_div(area.bottom - screen_y / 2, z);
    set_clip_rect(target, left - 1, top - 1, left + overview_side, top + overview_side);
    rect(target, left + n * x0, top + n * y0, left + n * (x1 + 1) - 1, top + n * (y1 + 1) - 1, overview_window_colour);
    set_clip_rect(target, 0, 0, target->w - 1, target->h - 1);
}

bool overview_takes_mouse(editor_view& view, bool mouse_latch, const editor_input& in) {
    const bool pressed = edit_button_held(in);
    if (!pressed) view.overview.owns_mouse = false;
    if (!held(in, editor_action::overview) && !view.overview.owns_mouse) return false;
    // A fresh press only: a stroke that was painting when M went down does not move the view.
    if (button_held(in, editor_action::left_button) && mouse_latch && !view.overview.owns_mouse) {
        const int dx = pointer_x(in) - overview_left(), dy = pointer_y(in) - overview_top();
        if (dx >= 0 && dy >= 0 && dx < overview_side && dy < overview_side)
            view.center = vector(dx / overview_cell_pixels, dy / overview_cell_pixels, 0);
    }
    if (pressed) view.overview.owns_mouse = true;
    return true;
}

}  // namespace kzx7
