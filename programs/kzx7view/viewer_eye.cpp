/*
 * Collision and movement for the eye on the grid. Point and cell tests treat anything off the grid
 * as a wall. eye_fits checks the four corners of the eye's square against them. nearest_open_spot
 * and start_position use eye_fits to place the eye. walk_eye splits a move into small steps that
 * slide along walls, and turn_eye wraps the view angle.
 */
#include "kzx7view/viewer_eye.h"

#include <cmath>

#include "model/cell_geometry.h"
#include "model/helpers.h"

using namespace kzx7;

bool cell_blocks(const grid_row* grid, int x, int y) {
    // The grid is tested before it is indexed, so it is never read outside its bounds.
    if (!on_grid(x, y)) return true;
    return is_wall(grid[x][y]);
}

bool point_blocked(const grid_row* grid, double x, double y) {
    int cx = 0, cy = 0;
    // A point that maps to no cell counts as blocked.
    if (!cell_of_point(x, y, cx, cy)) return true;
    return cell_blocks(grid, cx, cy);
}

bool eye_fits(const grid_row* grid, double x, double y) {
    // The radius is below half a cell, so the four corners of the square
    // meet every cell that the square overlaps.
    const double xs[2] = {x - eye_radius, x + eye_radius};
    const double ys[2] = {y - eye_radius, y + eye_radius};
    for (double cx : xs)
        for (double cy : ys)
            if (point_blocked(grid, cx, cy)) return false;
    return true;
}

vector nearest_open_spot(const grid_row* grid, vector p) {
    if (eye_fits(grid, p.x, p.y)) return p;
    bool found = false;
    double best = 0;
    vector spot = p;
    // Scans every cell centre, using integer coordinates as points. If no centre fits, spot stays
    // p.
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            if (!eye_fits(grid, x, y)) continue;
            // The squared distance is enough for comparison. Strict < keeps the first centre met
            // on a tie.
            const double d = (x - p.x) * (x - p.x) + (y - p.y) * (y - p.y);
            if (!found || d < best) {
                found = true;
                best = d;
                spot = vector(x, y, p.z);
            }
        }
    return spot;
}

vector start_position(const level& lvl) {
    vector start(grid_size / 2, grid_size / 2, 0);
    // The start's z is always 0, whether it comes from a Warp In or the centre.
    if (const int i = first_live_warp_in(lvl); i >= 0) start = vector(lvl.objects[i].pos.x, lvl.objects[i].pos.y, 0);
    return nearest_open_spot(lvl.grid, start);
}

void walk_eye(eye_state& eye, const grid_row* grid, double distance) {
    // Ignores NaN, infinity and zero, which also keeps steps at one or more.
    if (!std::isfinite(distance) || distance == 0) return;
    // Steps of at most a tenth of a cell: no step can cross a whole cell.
    const double max_step = 0.1;
    // For example, a distance of 0.25 gives ceil(2.5) = 3 steps of about 0.083. A negative
    // distance keeps its sign in dx and dy.
    const int steps = static_cast<int>(std::ceil(std::fabs(distance) / max_step));
    const double dx = std::cos(eye.angle) * distance / steps;
    const double dy = std::sin(eye.angle) * distance / steps;
    for (int i = 0; i < steps; i++) {
        const double x = eye.pos.x, y = eye.pos.y;
        if (eye_fits(grid, x + dx, y + dy)) {
            eye.pos.x = x + dx;
            eye.pos.y = y + dy;
        } else if (eye_fits(grid, x + dx, y)) {
            eye.pos.x = x + dx;
        } else if (eye_fits(grid, x, y + dy)) {
            eye.pos.y = y + dy;
        } else {
            // Stops at the last spot that fitted and drops the rest of the walk.
            return;
        }
    }
}

void turn_eye(eye_state& eye, double radians) {
    if (!std::isfinite(radians)) return;
    // Wraps the sum into [0, full_turn) via dmod.
    eye.angle = dmod(eye.angle + radians, kzx7::full_turn);
}
