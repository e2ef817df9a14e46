/*
 * Draws the intro pages onto paper sheets. draw_page seeds noise with 500 plus the page index, so
 * each page's grain and torn edge come out the same every build, draws the sheet, chooses the
 * content by index (4 and above all give the ranks page), then adds the key hint and the page
 * number on top. Colours are picked by place within palette ramps, and text comes from big_text at
 * various scales.
 */
#include "intro_pages.h"

#include <cstdio>

#include "match/game_tables.h"
#include "model/swarden.h"
#include "palette.h"
#include "paper_drawing.h"

using namespace kzx7;

namespace intro_art {

using namespace artwork;

namespace {

// A sheet of lined notebook paper with a little grain, a red margin and a
// torn-looking lower edge.
void paper_sheet(BITMAP* p, noise& rnd) {
    clear_to_color(p, cardboards.at(0.25));
    rectfill(p, 20, 16, page_w - 21, page_h - 24, papers.at(0.95));
    // 2500 grain specks within the paper, each a slightly darker paper shade.
    for (int i = 0; i < 2500; i++) {
        int x = 20 + rnd.below(page_w - 40);  // one draw per statement: argument order is unspecified
        int y = 16 + rnd.below(page_h - 40);
        putpixel(p, x, y, papers.at(0.8 + 0.1 * rnd.unit()));
    }
    for (int y = 60; y < page_h - 30; y += 24) hline(p, 21, y, page_w - 22, sky_blues.at(0.75));
    vline(p, 70, 17, page_h - 25, Cred);
    // Torn edge: each 6-pixel strip extends paper 0..6 pixels below the sheet's bottom line.
    for (int x = 20; x < page_w - 20; x += 6) {
        int d = rnd.below(7);
        rectfill(p, x, page_h - 24, x + 5, page_h - 24 + d, papers.at(0.95));
    }
    // Punched holes in the background colour every 120 pixels down the left margin.
    for (int y = 60; y < page_h - 60; y += 120) circlefill(p, 44, y + 40, 9, cardboards.at(0.25));
}

void page_number(BITMAP* p, int index) {
    char buf[16];
    // Shows "index+1/page_count", so the first page reads 1.
    std::snprintf(buf, sizeof buf, "%d/%d", index + 1, page_count);
    big_text(p, buf, page_w - 90, page_h - 60, 2, greys.at(0.35));
}

void press_enter(BITMAP* p) { big_text_centre(p, "Enter: next page   Esc: play", page_w / 2, page_h - 60, 1, greys.at(0.2)); }

// A cheese wedge: a yellow triangle with holes.
void cheese(BITMAP* p, int x, int y, int size) {
    // A triangle with its right angle at the lower right, a darker rind below it, and two holes
    // scaled with size.
    triangle(p, x, y + size, x + size * 2, y + size, x + size * 2, y, cheeses.at(0.7));
    rectfill(p, x, y + size, x + size * 2, y + size + size / 2, cheeses.at(0.45));
    circlefill(p, x + size * 3 / 2, y + size * 3 / 4, size / 6 + 1, cheeses.at(0.3));
    circlefill(p, x + size, y + size * 5 / 4, size / 8 + 1, cheeses.at(0.2));
}

// A small paper figure: a box body, a head and a colour of its own.
void figure(BITMAP* p, int x, int y, int colour) {
    rectfill(p, x - 9, y, x + 9, y + 26, colour);
    rect(p, x - 9, y, x + 9, y + 26, Cblack);
    circlefill(p, x, y - 8, 8, papers.at(1.0));
    circle(p, x, y - 8, 8, Cblack);
    putpixel(p, x - 3, y - 9, Cblack);
    putpixel(p, x + 3, y - 9, Cblack);
    line(p, x - 9, y + 26, x - 12, y + 38, Cblack);
    line(p, x + 9, y + 26, x + 12, y + 38, Cblack);
}

void title_page(BITMAP* p) {
    big_text_centre(p, "KZX7", page_w / 2 + 4, 104, 12, greys.at(0.5));
    big_text_centre(p, "KZX7", page_w / 2, 100, 12, Cblack);
    big_text_centre(p, "The war of the Scrap Wardens", page_w / 2, 230, 2, Cred);
    // Five wedges 90 pixels apart, every other one 20 pixels lower.
    for (int i = 0; i < 5; i++) cheese(p, 120 + i * 90, 290 + (i % 2) * 20, 24);
    big_text_centre(p, "Paper. Cheese. Glory.", page_w / 2, 380, 2, violets.at(0.3));
}

void wardens_page(BITMAP* p) {
    big_text_centre(p, "The Scrap Wardens", page_w / 2, 30, 3, Cblack);
    const int colours[character_count] = {greys.at(0.6),  cardboards.at(0.5), papers.at(0.6), pinks.at(0.8),
                                          sky_blues.at(0.6), violets.at(0.7), Cwhite, reds.at(0.3)};
    for (int c = 0; c < character_count; c++) {
        // Two columns 290 pixels apart, a new row every 80 pixels.
        int col = c % 2, row = c / 2;
        int x = 110 + col * 290, y = 110 + row * 80;
        figure(p, x, y, colours[c]);
        big_text(p, swname1[c], x + 24, y + 8, 1, Cblack);
        big_text(p, swname2[c], x + 24, y + 22, 1, greys.at(0.4));
    }
}

// Letters become a one-character string in buf, which needs room for two chars; Space gets its
// name and any other key "?".
const char* key_label(int scancode, char* buf) {
    if (scancode >= KEY_A && scancode <= KEY_Z) {
        buf[0] = static_cast<char>('A' + scancode - KEY_A);
        buf[1] = '\0';
        return buf;
    }
    return scancode == KEY_SPACE ? "Space" : "?";
}

void controls_page(BITMAP* p) {
    big_text_centre(p, "Controls", page_w / 2, 30, 3, Cblack);
    for (int i = 0; i < game_key_count; i++) {
        int y = 96 + i * 30;
        char buf[4];
        const char* label = key_label(gamekeys[i], buf);
        // The key box fits the label at scale 2 plus a 5-pixel margin each side.
        int w = text_length(font, label) * 2 + 10;
        rectfill(p, 130, y - 4, 130 + w, y + 18, greys.at(0.85));
        rect(p, 130, y - 4, 130 + w, y + 18, Cblack);
        big_text(p, label, 135, y, 2, Cblack);
        big_text(p, gamekeynames[i], 260, y, 2, Cblue);
    }
}

void weapons_page(BITMAP* p) {
    big_text_centre(p, "Weapons", page_w / 2, 30, 3, Cblack);
    for (int i = 0; i < 10; i++) {
        int y = 96 + i * 30;
        const weapon_row& w = weaponinfo[i];
        big_text(p, w.name, 100, y, 2, Cblack);
        // A bar for the weapon's punch, longest for the NUKE.
        int len = w.param * 120 / 200;
        rectfill(p, 460, y + 2, 460 + len, y + 12, oranges.at(0.6));
        rect(p, 460, y + 2, 580, y + 12, Cblack);
    }
}

void ranks_page(BITMAP* p) {
    big_text_centre(p, "Ranks", page_w / 2, 30, 3, Cblack);
    for (int r = 0; r < rank_count; r++) {
        int y = 110 + r * 50;
        char buf[48];
        // Rank 0 reads "fewer than" the first threshold; rank r from 1 shows threshold r - 1.
        if (r == 0)
            std::snprintf(buf, sizeof buf, "fewer than %d kills", killstorank[0]);
        else
            std::snprintf(buf, sizeof buf, "%d kills", killstorank[r - 1]);
        // One more cheese per rank: rank r has r + 1 wedges.
        for (int s = 0; s <= r; s++) cheese(p, 100 + s * 22, y, 8);
        big_text(p, cheeseranknames[r], 230, y, 2, Cblack);
        big_text(p, buf, 420, y + 4, 1, greys.at(0.35));
    }
    big_text_centre(p, "Good luck, Warden!", page_w / 2, 380, 2, Cred);
}

}  // namespace

void draw_page(BITMAP* page, int index) {
    noise rnd(500 + index);
    paper_sheet(page, rnd);
    switch (index) {
    case 0: title_page(page); break;
    case 1: wardens_page(page); break;
    case 2: controls_page(page); break;
    case 3: weapons_page(page); break;
    default: ranks_page(page); break;
    }
    press_enter(page);
    page_number(page, index);
}

}  // namespace intro_art
