// The chosen height (Home / End) also chooses what the object and
// navigation modes place: a new point's type and a new object's ival.
#pragma once

namespace kzx7 {

constexpr int nav_type_of_height(int height) { return height / 10 - 1; }
constexpr int object_value_of_height(int height) { return height / 10 - 2; }

}  // namespace kzx7
