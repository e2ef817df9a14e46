// Two of Allegro's drawing calls done with exactly Allegro's pixels but
// cheaper, for the plain 8-bit memory bitmaps the views draw into: the
// stretch visits only the destination pixels inside the clipping
// rectangle and reads the source through a table of columns; the fill sets
// whole rows at once. Any other bitmap, or a drawing mode other than solid
// for the fill, goes to Allegro's own call.
#pragma once

struct BITMAP;

namespace kzx7 {

// stretch_blit (masked: masked_stretch_blit). Destination pixel
// (dx + i, dy + j) takes source pixel (sx + i * sw / dw, sy + j * sh / dh),
// the divisions whole-number ones, as Allegro's stretch does; the masked
// form leaves the destination alone where the source has colour 0.
void stretch_pixels(BITMAP* source, BITMAP* target, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh,
                    bool masked);

// rectfill: the corners in any order, both included, clipped.
void fill_pixels(BITMAP* target, int x1, int y1, int x2, int y2, int colour);

}  // namespace kzx7
