/*
 * Draws each piece of the GUI skin into a 25 x 25 cell at (cx, cy), using the artwork palette
 * ramps. frame_piece is the base: it fills the face, adds an optional ruled line and seeded
 * fibres, then a two-pixel bevel and a one-pixel outline on the requested sides. window_piece and
 * arrow_button build on it, while bar_thumb and slider_thumb first draw their tracks and then
 * paint over them. Shared colour helpers keep paper, ink and rule shades identical across pieces.
 * Noise is seeded from fixed numbers and the cell position, so every build draws the same pixels.
 */
#include "skin_pieces.h"

#include <cmath>

#include "palette.h"
#include "paper_drawing.h"

using namespace kzx7;

namespace skin {

using namespace artwork;

namespace {

// Colours shared by several pieces. None of them is index 0, which masked
// cells keep for "no paint".
int ink() { return greys.at(0.08); }
// The window, check box, slider track and text strip all fill with this paper, so they blend where
// they meet.
int sheet() { return papers.at(0.97); }        // the window's paper
int sheet_shadow() { return papers.at(0.62); }
int rule_blue() { return sky_blues.at(0.78); }
int margin_red() { return reds.at(0.55); }
int tape() { return cheeses.at(0.55); }
int tape_dark() { return cheeses.at(0.15); }
int groove() { return greys.at(0.62); }

// Coordinates are relative to the cell's corner. Allegro's hline and vline include both end
// points, so 0 to cell - 1 spans all 25 pixels.
void hline_in(BITMAP* b, int cx, int cy, int x0, int x1, int y, int c) { hline(b, cx + x0, cy + y, cx + x1, c); }
void vline_in(BITMAP* b, int cx, int cy, int x, int y0, int y1, int c) { vline(b, cx + x, cy + y0, cy + y1, c); }

// A few paper fibres, the same for every build.
void fibres(BITMAP* b, int cx, int cy, int colour, unsigned seed) {
    // The cell position joins the seed, so pieces sharing a style still get different fibres; e.g.
    // cx = 25, cy = 50 adds 3275 + 350 = 3625.
    noise rnd(seed + static_cast<unsigned>(cx * 131 + cy * 7));
    // One draw per statement, so the order of draws is the same with every compiler.
    for (int i = 0; i < 6; i++) {
        // Offset by 3 from the corner, clear of the outline and the two-pixel top and left bevels.
        const int x = cx + 3 + rnd.below(19);
        const int y = cy + 3 + rnd.below(19);
        putpixel(b, x, y, colour);
    }
}

}  // namespace

void frame_piece(BITMAP* b, int cx, int cy, int sides, const frame_style& s) {
    // The full fill erases whatever the cell held, so a piece never depends on earlier drawing.
    rectfill(b, cx, cy, cx + cell - 1, cy + cell - 1, s.face);
    if (s.rule >= 0) hline_in(b, cx, cy, 0, cell - 1, 17, s.rule);
    fibres(b, cx, cy, s.shade, 5);
    // A sunken style puts the shade on top and left and the light on bottom and right, which reads
    // as pressed.
    const int lit = s.sunken ? s.shade : s.light;
    const int dim = s.sunken ? s.light : s.shade;
    // Inner bevel first, the outline over it.
    if (sides & top) { hline_in(b, cx, cy, 0, cell - 1, 1, lit); hline_in(b, cx, cy, 0, cell - 1, 2, lit); }
    // The bevels run the full cell length. Bottom and right are drawn after top and left, so the
    // dim bevel wins where they cross in a corner piece.
    if (sides & left) { vline_in(b, cx, cy, 1, 0, cell - 1, lit); vline_in(b, cx, cy, 2, 0, cell - 1, lit); }
    if (sides & bottom) { hline_in(b, cx, cy, 0, cell - 1, cell - 2, dim); hline_in(b, cx, cy, 0, cell - 1, cell - 3, dim); }
    if (sides & right) { vline_in(b, cx, cy, cell - 2, 0, cell - 1, dim); vline_in(b, cx, cy, cell - 3, 0, cell - 1, dim); }
    // The outline goes last, so the edge pixel keeps its ink even where a bevel crossed it.
    if (sides & top) hline_in(b, cx, cy, 0, cell - 1, 0, s.outline);
    if (sides & left) vline_in(b, cx, cy, 0, 0, cell - 1, s.outline);
    if (sides & bottom) hline_in(b, cx, cy, 0, cell - 1, cell - 1, s.outline);
    if (sides & right) vline_in(b, cx, cy, cell - 1, 0, cell - 1, s.outline);
}

void window_piece(BITMAP* b, int cx, int cy, int sides) {
    // Notebook paper: a ruled line in every row of cells and a red margin.
    const frame_style paper{sheet(), papers.at(1.0), sheet_shadow(), ink(), false, rule_blue()};
    // rule_blue gives every cell a line at row 17, so the ruling lines up across a tiled window.
    frame_piece(b, cx, cy, sides, paper);
    // The margin is drawn after the frame, at column 6, so it crosses the fibres and the ruled
    // line.
    if (sides & left) vline_in(b, cx, cy, 6, 0, cell - 1, margin_red());
    // The tape fill covers the whole cell, erasing the paper, rule and margin just drawn. That is
    // why the outlines below are drawn again.
    if (sides & top) {
        // The title bar: a strip of tape across the top row of cells.
        rectfill(b, cx, cy, cx + cell - 1, cy + cell - 1, tape());
        // Seeded by cx only, so the speckles vary along the title bar.
        noise rnd(77 + static_cast<unsigned>(cx));
        for (int i = 0; i < 10; i++) {
            const int x = cx + rnd.below(cell);
            const int y = cy + 2 + rnd.below(21);
            putpixel(b, x, y, cheeses.at(0.75));
        }
        hline_in(b, cx, cy, 0, cell - 1, 0, ink());
        hline_in(b, cx, cy, 0, cell - 1, cell - 1, tape_dark());
        hline_in(b, cx, cy, 0, cell - 1, cell - 2, cheeses.at(0.35));
        if (sides & left) vline_in(b, cx, cy, 0, 0, cell - 1, ink());
        if (sides & right) {
            vline_in(b, cx, cy, cell - 1, 0, cell - 1, ink());
            // The close box: a red pencil cross on a paper square.
            rectfill(b, cx + 4, cy + 4, cx + 20, cy + 20, papers.at(1.0));
            // The close box square spans pixels 4 to 20, 17 wide, centred in the cell.
            rect(b, cx + 4, cy + 4, cx + 20, cy + 20, ink());
            // A second pass shifted right by one pixel makes each stroke of the cross two pixels
            // wide.
            for (int d = 0; d < 2; d++) {
                line(b, cx + 7 + d, cy + 7, cx + 17 + d, cy + 17, Cred);
                line(b, cx + 17 + d, cy + 7, cx + 7 + d, cy + 17, Cred);
            }
        }
    }
}

void cursor_frame(BITMAP* b, int cx, int cy, int frame) {
    // A pencil-drawn arrow whose tip, the hot spot, is the top-left pixel,
    // and a little pinwheel of six dots in which one dot goes round.
    const int arrow[] = {0, 0, 0, 17, 4, 13, 8, 21, 11, 19, 7, 12, 13, 12};
    // The seven vertices of arrow, stored as x, y pairs, are moved into the cell.
    int pts[14];
    for (int i = 0; i < 14; i += 2) { pts[i] = cx + arrow[i]; pts[i + 1] = cy + arrow[i + 1]; }
    polygon(b, 7, pts, cheeses.at(0.85));  // pencil yellow, to stand out on paper
    // j wraps from the last vertex back to the first, which closes the outline.
    for (int i = 0; i < 14; i += 2) {
        const int j = (i + 2) % 14;
        line(b, pts[i], pts[i + 1], pts[j], pts[j + 1], ink());
    }
    const double pi = 3.14159265358979;
    // Six dots sit at 60-degree steps on a radius of 5 around (18, 18); k = 1 gives lround(2.5) =
    // 3 and lround(4.33) = 4, so (21, 22). Only the dot whose k equals frame is drawn large and
    // red, so a frame outside 0..5 highlights none. Pixels left unpainted keep whatever the sheet
    // held.
    for (int k = 0; k < 6; k++) {
        const double a = k * pi / 3;
        const int dx = cx + 18 + static_cast<int>(std::lround(5.0 * std::cos(a)));
        const int dy = cy + 18 + static_cast<int>(std::lround(5.0 * std::sin(a)));
        if (k == frame) {
            circlefill(b, dx, dy, 2, Cred);
            circle(b, dx, dy, 2, ink());
        } else {
            rectfill(b, dx, dy, dx + 1, dy + 1, greys.at(0.35));
        }
    }
}

void check_box(BITMAP* b, int cx, int cy, bool ticked) {
    rectfill(b, cx, cy, cx + cell - 1, cy + cell - 1, sheet());
    hline_in(b, cx, cy, 0, cell - 1, 17, rule_blue());
    rectfill(b, cx + 4, cy + 4, cx + 20, cy + 20, papers.at(1.0));
    rect(b, cx + 4, cy + 4, cx + 20, cy + 20, ink());
    // A light line inside the top and left edges of the box gives it a sunken look.
    hline_in(b, cx, cy, 5, 19, 5, papers.at(0.7));
    vline_in(b, cx, cy, 5, 5, 19, papers.at(0.7));
    if (ticked) {
        // A tick in red pencil, three pixels thick.
        for (int d = 0; d < 3; d++) {
            // Each pass moves both strokes of the tick down one pixel.
            line(b, cx + 7, cy + 11 + d, cx + 11, cy + 15 + d, Cred);
            line(b, cx + 11, cy + 15 + d, cx + 19, cy + 5 + d, Cred);
        }
    }
}

void arrow_button(BITMAP* b, int cx, int cy, bool up, bool pressed) {
    const frame_style card{pressed ? cardboards.at(0.62) : cardboards.at(0.88), cardboards.at(1.0),
                           cardboards.at(0.45), ink(), pressed, -1};
    frame_piece(b, cx, cy, top | left | bottom | right, card);
    // A pressed button moves the triangle one pixel right and down, matching the sunken bevel.
    const int shift = pressed ? 1 : 0;
    const int mx = cx + 12 + shift, my = cy + 12 + shift;
    if (up)
        triangle(b, mx - 6, my + 3, mx + 6, my + 3, mx, my - 4, ink());
    else
        triangle(b, mx - 6, my - 3, mx + 6, my - 3, mx, my + 4, ink());
}

void bar_track(BITMAP* b, int cx, int cy) {
    rectfill(b, cx, cy, cx + cell - 1, cy + cell - 1, papers.at(0.82));
    vline_in(b, cx, cy, 0, 0, cell - 1, ink());
    vline_in(b, cx, cy, cell - 1, 0, cell - 1, ink());
    // A one-pixel groove at column 12, with a light column beside it, runs down the middle of the
    // 25-pixel cell.
    vline_in(b, cx, cy, 12, 0, cell - 1, groove());
    vline_in(b, cx, cy, 13, 0, cell - 1, papers.at(1.0));
}

void bar_thumb(BITMAP* b, int cx, int cy) {
    // The track is drawn first, so the thumb sits over the same groove as the bare track.
    bar_track(b, cx, cy);
    rectfill(b, cx + 3, cy + 2, cx + 21, cy + 22, pinks.at(0.72));
    rect(b, cx + 3, cy + 2, cx + 21, cy + 22, ink());
    // Grip lines, as on an eraser.
    for (int y = 8; y <= 16; y += 4) hline_in(b, cx, cy, 7, 17, y, pinks.at(0.35));
}

void slider_overlay(BITMAP* b, int cx, int cy, int sides) {
    // Index 0 fills everything else, so when the cell is drawn masked only the lines cover what
    // lies under it.
    rectfill(b, cx, cy, cx + cell - 1, cy + cell - 1, 0);
    hline_in(b, cx, cy, 0, cell - 1, 0, ink());
    hline_in(b, cx, cy, 0, cell - 1, cell - 1, ink());
    if (sides & left) {
        vline_in(b, cx, cy, 0, 0, cell - 1, ink());
        // The inner shade stops one pixel short at each end, leaving the top and bottom ink rows
        // whole.
        vline_in(b, cx, cy, 1, 1, cell - 2, papers.at(0.6));
    }
    if (sides & right) {
        vline_in(b, cx, cy, cell - 1, 0, cell - 1, ink());
        vline_in(b, cx, cy, cell - 2, 1, cell - 2, papers.at(0.6));
    }
}

void slider_track(BITMAP* b, int cx, int cy) {
    rectfill(b, cx, cy, cx + cell - 1, cy + cell - 1, sheet());
    hline_in(b, cx, cy, 0, cell - 1, 11, groove());
    hline_in(b, cx, cy, 0, cell - 1, 12, ink());
    hline_in(b, cx, cy, 0, cell - 1, 13, papers.at(1.0));
    // Tick marks fall at x = 2, 8, 14 and 20, in rows 15 to 18 below the groove.
    for (int x = 2; x < cell; x += 6) vline_in(b, cx, cy, x, 15, 18, papers.at(0.55));
}

void slider_thumb(BITMAP* b, int cx, int cy) {
    // The track is drawn first. The thumb, columns 7 to 17, covers the groove's middle and gets
    // its own centre line at column 12.
    slider_track(b, cx, cy);
    rectfill(b, cx + 7, cy + 2, cx + 17, cy + 22, oranges.at(0.75));
    rect(b, cx + 7, cy + 2, cx + 17, cy + 22, ink());
    vline_in(b, cx, cy, 12, 5, 19, oranges.at(0.35));
}

void text_strip(BITMAP* b, int cx, int cy, int sides) {
    rectfill(b, cx, cy, cx + cell - 1, cy + cell - 1, sheet());
    // The field is white from row 3 to row 21, with ink on both of those rows; sheet shows above
    // and below it.
    rectfill(b, cx, cy + 3, cx + cell - 1, cy + 21, papers.at(1.0));
    hline_in(b, cx, cy, 0, cell - 1, 3, ink());
    hline_in(b, cx, cy, 0, cell - 1, 21, ink());
    hline_in(b, cx, cy, 0, cell - 1, 4, papers.at(0.7));
    hline_in(b, cx, cy, 0, cell - 1, 18, rule_blue());
    if (sides & left) {
        // Columns 0 and 1 go back to sheet, so the field's left end at column 2 becomes a closed
        // edge.
        rectfill(b, cx, cy, cx + 1, cy + cell - 1, sheet());
        vline_in(b, cx, cy, 2, 3, 21, ink());
        vline_in(b, cx, cy, 3, 4, 20, papers.at(0.7));
    }
    if (sides & right) {
        // Columns 23 and 24 go back to sheet, and column 22 closes the field's right end.
        rectfill(b, cx + cell - 2, cy, cx + cell - 1, cy + cell - 1, sheet());
        vline_in(b, cx, cy, cell - 3, 3, 21, ink());
    }
}

void badge(BITMAP* b, int x, int y, int w, int h) {
    // Unlike the other pieces, the badge covers any w x h area rather than one cell.
    rectfill(b, x, y, x + w - 1, y + h - 1, tape());
    rect(b, x, y, x + w - 1, y + h - 1, ink());
    rect(b, x + 2, y + 2, x + w - 3, y + h - 3, tape_dark());
    big_text_centre(b, "KZX7 rere", x + w / 2, y + 5, 2, ink());
}

}  // namespace skin
