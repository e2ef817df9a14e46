// Draws "intro.bmp": the five intro pages stacked vertically in one 8-bit
// picture of 640 x 2400, saved with the project palette.
#include <allegro.h>

#include <cstdio>

#include "intro_pages.h"
#include "palette.h"
#include "paper_drawing.h"

using namespace kzx7;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_intro OUTPUT.bmp\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "make_intro: cannot start Allegro\n");
        return 1;
    }
    set_color_depth(8);
    PALETTE pal;
    artwork::make_palette(pal);

    using namespace intro_art;
    BITMAP* all = create_bitmap_ex(8, page_w, page_h * page_count);
    BITMAP* page = create_bitmap_ex(8, page_w, page_h);
    for (int i = 0; i < page_count; i++) {
        draw_page(page, i);
        blit(page, all, 0, 0, 0, page_h * i, page_w, page_h);
    }
    artwork::save_or_die(argv[1], all, pal);
    destroy_bitmap(page);
    destroy_bitmap(all);
    return 0;
}
END_OF_MAIN()
