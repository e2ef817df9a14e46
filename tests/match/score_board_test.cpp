/*
 * Compares the score board drawn by display_killz pixel for pixel with one drawn here from the
 * layout. Headings sit at y 70, then one row per player every 15 pixels from y 90 holding name,
 * rank, kills and a status that depends on the style. In team styles red and blue totals appear at
 * the bottom right. The style comes from the global style_of_play, which each test sets and
 * returns to 0. The power icon drawn by drawcheesep is checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless.h"
#include "match/score_board.h"
#include "model/datafile_items.h"
#include "screen/text_output.h"
#include "model/world.h"

using namespace kzx7;

namespace {

// What one score board must show: each row's colour and status text ("" for
// none), and the team totals when the style has them.
struct board_case {
    const char* label;
    int style;
    // Row drawn in green. Values outside 0..7, as in the cases with 9 and -1, mark no row.
    int local;
    std::vector<int> colours;
    std::vector<std::string> status;
    bool totals;
    int red_total, blue_total;
};

std::vector<swarden> eight_players() {
    std::vector<swarden> p(8);
    const int rank_kills[8] = {0, 5, 10, 20, 45, 4, 1000, 9};
    for (int i = 0; i < 8; i++) {
        p[i].character = i;
        p[i].kills = 10 * i + 3;
        p[i].rank_kills = rank_kills[i];
        // Rows 0, 3 and 6 are team 1 (blue) and the others team 0 (red). Odd rows are alive, and
        // rows 2 and 5 are holding.
        p[i].team = i % 3 == 0 ? 1 : 0;
        p[i].checkpoint = i;
        p[i].life = i % 2 ? 0.1 : 0.0;
        p[i].holding = i == 2 || i == 5;
    }
    return p;
}

const char* ranks[] = {"Intern", "Journeyman", "Knight", "Master", "God"};

// Draws, from the documented layout alone, what the board must look like.
void expected_board(BITMAP* b, const std::vector<swarden>& p, const board_case& c) {
    text_at(b, "Name", 50, 70, Cwhite);
    text_at(b, "Rank", 240, 70, Cwhite);
    text_at(b, "Kills", 440, 70, Cwhite);
    const char* names[] = {"Newspaper Man",     "Box Man",         "Paper Plate Man",   "Used Toliet Paper Man",
                           "Paper Plane Woman", "Paper Towel Man", "Milk Carton Woman", "The Anti-one"};
    // The colour list sets the number of rows drawn, so an empty list gives only the headings.
    for (size_t i = 0; i < c.colours.size(); i++) {
        int y = 90 + 15 * int(i);
        text_at(b, names[p[i].character], 50, y, c.colours[i]);
        // The rank's name is taken from the ranks table at the index that my_rank returns.
        text_at(b, ranks[p[i].my_rank()], 240, y, c.colours[i]);
        textf_at(b, 440, y, c.colours[i], "%d", p[i].kills);
        if (!c.status[i].empty()) text_at(b, c.status[i].c_str(), 540, y, c.colours[i]);
    }
    if (c.totals) {
        textf_at(b, 540, 320, Cred, "Red: %d", c.red_total);
        textf_at(b, 540, 330, Cblue, "Blue: %d", c.blue_total);
    }
}

const int W = Cwhite, G = Cgreen, R = Cred, B = Cblue;
// Teams of the fixture: blue at 0, 3, 6; red elsewhere. Kills 3, 13, ... 73.
const int team_colours[8] = {B, R, R, B, R, R, B, R};
// 13 + 23 + 43 + 53 + 73 = 205 for red and 3 + 33 + 63 = 99 for blue.
const int red_kills = 13 + 23 + 43 + 53 + 73, blue_kills = 3 + 33 + 63;

}  // namespace

TEST(ScoreBoard, EveryStyleOnTheFullScreen) {
    start_headless_allegro();
    set_text_mode(-1);
    std::vector<int> teams(team_colours, team_colours + 8);
    const std::vector<std::string> none(8);
    // Styles 0 and 3 show no status, 1 shows life, 2 the checkpoint, 4 the ball and 6 the flag.
    // Styles 5, 6 and 9 colour rows by team instead of marking the local row green, and they add
    // totals.
    const board_case cases[] = {
        {"plain", 0, 2, {W, W, G, W, W, W, W, W}, none, false, 0, 0},
        {"survival", 1, 0, {G, W, W, W, W, W, W, W},
         {"Dead!", "Alive!", "Dead!", "Alive!", "Dead!", "Alive!", "Dead!", "Alive!"}, false, 0, 0},
        {"race", 2, 7, {W, W, W, W, W, W, W, G},
         {"Chk pt: 0", "Chk pt: 1", "Chk pt: 2", "Chk pt: 3", "Chk pt: 4", "Chk pt: 5", "Chk pt: 6", "Chk pt: 7"},
         false, 0, 0},
        {"style 3", 3, 9, {W, W, W, W, W, W, W, W}, none, false, 0, 0},
        {"ball", 4, -1, {W, W, W, W, W, W, W, W}, {"", "", "Has Ball!", "", "", "Has Ball!", "", ""}, false, 0, 0},
        {"teams", 5, 1, teams, none, true, red_kills, blue_kills},
        {"flag", 6, 0, teams, {"", "", "Has FLAG!", "", "", "Has FLAG!", "", ""}, true, red_kills, blue_kills},
        {"style 9", 9, 4, teams, none, true, red_kills, blue_kills},
    };
    const std::vector<swarden> players = eight_players();
    for (const board_case& c : cases) {
        style_of_play = c.style;
        BITMAP* got = make_bitmap();
        BITMAP* want = make_bitmap();
        display_killz(got, players.data(), 8, c.local);
        expected_board(want, players, c);
        EXPECT_TRUE(same_pixels(got, want)) << c.label;
        if (c.style == 2) save_for_review(got, "score_board_race");
        if (c.style == 6) save_for_review(got, "score_board_flag");
        destroy_bitmap(got);
        destroy_bitmap(want);
    }
    style_of_play = 0;
}

TEST(ScoreBoard, EmptyBoardAndCharactersWithoutANameOrTeam) {
    start_headless_allegro();
    set_text_mode(-1);
    std::vector<swarden> players = eight_players();
    // count 0: headings, and in a team style totals of 0.
    style_of_play = 5;
    BITMAP* got = make_bitmap();
    BITMAP* want = make_bitmap();
    display_killz(got, players.data(), 0, 0);
    // With a count of 0 only the headings are drawn, plus totals of 0 because style 5 is a team
    // style.
    expected_board(want, players, {"empty", 5, 0, {}, {}, true, 0, 0});
    EXPECT_TRUE(same_pixels(got, want));

    // A character outside 0..7 shows no name; a team outside 0..1 is counted
    // for neither team and keeps the plain colour.
    clear_to_color(got, 0);
    players[0].character = 8;
    players[1].character = -1;
    players[1].team = 2;
    // Only rows 0 and 1 are drawn. Row 0 is blue with 3 kills and row 1 has team 2, which counts
    // for neither team, so the totals are Red 0 and Blue 3.
    display_killz(got, players.data(), 2, 1);
    EXPECT_EQ(count_colour(got, 50, 90, 230, 97, B), 0);                    // no name in row 0
    EXPECT_GT(count_colour(got, 240, 90, 330, 97, B), 0);                     // its rank is there
    EXPECT_EQ(count_colour(got, 50, 105, 230, 112, G), 0);                    // no name in row 1
    EXPECT_GT(count_colour(got, 240, 105, 330, 112, G), 0);                   // row 1 is the local row
    BITMAP* totals = make_bitmap();
    textf_at(totals, 540, 320, Cred, "Red: %d", 0);
    textf_at(totals, 540, 330, Cblue, "Blue: %d", 3);
    // Pixel counts of each total's colour are compared rather than whole images, since the rows
    // without names differ from any board expected_board can draw.
    EXPECT_EQ(count_colour(got, 540, 320, 639, 337, R), count_colour(totals, 540, 320, 639, 337, R));
    EXPECT_EQ(count_colour(got, 540, 320, 639, 337, B), count_colour(totals, 540, 320, 639, 337, B));
    destroy_bitmap(totals);
    destroy_bitmap(got);
    destroy_bitmap(want);
    style_of_play = 0;
}

TEST(ScoreBoard, TextModeIsTheCallers) {
    start_headless_allegro();
    std::vector<swarden> players = eight_players();
    BITMAP* b = make_bitmap();
    // display_killz must not change the text mode itself, so the caller's grey background has to
    // show behind the heading.
    set_text_mode(Cgrey);
    display_killz(b, players.data(), 1, 0);
    set_text_mode(-1);
    // The heading "Name" is 32 x 8 pixels of white on grey.
    EXPECT_EQ(count_colour(b, 50, 70, 81, 77, Cgrey) + count_colour(b, 50, 70, 81, 77, Cwhite), 32 * 8);
    EXPECT_GT(count_colour(b, 50, 70, 81, 77, Cgrey), 0);
    destroy_bitmap(b);
}

TEST(PowerIcon, DrawnWhileTheCountdownRuns) {
    DATAFILE* data = project_textures();
    const int item = 13 + 20;
    BITMAP* want = make_bitmap();
    draw_rle_sprite(want, item_picture(data, item), 295, 420);

    BITMAP* b = make_bitmap();
    double countdown = 0.05;
    // While the countdown is above 0 the icon is drawn at (295, 420) and the countdown is reduced
    // by the frame time, here to 0.05 - 0.1 = -0.05. Once it is not above 0 nothing is drawn and
    // the countdown is left as it is.
    EXPECT_TRUE(drawcheesep(b, countdown, item, data, 0.1));
    EXPECT_DOUBLE_EQ(countdown, 0.05 - 0.1);
    EXPECT_TRUE(same_pixels(b, want));

    clear_to_color(b, 0);
    EXPECT_FALSE(drawcheesep(b, countdown, item, data, 0.1));
    EXPECT_DOUBLE_EQ(countdown, 0.05 - 0.1);
    EXPECT_EQ(count_colour(b, 0, 0, 639, 479, 0), 640 * 480);

    // An item that is no picture draws nothing but the countdown still runs.
    for (int bad : {-1, 11, 5000}) {
        double c = 1.0;
        EXPECT_TRUE(drawcheesep(b, c, bad, data, 0.25)) << bad;
        EXPECT_DOUBLE_EQ(c, 0.75);
    }
    EXPECT_EQ(count_colour(b, 0, 0, 639, 479, 0), 640 * 480);
    destroy_bitmap(b);
    destroy_bitmap(want);
}
