// The game's 256-colour palette. The named colours of the shared module sit
// at their fixed indices; the rest are ramps that the artwork draws with.
#pragma once

#include <allegro.h>

#include "model/world.h"

using namespace kzx7;

namespace artwork {

// Ramps: first index and length. Within a ramp the index grows from dark to light.
struct ramp {
    int first;
    int length;
    int at(double t) const;  // t in 0..1, dark to light
};

constexpr ramp sky_blues{1, 15};    // index 10 is the default sky
constexpr ramp greens{16, 12};
constexpr ramp violets{32, 32};
constexpr ramp papers{64, 32};      // dark tan to paper white
constexpr ramp cardboards{96, 32};
constexpr ramp pinks{128, 32};
constexpr ramp greys{160, 32};      // 182 is the named grey
constexpr ramp oranges{192, 32};    // 208 is the named brown
constexpr ramp reds{225, 15};       // 224 is the named red, just below
constexpr ramp cheeses{240, 12};    // 252 is the named yellow, just above

// Near-black for lines and text inside pictures: colour 0 is see-through
// wherever a picture is drawn as a sprite, so pictures never use it for ink.
constexpr int ink = 160;

void make_palette(PALETTE pal);

}  // namespace artwork
