// libFuzzer target over the artwork checks: any bytes, as a datafile (as
// they are, and as a recipe for one whose framing is sound) and as a BMP
// picture. Whatever a check accepts is then really loaded by Allegro
// from memory, every picture in it is drawn (clipped and unclipped, as the
// programs draw textures), and it is freed. A crash is a finding, and so is
// an accepted file that Allegro does not load as the check read it.
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "artwork/artwork_loading.h"
#include "artwork/internal/bmp_check.h"
#include "artwork/internal/datafile_check.h"

using namespace kzx7;

namespace {

// How many inputs got past each check and were loaded: printed at the end
// of a run, so that a campaign shows how much of it reached Allegro.
struct tally {
    long inputs = 0, datafiles = 0, pictures = 0;
    ~tally() {
        std::fprintf(stderr, "artwork fuzz: %ld inputs, %ld loaded as datafiles, %ld loaded as BMP pictures\n", inputs,
                     datafiles, pictures);
    }
} counts;

// Drawing onto a bitmap exactly the picture's size takes Allegro's
// unclipped path; a small one and odd positions take the clipped one.
constexpr long unclipped_pixels_max = 1 << 22;

BITMAP* small_target() {
    static BITMAP* b = create_bitmap_ex(8, 64, 48);
    return b;
}

template <typename Draw>
void draw_everywhere(int w, int h, Draw draw) {
    BITMAP* small = small_target();
    draw(small, 0, 0);
    draw(small, -w / 2, -h / 2);
    draw(small, 60, 40);
    draw(small, 10 - w, 5);
    if (static_cast<long>(w) * h <= unclipped_pixels_max) {
        BITMAP* exact = create_bitmap_ex(8, w, h);
        if (exact) {
            draw(exact, 0, 0);
            destroy_bitmap(exact);
        }
    }
}

void use_items(const DATAFILE* d) {
    for (int i = 0; d[i].type != DAT_END; i++) {
        if (!d[i].dat) std::abort();
        switch (d[i].type) {
            case DAT_FILE: use_items(static_cast<const DATAFILE*>(d[i].dat)); break;
            case DAT_RLE_SPRITE: {
                RLE_SPRITE* s = static_cast<RLE_SPRITE*>(d[i].dat);
                draw_everywhere(s->w, s->h, [&](BITMAP* b, int x, int y) { draw_rle_sprite(b, s, x, y); });
                break;
            }
            case DAT_BITMAP: {
                BITMAP* p = static_cast<BITMAP*>(d[i].dat);
                draw_everywhere(p->w, p->h, [&](BITMAP* b, int x, int y) { draw_sprite(b, p, x, y); });
                break;
            }
            case DAT_PALETTE: {
                const RGB* pal = static_cast<const RGB*>(d[i].dat);
                for (int c = 0; c < PAL_SIZE; c++)
                    if (pal[c].r > 63 || pal[c].g > 63 || pal[c].b > 63) std::abort();
                break;
            }
            default: break;
        }
    }
}

void try_datafile(const uint8_t* data, size_t size) {
    const artwork_verdict v = check_datafile(data, size);
    if (!v.ok()) {
        if (v.problem.empty()) std::abort();
        return;
    }
    DATAFILE* d = load_datafile_bytes(data, size);
    if (!d) std::abort();
    size_t n = 0;
    while (d[n].type != DAT_END) {
        if (n >= v.item_types.size() || d[n].type != v.item_types[n]) std::abort();
        n++;
    }
    if (n != v.item_types.size()) std::abort();
    use_items(d);
    unload_datafile(d);
    counts.datafiles++;
}

// The same bytes read as a recipe for a datafile whose counts and sizes
// always agree, so that far more inputs get past the framing to the
// objects' inner structure and, when that is sound, to Allegro's loaders.
// Byte 0 bit 0: pack the whole file. Then per object: a selector (bits
// 0-2 the type, bit 6 a NAME property, bit 7 packed), a 16-bit body length
// and the body (a nested datafile's body is itself a recipe).
using byte_string = std::vector<unsigned char>;

void put32(byte_string& b, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<unsigned char>(v >> shift));
}

// Only literals: each flag byte 0xff announces eight bytes as they are.
byte_string literal_lzss(const byte_string& body) {
    byte_string s;
    for (size_t i = 0; i < body.size(); i += 8) {
        s.push_back(0xff);
        for (size_t k = i; k < i + 8 && k < body.size(); k++) s.push_back(body[k]);
    }
    return s;
}

byte_string framed_objects(const uint8_t* data, size_t size, int depth) {
    static const char* const types[] = {"DATA", "PAL ", "RLE ", "BMP ", "SAMP", "FILE", "info", "FONT"};
    byte_string objects;
    uint32_t count = 0;
    size_t pos = 0;
    while (pos + 3 <= size && count < 64) {
        const uint8_t selector = data[pos];
        size_t length = static_cast<size_t>(data[pos + 1]) << 8 | data[pos + 2];
        pos += 3;
        if (length > size - pos) length = size - pos;
        const char* type = types[selector & 7];
        byte_string body;
        if (std::strcmp(type, "FILE") == 0 && depth < 4)
            body = framed_objects(data + pos, length, depth + 1);
        else
            body.assign(data + pos, data + pos + length);
        pos += length;
        if (selector & 0x40) {
            objects.insert(objects.end(), {'p', 'r', 'o', 'p', 'N', 'A', 'M', 'E'});
            put32(objects, static_cast<uint32_t>(std::min<size_t>(body.size(), 4)));
            objects.insert(objects.end(), body.begin(), body.begin() + static_cast<long>(std::min<size_t>(body.size(), 4)));
        }
        objects.insert(objects.end(), type, type + 4);
        if (selector & 0x80) {
            const byte_string stream = literal_lzss(body);
            put32(objects, static_cast<uint32_t>(stream.size()));
            put32(objects, static_cast<uint32_t>(-static_cast<int64_t>(body.size())));
            objects.insert(objects.end(), stream.begin(), stream.end());
        } else {
            put32(objects, static_cast<uint32_t>(body.size()));
            put32(objects, static_cast<uint32_t>(body.size()));
            objects.insert(objects.end(), body.begin(), body.end());
        }
        count++;
    }
    byte_string b;
    put32(b, count);
    b.insert(b.end(), objects.begin(), objects.end());
    return b;
}

byte_string framed_datafile(const uint8_t* data, size_t size) {
    byte_string inside = {'A', 'L', 'L', '.'};
    const byte_string objects = framed_objects(data + (size ? 1 : 0), size ? size - 1 : 0, 0);
    inside.insert(inside.end(), objects.begin(), objects.end());
    const bool packed = size && (data[0] & 1);
    byte_string b = {'s', 'l', 'h', static_cast<unsigned char>(packed ? '!' : '.')};
    const byte_string rest = packed ? literal_lzss(inside) : inside;
    b.insert(b.end(), rest.begin(), rest.end());
    return b;
}

void try_bmp(const uint8_t* data, size_t size) {
    const artwork_verdict v = check_bmp(data, size);
    if (!v.ok()) {
        if (v.problem.empty()) std::abort();
        return;
    }
    PALETTE pal;
    BITMAP* b = load_bmp_bytes(data, size, pal);
    if (!b) std::abort();
    const int32_t w = static_cast<int32_t>(data[18] | data[19] << 8 | data[20] << 16 | uint32_t(data[21]) << 24);
    const int32_t h = static_cast<int32_t>(data[22] | data[23] << 8 | data[24] << 16 | uint32_t(data[25]) << 24);
    if (b->w != w || b->h != h || bitmap_color_depth(b) != 8) std::abort();
    draw_everywhere(b->w, b->h, [&](BITMAP* t, int x, int y) { blit(b, t, 0, 0, x, y, b->w, b->h); });
    destroy_bitmap(b);
    counts.pictures++;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) std::abort();
    set_color_depth(8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    counts.inputs++;
    try_datafile(data, size);
    const byte_string framed = framed_datafile(data, size);
    try_datafile(framed.data(), framed.size());
    try_bmp(data, size);
    return 0;
}
