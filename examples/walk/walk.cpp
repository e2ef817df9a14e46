#include "walk.h"

#include <allegro.h>

#include <cmath>

#include <kzx7/match/fps_counter.h>
#include <kzx7/model/cell_geometry.h>
#include <kzx7/model/datafile_items.h>
#include <kzx7/model/helpers.h>
#include <kzx7/model/world.h>
#include <kzx7/pictures/picture_cache.h>
#include <kzx7/render/ray_view.h>

namespace {

// Objects stand on the floor, half a cell tall.
constexpr double object_size = 0.5;

bool is_wall(const level& lvl, double x, double y) {
    const int cx = nround(x), cy = nround(y);
    return !on_grid(cx, cy) || ::is_wall(lvl.grid[cx][cy]);
}

// The sprite list holds positions relative to the eye, and a sprite's z is
// its centre's height in units of half its size, measured from the eye: the
// floor lies half a cell (times 1 + eye.z) below the eye.
void fill_sprites(walk_state& w, const DATAFILE* textures) {
    clear_sprites(w.sprites, sprite_list_size);
    w.sprites_shown = 0;
    for (int i = 0; i < w.lvl.object_count; i++) {
        const object& o = w.lvl.objects[i];
        if (o.tex < 0 || !texture_picture(textures, o.tex)) continue;
        vector rel(o.pos.x - w.eye.x, o.pos.y - w.eye.y, 0);
        if (rel.v_mag2() < 0.3) continue;  // standing on it: no direction to draw it in
        rel.z = (object_size - 1.0 - w.eye.z) / object_size;
        make_sprite(w.sprites, rel, o.tex, object_size, sprite_list_size);
        if (w.sprites_shown < sprite_list_size) w.sprites_shown++;
    }
    order_sprites(w.sprites, sprite_list_size);
}

}  // namespace

vector start_spot(const level& lvl) {
    if (const int i = first_live_warp_in(lvl); i >= 0) return vector(lvl.objects[i].pos.x, lvl.objects[i].pos.y, 0);
    return vector(grid_size / 2, grid_size / 2, 0);
}

void move_eye(walk_state& w, double step, double turn) {
    w.angle = dmod(w.angle + turn, kzx7::full_turn);
    const double x = w.eye.x + step * std::cos(w.angle);
    const double y = w.eye.y + step * std::sin(w.angle);
    if (!is_wall(w.lvl, x, y)) {
        w.eye.x = x;
        w.eye.y = y;
    }
}

void draw_walk_frame(walk_state& w, BITMAP* target, picture_cache& pictures) {
    fill_sprites(w, pictures.data);
    clear_to_color(target, Cblack);
    draw_map(target, w.lvl.grid, w.eye, w.angle, pictures, w.sprites);
    FPS_loop();
    draw_FPS(target, 9, 9, Cblack);
    draw_FPS(target, 8, 8, Cwhite);
}
