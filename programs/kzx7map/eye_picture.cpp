#include "eye_picture.h"

#include <allegro.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "model/datafile_items.h"
#include "pictures/picture_cache.h"
#include "render/ray_view.h"
#include "render/sprite.h"
#include "render/star_field.h"

using namespace kzx7;

namespace {

constexpr unsigned star_seed = 7;

// Sprites of the objects that have a picture, nearest first, at most a
// full list; each stands on the floor whatever the eye's height: the floor
// lies (1 + eye.z) / 2 below the eye, and a sprite's centre is raised by z
// times its half size.
void fill_sprites(sprite* list, const level& lvl, const DATAFILE* textures, vector eye) {
    struct candidate {
        vector rel;
        int tex;
        double dist;
    };
    std::vector<candidate> found;
    for (int i = 0; i < lvl.object_count; i++) {
        const object& o = lvl.objects[i];
        if (!texture_picture(textures, o.tex)) continue;
        vector rel(o.pos.x - eye.x, o.pos.y - eye.y, 0);
        const double dist = rel.v_mag2();
        if (!(dist > 0)) continue;  // the eye stands on it
        rel.z = (object_sprite_size - 1 - eye.z) / object_sprite_size;
        found.push_back({rel, o.tex, dist});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const candidate& a, const candidate& b) { return a.dist < b.dist; });
    clear_sprites(list, sprite_list_size);
    for (const candidate& c : found) make_sprite(list, c.rel, c.tex, object_sprite_size, sprite_list_size);
    order_sprites(list, sprite_list_size);
}

}  // namespace

BITMAP* draw_eye_picture(level& lvl, const level_settings& settings, picture_cache& pictures, vector eye,
                         double angle, bool use_style, int style) {
    BITMAP* target = create_bitmap_ex(8, screen_x, screen_y);
    if (!target) return nullptr;
    clear_to_color(target, 0);
    settings.apply_to_globals();
    if (use_style) skyboxtype = style;
    std::srand(star_seed);
    fill_star_field();

    sprite list[sprite_list_size];
    fill_sprites(list, lvl, pictures.data, eye);
    draw_map(target, lvl.grid, eye, angle, pictures, list);
    return target;
}
