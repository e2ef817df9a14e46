// The top view's labels ("h:10", "N:3"): exactly the pixels textout_ex
// draws with Allegro's current font in the transparent text mode, stamped
// from glyph masks that are made once per character. Anything else (an
// opaque text mode, a character outside plain ASCII, a bitmap that is not
// 8-bit memory) is drawn by textout_ex itself.
#pragma once

struct BITMAP;

namespace kzx7 {

// `prefix` followed by `number` in decimal, its top-left corner at (x, y).
void draw_number_label(BITMAP* target, const char* prefix, int number, int x, int y, int colour);
void draw_label(BITMAP* target, const char* text, int x, int y, int colour);
// Whether the label fits inside a square `side` pixels wide with the current font.
bool label_fits(const char* text, int side);
bool number_label_fits(const char* prefix, int number, int side);

}  // namespace kzx7
