/*
 * Fills the frame's sprite list from the object slots. Each slot whose tex names a picture and
 * that lies far enough from the eye becomes a candidate with its eye-relative offset, size and
 * height. Candidates are stable-sorted by horizontal distance, only the nearest sprite_list_size
 * become sprites, and the list is ordered last.
 */
#include "kzx7view/object_sprites.h"

#include <algorithm>
#include <vector>

#include "kzx7view/viewer_objects.h"
#include "model/datafile_items.h"
#include "model/world.h"

using namespace kzx7;

double sprite_height(double centre_height, double size, double eye_z) {
    // Object case with eye_z 0: centre 0.25, size 0.5 gives (0.5 - 1 - 0) / 0.5 = -1. Projectile
    // case: centre 0.5, size 0.3 gives 0.
    return (2.0 * centre_height - 1.0 - eye_z) / size;
}

void build_object_sprites(sprite* list, const object* objects, vector eye, const DATAFILE* data) {
    clear_sprites(list, sprite_list_size);

    struct candidate {
        vector rel;
        double size;
        int tex;
        double distance;
    };
    std::vector<candidate> found;
    found.reserve(numofobjs);
    for (int i = 0; i < numofobjs; i++) {
        const object& o = objects[i];
        if (o.tex < 0 || !texture_picture(data, o.tex)) continue;
        candidate c;
        c.rel = vector(o.pos.x - eye.x, o.pos.y - eye.y, 0);
        // Written as a negated >= so that a NaN magnitude is skipped as well.
        if (!(c.rel.v_mag2() >= nearest_sprite_distance)) continue;
        if (is_projectile(o)) {
            c.size = projectile_sprite_size;
            // The centre height 0.5 * (1 + eye_z) follows the eye, so with eye_z 0 the result is
            // 0.
            c.rel.z = sprite_height(0.5 * (1.0 + eye.z), c.size, eye.z);
        } else {
            c.size = object_sprite_size;
            c.rel.z = sprite_height(0.5 * c.size, c.size, eye.z);
        }
        c.tex = o.tex;
        c.distance = c.rel.v_mag();
        found.push_back(c);
    }
    // When more objects than records are in view range, the far ones go.
    std::stable_sort(found.begin(), found.end(),
                     [](const candidate& a, const candidate& b) { return a.distance < b.distance; });
    // At most sprite_list_size records are written, whatever the number of candidates.
    const size_t n = std::min(found.size(), static_cast<size_t>(sprite_list_size));
    for (size_t i = 0; i < n; i++) make_sprite(list, found[i].rel, found[i].tex, found[i].size, sprite_list_size);
    // Runs after every record is made, so it sees the whole list.
    order_sprites(list, sprite_list_size);
}
