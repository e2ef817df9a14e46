/*
 * Holds the game's fixed lookup tables: weapon rows, cheese powers, rank names, a full and a short
 * name for each character, and the default game keys with their labels. Two accessors check bounds
 * before indexing.
 */
#include "match/game_tables.h"

#include <allegro.h>

#include "model/texture_numbers.h"

namespace kzx7 {

// Ties the character tables to the winner portraits, so adding a character without a portrait
// fails to build.
static_assert(character_count == winner_portrait_count, "one winner portrait per character");

// weapon_at finds rows by position, so reordering this table changes which row an index gives.
const weapon_row weaponinfo[weapon_rows] = {
    {"Fists", 0, 10, 5, 0, 0, 0, 0, 0, 0},
    {"Paper Plane Launcher", 2, 20, 5, 5, 0, paper_plane_texture, 0, 1, 25},
    {"Cheese Saber", 0, 40, 5, 0, 0, 0, 0, 0, 2},
    {"Paper Star Gun", 2, 25, 8, 4, 0, paper_star_texture, 1, 1, 25},
    {"Cheese Gun", 2, 10, 3, 5, 0, cheese_blob_texture, 0, 1, 30},
    {"Electric Gun", 1, 20, 5, 0, 0, 0, 0, 1, 30},
    {"Cheese Mine", 2, 90, 10, 0, 3, cheese_mine_texture, 0, 1, 5},
    {"Rocket Launcher", 2, 75, 10, 5, 3, rocket_texture, 0, 1, 10},
    {"Sniper Gun", 2, 70, 5, 6, 0, spit_ball_texture, 1, 1, 30},
    {"NUKE GUN", 2, 200, 50, 4, 9, nuke_texture, 0, 1, 1},
    {"Jab", 0, 20, 10, 0, 0, 0, 0, 0, 0},
    {"Paper Plane Lob", 2, 30, 10, 2, 1, paper_plane_texture, 0, 1, 0},
    {"Cheese Saber Block", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Stab with Star Gun", 0, 20, 5, 0, 0, 0, 0, 0, 0},
    {"Cheese Flak", 2, 30, 7, 4, 0, cheese_flak_texture, 0, 3, 0},
    {"Electric Ball", 2, 50, 10, 3, 1, electric_ball_texture, 0, 4, 0},
    {"Lob Mine", 2, 50, 10, 3, 3, cheese_mine_texture, 0, 1, 0},
    {"Sticky Rocket", 2, 90, 10, 5, 3, rocket_texture, 0, 1, 0},
    {"Zoom In", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"Drop NUKE", 2, 200, 50, 0, 9, nuke_texture, 0, 1, 0},
    {"Saber Throw", 2, 75, 5, 5, 0, thrown_saber_texture, 1, 1, 0},
    {"Cheesefire", 2, 10, 2, 4, 0, cheesefire_texture, 0, 0, 0},
};

const cheese_power cheesepowers[cheese_power_rows] = {
    {"Push", 1, 5, 1.0},
    {"Speed", 1, 10, 5.0},
    {"Pull", 2, 10, 5.0},
    {"NO!", 2, 25, 5.0},
    {"Heal", 2, 25, 2.5},
    {"Cheesefire", 3, 40, 3.0},
    {"Invulnerability", 3, 50, 5.0},
    {"Undodgable", 3, 75, 7.0},
    {"Self-Destruct", 4, 100, 1.0},
    {"Infinite Ammo", 4, 100, 7.0},
};

// Each name has to fit 19 characters plus its terminator.
const char cheeseranknames[rank_count][20] = {"Intern", "Journeyman", "Knight", "Master", "God"};

// swname1 holds full names and swname2 short forms at the same index, so the two lists must keep
// one order.
const char swname1[character_count][30] = {
    "Newspaper Man",     "Box Man",         "Paper Plate Man",   "Used Toliet Paper Man",
    "Paper Plane Woman", "Paper Towel Man", "Milk Carton Woman", "The Anti-one",
};

const char swname2[character_count][15] = {
    "NP Man", "Box Man", "PP Man", "UTP Man", "PP Woman", "PT Man", "MC Woman", "Antione",
};

// gamekeys and gamekeynames pair by index, KEY_W with "Forward" and so on, so both must change
// together.
const int gamekeys[game_key_count] = {KEY_W, KEY_S, KEY_A, KEY_D, KEY_C,
                                      KEY_SPACE, KEY_T, KEY_G, KEY_I, KEY_J};

const char gamekeynames[game_key_count][20] = {
    "Forward", "Backward", "Strafe Left", "Strafe Right", "Crouch",
    "Jump",    "CP Select", "CP use",     "insult",       "Randomkey",
};

// Any row outside 0 to weapon_rows - 1, negative included, gives nullptr instead of reading past
// the table.
const weapon_row* weapon_at(int row) {
    return row >= 0 && row < weapon_rows ? &weaponinfo[row] : nullptr;
}

// Gives the full name from swname1, or nullptr for an index outside the character table.
const char* character_name(int c) {
    return c >= 0 && c < character_count ? swname1[c] : nullptr;
}

}  // namespace kzx7
