/*
 * Helpers for the artwork tools. big_text renders text with Allegro's font into a temporary 8-bit
 * bitmap and paints each lit pixel as a scale x scale square; big_text_centre and number_tag place
 * text through it. save_or_die ends the process when a bitmap cannot be written.
 */
#include "paper_drawing.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/world.h"
#include "palette.h"

using namespace kzx7;

namespace artwork {

// Three xorshift steps on 32-bit state; a state of zero would stay zero.
uint32_t noise::next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

void big_text(BITMAP* bmp, const char* text, int x, int y, int scale, int colour) {
    int w = text_length(font, text), h = text_height(font);
    // Cleared to 0 and written in colour 1, so exactly the glyph pixels read back as 1.
    BITMAP* tmp = create_bitmap_ex(8, w, h);
    clear_to_color(tmp, 0);
    textout_ex(tmp, font, text, 0, 0, 1, -1);
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if (getpixel(tmp, i, j) == 1)
                rectfill(bmp, x + i * scale, y + j * scale, x + i * scale + scale - 1,
                         y + j * scale + scale - 1, colour);
    destroy_bitmap(tmp);
}

void big_text_centre(BITMAP* bmp, const char* text, int cx, int y, int scale, int colour) {
    // Scaled width halved: 16-pixel text at scale 2 starts at cx - 16.
    big_text(bmp, text, cx - text_length(font, text) * scale / 2, y, scale, colour);
}

void number_tag(BITMAP* bmp, int number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", number);
    // Scale-2 text with 3 pixels each side; 20 high for doubled 8-pixel glyphs plus margins, 2
    // pixels in from the bottom-right.
    int w = text_length(font, buf) * 2 + 6, h = 16 + 4;
    int x = bmp->w - w - 2, y = bmp->h - h - 2;
    rectfill(bmp, x, y, x + w - 1, y + h - 1, Cwhite);
    rect(bmp, x, y, x + w - 1, y + h - 1, ink);
    big_text(bmp, buf, x + 3, y + 2, 2, ink);
}

void save_or_die(const char* path, BITMAP* bmp, const PALETTE pal) {
    if (save_bitmap(path, bmp, pal) != 0) {
        std::fprintf(stderr, "artwork: cannot write %s\n", path);
        std::exit(1);
    }
}

}  // namespace artwork
