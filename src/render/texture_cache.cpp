/*
 * Keeps one unpacked texture in a frame's scratch bitmap, redraws it only when the texture number
 * changes and counts each unpacking.
 */
#include "render/texture_cache.h"

#include <allegro.h>

#include "model/datafile_items.h"

long render_unpacks = 0;

bool hold_texture(texture_cache& cache, const DATAFILE* data, int k) {
    if (!cache.scratch) return false;
    // A number with no picture is remembered too, so asking for it again returns false without
    // another lookup.
    if (k != cache.number) {
        cache.number = k;
        clear_to_color(cache.scratch, 0);
        RLE_SPRITE* picture = texture_picture(data, k);
        cache.present = picture != nullptr;
        if (picture) {
            draw_rle_sprite(cache.scratch, picture, 0, 0);
            render_unpacks++;
        }
    }
    return cache.present;
}
