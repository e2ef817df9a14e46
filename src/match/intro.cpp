#include "match/intro.h"

#include <allegro.h>

#include <string>

#include "artwork/artwork_loading.h"
#include "match/match_io.h"

namespace kzx7 {

namespace {

// Waits on one page. Returns when Enter goes down with the latch clear (the
// latch is then set) or as soon as Esc is down.
void wait_on_page(bool& enter_latch) {
    for (;;) {
        poll_match_keys();
        if (!key[KEY_ENTER]) enter_latch = false;
        if (key[KEY_ENTER] && !enter_latch) {
            enter_latch = true;
            return;
        }
        if (key[KEY_ESC]) return;
    }
}

}  // namespace

bool do_intro() { return do_intro("intro.bmp"); }

bool do_intro(const std::string& path) {
    // The picture is checked before Allegro loads it: a damaged one is
    // skipped like a missing one instead of crashing the loader.
    PALETTE pal;
    std::string problem;
    BITMAP* pages = load_checked_bmp(path, pal, problem);
    if (!pages) return false;
    set_palette(pal);

    BITMAP* scr = match_display();
    bool enter_latch = false;
    for (int i = 0; i < intro_pages; i++) {
        // blit clips to the picture: below a short picture's last row the
        // screen keeps what the previous page left there.
        blit(pages, scr, 0, intro_page_h * i, 0, 0, intro_page_w, intro_page_h);
        wait_on_page(enter_latch);
        if (key[KEY_ESC]) break;
    }
    clear_to_color(scr, 0);
    destroy_bitmap(pages);
    return true;
}

}  // namespace kzx7
