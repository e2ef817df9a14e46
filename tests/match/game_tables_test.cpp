/*
 * Pins the game's constant tables to known values: chosen weapon rows column by column, the
 * character, rank and power names, the key table against Allegro's key constants, the bounds of
 * the lookup functions and a few tuning constants. Each test reads the tables directly, with no
 * set-up and no shared state.
 */
#include <gtest/gtest.h>

#include <allegro.h>

#include <cstring>
#include <string>

#include "match/game_tables.h"

using namespace kzx7;

TEST(GameTables, WeaponRowsThatAreAllZeros) {
    for (int row : {12, 18}) {
        const weapon_row& w = weaponinfo[row];
        // The nine numeric columns are gathered in order so one loop checks them all, reported
        // counting from 1.
        int cols[9] = {w.c1, w.param, w.reload, w.speed, w.c5, w.picture, w.c7, w.c8, w.c9};
        for (int c = 0; c < 9; c++) EXPECT_EQ(cols[c], 0) << "row " << row << " column " << c + 1;
    }
    EXPECT_STREQ(weaponinfo[12].name, "Cheese Saber Block");
    EXPECT_STREQ(weaponinfo[18].name, "Zoom In");
}

TEST(GameTables, WeaponRowsSpotChecked) {
    struct row_case {
        int row;
        const char* name;
        int cols[9];
    };
    const row_case cases[] = {
        {0, "Fists", {0, 10, 5, 0, 0, 0, 0, 0, 0}},
        {1, "Paper Plane Launcher", {2, 20, 5, 5, 0, 56, 0, 1, 25}},
        {6, "Cheese Mine", {2, 90, 10, 0, 3, 33, 0, 1, 5}},
        {9, "NUKE GUN", {2, 200, 50, 4, 9, 44, 0, 1, 1}},
        {15, "Electric Ball", {2, 50, 10, 3, 1, 58, 0, 4, 0}},
        {19, "Drop NUKE", {2, 200, 50, 0, 9, 44, 0, 1, 0}},
        {20, "Saber Throw", {2, 75, 5, 5, 0, 11, 1, 1, 0}},
        {21, "Cheesefire", {2, 10, 2, 4, 0, 63, 0, 0, 0}},
    };
    for (const row_case& c : cases) {
        const weapon_row& w = weaponinfo[c.row];
        EXPECT_STREQ(w.name, c.name);
        int cols[9] = {w.c1, w.param, w.reload, w.speed, w.c5, w.picture, w.c7, w.c8, w.c9};
        for (int k = 0; k < 9; k++) EXPECT_EQ(cols[k], c.cols[k]) << c.name << " column " << k + 1;
    }
    // Column 9 is non-zero only in rows 1..9.
    for (int r = 0; r < weapon_rows; r++) EXPECT_EQ(weaponinfo[r].c9 != 0, r >= 1 && r <= 9) << r;
}

TEST(GameTables, NameTables) {
    const char* full[] = {"Newspaper Man",     "Box Man",         "Paper Plate Man",   "Used Toliet Paper Man",
                          "Paper Plane Woman", "Paper Towel Man", "Milk Carton Woman", "The Anti-one"};
    const char* shortn[] = {"NP Man", "Box Man", "PP Man", "UTP Man", "PP Woman", "PT Man", "MC Woman", "Antione"};
    for (int c = 0; c < character_count; c++) {
        EXPECT_STREQ(swname1[c], full[c]);
        EXPECT_STREQ(swname2[c], shortn[c]);
        // character_name must agree with swname1 for each character index.
        EXPECT_STREQ(character_name(c), full[c]);
    }
    const char* ranks[] = {"Intern", "Journeyman", "Knight", "Master", "God"};
    for (int r = 0; r < rank_count; r++) EXPECT_STREQ(cheeseranknames[r], ranks[r]);

    EXPECT_STREQ(cheesepowers[3].name, "NO!");
    EXPECT_EQ(cheesepowers[4].c2, 25);
    EXPECT_DOUBLE_EQ(cheesepowers[4].c3, 2.5);
    EXPECT_STREQ(cheesepowers[9].name, "Infinite Ammo");
    EXPECT_EQ(cheesepowers[9].c1, 4);
}

TEST(GameTables, KeyTable) {
    const int scancodes[] = {23, 19, 1, 4, 3, 75, 20, 7, 9, 10};
    // Each raw number must equal the named Allegro constant in the same place, so the two lists
    // check each other.
    const int named[] = {KEY_W, KEY_S, KEY_A, KEY_D, KEY_C, KEY_SPACE, KEY_T, KEY_G, KEY_I, KEY_J};
    const char* names[] = {"Forward", "Backward", "Strafe Left", "Strafe Right", "Crouch",
                           "Jump",    "CP Select", "CP use",     "insult",       "Randomkey"};
    for (int i = 0; i < game_key_count; i++) {
        EXPECT_EQ(gamekeys[i], scancodes[i]) << i;
        EXPECT_EQ(gamekeys[i], named[i]) << i;
        EXPECT_STREQ(gamekeynames[i], names[i]);
    }
}

TEST(GameTables, LookupsOutsideTheTablesNameNothing) {
    // 22 is past the last row weapon_at returns, and 21 yields the table's own entry rather than a
    // copy.
    for (int row : {-1, 22, 1000}) EXPECT_EQ(weapon_at(row), nullptr) << row;
    EXPECT_EQ(weapon_at(21), &weaponinfo[21]);
    // 8 is one past the eight names in the name tables.
    for (int c : {-1, 8}) EXPECT_EQ(character_name(c), nullptr) << c;
}

TEST(GameTables, TuningConstants) {
    EXPECT_DOUBLE_EQ(wardenshoottime, 0.2);
    EXPECT_EQ(maxcheese[4], 200);
    EXPECT_DOUBLE_EQ(rheight, 0.8);
    EXPECT_DOUBLE_EQ(zoommax, 8.0);
    EXPECT_DOUBLE_EQ(koth_pointget, 0.2);
}
