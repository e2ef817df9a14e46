// Paper-themed wall pictures. A texture number picks a pattern and a colour
// variant, so neighbouring numbers look different in the preview box.
#include <cmath>

#include "palette.h"
#include "pictures.h"

using namespace kzx7;

namespace artwork {
namespace {

// Colour ramps that tint() picks from. Adding or reordering entries changes the colour of every
// tinted wall.
constexpr ramp tints[] = {papers, cardboards, sky_blues, pinks, greens, violets, oranges, greys, cheeses};
constexpr int tint_count = sizeof tints / sizeof tints[0];

// Steps to the next ramp once per 14 texture numbers, while draw_wall cycles patterns every 15, so
// a pattern returns in another colour. For example, graph_paper with shift 2 uses index 2
// (sky_blues) at k=4 and index 3 (pinks) at k=19.
ramp tint(int k, int shift) { return tints[(k / 14 + shift) % tint_count]; }

void lined_paper(BITMAP* b, int k, noise& r) {
    clear_to_color(b, papers.at(0.72));
    // Rules every 9 pixels from y=12 give ten lines, the last at y=93.
    for (int y = 12; y < 100; y += 9) hline(b, 0, y, 99, sky_blues.at(0.6));
    vline(b, 14, 0, 99, reds.at(0.6));
    // Three punched holes at y=20, 50 and 80, left of the margin line.
    for (int i = 0; i < 3; i++) circlefill(b, 6, 20 + 30 * i, 3, papers.at(0.3));
    (void)k;
    (void)r;
}

void graph_paper(BITMAP* b, int k, noise&) {
    ramp t = tint(k, 2);
    clear_to_color(b, papers.at(0.95));
    for (int i = 0; i < 100; i += 10) {
        hline(b, 0, i, 99, t.at(0.7));
        vline(b, i, 0, 99, t.at(0.7));
    }
    // A second, darker line one pixel beside each of the 0 and 50 lines thickens every fifth grid
    // line.
    for (int i = 0; i < 100; i += 50) {
        hline(b, 0, i + 1, 99, t.at(0.45));
        vline(b, i + 1, 0, 99, t.at(0.45));
    }
}

void cardboard(BITMAP* b, int k, noise& r) {
    for (int x = 0; x < 100; x++) {
        // The shade swings between 0.3 and 0.8 with a period of about 7 pixels, giving corrugation
        // ridges.
        double s = 0.55 + 0.25 * std::sin(x * 0.9);
        vline(b, x, 0, 99, cardboards.at(s));
    }
    // The specks take their positions from rnd, so the picture depends on the noise state when
    // this is called.
    for (int i = 0; i < 40; i++) {
        int x = r.below(100);
        int y = r.below(100);
        putpixel(b, x, y, cardboards.at(0.2));
    }
    rectfill(b, 0, 40, 99, 56, oranges.at(0.85));  // a strip of packing tape
    hline(b, 0, 40, 99, oranges.at(0.6));
    hline(b, 0, 56, 99, oranges.at(0.6));
    (void)k;
}

void newsprint(BITMAP* b, int k, noise& r) {
    clear_to_color(b, greys.at(0.88));
    rectfill(b, 4, 4, 95, 16, greys.at(0.15));  // headline
    for (int col = 0; col < 3; col++)
        for (int y = 22; y < 96; y += 4) {
            // The length is drawn before the skip test, so every line position uses two draws from
            // r whether or not its line is skipped.
            int len = 22 + r.below(8);
            // Drops about one line in nine.
            if (r.below(9) == 0) continue;
            hline(b, 4 + col * 32, y, 4 + col * 32 + len, greys.at(0.35));
        }
    // Drawn after the text so the photo covers it.
    rectfill(b, 38, 30, 64, 50, greys.at(0.5));  // a photo
    (void)k;
}

void folded_bricks(BITMAP* b, int k, noise& r) {
    ramp t = tint(k, 0);
    clear_to_color(b, t.at(0.25));
    for (int row = 0; row < 5; row++) {
        // Odd rows shift by half a brick.
        int off = (row % 2) * 25;
        // Starting at col -1 fills the left edge of shifted rows. Row 1, col -1 spans x = -23 to
        // 22, and drawing clips it.
        for (int col = -1; col < 3; col++) {
            int x0 = off + col * 50 + 2, y0 = row * 20 + 2;
            int x1 = x0 + 45, y1 = y0 + 15;
            rectfill(b, x0, y0, x1, y1, t.at(0.65 + 0.1 * r.unit()));
            line(b, x0, y0, x1, y1, t.at(0.85));  // the fold
            hline(b, x0, y1, x1, t.at(0.4));
        }
    }
}

void cheese(BITMAP* b, int k, noise& r) {
    clear_to_color(b, cheeses.at(0.8));
    for (int i = 0; i < 14; i++) {
        // Radii run from 3 to 10.
        int x = r.below(100), y = r.below(100), rad = 3 + r.below(8);
        circlefill(b, x, y, rad, cheeses.at(0.25));
        // Smaller and shifted by one, so a darker rim shows on the upper-left of each hole.
        circlefill(b, x + 1, y + 1, rad - 2, cheeses.at(0.45));
    }
    (void)k;
}

void crayon(BITMAP* b, int k, noise& r) {
    clear_to_color(b, papers.at(0.98));
    const ramp colours[] = {reds, greens, sky_blues, violets, oranges, pinks};
    for (int s = 0; s < 6; s++) {
        // Rotating by k makes neighbouring numbers start with different crayons.
        ramp c = colours[(k + s) % 6];
        int x = r.below(100), y = r.below(100);
        for (int i = 0; i < 30; i++) {
            // A random walk with steps of -10 to +10. Only the stored position is clamped, so a
            // stroke may end off the bitmap and be clipped.
            int nx = x + r.below(21) - 10, ny = y + r.below(21) - 10;
            line(b, x, y, nx, ny, c.at(0.5));
            // A copy one pixel right doubles the stroke width.
            line(b, x + 1, y, nx + 1, ny, c.at(0.5));
            x = nx < 0 ? 0 : nx > 99 ? 99 : nx;
            y = ny < 0 ? 0 : ny > 99 ? 99 : ny;
        }
    }
}

void sticky_notes(BITMAP* b, int k, noise& r) {
    clear_to_color(b, greys.at(0.3));
    const ramp colours[] = {cheeses, pinks, greens, sky_blues};
    for (int j = 0; j < 3; j++)
        for (int i = 0; i < 3; i++) {
            // A 3 x 3 grid of 29-pixel notes, 33 pixels apart, each jittered by 0 to 3 pixels.
            int x = 3 + i * 33 + r.below(4), y = 3 + j * 33 + r.below(4);
            // Adding i and j gives diagonal bands of equal colour.
            ramp c = colours[(i + j + k) % 4];
            rectfill(b, x, y, x + 28, y + 28, c.at(0.85));
            rectfill(b, x, y, x + 28, y + 5, c.at(0.7));
            hline(b, x + 4, y + 14, x + 22, c.at(0.4));
            hline(b, x + 4, y + 20, x + 18, c.at(0.4));
        }
}

void envelope(BITMAP* b, int k, noise&) {
    ramp t = tint(k, 1);
    clear_to_color(b, t.at(0.85));
    // The four flap lines meet near (50, 55).
    line(b, 0, 0, 50, 55, t.at(0.45));
    line(b, 99, 0, 50, 55, t.at(0.45));
    line(b, 0, 99, 40, 55, t.at(0.55));
    line(b, 99, 99, 60, 55, t.at(0.55));
    rectfill(b, 70, 8, 90, 30, reds.at(0.7));  // the stamp
    rect(b, 70, 8, 90, 30, papers.at(0.9));
}

void confetti(BITMAP* b, int k, noise& r) {
    clear_to_color(b, tint(k, 3).at(0.2));
    const ramp colours[] = {reds, cheeses, greens, sky_blues, pinks, violets};
    for (int i = 0; i < 70; i++) {
        int x = r.below(100), y = r.below(100);
        int w = 2 + r.below(3);
        int h = 1 + r.below(3);
        rectfill(b, x, y, x + w, y + h, colours[r.below(6)].at(0.75));
    }
}

void stripes(BITMAP* b, int k, noise&) {
    ramp a = tint(k, 4), c = tint(k, 5);
    // The wall alternates between the two ramps in ten-pixel bands, using ramp a where x / 10 is
    // odd.
    for (int x = 0; x < 100; x++) vline(b, x, 0, 99, (x / 10) % 2 ? a.at(0.8) : c.at(0.55));
    for (int y = 0; y < 100; y += 25) hline(b, 0, y, 99, greys.at(0.9));
}

void quilted_towel(BITMAP* b, int k, noise&) {
    clear_to_color(b, papers.at(0.99));
    ramp t = tint(k, 6);
    // Starting at -100 and running to 199 lets both diagonal families cover the whole square, 16
    // pixels apart, forming diamonds.
    for (int i = -100; i < 200; i += 16) {
        line(b, i, 0, i + 100, 99, t.at(0.75));
        line(b, i, 99, i + 100, 0, t.at(0.75));
    }
    for (int y = 8; y < 100; y += 16)
        for (int x = (y / 16 % 2) * 8; x < 100; x += 16) circlefill(b, x, y, 1, t.at(0.5));
}

void book_spines(BITMAP* b, int k, noise& r) {
    clear_to_color(b, cardboards.at(0.3));
    const ramp colours[] = {reds, greens, sky_blues, violets, oranges, cheeses, greys};
    int x = 0;
    // Spines of width 7 to 15 are placed until x reaches 100. The last spine may run past the
    // edge, and a one-pixel gap separates neighbours.
    while (x < 100) {
        int w = 7 + r.below(9);
        ramp c = colours[r.below(7)];
        int top = 8 + r.below(20);
        rectfill(b, x, top, x + w - 2, 99, c.at(0.55));
        hline(b, x + 1, top + 8, x + w - 3, c.at(0.9));
        hline(b, x + 1, 90, x + w - 3, c.at(0.9));
        x += w;
    }
    (void)k;
}

void origami(BITMAP* b, int k, noise&) {
    ramp t = tint(k, 7);
    clear_to_color(b, t.at(0.35));
    for (int j = 0; j < 100; j += 25)
        for (int i = 0; i < 100; i += 25) {
            // Each 25-pixel cell is split along its anti-diagonal: a light upper-left half and a
            // darker lower-right half.
            triangle(b, i, j, i + 24, j, i, j + 24, t.at(0.75));
            triangle(b, i + 24, j + 24, i + 24, j, i, j + 24, t.at(0.55));
        }
}

void parchment(BITMAP* b, int k, noise& r) {
    clear_to_color(b, papers.at(0.75));
    for (int i = 0; i < 300; i++) {
        int x = r.below(100);
        int y = r.below(100);
        putpixel(b, x, y, papers.at(0.5 + 0.2 * r.unit()));
    }
    for (int y = 15; y < 90; y += 12) {
        int x = 10;
        // Ink strokes of 5 to 16 pixels with 3-pixel gaps. Stopping at 88 keeps a right margin,
        // though a stroke may still reach past it.
        while (x < 88) {
            int w = 4 + r.below(12);
            hline(b, x, y, x + w, oranges.at(0.1));
            x += w + 4;
        }
    }
    (void)k;
}

// Every drawer takes the texture number, even those that ignore it.
typedef void (*pattern)(BITMAP*, int, noise&);
struct named_pattern {
    pattern draw;
    const char* name;
};
// The order of this table decides which pattern each texture number gets, so reordering changes
// every wall.
constexpr named_pattern patterns[] = {
    {lined_paper, "lined paper"},   {folded_bricks, "folded paper bricks"},
    {cardboard, "cardboard"},       {newsprint, "newsprint"},
    {graph_paper, "graph paper"},   {cheese, "cheese"},
    {crayon, "crayon scribbles"},   {sticky_notes, "sticky notes"},
    {envelope, "envelope"},         {confetti, "confetti"},
    {stripes, "striped wallpaper"}, {quilted_towel, "paper towel"},
    {book_spines, "book spines"},   {origami, "origami folds"},
    {parchment, "parchment"},
};
constexpr int pattern_count = sizeof patterns / sizeof patterns[0];

}  // namespace

// The pattern is k modulo 15, and k is passed on so the tint varies too. For example, k=16 gives
// folded bricks in cardboards, since 16 / 14 = 1.
void draw_wall(BITMAP* bmp, int k, noise& rnd) { patterns[k % pattern_count].draw(bmp, k, rnd); }

// Uses the same index as draw_wall, so the name matches the picture for the same k.
const char* wall_pattern_name(int k) { return patterns[k % pattern_count].name; }

}  // namespace artwork
