/*
 * Runs scan_for_victory and the victory screens against a memory display. scripted_keys stands in
 * for the keyboard, and recorded_sounds captures the sound items instead of playing them.
 * scan_for_victory reads the globals style_of_play, killstowin and sounds_on, so the helpers set
 * them and put back 0, 100 and true. A winner plays item 52 when the local player is on the
 * winning side and 51 otherwise, then holds the victory screen until Esc. With no winner the scan
 * returns -1 without waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "headless.h"
#include "match/match_io.h"
#include "match/victory.h"
#include "model/datafile_items.h"
#include "screen/text_output.h"
#include "model/world.h"
#include "scripted_keys.h"

using namespace kzx7;

namespace {

struct match_state {
    std::vector<swarden> players = std::vector<swarden>(8);
    std::vector<object> list = std::vector<object>(numofobjs);
    match_state() {
        for (int i = 0; i < 8; i++) {
            players[i].character = i;
            players[i].pos = vector(3 + i, 40, 0);
        }
    }
};

// Runs scan_for_victory on a memory display with Esc held after two turns.
struct scan_result {
    int winner;
    std::vector<int> sounds;
    int waiting_turns;
};

scan_result scan(match_state& m, int style, int local, bool sounds) {
    DATAFILE* data = project_textures();
    BITMAP* display = make_bitmap();
    set_match_display(display);
    style_of_play = style;
    sounds_on = sounds;
    scan_result r;
    {
        recorded_sounds rec;
        // Two frames with no keys, then Esc held from the third turn on.
        scripted_keys keys(std::vector<scripted_keys::frame>(2));
        r.winner = scan_for_victory(m.players.data(), m.list.data(), data, local);
        r.sounds = rec.items();
        r.waiting_turns = keys.turns();
    }
    set_match_display(nullptr);
    destroy_bitmap(display);
    style_of_play = 0;
    sounds_on = true;
    // 100 is the goal that the cases' kill counts are measured against. KillsToWinIsTheSetting
    // changes it, so it is reset here as well.
    killstowin = 100;
    return r;
}

// amount holds the checkpoints needed: a player with 3 or 4 checkpoints finishes at a line that
// needs 3, one with 2 does not.
void finish_line(match_state& m, int slot, vector pos, int checkpoints) {
    m.list[slot].kind = kind_finishline;
    m.list[slot].tex = 21;
    m.list[slot].pos = pos;
    m.list[slot].amount = checkpoints;
}

}  // namespace

TEST(Victory, WhoWinsInEachStyle) {
    start_headless_allegro();
    struct victory_case {
        const char* label;
        int style;
        int local;
        bool sounds;
        std::function<void(match_state&)> setup;
        int winner;
        int sound;  // -1: none
    };
    auto kills = [](std::vector<int> k) {
        return [k](match_state& m) {
            for (size_t i = 0; i < k.size(); i++) m.players[i].kills = k[i];
        };
    };
    auto alive = [](std::vector<int> who) {
        return [who](match_state& m) {
            for (int i : who) m.players[i].life = 0.1;
            // Player 0's 500 kills show that survival is decided by life alone.
            m.players[0].kills = 500;
        };
    };
    auto race = [](vector at, int checkpoint, bool finish_live = true) {
        return [=](match_state& m) {
            finish_line(m, 40, vector(20, 20, 0), 3);
            if (!finish_live) m.list[40].tex = -1;
            m.players[5].pos = at;
            m.players[5].checkpoint = checkpoint;
            // Player 1's 500 kills show that a race is not won by kills.
            m.players[1].kills = 500;
        };
    };
    auto teams = [](std::vector<int> team, std::vector<int> k) {
        return [=](match_state& m) {
            for (int i = 0; i < 8; i++) {
                m.players[i].team = team[i];
                m.players[i].kills = k[i];
            }
        };
    };
    const std::vector<int> red_blue = {0, 0, 0, 0, 1, 1, 1, 1};
    // A kill count of at least killstowin wins, and the lowest index wins a tie. A race is won
    // within a 3D distance below 1 of a finish line, even one whose tex is negative: (20.6, 20,
    // 0.9) is sqrt(0.36 + 0.81) ≈ 1.08 away and loses. Team totals of 100 win, with red taking a
    // tie, and a negative style finds no winner.
    const victory_case cases[] = {
        {"kills reach the goal", 0, 3, true, kills({0, 99, 0, 100, 0}), 3, 52},
        {"lower index first", 0, 3, true, kills({0, 0, 101, 0, 0, 150}), 2, 51},
        {"nobody yet", 0, 3, true, kills({99, 99, 99, 99, 99, 99, 99, 99}), -1, -1},
        {"style 3 by kills", 3, 0, true, kills({0, 0, 0, 0, 0, 0, 100}), 6, 51},
        {"style 4 by kills", 4, 6, true, kills({0, 0, 0, 0, 0, 0, 100}), 6, 52},
        {"race by kills is nothing", 2, 0, true, kills({0, 0, 0, 0, 100}), -1, -1},
        {"last alive", 1, 4, true, alive({4}), 4, 52},
        {"two alive", 1, 4, true, alive({2, 4}), -1, -1},
        {"none alive", 1, 4, true, alive({}), -1, -1},
        {"finish at 0.99 with 3", 2, 5, true, race(vector(20.99, 20, 0), 3), 5, 52},
        {"finish at 0.99 with 4", 2, 0, true, race(vector(20, 19.01, 0), 4), 5, 51},
        {"finish with 2 of 3", 2, 5, true, race(vector(20.5, 20, 0), 2), -1, -1},
        {"finish at exactly 1.0", 2, 5, true, race(vector(21, 20, 0), 9), -1, -1},
        {"finish counts height", 2, 5, true, race(vector(20.6, 20, 0.9), 9), -1, -1},
        {"finish slot not live", 2, 5, true, race(vector(20.2, 20, 0), 3, false), 5, 52},
        {"red reaches 100", 5, 0, true, teams(red_blue, {60, 40, 0, 0, 30, 30, 30, 0}), 0, 52},
        {"blue reaches 100", 5, 0, true, teams(red_blue, {60, 0, 0, 0, 30, 30, 30, 10}), 1, 51},
        {"blue wins for local blue", 6, 7, true, teams(red_blue, {0, 0, 0, 0, 100, 0, 0, 0}), 1, 52},
        {"red before blue", 9, 7, true, teams(red_blue, {50, 50, 0, 0, 100, 0, 0, 0}), 0, 51},
        {"no team yet", 5, 0, true, teams(red_blue, {50, 49, 0, 0, 99, 0, 0, 0}), -1, -1},
        {"silent win", 0, 3, false, kills({0, 0, 0, 100}), 3, -1},
        {"silent team win", 5, 0, false, teams(red_blue, {100, 0, 0, 0, 0, 0, 0, 0}), 0, -1},
        {"local names nobody", 5, 8, true, teams(red_blue, {100, 0, 0, 0, 0, 0, 0, 0}), 0, 51},
        {"local names nobody (single)", 0, -1, true, kills({100}), 0, 51},
        {"negative style", -1, 0, true, kills({500, 500}), -1, -1},
    };
    for (const victory_case& c : cases) {
        match_state m;
        c.setup(m);
        scan_result r = scan(m, c.style, c.local, c.sounds);
        EXPECT_EQ(r.winner, c.winner) << c.label;
        EXPECT_EQ(r.sounds, c.sound < 0 ? std::vector<int>{} : std::vector<int>{c.sound}) << c.label;
        // A win holds on the victory screen until Esc, which comes on turn 3.
        EXPECT_EQ(r.waiting_turns, c.winner < 0 ? 0 : 3) << c.label;
    }
}

TEST(Victory, KillsToWinIsTheSetting) {
    start_headless_allegro();
    match_state m;
    m.players[2].kills = 7;
    // Player 2 wins at 7 kills, so the goal is read from killstowin and is not fixed at 100.
    killstowin = 7;
    style_of_play = 0;
    sounds_on = false;
    BITMAP* display = make_bitmap();
    set_match_display(display);
    {
        // An empty script holds Esc from the first turn, so the victory screen ends at once.
        scripted_keys keys({});
        EXPECT_EQ(scan_for_victory(m.players.data(), m.list.data(), project_textures(), 0), 2);
    }
    set_match_display(nullptr);
    destroy_bitmap(display);
    killstowin = 100;
    sounds_on = true;
}

namespace {

// Runs a victory screen on a memory display and returns what it showed.
BITMAP* shown_by(const std::function<void()>& screen_routine) {
    BITMAP* display = make_bitmap();
    // The expected images have a background of colour 0, so the screens must clear this grey
    // before drawing.
    clear_to_color(display, Cgrey);
    set_match_display(display);
    screen_routine();
    set_match_display(nullptr);
    return display;
}

}  // namespace

TEST(VictoryScreen, SingleWinner) {
    start_headless_allegro();
    set_text_mode(-1);
    DATAFILE* data = project_textures();
    std::vector<swarden> players(8);
    players[5].character = 3;

    BITMAP* got = shown_by([&] {
        scripted_keys keys({});
        do_victory(data, players.data(), 5);
    });
    BITMAP* want = make_bitmap();
    // The single-winner screen puts the picture at (120, 190) and the heading and name from x 270.
    draw_rle_sprite(want, item_picture(data, 126 + 27), 120, 190);
    text_at(want, "THE WINNER IS:", 270, 190, Cyellow);
    text_at(want, "Used Toliet Paper Man", 270, 200, Cyellow);
    EXPECT_TRUE(same_pixels(got, want));
    save_for_review(got, "victory_single");
    destroy_bitmap(got);

    // A character outside 0..7 has no picture and no name: only the heading.
    clear_to_color(want, 0);
    text_at(want, "THE WINNER IS:", 270, 190, Cyellow);
    // Characters -1 and 8 both fall outside 0..7.
    for (int c : {-1, 8}) {
        players[0].character = c;
        got = shown_by([&] {
            scripted_keys keys({});
            do_victory(data, players.data(), 0);
        });
        EXPECT_TRUE(same_pixels(got, want)) << c;
        destroy_bitmap(got);
    }
    destroy_bitmap(want);
}

TEST(VictoryScreen, TeamsWithThePictureOverTheHeading) {
    start_headless_allegro();
    set_text_mode(-1);
    DATAFILE* data = project_textures();
    struct team_case {
        int team;
        int item;
        const char* name;
        int colour;
    };
    // Team 4 shows as blue: any team other than 0 gets the blue picture and name.
    const team_case cases[] = {{0, 86, "The Red Team", Cred}, {1, 85, "The Blue Team", Cblue}, {4, 85, "The Blue Team", Cblue}};
    for (const team_case& c : cases) {
        BITMAP* got = shown_by([&] {
            scripted_keys keys({});
            do_victory_team(data, c.team);
        });
        BITMAP* want = make_bitmap();
        text_at(want, "THE WINNER IS:", 270, 190, Cyellow);
        // On team screens the picture comes after the heading, so it overlaps it. On the
        // single-winner screen the heading comes last.
        draw_rle_sprite(want, item_picture(data, c.item), 120, 190);
        text_at(want, c.name, 270, 200, c.colour);
        EXPECT_TRUE(same_pixels(got, want)) << c.team;
        if (c.team == 0) save_for_review(got, "victory_team_red");
        destroy_bitmap(got);
        destroy_bitmap(want);
    }

}

namespace {

// A datafile in memory whose team and winner pictures are 300 pixels wide,
// wide enough to reach from the picture's place into the heading's.
struct wide_pictures {
    std::vector<DATAFILE> items;
    BITMAP* art = nullptr;
    RLE_SPRITE* wide = nullptr;
    wide_pictures() {
        art = make_bitmap(300, 30);
        clear_to_color(art, Cteal);
        wide = get_rle_sprite(art);
        items.resize(128);
        // Every other item is empty DAT_DATA and the list ends with DAT_END at 127, so only items
        // 86 and 126 are pictures.
        for (DATAFILE& d : items) d = DATAFILE{nullptr, DAT_DATA, 0, nullptr};
        items[86] = DATAFILE{wide, DAT_RLE_SPRITE, 0, nullptr};
        items[126] = DATAFILE{wide, DAT_RLE_SPRITE, 0, nullptr};
        items[127] = DATAFILE{nullptr, DAT_END, 0, nullptr};
    }
    ~wide_pictures() {
        destroy_rle_sprite(wide);
        destroy_bitmap(art);
    }
};

}  // namespace

TEST(VictoryScreen, WidePictureCoversOnlyTheTeamHeading) {
    start_headless_allegro();
    set_text_mode(-1);
    wide_pictures data;
    BITMAP* team = shown_by([&] {
        scripted_keys keys({});
        do_victory_team(data.items.data(), 0);
    });
    std::vector<swarden> players(1);
    players[0].character = 0;
    BITMAP* single = shown_by([&] {
        scripted_keys keys({});
        do_victory(data.items.data(), players.data(), 0);
    });
    BITMAP* heading = make_bitmap();
    text_at(heading, "THE WINNER IS:", 270, 190, Cyellow);
    // The heading has 14 characters of 8 pixels, so its box runs from x 270 to 270 + 112 - 1 =
    // 381.
    const int heading_pixels = count_colour(heading, 270, 190, 381, 197, Cyellow);
    EXPECT_GT(heading_pixels, 0);
    EXPECT_EQ(count_colour(single, 270, 190, 381, 197, Cyellow), heading_pixels);
    EXPECT_EQ(count_colour(team, 270, 190, 381, 197, Cyellow), 0);
    destroy_bitmap(heading);
    destroy_bitmap(team);
    destroy_bitmap(single);
}

TEST(VictoryScreen, HeldUntilEscAndLeftWithEscDown) {
    start_headless_allegro();
    DATAFILE* data = project_textures();
    std::vector<swarden> players(8);
    players[0].character = 1;
    BITMAP* display = make_bitmap();
    set_match_display(display);
    // Enter and Space do not end the screen, but Esc on the fifth turn does. Esc is still down
    // when do_victory returns.
    scripted_keys keys({{}, {KEY_ENTER}, {KEY_SPACE}, {}, {KEY_ESC}});
    do_victory(data, players.data(), 0);
    EXPECT_EQ(keys.turns(), 5);
    EXPECT_TRUE(key[KEY_ESC]);
    set_match_display(nullptr);
    destroy_bitmap(display);
}
