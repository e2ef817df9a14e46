// The scale of the view from above, for everything that draws it or maps
// the mouse into it: a grid cell is a square this many pixels wide.
#pragma once

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int top_cell_pixels = 50;
// From a cell's corner to its middle.
constexpr int top_cell_middle = top_cell_pixels / 2;

}  // namespace kzx7
KZX7_PUBLIC_END
