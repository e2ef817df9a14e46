/*
 * Puts new objects into free slots and drives level Shooters. run_shooters reads a Shooter's
 * weapon row through its amount, resets its timer and calls newobject for a projectile with the
 * row's picture, param and speed.
 */
#include "match/shooters.h"

#include <cstdlib>

#include "match/game_tables.h"
#include "model/world.h"

namespace kzx7 {

void newobject(object* list, int tex, vector pos, vector vel, int param, int weapon,
               bool with_ival, double timer, int source, double factor, bool marked) {
    for (int i = 0; i < numofobjs; i++) {
        object& o = list[i];
        // A slot is free only when it has no texture and nobody holds it.
        if (o.tex >= 0 || o.holder >= 0) continue;
        o.tex = tex;
        o.pos = pos;
        o.vel = vel;
        o.param = param;
        o.weapon = weapon;
        o.ival = with_ival ? 20 : -1;
        o.timer = timer;
        o.source = source;
        o.factor = factor;
        o.marked = marked;
        return;
    }
}

// Reload 5 gives 5 * 0.2 + 1 = 2.0; a timer that starts above 1 must be lowered by the game into
// the (0, 1) window before the Shooter fires.
static double reload_time(const weapon_row& w) { return w.reload * wardenshoottime + 1; }

void run_shooters(object* list) {
    for (int i = 0; i < numofobjs; i++) {
        object& s = list[i];
        if (s.tex < 0 || s.kind != kind_shooter) continue;
        // A Shooter whose amount names no weapon row has nothing to fire.
        const weapon_row* w = weapon_at(s.amount);
        if (!w) continue;
        if (s.timer < -1) s.timer = reload_time(*w);
        if (!(s.timer > 0 && s.timer < 1)) continue;

        s.timer = reload_time(*w);
        // Two separate rand draws pick the axis and the sign: speed 3 gives (0, ±3, 0) or (±3, 0,
        // 0).
        vector axis = (std::rand() % 2 == 0) ? vector(0, 1, 0) : vector(1, 0, 0);
        double sign = (std::rand() % 2 == 0) ? -1.0 : 1.0;
        vector vel = axis * (w->speed * sign);
        newobject(list, w->picture, s.pos, vel, w->param, s.amount, true, -2.0, -1, 1.0, false);
    }
}

}  // namespace kzx7
