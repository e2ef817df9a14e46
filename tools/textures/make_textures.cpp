// Draws every picture of "textures.dat" into a staging folder: the palette
// as an 8-bit BMP, the textures as 8-bit BMPs, small files for the
// unused items, and textures.list, the pictures in item order.
#include <allegro.h>

#include <cstdio>
#include <string>

#include "model/texture_numbers.h"
#include "palette.h"
#include "paper_drawing.h"
#include "pictures.h"

using namespace kzx7;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_textures STAGE_DIR\n");
        return 2;
    }
    std::string stage = argv[1];
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "make_textures: cannot start Allegro\n");
        return 1;
    }
    set_color_depth(8);
    PALETTE pal;
    artwork::make_palette(pal);

    // A 16 x 16 swatch holds each palette index once: index i lands at (i % 16, i / 16), e.g. 37
    // at (5, 2).
    BITMAP* swatch = create_bitmap_ex(8, 16, 16);
    for (int i = 0; i < 256; i++) putpixel(swatch, i % 16, i / 16, i);
    artwork::save_or_die((stage + "/palette.bmp").c_str(), swatch, pal);
    destroy_bitmap(swatch);

    // Thirteen one-byte placeholders, unused00 to unused12, are written; textures.list does not
    // name them.
    for (int i = 0; i <= 12; i++) {
        char name[32];
        std::snprintf(name, sizeof name, "/unused%02d", i);
        FILE* f = std::fopen((stage + name).c_str(), "wb");
        // The program stops with status 1 if a placeholder cannot be created.
        if (!f) return 1;
        std::fputc('k', f);
        std::fclose(f);
    }

    FILE* list = std::fopen((stage + "/textures.list").c_str(), "w");
    if (!list) return 1;
    BITMAP* bmp = create_bitmap_ex(8, 100, 100);
    for (int k = 0; k < texture_total; k++) {
        // Each picture is seeded from k alone, so it comes out the same whatever the other
        // pictures do.
        artwork::noise rnd(1000 + k);
        // Index 0 is the see-through colour, so pixels left undrawn stay transparent.
        clear_to_color(bmp, 0);
        // Special pictures take precedence. draw_special returns false for anything it does not
        // draw, and that texture then becomes a wall.
        if (!artwork::draw_special(bmp, k, rnd)) artwork::draw_wall(bmp, k, rnd);
        artwork::number_tag(bmp, k);
        char name[32];
        std::snprintf(name, sizeof name, "tex%03d.bmp", k);
        artwork::save_or_die((stage + "/" + name).c_str(), bmp, pal);
        // The list is written in k order, matching the numbers in the tex file names.
        std::fprintf(list, "%s\n", name);
    }
    destroy_bitmap(bmp);
    std::fclose(list);
    return 0;
}
END_OF_MAIN()
