// What the picture of each texture number is used for, in words: the sky's
// sun and moon, the pictures of the object kinds, the projectiles of the
// weapon table, the team victory pictures, the winner portraits; every
// other number is a wall.
#pragma once

#include <string>

#include "model/texture_numbers.h"

namespace kzx7 {

// For example "sun", "object picture of the Warp In", "projectile of the
// Rocket Launcher", "winner portrait of Box Man" or "wall".
std::string texture_use(int texture);

}  // namespace kzx7
