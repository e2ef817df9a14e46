// The one scratch bitmap of a first-person frame and the texture number it
// holds. Walls and sprites share it: a picture is unpacked only when the
// number changes.
#pragma once

struct BITMAP;
struct DATAFILE;
struct RLE_SPRITE;

struct texture_cache {
    BITMAP* scratch = nullptr;  // textsize x textsize; nullptr: none could be made
    int number = -1;            // the texture held; -1: none yet
    bool present = false;       // whether that number names a picture
};

// Makes the scratch hold texture k (cleared to colour 0, the picture drawn
// at (0, 0)) unless it holds k already. False when there is no scratch or k
// names no picture of the datafile; the scratch is then left blank.
bool hold_texture(texture_cache& cache, const DATAFILE* data, int k);

// How many times a picture has been unpacked into a frame's scratch bitmap
// since the program started (the cache's misses).
extern long render_unpacks;
