// The kind list: which tile a pointer is over, and each tile's picture,
// number, name and frame.
#include "topview/kind_list.h"

#include <gtest/gtest.h>
#include <string>

#include "headless.h"
#include "model/texture_numbers.h"
#include "pictures/picture_cache.h"
#include "screen/text_output.h"

using namespace kzx7;

namespace {

struct KindList : ::testing::Test {
    // Text mode -1 draws text with no background, as the name checks below expect.
    void SetUp() override {
        start_headless_allegro();
        set_text_mode(-1);
    }
};

TEST_F(KindList, EveryTileAndNothingElseNamesItsKind) {
    const kind_list_layout l = kind_list_placement();
    EXPECT_GE(l.left, 0);
    EXPECT_LE(l.right, 639);
    EXPECT_GE(l.top, 0);
    EXPECT_LE(l.bottom, 479);
    // Kinds fill rows left to right, l.columns per row; each step is a tile plus one gap.
    const int step_x = l.tile_width + l.gap, step_y = l.tile_height + l.gap;
    for (int kind = 0; kind < listed_kind_count; kind++) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        // Kind 3 with two columns lands in column 3 % 2 = 1, row 3 / 2 = 1.
        const int x = l.first_left + kind % l.columns * step_x, y = l.first_top + kind / l.columns * step_y;
        EXPECT_EQ(kind_list_kind_at(x, y), kind);
        EXPECT_EQ(kind_list_kind_at(x + l.tile_width - 1, y + l.tile_height - 1), kind);
        EXPECT_EQ(kind_list_kind_at(x - 1, y), -1) << "the gap or the border left of it";
        EXPECT_EQ(kind_list_kind_at(x + l.tile_width, y), -1);
        EXPECT_EQ(kind_list_kind_at(x, y + l.tile_height), -1);
    }
    EXPECT_EQ(kind_list_kind_at(l.first_left, l.first_top - 1), -1) << "the title";
    // These probes take the list as two columns and five rows of tiles.
    EXPECT_EQ(kind_list_kind_at(l.first_left + 2 * step_x, l.first_top), -1) << "right of the last column";
    EXPECT_EQ(kind_list_kind_at(l.first_left, l.first_top + 5 * step_y), -1) << "below the last row";
    EXPECT_EQ(kind_list_kind_at(-100000, 100000), -1);

    // kind_none and the out-of-range kinds 10 and -1 give -1; kinds with a picture use the texture
    // their objects use.
    EXPECT_EQ(kind_picture_texture(kind_none), -1);
    EXPECT_EQ(kind_picture_texture(kind_shooter), object_picture_texture(kind_shooter));
    EXPECT_EQ(kind_picture_texture(kind_warp_point), object_picture_texture(kind_warp_point));
    EXPECT_EQ(kind_picture_texture(10), -1);
    EXPECT_EQ(kind_picture_texture(-1), -1);
}

TEST_F(KindList, TilesShowPictureNumberNameAndWhichIsChosen) {
    BITMAP* target = make_bitmap();
    draw_kind_list(target, project_pictures(), kind_red_flag, kind_ball);
    save_for_review(target, "kind_list");
    const kind_list_layout l = kind_list_placement();
    for (int kind = 0; kind < listed_kind_count; kind++) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        const int x = l.first_left + kind % l.columns * (l.tile_width + l.gap);
        const int y = l.first_top + kind / l.columns * (l.tile_height + l.gap);
        // The picture as an object of the kind shows in the view.
        BITMAP* square = create_sub_bitmap(target, x + 7, y + 7, 50, 50);
        const int k = kind_picture_texture(kind);
        if (k >= 0)
            EXPECT_TRUE(same_pixels(square, small_marker_picture(project_pictures(), k)));
        else
            EXPECT_EQ(count_colour(square, 0, 0, 49, 49, Cblack), 50 * 50);
        destroy_bitmap(square);
        // Its number and name, on the panel's black.
        BITMAP* name = make_bitmap(l.tile_width - 70, 8);
        text_at(name, std::to_string(kind).c_str(), 0, 0, Cyellow);
        text_at(name, object_kind_name(kind), 24, 0, Cwhite);
        BITMAP* shown = create_sub_bitmap(target, x + 64, y + 16, l.tile_width - 70, 8);
        EXPECT_TRUE(same_pixels(shown, name));
        destroy_bitmap(shown);
        destroy_bitmap(name);
        // The top edge is yellow for kind_red_flag, passed third, white for kind_ball, passed
        // fourth, and kind_tile_frame_colour for every other tile; only kind_red_flag's tile is
        // yellow on the second row too.
        const int frame = kind == kind_red_flag ? Cyellow : kind == kind_ball ? Cwhite : kind_tile_frame_colour;
        EXPECT_EQ(target->line[y][x + l.tile_width / 2], frame);
        EXPECT_EQ(target->line[y + 1][x + l.tile_width / 2], kind == kind_red_flag ? Cyellow : Cblack);
    }
    // A datafile without the pictures: the tiles stay, their squares empty.
    picture_cache none(nullptr);
    clear_to_color(target, 0);
    draw_kind_list(target, none, -1, -1);
    // Only the first tile's 50 x 50 square is checked; with no pictures it stays wholly black.
    EXPECT_EQ(count_colour(target, l.first_left + 7, l.first_top + 7, l.first_left + 56, l.first_top + 56, Cblack),
              50 * 50);
    destroy_bitmap(target);
}

}  // namespace
