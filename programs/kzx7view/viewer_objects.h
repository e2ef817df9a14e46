// The game's object list as the viewer runs it: the level's objects copied
// in, Shooters on their timers, and the projectiles they fire flying until
// they meet a wall or leave the grid.
#pragma once

#include "model/level.h"
#include "model/object.h"
#include "model/world.h"

using namespace kzx7;

// Empties all numofobjs slots, then copies the level's live objects into
// slots 0, 1, ... in their order, each unarmed (timer -2.0) so that a
// Shooter arms itself on the first pass. Free level slots are not copied:
// a removed Shooter still carries kind 2, and a projectile placed into its
// slot would inherit that kind and start firing itself.
void fill_game_objects(object* list, const level& lvl);

// A projectile is what a level Shooter fired: a live object of kind 0 whose
// source is -1.
bool is_projectile(const object& o);
int count_projectiles(const object* list);
int count_shooters(const object* list);
// True while something moves by itself: a projectile in flight, or a
// Shooter with a weapon, which fires again and again.
bool objects_move(const object* list);

// Lowers every live Shooter's timer by `dt` seconds, then runs one pass of
// run_shooters, which arms and fires them.
void step_shooters(object* list, double dt);

// Moves every projectile by vel * dt, in steps of at most a quarter cell so
// that a fast shot cannot pass through a wall between two frames, and ends
// it (tex = -1) in the step that takes it into a wall cell (height > 0,
// the cell found with nround) or off the grid (outside -0.5 .. 49.5). A projectile that does not move
// at all can never get there and would keep its slot for good: it ends in
// its first step.
void step_projectiles(object* list, const grid_row* grid, double dt);
