// The frame is always drawn at screen_x x screen_y; a window for a large
// display shows it N times as large, each frame pixel an N x N square of
// the window. The pointer is read back in frame pixels, so everything that
// reads it (the editor, the viewer, the GUI toolkit) works at any scale.
#pragma once

#include <kzx7/kzx7_export.h>

struct BITMAP;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int smallest_frame_scale = 1;
constexpr int largest_frame_scale = 4;

// The scale the screen shows the frame at: 1 until a window is opened larger.
int frame_scale();
// Set when the mode is set; a value outside 1 .. largest_frame_scale is held
// to the nearest end.
void set_frame_scale(int n);

// The pointer in frame pixels: Allegro's mouse_x, mouse_y divided by the scale.
int frame_mouse_x();
int frame_mouse_y();
// A window position (as Allegro reports the pointer) in frame pixels.
int frame_pixel_of(int window_pixel);

// The scale chosen for a desktop of `width` x `height` when none is asked
// for: the largest N with 640 N and 480 N at most nine tenths of the
// desktop, at least 1 and at most largest_frame_scale.
int frame_scale_for_desktop(int width, int height);

// Shows `frame` on `target` at frame_scale() from (0, 0): at scale 1 one
// plain blit; larger, each pixel is written as an N x N square. Whatever
// would fall outside `target` is left out.
void present_frame(BITMAP* frame, BITMAP* target);
// The same at scale `n` (1 .. largest_frame_scale).
void present_frame(BITMAP* frame, BITMAP* target, int n);

}  // namespace kzx7
KZX7_PUBLIC_END
