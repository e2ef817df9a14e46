/*
 * Walks an Allegro datafile's bytes the way Allegro's loader reads them and decides whether that
 * loader may be given them. check_datafile handles the file magic and the size limit, and for a
 * packed file it unpacks the whole LZSS stream first. datafile_walk then reads the object list: it
 * skips properties, unpacks packed objects and hands each object by type to a shape check,
 * recursing through nested datafiles up to max_nesting. Every failure is written to the walk's
 * verdict and returns false, so each caller unwinds at once and the first problem found is the one
 * reported. The types of the top-level objects are kept only when the whole walk succeeds.
 */
#include "artwork/internal/datafile_check.h"

#include <allegro.h>

#include <climits>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "artwork/internal/lzss_unpack.h"

namespace kzx7 {

namespace {

// Nested datafiles are loaded recursively by Allegro; a deep chain would
// exhaust its stack long before the file size limit.
constexpr int max_nesting = 16;
// Type, stored size and unpacked size: the least an object takes.
constexpr std::size_t object_header_bytes = 12;
// Four bytes per palette entry, of which only the first three, the colour components, are checked.
constexpr std::size_t palette_bytes = 4 * PAL_SIZE;
// Allegro palette components are 6-bit, 0 to 63.
constexpr int palette_component_max = 63;
// Bits (2 bytes), width (2), height (2), then the byte count of the runs (4).
constexpr std::size_t rle_header_bytes = 10;
// Bits, width and height, 2 bytes each.
constexpr std::size_t bitmap_header_bytes = 6;
// Bits (2 bytes), frequency (2), length (4).
constexpr std::size_t sample_header_bytes = 8;
// DAT_ID packs the four letters into one int, the same way as the type field stored in the file.
constexpr int dat_info = DAT_ID('i', 'n', 'f', 'o');

// Datafile integers are big-endian.
std::uint32_t big_endian32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
// Going through int32_t makes a set top bit negative: FF FF FF FF reads as -1.
int signed32(const unsigned char* p) { return static_cast<std::int32_t>(big_endian32(p)); }
int unsigned16(const unsigned char* p) { return p[0] << 8 | p[1]; }
// FF FF reads as -1, where unsigned16 gives 65535.
int signed16(const unsigned char* p) { return static_cast<std::int16_t>(unsigned16(p)); }

// A type ID as its four letters when they are printable, else in hex.
std::string type_name(int type) {
    // The top byte is read first, so the letters come out in the order DAT_ID packed them.
    const std::uint32_t id = static_cast<std::uint32_t>(type);
    std::string letters;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((id >> shift) & 0xff);
        // This test catches bytes above 0x7e whether char is signed or unsigned; a single
        // unprintable byte turns the whole name into hex.
        if (c < 0x20 || c > 0x7e) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08x", static_cast<unsigned>(id));
            return hex;
        }
        letters += c;
    }
    return "\"" + letters + "\"";
}

// Used only to label objects in messages.
const char* kind_of(int type) {
    switch (type) {
        case DAT_FILE: return "datafile";
        case DAT_PALETTE: return "palette";
        case DAT_RLE_SPRITE: return "RLE sprite";
        case DAT_BITMAP: return "bitmap";
        case DAT_SAMPLE: return "sample";
        default: return "data";
    }
}

// Holds the verdict across the recursive walk; objects reads a list of objects and calls object on
// each, which in turn calls a type's check or calls objects again for a nested datafile.
class datafile_walk {
  public:
    artwork_verdict verdict;

    // Always returns false, so callers can write `return fail(...)` and stop the walk at the first
    // fault.
    bool fail(artwork_fault fault, std::string problem) {
        verdict.fault = fault;
        verdict.problem = std::move(problem);
        return false;
    }
    bool damaged(std::string problem) { return fail(artwork_fault::damaged, std::move(problem)); }

    // The objects of one datafile: a count, then the objects, filling
    // `size` bytes exactly. `where` names the datafile in messages: empty
    // for the file itself, else the object that holds it ("object 3").
    bool objects(const unsigned char* bytes, std::size_t size, const std::string& where, int depth,
                 std::vector<int>* types) {
        // Top-level objects are named "object 3"; object 1 inside it becomes "object 3/1".
        const std::string in = where.empty() ? "the file" : where + " (datafile)";
        const std::string prefix = where.empty() ? "object " : where + "/";
        if (size < 4) return damaged(in + " ends before its object count");
        const int count = signed32(bytes);
        std::size_t pos = 4;
        if (count < 0) return damaged(in + " gives a negative object count (" + std::to_string(count) + ")");
        // Every object takes at least 12 bytes of header, so a count that cannot fit is refused
        // before looping: with 100 bytes left, at most 8 objects fit.
        if (static_cast<std::size_t>(count) > (size - pos) / object_header_bytes)
            return damaged(in + " is cut short: it claims " + std::to_string(count) + " objects but only " +
                           std::to_string(size - pos) + " bytes follow");
        // c counts real objects only, so the properties that go before an object do not use up the
        // count.
        for (int c = 0; c < count;) {
            const std::string name = prefix + std::to_string(c);
            const auto cut = [&](const char* part) {
                return damaged(in + " is cut short: it ends inside " + part + " of " + name + " (byte " +
                               std::to_string(pos) + " of " + std::to_string(size) + ")");
            };
            // pos never passes size, so `size - pos` cannot wrap around.
            if (size - pos < 4) return cut("the header");
            const int type = signed32(bytes + pos);
            // A property is its type, a 4-byte id, a 4-byte length, then that many bytes; it
            // belongs to the object that follows.
            if (type == DAT_PROPERTY) {
                if (size - pos < 12) return cut("a property");
                const int length = signed32(bytes + pos + 8);
                pos += 12;
                if (length < 0) return damaged("a property of " + name + " has a negative length");
                if (static_cast<std::size_t>(length) > size - pos) return cut("a property");
                pos += static_cast<std::size_t>(length);
                continue;
            }
            if (size - pos < object_header_bytes) return cut("the header");
            const int stored = signed32(bytes + pos + 4);
            // A negative unpacked size marks a packed object whose unpacked length is its
            // negation.
            const int unpacked = signed32(bytes + pos + 8);
            pos += object_header_bytes;
            if (stored < 0) return damaged(name + " gives a negative stored size (" + std::to_string(stored) + ")");
            if (static_cast<std::size_t>(stored) > size - pos)
                return damaged(in + " is cut short: " + name + " needs " + std::to_string(stored) + " bytes at byte " +
                               std::to_string(pos) + ", only " + std::to_string(size - pos) + " are left");
            const unsigned char* body = bytes + pos;
            std::size_t body_size = static_cast<std::size_t>(stored);
            std::vector<unsigned char> unpacked_body;
            // An object stored plainly must claim exactly its stored size.
            if (unpacked >= 0) {
                if (unpacked != stored)
                    return damaged(name + " is stored in " + std::to_string(stored) + " bytes but claims " +
                                   std::to_string(unpacked) + " unpacked bytes");
            } else {
                // A packed object: its stored bytes are an LZSS stream that
                // gives the size its header promises. Allegro's loader reads
                // the stream only as far as it needs for those bytes and
                // takes the next object from there, whatever the stored
                // size says: the two must agree.
                if (unpacked == INT_MIN || static_cast<std::size_t>(-static_cast<long long>(unpacked)) > artwork_size_limit)
                    return fail(artwork_fault::unsupported, name + " claims to unpack to more than " +
                                                                std::to_string(artwork_size_limit >> 20) + " MiB");
                // An unpacked field of -300 asks for 300 bytes.
                const std::size_t want = static_cast<std::size_t>(-static_cast<long long>(unpacked));
                std::size_t used = 0;
                // Failing to unpack counts as unsupported rather than damaged.
                if (!unpack_lzss(body, body_size, want, unpacked_body, used))
                    return fail(artwork_fault::unsupported, "Allegro cannot unpack " + name);
                if (unpacked_body.size() < want)
                    return damaged(name + " unpacks to " + std::to_string(unpacked_body.size()) +
                                   " bytes, not the " + std::to_string(want) + " its header says");
                if (lzss_copies_unset_bytes(body, body_size, want))
                    return damaged(name + ": its packed data copy bytes that were never written");
                if (used != body_size)
                    return damaged(name + " is stored in " + std::to_string(body_size) + " bytes but its packed data take " +
                                   std::to_string(used));
                // From here the object's check sees the unpacked bytes; unpacked_body stays alive
                // until that check has finished.
                body = unpacked_body.data();
                body_size = want;
            }
            // The walk always moves on by the stored size, packed or not, which matches where
            // Allegro resumes now that the used size has been checked.
            pos += static_cast<std::size_t>(stored);
            if (!object(type, body, body_size, name, depth)) return false;
            // Only the top-level list collects types; nested lists pass nullptr.
            if (types) types->push_back(type);
            c++;
        }
        // Anything left after `count` objects is damage, including properties with no object after
        // them.
        if (pos != size)
            return damaged(std::to_string(size - pos) + " bytes follow the last object of " + in);
        return true;
    }

    bool object(int type, const unsigned char* body, std::size_t size, const std::string& name, int depth) {
        const std::string what = name + " (" + kind_of(type) + ")";
        switch (type) {
            case DAT_DATA:
            // Opaque data and info objects are accepted with any content.
            case dat_info: return true;
            case DAT_FILE:
                // The file's own list is depth 0, so nesting 16 deep is accepted and a 17th level
                // is refused.
                if (depth + 1 > max_nesting)
                    return fail(artwork_fault::unsupported,
                                what + " nests datafiles more than " + std::to_string(max_nesting) + " deep");
                return objects(body, size, name, depth + 1, nullptr);
            case DAT_PALETTE: return palette(body, size, what);
            case DAT_RLE_SPRITE: return rle_sprite(body, size, what);
            case DAT_BITMAP: return bitmap(body, size, what);
            case DAT_SAMPLE: return sample(body, size, what);
            // Any type not listed above is refused as unsupported.
            default:
                return fail(artwork_fault::unsupported,
                            name + " is of type " + type_name(type) + ", which is not accepted");
        }
    }

    bool palette(const unsigned char* body, std::size_t size, const std::string& what) {
        // Exactly PAL_SIZE entries of 4 bytes each, 1024 bytes for Allegro's 256 colours.
        if (size != palette_bytes)
            return damaged(what + " holds " + std::to_string(size) + " bytes, not " + std::to_string(palette_bytes));
        // The fourth byte of each entry is not checked.
        for (int i = 0; i < PAL_SIZE; i++)
            for (int k = 0; k < 3; k++)
                if (body[4 * i + k] > palette_component_max)
                    return damaged(what + ": colour " + std::to_string(i) + " has a component of " +
                                   std::to_string(body[4 * i + k]) + " (at most " +
                                   std::to_string(palette_component_max) + ")");
        return true;
    }

    // 8-bit RLE data, as the drawing code reads it without bounds: each of
    // the h rows is runs of signed counts (n > 0: n pixels follow; n < 0:
    // skip -n) that cover exactly the width, then a 0.
    bool rle_sprite(const unsigned char* body, std::size_t size, const std::string& what) {
        if (size < rle_header_bytes) return damaged(what + " is too short for its header");
        const int bits = signed16(body);
        const int w = unsigned16(body + 2);
        const int h = unsigned16(body + 4);
        const int data_size = signed32(body + 6);
        if (bits != 8)
            return fail(artwork_fault::unsupported,
                        what + " has " + std::to_string(bits) + " bits per pixel; only 8-bit sprites are accepted");
        if (w == 0 || h == 0) return damaged(what + " is empty (" + std::to_string(w) + " x " + std::to_string(h) + ")");
        // The stated byte count of the runs must equal what follows the header exactly.
        if (data_size < 0 || static_cast<std::size_t>(data_size) != size - rle_header_bytes)
            return damaged(what + " says it holds " + std::to_string(data_size) + " bytes of runs, but holds " +
                           std::to_string(size - rle_header_bytes));
        const unsigned char* p = body + rle_header_bytes;
        const std::size_t n = size - rle_header_bytes;
        std::size_t i = 0;
        for (int row = 0; row < h; row++) {
            long covered = 0;
            for (;;) {
                if (i >= n)
                    return damaged(what + " ends inside row " + std::to_string(row) + " of " + std::to_string(h));
                // Each count is a signed byte: 0xFE means skip 2 pixels, 0x05 means 5 pixel bytes
                // follow.
                const int run = static_cast<signed char>(p[i++]);
                if (run == 0) break;
                covered += run > 0 ? run : -run;
                // Width is checked after every run, so an overlong row fails before its pixels are
                // read.
                if (covered > w)
                    return damaged(what + ": row " + std::to_string(row) + " runs past the width of " +
                                   std::to_string(w));
                if (run > 0) {
                    // i never passes n, so `n - i` is the number of bytes left.
                    if (static_cast<std::size_t>(run) > n - i)
                        return damaged(what + " ends inside row " + std::to_string(row) + " of " +
                                       std::to_string(h));
                    i += static_cast<std::size_t>(run);
                }
            }
            // For width 10, runs 3, -7, 0 cover 10 and pass, while 3, 0 covers only 3 and fails.
            if (covered != w)
                return damaged(what + ": row " + std::to_string(row) + " covers " + std::to_string(covered) +
                               " pixels of the width of " + std::to_string(w));
        }
        // Bytes after the last row's 0 are damage.
        if (i != n) return damaged(what + ": " + std::to_string(n - i) + " bytes follow its last row");
        return true;
    }

    bool bitmap(const unsigned char* body, std::size_t size, const std::string& what) {
        if (size < bitmap_header_bytes) return damaged(what + " is too short for its header");
        const int bits = signed16(body);
        // long long keeps w * h exact: 65535 * 65535 does not overflow.
        const long long w = unsigned16(body + 2);
        const long long h = unsigned16(body + 4);
        if (bits != 8)
            return fail(artwork_fault::unsupported,
                        what + " has " + std::to_string(bits) + " bits per pixel; only 8-bit bitmaps are accepted");
        if (w == 0 || h == 0) return damaged(what + " is empty (" + std::to_string(w) + " x " + std::to_string(h) + ")");
        // A 16 x 16 bitmap holds exactly 256 pixel bytes after its 6-byte header.
        if (static_cast<unsigned long long>(w * h) != size - bitmap_header_bytes)
            return damaged(what + " of " + std::to_string(w) + " x " + std::to_string(h) + " holds " +
                           std::to_string(size - bitmap_header_bytes) + " bytes of pixels");
        return true;
    }

    bool sample(const unsigned char* body, std::size_t size, const std::string& what) {
        if (size < sample_header_bytes) return damaged(what + " is too short for its header");
        const int bits_field = signed16(body);  // negative: stereo
        const int bits = bits_field < 0 ? -bits_field : bits_field;
        const int frequency = unsigned16(body + 2);
        const long long length = signed32(body + 4);
        if (bits != 8 && bits != 16)
            return fail(artwork_fault::unsupported,
                        what + " has " + std::to_string(bits) + " bits per sample; only 8 and 16 are accepted");
        if (frequency == 0) return damaged(what + " plays at 0 Hz");
        if (length <= 0) return damaged(what + " has a length of " + std::to_string(length));
        // A stereo sample doubles the bytes: 100 stereo samples of 16 bits need 100 * 2 * 2 = 400
        // bytes.
        const unsigned long long expected = static_cast<unsigned long long>(length) * (bits_field < 0 ? 2 : 1) * (bits / 8);
        if (expected != size - sample_header_bytes)
            return damaged(what + " of " + std::to_string(length) + " samples holds " +
                           std::to_string(size - sample_header_bytes) + " bytes of sound, not " +
                           std::to_string(expected));
        return true;
    }
};

}  // namespace

artwork_verdict check_datafile(const unsigned char* bytes, std::size_t size) {
    datafile_walk walk;
    // v refers to the walk's own verdict, so whatever the walk records is what gets returned.
    artwork_verdict& v = walk.verdict;
    if (size == 0) {
        walk.damaged("the file is empty");
        return v;
    }
    // A file shorter than 4 bytes that matches the first bytes of "slh" is reported as a cut-short
    // magic rather than as a foreign file.
    if (size < 4 && std::string(reinterpret_cast<const char*>(bytes), size) == std::string("slh", size)) {
        walk.damaged("the file is cut short inside its magic number");
        return v;
    }
    if (size < 4 || (big_endian32(bytes) != F_NOPACK_MAGIC && big_endian32(bytes) != F_PACK_MAGIC)) {
        walk.fail(artwork_fault::foreign, "it does not begin with an Allegro packfile magic number");
        return v;
    }
    // The size limit is tested after the magic, so a file of the wrong kind is reported as foreign
    // whatever its size.
    if (size > artwork_size_limit) {
        walk.fail(artwork_fault::unsupported, "it is larger than " + std::to_string(artwork_size_limit >> 20) + " MiB");
        return v;
    }
    // A packed file is one LZSS stream after its magic: unpack it whole and
    // walk what Allegro's reader will see.
    std::vector<unsigned char> unpacked;
    const unsigned char* body = bytes + 4;
    std::size_t body_size = size - 4;
    if (big_endian32(bytes) == F_PACK_MAGIC) {
        std::size_t used = 0;
        // Asking for one byte past the limit lets an output that is too large be told apart from
        // one that is exactly at the limit.
        if (!unpack_lzss(body, body_size, artwork_size_limit + 1, unpacked, used)) {
            walk.fail(artwork_fault::unsupported, "Allegro cannot unpack it");
            return v;
        }
        if (unpacked.size() > artwork_size_limit) {
            walk.fail(artwork_fault::unsupported,
                      "it unpacks to more than " + std::to_string(artwork_size_limit >> 20) + " MiB");
            return v;
        }
        if (lzss_copies_unset_bytes(body, body_size, unpacked.size())) {
            walk.damaged("its packed data copy bytes that were never written");
            return v;
        }
        body = unpacked.data();
        body_size = unpacked.size();
    }
    // Too short to hold the datafile magic is damage; any other magic means a packfile of some
    // other kind.
    if (body_size < 4 || big_endian32(body) != static_cast<std::uint32_t>(DAT_MAGIC)) {
        walk.fail(body_size < 4 ? artwork_fault::damaged : artwork_fault::foreign,
                  body_size < 4 ? "the file is cut short inside its header" : "it is a packfile but not a datafile");
        return v;
    }
    // A walk that succeeds leaves the verdict at its default of none.
    if (walk.objects(body + 4, body_size - 4, "", 0, &v.item_types)) v.fault = artwork_fault::none;
    // Types collected before a failure are dropped, so a failed verdict never lists any.
    if (!v.ok()) v.item_types.clear();
    return v;
}

}  // namespace kzx7
