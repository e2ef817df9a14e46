/*
 * Builds an in-memory Allegro datafile: first_texture_item blank data items, then one 100 x 100
 * RLE sprite per texture index, then the DAT_END marker. The destructor frees only the RLE sprite
 * entries, the only ones whose dat is set here.
 */
#include "synthetic_textures.h"

#include "headless.h"
#include "model/datafile_items.h"

using namespace kzx7;

namespace synthetic {

namespace {

RLE_SPRITE* picture(int which) {
    BITMAP* b = make_bitmap(100, 100);
    for (int y = 0; y < 100; y++) {
        for (int x = 0; x < 100; x++) {
            int c = 0;
            switch (which) {
                case solid_wall: c = solid_wall_colour; break;
                case column_ramp: c = x + 1; break;
                case sprite_solid: c = sprite_colour; break;
                case half_clear: c = y < 50 ? 0 : half_clear_colour; break;
                // Any other index, here sun_solid, falls through to the sun colour.
                default: c = sun_colour; break;
            }
            putpixel(b, x, y, c);
        }
    }
    // The RLE sprite is built from the bitmap's pixels, so the bitmap can be destroyed at once.
    RLE_SPRITE* r = get_rle_sprite(b);
    destroy_bitmap(b);
    return r;
}

}  // namespace

datafile::datafile() {
    start_headless_allegro();
    DATAFILE blank{};
    blank.type = DAT_DATA;
    items.assign(first_texture_item, blank);
    for (int k = 0; k < texture_total; k++) {
        DATAFILE d{};
        d.type = DAT_RLE_SPRITE;
        d.dat = picture(k);
        d.size = 0;
        items.push_back(d);
    }
    DATAFILE end{};
    end.type = DAT_END;
    items.push_back(end);
}

datafile::~datafile() {
    for (DATAFILE& d : items)
        if (d.type == DAT_RLE_SPRITE) destroy_rle_sprite(static_cast<RLE_SPRITE*>(d.dat));
}

}  // namespace synthetic
