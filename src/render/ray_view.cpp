#include "render/ray_view.h"

#include <allegro.h>

#include <cmath>

#include "model/cell_code.h"
#include "model/datafile_items.h"
#include "model/helpers.h"
#include "model/sky_style.h"
#include "pictures/picture_cache.h"
#include "render/internal/fast_pixels.h"
#include "render/internal/ray_march.h"
#include "render/internal/screen_math.h"
#include "render/internal/sprite_pass.h"
#include "render/star_field.h"

namespace kzx7 {

using render_math::to_pixel;
using render_math::trunc_wide;

namespace {

constexpr double pi = kzx7::half_turn;
constexpr double quarter_turn = 1.5707963267948966;  // pi / 2
constexpr double eighth_turn = 0.7853981633974483;   // pi / 4
constexpr double no_wall_depth = 100.0;

// Sky and ground, stars, and the sun, moon or backdrop: everything behind
// the walls.
void draw_sky(BITMAP* target, double a, const DATAFILE* data) {
    const int style = skyboxtype;
    if (sky_fills_screen(style)) {
        if (topcolor > 0) fill_pixels(target, 0, 0, screen_x, screen_y / 2, topcolor);
        if (bottomcolor > 0) fill_pixels(target, 0, screen_y / 2, screen_x, screen_y, bottomcolor);
    }
    if (sky_has_stars(style)) {
        for (const vector& star : starz) {
            if (!(angdiff(a, star.x) < eighth_turn)) continue;
            const double turn = angdiffsign(a, star.x);
            const int x = to_pixel(trunc_wide(2 * (turn / pi) * screen_x) + screen_x / 2);
            const int y = to_pixel(style == sky_stars_above ? trunc_wide(0.5 * star.y) : trunc_wide(star.y));
            circlefill(target, x, y, 1, Cwhite);
        }
    }
    if (moon_sun <= 0) return;
    RLE_SPRITE* picture = texture_picture(data, moon_sun);
    if (!picture) return;
    // The sun stands where a star at azimuth pi/4 would, in the angle as
    // passed: a view angle a whole turn away shows no sun.
    if (sky_has_sun(style) && 0 < a && a < quarter_turn) {
        const int x = to_pixel(screen_x - trunc_wide(2 * (a / pi) * screen_x) - textsize / 2);
        const int y = (sky_fills_screen(style) ? screen_y / 6 : screen_y / 2) - textsize / 2;
        draw_rle_sprite(target, picture, x, y);
    }
    if (style == sky_backdrop_tiles) {
        for (int i = 0; i <= 6; i++)
            for (int j = 0; j <= 4; j++) draw_rle_sprite(target, picture, 100 * i, 100 * j);
    }
}

// What one wall slice needs from the ray that found it.
struct hit {
    int column;     // screen column 0 .. 159
    int steps;      // the steps taken before the hitting one
    vector point;   // the ray position inside the wall cell
    int cell_x, cell_y;
};

// Marches ray r from the eye in fixed steps until it meets a wall, leaves
// the grid or runs out of steps.
bool cast_ray(grid_row* grid, const vector& eye, double a, int r, hit& found) {
    const double theta = a + get_scanang(r);
    const vector step = newvector(std::cos(theta), std::sin(theta), 0) * s_step;
    ray_stop stop;
    if (!march_ray(grid, eye.x, eye.y, step.x, step.y, max_steps, stop)) return false;
    found = hit{r + 80, stop.steps, vector(stop.x, stop.y, eye.z), stop.cell_x, stop.cell_y};
    return true;
}

// The state carried from one slice to the next within a frame.
struct slice_state {
    double offset = 0;  // the carried texture column
    bool have_last = false;
    int last_x = 0, last_y = 0;
};

void draw_slice(BITMAP* target, grid_row* grid, const vector& eye, const hit& h, double* depth,
                picture_cache& pictures, slice_state& carry) {
    const mappart& cell = grid[h.cell_x][h.cell_y];
    // A wall met on the very first step takes one step as its distance for
    // its height, but the eye stands at it: nothing in that column is nearer.
    const double d = (h.steps > 0 ? h.steps : 1) * s_step;
    if (!(d > 0)) return;  // no step length: nothing can be measured
    depth[h.column] = h.steps > 0 ? d : 0.0;
    const double v = (1 / d) * 0.5 * screen_y;

    const long long lift = trunc_wide(eye.z * v);
    const long long base = screen_y / 2 + trunc_wide(v);
    const int bottom = to_pixel(base + lift);
    const int top = to_pixel(base - trunc_wide(cell.height * v / 5.0) + lift);
    const int x0 = h.column * s_movelen;

    const double run = textsize * 0.5 * s_movelen / v;
    int w = static_cast<int>(trunc_wide(run));
    if (w < 1) w = 1;

    const bool edge_y = near_unit(h.point.y + 0.5);
    const bool edge_x = near_unit(h.point.x + 0.5);
    if (edge_y && !edge_x)
        carry.offset = textstart(h.point.x);
    else if (edge_x && !edge_y)
        carry.offset = textstart(h.point.y);
    if (carry.offset > textsize - w) carry.offset = textsize - w;

    if (is_texture_code(cell.code)) {
        // The source rectangle must lie inside the scratch bitmap: Allegro's
        // stretches do not clip their source.
        const int source_w = w < textsize ? w : textsize;
        int source_x = static_cast<int>(trunc_wide(carry.offset));
        if (source_x > textsize - source_w) source_x = textsize - source_w;
        if (source_x < 0) source_x = 0;
        const int k = texture_of_code(cell.code);
        BITMAP* square = bottom > top && source_w > 0 ? square_picture(pictures, k) : nullptr;
        if (square)
            stretch_pixels(square, target, source_x, 0, source_w, textsize, x0, top, s_movelen, bottom - top,
                           !sky_fills_screen(skyboxtype));
    } else {
        fill_pixels(target, x0, bottom, x0 + s_movelen, top, cell.code);
    }

    if (!sky_fills_screen(skyboxtype)) {
        fill_pixels(target, x0, top - 1, x0 + s_movelen, 0, topcolor);
        fill_pixels(target, x0, bottom + 1, x0 + s_movelen, screen_y, bottomcolor);
    }

    carry.offset += run;
    // Entering a new cell restarts the carried column from the next slice on.
    if (!carry.have_last || h.cell_x != carry.last_x || h.cell_y != carry.last_y) carry.offset = 0;
    carry.have_last = true;
    carry.last_x = h.cell_x;
    carry.last_y = h.cell_y;
}

}  // namespace

double get_scanang(int r) { return r / 160.0 * (pi / 4); }

bool near_unit(double x) {
    const double m = mod_one(x);
    return m < 0.05 || m > 0.95;
}

double textstart(double x) {
    const double m = mod_one(x);
    const double t = textsize;
    return m < 0.5 ? m * t + t / 2 : m * t - t / 2;
}

bool draw_map(BITMAP* target, grid_row* grid, vector eye, double angle, picture_cache& pictures, sprite* sprites) {
    const double a = angle;
    draw_sky(target, a, pictures.data);

    double depth[s_moves];
    for (double& entry : depth) entry = no_wall_depth;

    // An eye or angle that is not a number puts the view nowhere: only the
    // sky is drawn.
    const bool placed = std::isfinite(eye.x) && std::isfinite(eye.y) && std::isfinite(eye.z) && std::isfinite(a);
    if (placed) {
        slice_state carry;
        for (int r = -80; r <= 79; r++) {
            hit h;
            if (cast_ray(grid, eye, a, r, h)) draw_slice(target, grid, eye, h, depth, pictures, carry);
        }
        if (sprites) draw_sprites(target, sprites, a, depth, pictures);
    }
    return true;
}

bool draw_map(BITMAP* target, grid_row* grid, vector eye, double angle, DATAFILE* datafile, sprite* sprites) {
    // A cache that lives for this frame only: nothing is kept between
    // calls, so a datafile unloaded and another loaded in its place can
    // never show the old pictures.
    picture_cache pictures(datafile);
    return draw_map(target, grid, eye, angle, pictures, sprites);
}

}  // namespace kzx7
