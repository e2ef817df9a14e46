// Draws the GUI toolkit's skin: a sheet of 25 x 25 cells (GUI_SKIN_COLUMNS x
// GUI_SKIN_ROWS of them, model/world.h) in the game's palette, written as an
// 8-bit BMP.
//
//   row 0:   cursor frames 0..5, then a badge for picture controls
//   row 25:  button pieces, check box, arrows, bar track   (at rest)
//   row 50:  the same pressed / ticked, and the bar thumb
//   row 75:  window frame, slider overlay (masked) and slider thumb
//   row 100: text and list box frame, text field ends and middle, slider track
#include <allegro.h>

#include <cstdio>

#include "model/world.h"
#include "palette.h"
#include "paper_drawing.h"
#include "skin_pieces.h"

using namespace kzx7;

namespace {

using namespace skin;

// The nine pieces in the skin's order: four corners, left, right, top,
// bottom edges, then the interior.
constexpr int nine_sides[9] = {top | left, top | right, bottom | left, bottom | right,
                               left,       right,       top,           bottom,
                               0};

void frame_row(BITMAP* b, int row, const frame_style& s) {
    for (int p = 0; p < 9; p++) frame_piece(b, p * cell, row, nine_sides[p], s);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_skin OUTPUT.bmp\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "make_skin: cannot start Allegro\n");
        return 1;
    }
    set_color_depth(8);
    PALETTE pal;
    artwork::make_palette(pal);

    BITMAP* sheet = create_bitmap_ex(8, GUI_SKIN_COLUMNS * cell, GUI_SKIN_ROWS * cell);
    clear_to_color(sheet, 0);

    for (int k = 0; k < 6; k++) cursor_frame(sheet, k * cell, 0, k);
    badge(sheet, 6 * cell, 0, 7 * cell, cell);

    using artwork::cardboards;
    using artwork::greys;
    using artwork::papers;
    const int ink = greys.at(0.08);
    const frame_style raised{cardboards.at(0.88), cardboards.at(1.0), cardboards.at(0.45), ink, false, -1};
    const frame_style pressed{cardboards.at(0.62), cardboards.at(1.0), cardboards.at(0.4), ink, true, -1};
    frame_row(sheet, 25, raised);
    frame_row(sheet, 50, pressed);
    check_box(sheet, 225, 25, false);
    check_box(sheet, 225, 50, true);
    arrow_button(sheet, 250, 25, true, false);
    arrow_button(sheet, 275, 25, false, false);
    arrow_button(sheet, 250, 50, true, true);
    arrow_button(sheet, 275, 50, false, true);
    bar_track(sheet, 300, 25);
    bar_thumb(sheet, 300, 50);

    for (int p = 0; p < 9; p++) window_piece(sheet, p * cell, 75, nine_sides[p]);
    slider_overlay(sheet, 225, 75, left);
    slider_overlay(sheet, 250, 75, right);
    slider_overlay(sheet, 275, 75, 0);
    slider_thumb(sheet, 300, 75);

    const frame_style box{papers.at(1.0), papers.at(1.0), papers.at(0.6), ink, true, -1};
    frame_row(sheet, 100, box);
    text_strip(sheet, 225, 100, left);
    text_strip(sheet, 250, 100, right);
    text_strip(sheet, 275, 100, 0);
    slider_track(sheet, 300, 100);

    artwork::save_or_die(argv[1], sheet, pal);
    destroy_bitmap(sheet);
    return 0;
}
END_OF_MAIN()
