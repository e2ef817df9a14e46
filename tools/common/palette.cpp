/*
 * Fills a 256-entry palette with components in 0..63: every entry starts black, each ramp blends
 * linearly from its dark colour to its light one, and the named colours are written last so they
 * replace any ramp entry at the same index. ramp::at turns a place from 0 (dark) to 1 (light) into
 * an index within the ramp.
 */
#include "palette.h"

#include <algorithm>

#include "model/world.h"

using namespace kzx7;

namespace artwork {

// Out-of-range t is clamped, then rounded to the nearest step: greys (160, 32) at 0.5 gives 160 +
// int(15.5 + 0.5) = 176.
int ramp::at(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    return first + static_cast<int>(t * (length - 1) + 0.5);
}

namespace {

struct rgb6 {
    double r, g, b;
};

void fill_ramp(PALETTE pal, ramp rp, rgb6 dark, rgb6 light) {
    for (int i = 0; i < rp.length; i++) {
        // A one-entry ramp takes the light colour; otherwise entry 0 is dark, the last is light,
        // and + 0.5 rounds each component.
        double t = rp.length > 1 ? double(i) / (rp.length - 1) : 1.0;
        pal[rp.first + i].r = static_cast<unsigned char>(dark.r + (light.r - dark.r) * t + 0.5);
        pal[rp.first + i].g = static_cast<unsigned char>(dark.g + (light.g - dark.g) * t + 0.5);
        pal[rp.first + i].b = static_cast<unsigned char>(dark.b + (light.b - dark.b) * t + 0.5);
    }
}

void set(PALETTE pal, int i, int r, int g, int b) {
    pal[i].r = static_cast<unsigned char>(r);
    pal[i].g = static_cast<unsigned char>(g);
    pal[i].b = static_cast<unsigned char>(b);
}

}  // namespace

void make_palette(PALETTE pal) {
    // Indices in no ramp and no named colour stay black, e.g. 28..31 between greens and violets.
    for (int i = 0; i < PAL_SIZE; i++) set(pal, i, 0, 0, 0);
    fill_ramp(pal, sky_blues, {2, 4, 14}, {44, 54, 63});
    fill_ramp(pal, greens, {2, 14, 4}, {36, 60, 34});
    fill_ramp(pal, violets, {10, 4, 18}, {54, 46, 63});
    fill_ramp(pal, papers, {34, 28, 18}, {63, 62, 56});
    fill_ramp(pal, cardboards, {18, 11, 5}, {52, 40, 26});
    fill_ramp(pal, pinks, {24, 4, 14}, {63, 46, 54});
    fill_ramp(pal, greys, {4, 4, 4}, {60, 60, 60});
    fill_ramp(pal, oranges, {14, 6, 0}, {63, 44, 16});
    fill_ramp(pal, reds, {20, 0, 0}, {63, 30, 26});
    fill_ramp(pal, cheeses, {46, 34, 4}, {63, 60, 30});
    // The named colours.
    set(pal, Cblack, 0, 0, 0);
    set(pal, Cblue, 0, 0, 63);
    set(pal, Cgreen, 0, 50, 0);
    set(pal, Cteal, 0, 48, 48);
    set(pal, Cred, 63, 0, 0);
    set(pal, Cbrown, 36, 20, 6);
    set(pal, Cyellow, 63, 63, 0);
    set(pal, 253, 63, 63, 32);
    set(pal, 254, 63, 63, 48);
    set(pal, Cwhite, 63, 63, 63);
}

}  // namespace artwork
