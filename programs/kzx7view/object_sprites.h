// The billboards of the viewer's frame: every live object with a picture,
// placed relative to the eye, the nearest ones first into the 50 records of
// the sprite list, which is then ordered far to near.
#pragma once

#include "model/object.h"
#include "model/vector.h"
#include "render/sprite.h"

struct DATAFILE;

using namespace kzx7;

// Level objects stand on the floor at half a cell tall; projectiles fly at
// eye height, smaller.
constexpr double object_sprite_size = 0.5;
constexpr double projectile_sprite_size = 0.3;
// Objects nearer than this (horizontally) are not shown: at the eye's own
// spot a picture would be larger than the screen, or have no direction.
constexpr double nearest_sprite_distance = 0.3;

// The sprite height (pos.z) that puts the centre of a sprite of `size`
// `centre_height` cells above the floor, seen from an eye with height offset
// `eye_z`. draw_map places the floor half a cell (times 1 + eye_z) below the
// eye and lifts a sprite's centre by z times its half size on screen.
double sprite_height(double centre_height, double size, double eye_z);

// Clears the list (sprite_list_size records), fills it with the objects of
// `objects` (numofobjs slots) whose tex names a picture of `data`, nearest
// first while records last, and orders it far to near.
void build_object_sprites(sprite* list, const object* objects, vector eye, const DATAFILE* data);
