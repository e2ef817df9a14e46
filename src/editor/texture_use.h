// What the picture of each texture number is used for, in words: the sky's
// sun and moon, the pictures of the object kinds, the projectiles of the
// weapon table, the team victory pictures, the winner portraits; every
// other number is a wall.
#pragma once

#include <string>

constexpr int sun_texture = 16;  // a new level's sun
constexpr int moon_texture = 26;
// Kinds kind_warp_in to kind_warp_point have their pictures at 16 + kind.
constexpr int object_picture_texture(int kind) { return 16 + kind; }

// For example "sun", "object picture of the Warp In", "projectile of the
// Rocket Launcher", "winner portrait of Box Man" or "wall".
std::string texture_use(int texture);
