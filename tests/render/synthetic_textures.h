// A tiny in-memory texture datafile whose pictures make the renderer's
// arithmetic visible: solid colours, a texture whose column n has colour
// n + 1, and one whose upper half is transparent.
#pragma once

#include <allegro.h>

#include <vector>

namespace synthetic {

constexpr int solid_wall = 0;      // all colour 50
constexpr int column_ramp = 1;     // column n has colour n + 1 (1 .. 100)
constexpr int sprite_solid = 2;    // all colour 90
constexpr int half_clear = 3;      // rows 0..49 colour 0 (transparent), rows 50..99 colour 60
constexpr int sun_solid = 4;       // all colour 120
constexpr int texture_total = 5;

constexpr int solid_wall_colour = 50;
constexpr int sprite_colour = 90;
constexpr int half_clear_colour = 60;
constexpr int sun_colour = 120;

// Items 0..12 hold no pictures; textures from item 13 on; then the end marker.
class datafile {
public:
    datafile();
    ~datafile();
    datafile(const datafile&) = delete;
    datafile& operator=(const datafile&) = delete;
    DATAFILE* get() { return items.data(); }

private:
    std::vector<DATAFILE> items;
};

}  // namespace synthetic
