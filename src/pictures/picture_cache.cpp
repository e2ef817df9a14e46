/*
 * Unpacks each texture at most once and derives copies on demand. Each getter builds on the one
 * before it: full, then square, then the stretched cell, marker and zoom copies. A change of
 * textsize or spritesize drops every derived copy but keeps the unpacked pictures. A copy
 * identical to another is stored as a shared pointer.
 */
#include "pictures/picture_cache.h"

#include <allegro.h>

#include <algorithm>

#include "model/datafile_items.h"
#include "model/world.h"

namespace kzx7 {

namespace {

// Frees the derived copies, skipping any pointer that aliases another copy or full. Zoom 0 is
// never filled, so the loop starts at 1.
void destroy_square_copies(picture_cache::entry& e) {
    for (int z = 1; z < top_zoom_count; z++) {
        if (e.zoomed_marker[z] && e.zoomed_marker[z] != e.zoomed[z]) destroy_bitmap(e.zoomed_marker[z]);
        if (e.zoomed[z]) destroy_bitmap(e.zoomed[z]);
        e.zoomed_marker[z] = e.zoomed[z] = nullptr;
    }
    if (e.marker && e.marker != e.small) destroy_bitmap(e.marker);
    if (e.small) destroy_bitmap(e.small);
    if (e.square && e.square != e.full) destroy_bitmap(e.square);
    e.marker = e.small = e.square = nullptr;
}

// The copies made from the squares follow textsize and spritesize: when
// either changes, they are made again from the unpacked pictures.
void follow_world_sizes(picture_cache& c) {
    // The marker corner is the smaller side: spritesize 64 with textsize 128 gives 64.
    const int corner = std::min(spritesize, textsize);
    if (c.square_side == textsize && c.marker_side == corner) return;
    for (picture_cache::entry& e : c.entries) destroy_square_copies(e);
    c.square_side = textsize;
    c.marker_side = corner;
}

picture_cache::entry* entry_of(picture_cache& c, int k) {
    // Texture numbers outside the datafile's item range give nullptr, and every getter passes that
    // on.
    if (k < 0 || static_cast<std::size_t>(k) >= c.entries.size()) return nullptr;
    return &c.entries[static_cast<std::size_t>(k)];
}

std::size_t bitmap_bytes(const BITMAP* b) {
    if (!b) return 0;
    // Counts the header, one row pointer per row and one byte per pixel; a 50 x 50 bitmap adds
    // 2500 pixel bytes.
    return sizeof(BITMAP) + static_cast<std::size_t>(b->h) * sizeof(unsigned char*) +
           static_cast<std::size_t>(b->w) * static_cast<std::size_t>(b->h);
}

BITMAP* stretched_to_cell(BITMAP* square, int side, int cell = top_cell_pixels) {
    // On a failed allocation this returns nullptr, so the caller stores nullptr and tries again on
    // its next call.
    BITMAP* b = create_bitmap_ex(8, cell, cell);
    if (!b) return nullptr;
    clear_to_color(b, 0);
    // Only the top-left side x side area is stretched, which is how markers take their corner.
    stretch_blit(square, b, 0, 0, side, side, 0, 0, cell, cell);
    return b;
}

}  // namespace

picture_cache::picture_cache(const DATAFILE* data_) : data(data_) {
    const int items = datafile_item_count(data);
    // With no items past first_texture_item the cache stays empty and every lookup gives nullptr.
    if (items > first_texture_item) entries.resize(static_cast<std::size_t>(items - first_texture_item));
}

picture_cache::~picture_cache() {
    for (entry& e : entries) {
        destroy_square_copies(e);
        if (e.full) destroy_bitmap(e.full);
    }
}

BITMAP* full_picture(picture_cache& c, int k) {
    picture_cache::entry* e = entry_of(c, k);
    if (!e) return nullptr;
    // The flag is set before unpacking, so a missing picture is tried only once and then stays
    // nullptr.
    if (!e->looked_up) {
        e->looked_up = true;
        RLE_SPRITE* picture = texture_picture(c.data, k);
        // Drawing onto a bitmap cleared to 0 leaves colour 0 wherever the sprite is see-through.
        if (picture && picture->w > 0 && picture->h > 0 && (e->full = create_bitmap_ex(8, picture->w, picture->h))) {
            clear_to_color(e->full, 0);
            draw_rle_sprite(e->full, picture, 0, 0);
            c.unpacks++;
        }
    }
    return e->full;
}

BITMAP* square_picture(picture_cache& c, int k) {
    follow_world_sizes(c);
    if (c.square_side <= 0) return nullptr;
    BITMAP* full = full_picture(c, k);
    if (!full) return nullptr;
    // full_picture returned a bitmap, so k is in range and entry_of gives an entry.
    picture_cache::entry& e = *entry_of(c, k);
    if (!e.square) {
        const int side = c.square_side;
        // A picture that is already a textsize square becomes the square itself. Otherwise a 32 x
        // 32 picture sits at (0, 0) of a 64 square, with the rest left at 0.
        if (full->w == side && full->h == side) {
            e.square = full;
        } else if ((e.square = create_bitmap_ex(8, side, side))) {
            clear_to_color(e.square, 0);
            blit(full, e.square, 0, 0, 0, 0, full->w, full->h);
        }
    }
    return e.square;
}

BITMAP* small_picture(picture_cache& c, int k) {
    BITMAP* square = square_picture(c, k);
    if (!square) return nullptr;
    picture_cache::entry& e = *entry_of(c, k);
    if (!e.small) e.small = stretched_to_cell(square, c.square_side);
    return e.small;
}

BITMAP* small_marker_picture(picture_cache& c, int k) {
    BITMAP* square = square_picture(c, k);
    if (!square || c.marker_side <= 0) return nullptr;
    picture_cache::entry& e = *entry_of(c, k);
    // When the corner is the whole square, the marker reuses the cell copy, and cleanup then skips
    // it.
    if (!e.marker) e.marker = c.marker_side == c.square_side ? small_picture(c, k) : stretched_to_cell(square, c.marker_side);
    return e.marker;
}

BITMAP* zoomed_picture(picture_cache& c, int k, int cell_pixels) {
    // 50 maps to index 0, the existing cell copy; 25 maps to 1; any other size gives -1 and so
    // nullptr.
    const int z = top_zoom_index(cell_pixels);
    if (z == 0) return small_picture(c, k);
    BITMAP* square = z > 0 ? square_picture(c, k) : nullptr;
    if (!square) return nullptr;
    picture_cache::entry& e = *entry_of(c, k);
    if (!e.zoomed[z]) e.zoomed[z] = stretched_to_cell(square, c.square_side, cell_pixels);
    return e.zoomed[z];
}

BITMAP* zoomed_marker_picture(picture_cache& c, int k, int cell_pixels) {
    const int z = top_zoom_index(cell_pixels);
    if (z == 0) return small_marker_picture(c, k);
    BITMAP* square = z > 0 ? square_picture(c, k) : nullptr;
    if (!square || c.marker_side <= 0) return nullptr;
    picture_cache::entry& e = *entry_of(c, k);
    if (!e.zoomed_marker[z])
        e.zoomed_marker[z] = c.marker_side == c.square_side ? zoomed_picture(c, k, cell_pixels)
                                                            : stretched_to_cell(square, c.marker_side, cell_pixels);
    return e.zoomed_marker[z];
}

std::size_t picture_cache_bytes(const picture_cache& c) {
    // Each distinct bitmap is counted once, and a pointer shared with another field is skipped.
    std::size_t n = c.entries.capacity() * sizeof(picture_cache::entry);
    for (const picture_cache::entry& e : c.entries) {
        n += bitmap_bytes(e.full) + bitmap_bytes(e.small);
        if (e.square != e.full) n += bitmap_bytes(e.square);
        if (e.marker != e.small) n += bitmap_bytes(e.marker);
        for (int z = 1; z < top_zoom_count; z++) {
            n += bitmap_bytes(e.zoomed[z]);
            if (e.zoomed_marker[z] != e.zoomed[z]) n += bitmap_bytes(e.zoomed_marker[z]);
        }
    }
    return n;
}

}  // namespace kzx7
