// Headless test support: Allegro without a display, 8-bit memory bitmaps,
// the project's own artwork, and direct control of the input globals.
#pragma once

#include <allegro.h>

#include <string>

// Starts Allegro with SYSTEM_NONE and 8-bit colour, once per process.
void start_headless_allegro();

namespace kzx7 {
struct picture_cache;
}  // namespace kzx7

using namespace kzx7;

// The build's "textures.dat", loaded once and kept for the whole run.
DATAFILE* project_textures();
// Its pictures, unpacked once and kept for the whole run like the datafile.
picture_cache& project_pictures();
std::string artwork_path(const std::string& name);

// A cleared 8-bit memory bitmap (screen-sized by default); release with destroy_bitmap.
BITMAP* make_bitmap(int w = 640, int h = 480);

// All keys up, mouse at (x, y) with no button down.
void reset_input(int x = 0, int y = 0);
void press(int k);
void release(int k);

// How many pixels of colour `c` lie in the rectangle (both corners included).
int count_colour(BITMAP* b, int x0, int y0, int x1, int y1, int c);
// True when the two bitmaps have the same size and pixels.
bool same_pixels(BITMAP* a, BITMAP* b);
// Saves the bitmap as <name>.bmp (with the project palette) in the folder
// named by KZX7_SAVE_IMAGES, when that variable is set: for looking at.
void save_for_review(BITMAP* b, const std::string& name);
// A stable hash (FNV-1a) of the bitmap's size and pixels.
unsigned long long pixel_hash(BITMAP* b);
