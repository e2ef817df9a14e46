// The game side of the example: an eye that walks through a loaded level,
// the level's objects as billboards of the renderer's sprite list, and the
// frame counter in the corner of every frame.
#pragma once

#include <kzx7/model/global_names.h>  // the game's own global names: level, vector, sprite ...
#include <kzx7/model/level.h>
#include <kzx7/model/vector.h>
#include <kzx7/render/sprite.h>

struct BITMAP;

namespace kzx7 {
struct picture_cache;
}  // namespace kzx7

struct walk_state {
    level lvl;                          // the loaded level; it belongs to the game
    vector eye;                         // x, y in cells; z the eye's height offset (0: standing)
    double angle = 0.0;                 // view direction in radians
    sprite sprites[sprite_list_size];   // rebuilt every frame
    int sprites_shown = 0;              // how many records the last frame used
};

// The first live Warp In of the level, or else the middle of the grid.
vector start_spot(const level& lvl);

// Turns by `turn` radians, then steps `step` cells along the view direction
// unless the step would end in a wall or off the grid.
void move_eye(walk_state& w, double step, double turn);

// One frame into `target` (screen_x x screen_y, 8-bit): the sprite list
// filled from the level's objects, draw_map, then the frame counter. The
// pictures are those of the loaded texture datafile, unpacked once.
void draw_walk_frame(walk_state& w, BITMAP* target, picture_cache& pictures);
