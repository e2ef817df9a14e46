// The built skin.bmp: big enough, in the game's palette, and every cell the
// toolkit draws from holds a picture of its own.
#include <set>
#include <string>
#include <vector>

#include "gui_fixture.h"
#include "model/datafile_items.h"

using namespace kzx7;

namespace {

// Top-left pixel of one 25 by 25 cell in the sheet.
struct cell_ref {
    int sx, sy;
};

// Gathers the distinct palette indices over the cell's 625 pixels, so a flat fill yields a set of
// size one and see-through black shows up as index 0.
std::set<int> colours_in(BITMAP* b, cell_ref c) {
    std::set<int> seen;
    for (int y = c.sy; y < c.sy + 25; y++)
        for (int x = c.sx; x < c.sx + 25; x++) seen.insert(getpixel(b, x, y));
    return seen;
}

// True only when every pixel of the two cells matches; returns at the first difference.
bool same_cell(BITMAP* b, cell_ref p, cell_ref q) {
    for (int y = 0; y < 25; y++)
        for (int x = 0; x < 25; x++)
            if (getpixel(b, p.sx + x, p.sy + y) != getpixel(b, q.sx + x, q.sy + y)) return false;
    return true;
}

class SkinArtwork : public ::testing::Test {
protected:
    // An ASSERT failing here still runs TearDown, which is why TearDown checks skin for null.
    void SetUp() override {
        start_headless_allegro();
        skin = load_bitmap(artwork_path("skin.bmp").c_str(), pal);
        ASSERT_NE(skin, nullptr);
    }
    void TearDown() override {
        if (skin) destroy_bitmap(skin);
    }
    BITMAP* skin = nullptr;
    PALETTE pal;
};

}  // namespace

TEST_F(SkinArtwork, SheetIsThirteenByFiveCellsInTheGamePalette) {
    // 325 by 125 is 13 columns by 5 rows of 25-pixel cells; the sheet may be larger.
    EXPECT_GE(skin->w, 325);
    EXPECT_GE(skin->h, 125);
    // At 8 bits a pixel value is a palette index, so the 256 entries compared below decide every
    // colour.
    EXPECT_EQ(bitmap_color_depth(skin), 8);
    RGB* game = datafile_palette(project_textures());
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < 256; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pal[i].r, game[i].r);
        EXPECT_EQ(pal[i].g, game[i].g);
        EXPECT_EQ(pal[i].b, game[i].b);
    }
}

TEST_F(SkinArtwork, EveryCellOfTheLayoutIsDrawn) {
    // Row 0 holds six masked cursor frames; rows 25 to 100 are plain across x 0 to 200, and
    // columns 225 to 300 mix plain and masked cells, giving 49 plain and 9 masked cells.
    std::vector<cell_ref> plain, masked;
    for (int k = 0; k < 6; k++) masked.push_back({25 * k, 0});
    for (int row : {25, 50, 75, 100})
        for (int sx = 0; sx <= 200; sx += 25) plain.push_back({sx, row});
    for (int row : {25, 50})
        for (int sx : {225, 250, 275, 300}) plain.push_back({sx, row});
    for (int sx : {225, 250, 275}) masked.push_back({sx, 75});
    for (int sx : {225, 250, 275, 300}) plain.push_back({sx, 100});
    plain.push_back({300, 75});

    for (const cell_ref& c : plain) {
        SCOPED_TRACE(testing::Message() << "cell (" << c.sx << ", " << c.sy << ")");
        const std::set<int> seen = colours_in(skin, c);
        EXPECT_GE(seen.size(), 2u) << "a picture, not a flat fill";
        EXPECT_EQ(seen.count(0), 0u) << "a plainly blitted cell has no see-through black";
    }
    for (const cell_ref& c : masked) {
        SCOPED_TRACE(testing::Message() << "masked cell (" << c.sx << ", " << c.sy << ")");
        const std::set<int> seen = colours_in(skin, c);
        // count(0) of 1 means index 0 occurs somewhere in the cell.
        EXPECT_EQ(seen.count(0), 1u) << "has see-through parts";
        EXPECT_GE(seen.size(), 2u) << "and a picture";
    }
    for (int k = 0; k < 6; k++) EXPECT_NE(getpixel(skin, 25 * k, 0), 0) << "hot spot of frame " << k;
}

TEST_F(SkinArtwork, StatesAndFramesLookDifferent) {
    // Twelve columns from 0 to 275; the column at 300 pairs track with thumb instead, checked
    // below.
    for (int sx = 0; sx <= 275; sx += 25)
        EXPECT_FALSE(same_cell(skin, {sx, 25}, {sx, 50})) << "rest and pressed at x = " << sx;
    // All 15 pairs of the six frames.
    for (int a = 0; a < 6; a++)
        for (int b = a + 1; b < 6; b++)
            EXPECT_FALSE(same_cell(skin, {25 * a, 0}, {25 * b, 0})) << "cursor frames " << a << ", " << b;
    EXPECT_FALSE(same_cell(skin, {250, 25}, {275, 25})) << "up and down arrows";
    EXPECT_FALSE(same_cell(skin, {300, 25}, {300, 50})) << "track and thumb";
    EXPECT_FALSE(same_cell(skin, {300, 100}, {300, 75})) << "slider track and thumb";
}
