#include "topview/internal/label_text.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "screen/text_output.h"

namespace kzx7 {

namespace {

// One character of a font as textout_ex draws it: which pixels of its
// box take the text colour.
struct glyph {
    bool made = false;
    int width = 0, height = 0;
    std::vector<unsigned char> set;  // width x height, 0xff where the colour goes
};

struct glyph_set {
    const FONT* of_font = nullptr;
    glyph glyphs[128];
};

glyph_set cached;

const glyph& glyph_of(char c) {
    if (cached.of_font != font) {
        cached = glyph_set{};
        cached.of_font = font;
    }
    glyph& g = cached.glyphs[static_cast<unsigned char>(c)];
    if (g.made) return g;
    g.made = true;
    const char text[2] = {c, 0};
    g.width = text_length(font, text);
    g.height = text_height(font);
    if (g.width <= 0 || g.height <= 0) return g;
    BITMAP* b = create_bitmap_ex(8, g.width, g.height);
    if (!b) {
        g.width = g.height = 0;
        return g;
    }
    clear_to_color(b, 0);
    textout_ex(b, font, text, 0, 0, 1, -1);
    g.set.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
    for (int y = 0; y < g.height; y++)
        for (int x = 0; x < g.width; x++) g.set[static_cast<size_t>(y * g.width + x)] = b->line[y][x] ? 0xff : 0;
    destroy_bitmap(b);
    return g;
}

bool plain_ascii(const char* text) {
    for (const char* p = text; *p; p++)
        if (static_cast<unsigned char>(*p) < 32 || static_cast<unsigned char>(*p) > 126) return false;
    return true;
}

}  // namespace

void draw_label(BITMAP* target, const char* text, int x, int y, int colour) {
    if (_textmode != -1 || !is_memory_bitmap(target) || bitmap_color_depth(target) != 8 || !plain_ascii(text)) {
        text_at(target, text, x, y, colour);
        return;
    }
    const int left = target->clip ? target->cl : 0, right = target->clip ? target->cr : target->w;
    const int top = target->clip ? target->ct : 0, bottom = target->clip ? target->cb : target->h;
    const unsigned char byte = static_cast<unsigned char>(colour);
    const std::uint64_t colour_bytes = 0x0101010101010101ULL * byte;
    long long at = x;
    for (const char* p = text; *p && at < right; p++) {
        const glyph& g = glyph_of(*p);
        const int from = at < left ? static_cast<int>(std::min<long long>(left - at, g.width)) : 0;
        const int to = at + g.width > right ? static_cast<int>(std::max<long long>(right - at, 0)) : g.width;
        for (int row = 0; row < g.height; row++) {
            const long long py = static_cast<long long>(y) + row;
            if (py < top || py >= bottom) continue;
            const unsigned char* set = g.set.data() + row * g.width;
            unsigned char* line = target->line[py] + at;
            if (from == 0 && to == 8) {
                // A whole row of an eight-pixel glyph in one 64-bit blend.
                std::uint64_t under, mask;
                std::memcpy(&under, line, 8);
                std::memcpy(&mask, set, 8);
                under = (under & ~mask) | (colour_bytes & mask);
                std::memcpy(line, &under, 8);
                continue;
            }
            // A mask, not a branch, for each pixel of the glyph.
            for (int col = from; col < to; col++)
                line[col] = static_cast<unsigned char>((line[col] & ~set[col]) | (byte & set[col]));
        }
        at += g.width;
    }
}

namespace {

// The first `n` characters of `prefix` (40 at most) and `number` in
// decimal into `text`, without printf: labels are made for every cell.
void number_text(char* text, const char* prefix, std::size_t n, int number) {
    std::memcpy(text, prefix, n);
    // The digits, written backwards, then turned round.
    long long v = number;
    const bool negative = v < 0;
    if (negative) v = -v;
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0);
    if (negative) text[n++] = '-';
    while (count > 0) text[n++] = digits[--count];
    text[n] = 0;
}

}  // namespace

void draw_number_label(BITMAP* target, const char* prefix, int number, int x, int y, int colour) {
    char text[64];
    size_t n = std::strlen(prefix);
    if (n > 40) {
        textf_at(target, x, y, colour, "%s%d", prefix, number);
        return;
    }
    number_text(text, prefix, n, number);
    draw_label(target, text, x, y, colour);
}

bool label_fits(const char* text, int side) {
    if (!plain_ascii(text)) return text_length(font, text) <= side && text_height(font) <= side;
    // From the glyphs made once per character: this runs for every cell of a frame.
    int width = 0;
    for (const char* p = text; *p; p++) {
        const glyph& g = glyph_of(*p);
        if (g.height > side) return false;
        width += g.width;
        if (width > side) return false;
    }
    return text_height(font) <= side;
}

bool number_label_fits(const char* prefix, int number, int side) {
    char text[64];
    std::size_t n = 0;
    while (prefix[n] && n < 40) n++;
    number_text(text, prefix, n, number);
    return label_fits(text, side);
}

}  // namespace kzx7
