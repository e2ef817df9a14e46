// The pieces of the GUI skin, each drawn into one 25 x 25 cell whose
// top-left corner is (cx, cy). Palette index 0 is transparent where a cell
// is drawn masked (cursor frames, slider overlay).
#pragma once

#include <allegro.h>

namespace skin {

constexpr int cell = 25;

// Which sides of a frame a piece carries.
enum side { top = 1, left = 2, bottom = 4, right = 8 };

// The colours of one frame style.
struct frame_style {
    int face;
    int light;    // the lit edge
    int shade;    // the shaded edge
    int outline;
    bool sunken;  // light and shade swap sides
    int rule;     // a faint ruled line across the face (-1: none)
};

// One of the nine pieces of a frame: `sides` says which borders it has.
void frame_piece(BITMAP* b, int cx, int cy, int sides, const frame_style& s);
// The window's pieces: the top pieces are a strip of tape that serves as
// the title bar, the top-right one is also the close box.
void window_piece(BITMAP* b, int cx, int cy, int sides);

void cursor_frame(BITMAP* b, int cx, int cy, int frame);
void check_box(BITMAP* b, int cx, int cy, bool ticked);
void arrow_button(BITMAP* b, int cx, int cy, bool up, bool pressed);
void bar_track(BITMAP* b, int cx, int cy);
void bar_thumb(BITMAP* b, int cx, int cy);
void slider_overlay(BITMAP* b, int cx, int cy, int sides);
void slider_thumb(BITMAP* b, int cx, int cy);
void slider_track(BITMAP* b, int cx, int cy);
void text_strip(BITMAP* b, int cx, int cy, int sides);
// A small badge across the unused cells of the top row (for picture controls).
void badge(BITMAP* b, int x, int y, int w, int h);

}  // namespace skin
