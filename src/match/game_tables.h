// The match rules' constant tables and tuning constants: weapons, cheese
// powers, rank names, character names and the default key bindings.
// Compiled-in data, never written. Callers index a table only with a row it
// has: weaponinfo 0..21, the name tables 0..7, the rank names 0..4.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/swarden.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// One weapon (or one way of using a weapon). The match rules read the four
// named columns; c1, c5, c7, c8 and c9 are data for the game's own code.
struct weapon_row {
    char name[32];
    int c1;
    int param;    // carried by a projectile in its `param` field
    int reload;   // a Shooter fires every reload * wardenshoottime
    int speed;    // length of a projectile's velocity
    int c5;
    int picture;  // texture number of the projectile
    int c7;
    int c8;
    int c9;
};

// One cheese power; the columns are data for the game's own code.
struct cheese_power {
    char name[32];
    int c1;
    int c2;
    double c3;
};

constexpr int weapon_rows = 22;
constexpr int cheese_power_rows = 10;
constexpr int rank_count = 5;
constexpr int character_count = 8;
constexpr int game_key_count = 10;

extern const weapon_row weaponinfo[weapon_rows];
extern const cheese_power cheesepowers[cheese_power_rows];
extern const char cheeseranknames[rank_count][20];
extern const char swname1[character_count][30];
extern const char swname2[character_count][15];
extern const int gamekeys[game_key_count];
extern const char gamekeynames[game_key_count][20];

// The weapon row `row`, or nullptr when no row has that number.
const weapon_row* weapon_at(int row);
// The full name of character `c`, or nullptr when there is no such character.
const char* character_name(int c);

// Tuning constants (killstorank lives with the combatant record).
constexpr double wardenshoottime = 0.2;
constexpr int maxcheese[5] = {0, 25, 50, 100, 200};
constexpr double wardenspeed = 2.0;
constexpr double wardenjump = 3.0;
constexpr double refresh_stuff = 10.0;
constexpr double stoptime = 10.0;
constexpr double zoomspeed = 3.0;
constexpr double zoommax = 8.0;
constexpr double rheight = 0.8;
constexpr double cheesegrow = 1.0;
constexpr double koth_pointget = 0.2;
constexpr double ktc_pointget = 0.2;

}  // namespace kzx7
KZX7_PUBLIC_END
