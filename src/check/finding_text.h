// How findings name the level's parts, with the level's own numbers:
// "object 3 (Shooter)", "(12.5, 4)", "cell [3][4]".
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>
#include <kzx7/model/level.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// "object 3 (Shooter)"; "object 3" for a kind no rule knows.
std::string object_title(const level& lvl, int i);
// A real as written in messages (%g of the C locale, "12.5", in every locale).
std::string real_in_message(double v);
// "(12.5, 4)"
std::string point_in_message(double x, double y);
// "cell [3][4]"
std::string cell_name(int x, int y);

}  // namespace kzx7
KZX7_PUBLIC_END
