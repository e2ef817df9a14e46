// The pictures of one loaded texture datafile, each unpacked from its RLE
// form at most once and kept together with the copies the views draw from.
// Whoever loads the datafile owns its cache and drops the cache before it
// unloads the datafile. Every bitmap is 8-bit, colour 0 where the picture
// is see-through, and belongs to the cache: callers draw from it only.
#pragma once

#include <cstddef>
#include <vector>

#include <kzx7/kzx7_export.h>
#include <kzx7/model/top_view_scale.h>  // the side of the small copies: one cell of the top view

struct BITMAP;
struct DATAFILE;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct picture_cache {
    // One texture number's bitmaps; nullptr where not made (yet).
    struct entry {
        bool looked_up = false;    // its picture was unpacked, or found missing
        BITMAP* full = nullptr;    // the picture at its own size
        BITMAP* square = nullptr;  // the textsize square the views read (may be `full` itself)
        BITMAP* small = nullptr;   // the square stretched to a top-view cell
        BITMAP* marker = nullptr;  // an object marker's corner stretched to a cell (may be `small`)
        // The same two at each zoom (top_zoom_pixels); [0] stays unused, `small` and `marker` are that size.
        BITMAP* zoomed[top_zoom_count] = {};
        BITMAP* zoomed_marker[top_zoom_count] = {};
    };

    const DATAFILE* data;
    std::vector<entry> entries;  // one per texture number the datafile's items can hold
    int square_side = 0;         // the textsize the squares and small copies were made for
    int marker_side = 0;         // the corner side the markers were made from
    long unpacks = 0;            // RLE pictures unpacked so far: at most one per texture number

    explicit picture_cache(const DATAFILE* data);
    ~picture_cache();
    picture_cache(const picture_cache&) = delete;
    picture_cache& operator=(const picture_cache&) = delete;
};

// Texture k at the size of its picture; nullptr when k names no picture.
BITMAP* full_picture(picture_cache& c, int k);
// Texture k as a textsize x textsize square holding the picture at (0, 0),
// colour 0 wherever the picture does not reach. nullptr when k names no
// picture or textsize is not positive.
BITMAP* square_picture(picture_cache& c, int k);
// That square stretched to 50 x 50, as a wall cell of the top view shows it.
BITMAP* small_picture(picture_cache& c, int k);
// The square's top-left min(spritesize, textsize) corner stretched to
// 50 x 50, as an object marker shows it; nullptr also when that corner is empty.
BITMAP* small_marker_picture(picture_cache& c, int k);

// The square (or the marker's corner) stretched to `cell_pixels` x
// `cell_pixels`, a cell of the top view at one of its zooms
// (top_zoom_pixels): made once per zoom like the 50-pixel copies, which
// they are at top_cell_pixels. nullptr also for a size that is no zoom.
BITMAP* zoomed_picture(picture_cache& c, int k, int cell_pixels);
BITMAP* zoomed_marker_picture(picture_cache& c, int k, int cell_pixels);

// The bytes the cache's bitmaps hold: pixels, row pointers and headers.
std::size_t picture_cache_bytes(const picture_cache& c);

}  // namespace kzx7
KZX7_PUBLIC_END
