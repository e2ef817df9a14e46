// Small drawing helpers shared by the artwork tools: scaled text with the
// built-in font, number tags, and a seeded random source so that every
// build makes the same pictures.
#pragma once

#include <allegro.h>

#include <cstdint>

namespace artwork {

// Deterministic generator (xorshift), independent of the C library's rand.
// Draw each number in its own statement: the order in which a call's
// arguments are evaluated is unspecified, and pictures must not depend on
// the compiler.
class noise {
public:
    explicit noise(uint32_t seed) : s_(seed * 2654435761u + 1u) {}
    uint32_t next();
    int below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<uint32_t>(n)) : 0; }
    double unit() { return (next() & 0xffffff) / double(0x1000000); }

private:
    uint32_t s_;
};

// Text with the built-in 8x8 font, each pixel drawn as scale x scale.
void big_text(BITMAP* bmp, const char* text, int x, int y, int scale, int colour);
void big_text_centre(BITMAP* bmp, const char* text, int cx, int y, int scale, int colour);
// A small opaque tag with a number, in the bottom-right corner.
void number_tag(BITMAP* bmp, int number);
// Saves an 8-bit bitmap as BMP with the palette; exits on failure.
void save_or_die(const char* path, BITMAP* bmp, const PALETTE pal);

}  // namespace artwork
