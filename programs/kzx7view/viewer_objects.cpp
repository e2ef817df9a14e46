/*
 * Runs the game's object list for the viewer. A slot is live while tex >= 0, and tex = -1 frees
 * it. The list is filled once per level read. Each frame, step_shooters counts down the live
 * Shooter timers and calls run_shooters. step_projectiles then moves each projectile in short
 * steps until it enters a blocked cell.
 */
#include "kzx7view/viewer_objects.h"

#include <cmath>

#include "match/game_tables.h"
#include "match/shooters.h"
#include "kzx7view/viewer_eye.h"
#include "model/helpers.h"

using namespace kzx7;

void fill_game_objects(object* list, const level& lvl) {
    // Every slot is reset first, so slots beyond the copied objects are left empty.
    for (int i = 0; i < numofobjs; i++) list[i] = object();
    int next = 0;
    // Bounded by both the level's count and its slot count. Copies are packed from slot 0 up,
    // skipping free level slots.
    for (int i = 0; i < lvl.object_count && i < level_object_slots; i++) {
        const object& o = lvl.objects[i];
        if (o.tex < 0) continue;
        list[next] = o;
        list[next].timer = -2.0;
        next++;
    }
}

bool is_projectile(const object& o) { return o.tex >= 0 && o.kind == kind_none && o.source == -1; }

int count_projectiles(const object* list) {
    int n = 0;
    for (int i = 0; i < numofobjs; i++)
        if (is_projectile(list[i])) n++;
    return n;
}

int count_shooters(const object* list) {
    int n = 0;
    for (int i = 0; i < numofobjs; i++)
        if (list[i].tex >= 0 && list[i].kind == kind_shooter) n++;
    return n;
}

bool objects_move(const object* list) {
    for (int i = 0; i < numofobjs; i++) {
        const object& o = list[i];
        if (is_projectile(o)) return true;
        if (o.tex >= 0 && o.kind == kind_shooter && weapon_at(o.amount)) return true;
    }
    return false;
}

void step_shooters(object* list, double dt) {
    for (int i = 0; i < numofobjs; i++) {
        object& o = list[i];
        // Only live Shooters count down; free slots are left alone.
        if (o.tex >= 0 && o.kind == kind_shooter) o.timer -= dt;
    }
    run_shooters(list);
}

void step_projectiles(object* list, const grid_row* grid, double dt) {
    for (int i = 0; i < numofobjs; i++) {
        object& o = list[i];
        if (!is_projectile(o)) continue;
        const double speed = o.vel.v_mag2();
        // A zero, NaN or infinite speed frees the slot at once.
        if (!(speed > 0) || !std::isfinite(speed)) {
            o.tex = -1;
            continue;
        }
        // A zero or NaN dt leaves the projectile in place but keeps it alive.
        if (!(dt > 0)) continue;
        const vector move = o.vel * dt;
        const double length = move.v_mag2();
        // A flight longer than the grid's diagonal ends either way, in a wall
        // or off the grid.
        if (!(length < 2.0 * grid_size)) {
            o.tex = -1;
            continue;
        }
        // For example, a move of length 1.0 takes 4 steps of 0.25, and one of 0.1 takes a single
        // step.
        const int steps = static_cast<int>(std::ceil(length / 0.25));
        const vector step = move * (1.0 / steps);
        for (int s = 0; s < steps; s++) {
            o.pos += step;
            // Tested after each step. The loop stops at the first blocked point and leaves the
            // position there.
            if (point_blocked(grid, o.pos.x, o.pos.y)) {
                o.tex = -1;
                break;
            }
        }
    }
}
