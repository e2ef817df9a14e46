// The scale of the view from above, for everything that draws it or maps
// the mouse into it: a grid cell is a square this many pixels wide.
#pragma once

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int top_cell_pixels = 50;
// From a cell's corner to its middle.
constexpr int top_cell_middle = top_cell_pixels / 2;

// The zooms the view from above can be drawn at, in pixels per cell, from
// the closest: the default, half of it, and the whole 50 x 50 grid in
// 450 x 450 pixels (as the level overview draws it).
constexpr int top_zoom_pixels[] = {top_cell_pixels, 25, 9};
constexpr int top_zoom_count = sizeof top_zoom_pixels / sizeof top_zoom_pixels[0];
// Its place in top_zoom_pixels, or -1 for a size that is no zoom.
constexpr int top_zoom_index(int cell_pixels) {
    for (int i = 0; i < top_zoom_count; i++)
        if (top_zoom_pixels[i] == cell_pixels) return i;
    return -1;
}

}  // namespace kzx7
KZX7_PUBLIC_END
