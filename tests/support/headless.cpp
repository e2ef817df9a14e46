/*
 * Starts Allegro with no display for tests, loads the build's artwork once and keeps it, and gives
 * tests helpers for 8-bit bitmaps and the input globals. The loaders and make_bitmap call
 * start_headless_allegro themselves, so tests need not order their calls. The datafile and picture
 * cache live in function statics and are never freed.
 */
#include "headless.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/datafile_items.h"
#include "pictures/picture_cache.h"

using namespace kzx7;

void start_headless_allegro() {
    static bool started = false;
    if (started) return;
    // A failure aborts the process instead of letting tests go on without Allegro.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "cannot start Allegro headless\n");
        std::abort();
    }
    set_color_depth(8);
    started = true;
}

// Artwork is found by absolute path under KZX7_OUT_DIR, so it does not depend on the working
// folder.
std::string artwork_path(const std::string& name) { return std::string(KZX7_OUT_DIR) + "/" + name; }

DATAFILE* project_textures() {
    static DATAFILE* data = nullptr;
    if (!data) {
        start_headless_allegro();
        data = load_datafile(artwork_path("textures.dat").c_str());
        if (!data) {
            std::fprintf(stderr, "cannot load %s\n", artwork_path("textures.dat").c_str());
            std::abort();
        }
    }
    return data;
}

picture_cache& project_pictures() {
    // Never destroyed, like the datafile: its bitmaps must not outlive Allegro.
    static picture_cache* pictures = new picture_cache(project_textures());
    return *pictures;
}

BITMAP* make_bitmap(int w, int h) {
    start_headless_allegro();
    BITMAP* b = create_bitmap_ex(8, w, h);
    clear_to_color(b, 0);
    return b;
}

void reset_input(int x, int y) {
    for (int i = 0; i < KEY_MAX; i++) key[i] = 0;
    mouse_x = x;
    mouse_y = y;
    mouse_b = 0;
}

void press(int k) { key[k] = 1; }
void release(int k) { key[k] = 0; }

int count_colour(BITMAP* b, int x0, int y0, int x1, int y1, int c) {
    int n = 0;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            if (getpixel(b, x, y) == c) n++;
    return n;
}

bool same_pixels(BITMAP* a, BITMAP* b) {
    if (a->w != b->w || a->h != b->h) return false;
    // Each row is compared as w bytes, one per 8-bit pixel; going row by row also works for
    // sub-bitmaps, whose rows need not lie one after another.
    for (int y = 0; y < a->h; y++)
        if (std::memcmp(a->line[y], b->line[y], a->w) != 0) return false;
    return true;
}

void save_for_review(BITMAP* b, const std::string& name) {
    const char* dir = std::getenv("KZX7_SAVE_IMAGES");
    if (!dir || !*dir) return;
    RGB* pal = datafile_palette(project_textures());
    save_bitmap((std::string(dir) + "/" + name + ".bmp").c_str(), b, pal);
}

unsigned long long pixel_hash(BITMAP* b) {
    unsigned long long h = 1469598103934665603ull;
    auto mix = [&h](unsigned char byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    // Only the low byte of width and height is mixed in, so sizes that differ by a multiple of 256
    // add the same bytes for size.
    mix(static_cast<unsigned char>(b->w));
    mix(static_cast<unsigned char>(b->h));
    for (int y = 0; y < b->h; y++)
        for (int x = 0; x < b->w; x++) mix(static_cast<unsigned char>(b->line[y][x]));
    return h;
}
