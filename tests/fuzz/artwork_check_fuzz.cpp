// libFuzzer target over the artwork checks: any bytes, as a datafile and as
// a BMP picture. Whatever a check accepts is then really loaded by Allegro
// from memory, every picture in it is drawn (clipped and unclipped, as the
// programs draw textures), and it is freed. A crash is a finding, and so is
// an accepted file that Allegro does not load as the check read it.
#include <allegro.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "artwork/artwork_loading.h"
#include "artwork/bmp_check.h"
#include "artwork/datafile_check.h"

namespace {

// Drawing onto a bitmap exactly the picture's size takes Allegro's
// unclipped path; a small one and odd positions take the clipped one.
constexpr long unclipped_pixels_max = 1 << 22;

BITMAP* small_target() {
    static BITMAP* b = create_bitmap_ex(8, 64, 48);
    return b;
}

template <typename Draw>
void draw_everywhere(int w, int h, Draw draw) {
    BITMAP* small = small_target();
    draw(small, 0, 0);
    draw(small, -w / 2, -h / 2);
    draw(small, 60, 40);
    draw(small, 10 - w, 5);
    if (static_cast<long>(w) * h <= unclipped_pixels_max) {
        BITMAP* exact = create_bitmap_ex(8, w, h);
        if (exact) {
            draw(exact, 0, 0);
            destroy_bitmap(exact);
        }
    }
}

void use_items(const DATAFILE* d) {
    for (int i = 0; d[i].type != DAT_END; i++) {
        if (!d[i].dat) std::abort();
        switch (d[i].type) {
            case DAT_FILE: use_items(static_cast<const DATAFILE*>(d[i].dat)); break;
            case DAT_RLE_SPRITE: {
                RLE_SPRITE* s = static_cast<RLE_SPRITE*>(d[i].dat);
                draw_everywhere(s->w, s->h, [&](BITMAP* b, int x, int y) { draw_rle_sprite(b, s, x, y); });
                break;
            }
            case DAT_BITMAP: {
                BITMAP* p = static_cast<BITMAP*>(d[i].dat);
                draw_everywhere(p->w, p->h, [&](BITMAP* b, int x, int y) { draw_sprite(b, p, x, y); });
                break;
            }
            case DAT_PALETTE: {
                const RGB* pal = static_cast<const RGB*>(d[i].dat);
                for (int c = 0; c < PAL_SIZE; c++)
                    if (pal[c].r > 63 || pal[c].g > 63 || pal[c].b > 63) std::abort();
                break;
            }
            default: break;
        }
    }
}

void try_datafile(const uint8_t* data, size_t size) {
    const artwork_verdict v = check_datafile(data, size);
    if (!v.ok()) {
        if (v.problem.empty()) std::abort();
        return;
    }
    DATAFILE* d = load_datafile_bytes(data, size);
    if (!d) std::abort();
    size_t n = 0;
    while (d[n].type != DAT_END) {
        if (n >= v.item_types.size() || d[n].type != v.item_types[n]) std::abort();
        n++;
    }
    if (n != v.item_types.size()) std::abort();
    use_items(d);
    unload_datafile(d);
}

void try_bmp(const uint8_t* data, size_t size) {
    const artwork_verdict v = check_bmp(data, size);
    if (!v.ok()) {
        if (v.problem.empty()) std::abort();
        return;
    }
    PALETTE pal;
    BITMAP* b = load_bmp_bytes(data, size, pal);
    if (!b) std::abort();
    const int32_t w = static_cast<int32_t>(data[18] | data[19] << 8 | data[20] << 16 | uint32_t(data[21]) << 24);
    const int32_t h = static_cast<int32_t>(data[22] | data[23] << 8 | data[24] << 16 | uint32_t(data[25]) << 24);
    if (b->w != w || b->h != h || bitmap_color_depth(b) != 8) std::abort();
    draw_everywhere(b->w, b->h, [&](BITMAP* t, int x, int y) { blit(b, t, 0, 0, x, y, b->w, b->h); });
    destroy_bitmap(b);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) std::abort();
    set_color_depth(8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try_datafile(data, size);
    try_bmp(data, size);
    return 0;
}
