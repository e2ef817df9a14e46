/*
 * Names the use of a texture number by checking, in a fixed order, the sun and moon, the object
 * kind pictures, the weapon projectiles, the team victory pictures and the winner portraits. The
 * first match wins, and an unmatched number is a wall.
 */
#include "editor/texture_use.h"

#include "editor/object_mode.h"
#include "match/game_tables.h"
#include "model/datafile_items.h"
#include "model/object.h"

namespace kzx7 {

std::string texture_use(int k) {
    if (k == sun_texture) return "sun";
    if (k == moon_texture) return "moon";
    for (int kind = kind_warp_in; kind <= kind_warp_point; kind++)
        if (k == object_picture_texture(kind)) return std::string("object picture of the ") + object_kind_name(kind);
    for (const weapon_row& w : weaponinfo)
        if (w.picture > 0 && k == w.picture) return std::string("projectile of the ") + w.name;
    if (k == blue_team_victory_texture) return "blue team victory picture";
    if (k == red_team_victory_texture) return "red team victory picture";
    for (int c = 0; c < character_count; c++)
        if (k == winner_portrait_texture(c)) return std::string("winner portrait of ") + character_name(c);
    return "wall";
}

}  // namespace kzx7
