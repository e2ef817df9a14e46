// The artwork checks on files with one fault each: every fault that
// Allegro's loader or the drawing code would trust is refused with a line
// that says what is wrong; well-formed files of every accepted kind pass
// and load with Allegro exactly as the check read them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "artwork/internal/bmp_check.h"
#include "artwork/internal/datafile_check.h"
#include "child_load.h"
#include "datafile_bytes.h"
#include "headless.h"

using namespace kzx7;

namespace {

// A file that cannot be opened yields no bytes, so the size assertion in the BMP test catches a
// missing skin.
bytes read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

artwork_verdict check(const bytes& b) { return check_datafile(b.data(), b.size()); }

// nested(0) is a datafile holding one DATA object; each step wraps the previous object in a FILE
// object, so nested(16) puts the data 16 FILE levels deep.
bytes nested(int depth) {
    bytes inner = object("DATA", raw({1}));
    for (int i = 0; i < depth; i++) inner = object("FILE", datafile_body({inner}));
    return datafile({inner});
}

// Two rows whose run sizes add up to the width of 3: 2 + 1 and 3.
const std::vector<std::vector<int>> rows_3x2 = {{2, -1}, {-3}};

TEST(DatafileCheck, WellFormedFilesPassAndLoadAsChecked) {
    start_headless_allegro();
    // sample_body(-16, ...) counts two bytes for each of two channels: the short-sound case below
    // expects 16 bytes for a length of 4.
    const std::vector<bytes> every_kind = {
        name_property("RAW") + object("DATA", raw({1, 2, 3})),
        object("DATA", {}),
        object("PAL ", palette_body()),
        object("RLE ", rle_body(3, rows_3x2)),
        object("RLE ", rle_body(300, {{127, 127, -46}})),
        object("BMP ", bitmap_body(4, 3)),
        object("SAMP", sample_body(8, 11025, 5)),
        object("SAMP", sample_body(-16, 22050, 3)),
        object("FILE", datafile_body({object("RLE ", rle_body(3, rows_3x2))})),
        packed_object("RLE ", rle_body(3, rows_3x2)),
        // A copy of three bytes from ring position 100, which the decoder
        // clears at the start: three zeros.
        stream_object("DATA", raw({0x00, 100, 0x00}), 3),
        object("info", raw({'x'})),
    };
    struct good_case {
        const char* label;
        bytes file;
    };
    const good_case cases[] = {
        {"every kind of object", datafile(every_kind)},
        {"no objects", datafile({})},
        {"packed as a whole", packed_datafile(every_kind)},
        {"nested 16 deep", nested(16)},
    };
    // A pass is not enough: the child must load the same file with Allegro and find it as the
    // check described it.
    for (const good_case& c : cases) {
        const artwork_verdict v = check(c.file);
        EXPECT_TRUE(v.ok()) << c.label << ": " << v.problem;
        EXPECT_EQ(load_datafile_in_child(c.file, v), child_outcome::loaded_as_checked) << c.label;
    }
    // One entry per top-level object, 12 here; nested objects add none.
    EXPECT_EQ(check(datafile(every_kind)).item_types.size(), every_kind.size());
}

// The offsets below are into a datafile of one object with no properties: bytes 0..7 are the two
// magics, 8..11 the object count, and the object starts at 12.
TEST(DatafileCheck, EachFaultIsRefusedWithWhatIsWrong) {
    const bytes rle = object("RLE ", rle_body(3, rows_3x2));
    bytes long_count = datafile({rle});
    long_count[11] = 2;  // two objects claimed, one there
    bytes negative_count = datafile({rle});
    // The count is big-endian, so the top byte of 0xff makes it negative while byte 11 above sets
    // its low byte.
    negative_count[8] = 0xff;
    bytes property_too_long = datafile({name_property("AB") + rle});
    // With a property first, bytes 20..23 are the property's length; 200 runs it past the end of
    // the file.
    property_too_long[23] = 200;
    bytes sizes_differ = datafile({rle});
    sizes_differ[23] = static_cast<unsigned char>(sizes_differ[23] + 1);  // the unpacked size
    bytes rle_size_field = object("RLE ", rle_body(3, rows_3x2));
    // Body byte 9 is the low byte of the RLE body's size field, raised from the 7 bytes of runs
    // the sprite holds to 8.
    rle_size_field[12 + 9] = static_cast<unsigned char>(rle_size_field[12 + 9] + 1);
    // The unpacked size of a packed object is held negated, so lowering its low byte turns -3 into
    // -4.
    bytes packed_short = datafile({packed_object("DATA", raw({1, 2, 3}))});
    packed_short[23] = static_cast<unsigned char>(packed_short[23] - 1);  // claims 4 unpacked bytes, the stream gives 3
    bytes not_a_datafile = datafile({rle});
    // The packfile magic in bytes 0..3 stays whole, so the fault is the datafile's own magic, not
    // a foreign file.
    not_a_datafile[4] = 'X';

    struct bad_case {
        const char* label;
        bytes file;
        artwork_fault fault;
        const char* says;
    };
    // Each case carries the kind of fault and a phrase the refusal must contain; the numbers in
    // the phrases follow from the edits above, such as the 2 spare bytes in a packed object stored
    // in 6 bytes whose data take 4.
    const bad_case cases[] = {
        {"empty", {}, artwork_fault::damaged, "the file is empty"},
        {"a level file", bytes{'A', 'r', 'e', 'n', 'a', '\n'}, artwork_fault::foreign, "packfile magic"},
        {"a packfile of something else", not_a_datafile, artwork_fault::foreign, "not a datafile"},
        {"more objects claimed than there are", long_count, artwork_fault::damaged, "cut short"},
        {"negative object count", negative_count, artwork_fault::damaged, "negative object count"},
        {"property past the end", property_too_long, artwork_fault::damaged, "ends inside a property of object 0"},
        {"stored and unpacked sizes differ", sizes_differ, artwork_fault::damaged, "object 0 is stored in 17 bytes but claims 18"},
        {"bytes after the last object", datafile({rle}) + raw({0}), artwork_fault::damaged,
         "1 bytes follow the last object"},
        {"unknown type", datafile({object("FONT", raw({0, 8}))}), artwork_fault::unsupported,
         "object 0 is of type \"FONT\""},
        {"packed data shorter than promised", packed_short, artwork_fault::damaged, "unpacks to 3 bytes, not the 4"},
        {"junk after packed data", datafile({packed_object("DATA", raw({1, 2, 3}), 2), rle}), artwork_fault::damaged,
         "stored in 6 bytes but its packed data take 4"},
        // Ring positions 4078 and on are set only as output is written.
        {"packed object copying unset bytes", datafile({stream_object("DATA", raw({0x00, 0xee, 0xf0}), 3)}),
         artwork_fault::damaged, "object 0: its packed data copy bytes that were never written"},
        {"packed file copying unset bytes",
         raw({'s', 'l', 'h', '!', 0x0f, 'A', 'L', 'L', '.', 0xfa, 0xf0, 0xff, 0, 0, 0, 0}), artwork_fault::damaged,
         "its packed data copy bytes that were never written"},
        {"palette of 768 bytes", datafile({object("PAL ", bytes(768, 1))}), artwork_fault::damaged,
         "holds 768 bytes, not 1024"},
        {"palette component of 64", datafile({object("PAL ", [] {
             // The palette body holds 256 colours of 4 bytes each, 1024 in all; byte 4 * 9 + 2 is
             // a component of colour 9, and 64 lies past the largest value accepted.
             bytes p = palette_body();
             p[4 * 9 + 2] = 64;
             return p;
         }())}),
         artwork_fault::damaged, "colour 9 has a component of 64"},
        {"16-bit RLE sprite", datafile({object("RLE ", rle_body(3, rows_3x2, 16))}), artwork_fault::unsupported,
         "16 bits per pixel"},
        {"empty RLE sprite", datafile({object("RLE ", rle_body(0, {}))}), artwork_fault::damaged, "is empty"},
        {"RLE size field wrong", datafile({rle_size_field}), artwork_fault::damaged, "says it holds 8 bytes of runs"},
        {"RLE row wider than the sprite", datafile({object("RLE ", rle_body(3, {{2, -1}, {-2, 2}}))}),
         artwork_fault::damaged, "row 1 runs past the width of 3"},
        {"RLE row narrower than the sprite", datafile({object("RLE ", rle_body(3, {{2, -1}, {-2}}))}),
         artwork_fault::damaged, "row 1 covers 2 pixels of the width of 3"},
        {"RLE rows missing", datafile({object("RLE ", [] {
             bytes b = rle_body(3, rows_3x2);
             b[5] = 3;  // three rows claimed, two there
             return b;
         }())}),
         artwork_fault::damaged, "ends inside row 2 of 3"},
        {"RLE bytes after the last row", datafile({object("RLE ", [] {
             bytes b = rle_body(3, rows_3x2);
             b[5] = 1;  // one row claimed, two there
             return b;
         }())}),
         artwork_fault::damaged, "2 bytes follow its last row"},
        {"24-bit bitmap", datafile({object("BMP ", bitmap_body(2, 2, 12, 24))}), artwork_fault::unsupported,
         "24 bits per pixel"},
        {"bitmap short of pixels", datafile({object("BMP ", bitmap_body(4, 3, 11))}), artwork_fault::damaged,
         "4 x 3 holds 11 bytes"},
        {"12-bit sample", datafile({object("SAMP", sample_body(12, 8000, 2, 4))}), artwork_fault::unsupported,
         "12 bits per sample"},
        {"empty sample", datafile({object("SAMP", sample_body(8, 8000, 0))}), artwork_fault::damaged,
         "a length of 0"},
        {"sample short of sound", datafile({object("SAMP", sample_body(-16, 8000, 4, 15))}), artwork_fault::damaged,
         "holds 15 bytes of sound, not 16"},
        {"sample at 0 Hz", datafile({object("SAMP", sample_body(8, 0, 4))}), artwork_fault::damaged, "0 Hz"},
        {"nested 17 deep", nested(17), artwork_fault::unsupported, "more than 16 deep"},
        {"fault inside a nested datafile",
         datafile({object("DATA", {}), object("FILE", datafile_body({object("RLE ", rle_body(3, {{4}}))}))}),
         artwork_fault::damaged, "object 1/0 (RLE sprite): row 0 runs past"},
        {"fault inside a packed file", packed_datafile({object("PAL ", bytes(1000, 0))}), artwork_fault::damaged,
         "holds 1000 bytes"},
    };
    // A refusal must name its kind of fault, contain the expected phrase, fit on one line and
    // report no item types.
    for (const bad_case& c : cases) {
        const artwork_verdict v = check(c.file);
        EXPECT_EQ(v.fault, c.fault) << c.label << ": " << v.problem;
        EXPECT_NE(v.problem.find(c.says), std::string::npos) << c.label << ": " << v.problem;
        EXPECT_EQ(v.problem.find('\n'), std::string::npos) << c.label;
        EXPECT_TRUE(v.item_types.empty()) << c.label;
    }
}

// BMP pictures: the real skin with one header field changed at a time.
TEST(BmpCheck, HeaderFaultsAreRefused) {
    start_headless_allegro();
    // 1078 bytes are the 14-byte file header, the 40-byte info header and a palette of 256
    // four-byte colours, so the file must hold pixels after them.
    const bytes skin = read_file(artwork_path("skin.bmp"));
    ASSERT_GT(skin.size(), 1078u);
    const artwork_verdict good = check_bmp(skin.data(), skin.size());
    ASSERT_TRUE(good.ok()) << good.problem;
    EXPECT_EQ(load_bmp_in_child(skin, 325, 125), child_outcome::loaded_as_checked);

    struct field_case {
        const char* label;
        std::size_t at;
        std::vector<unsigned char> value;  // little-endian bytes written at `at`
        artwork_fault fault;
        const char* says;
    };
    // The offsets are fields of the BMP headers: 10 the pixel offset, 14 the info header size, 18
    // width, 22 height, 26 planes, 28 bits per pixel, 30 compression, 46 colours used.
    const field_case cases[] = {
        {"not BM", 1, {'A'}, artwork_fault::foreign, "does not begin with \"BM\""},
        {"OS/2 header", 14, {12, 0, 0, 0}, artwork_fault::unsupported, "12 bytes"},
        {"huge width", 21, {0x71}, artwork_fault::damaged, "out of range"},
        {"huge height", 25, {0x04}, artwork_fault::damaged, "out of range"},
        {"top-down rows", 22, {0x83, 0xff, 0xff, 0xff}, artwork_fault::unsupported, "top-down"},
        {"zero height", 22, {0, 0, 0, 0}, artwork_fault::damaged, "out of range"},
        {"two planes", 26, {2}, artwork_fault::damaged, "2 planes"},
        {"24 bits per pixel", 28, {24}, artwork_fault::unsupported, "24 bits per pixel"},
        {"RLE-compressed", 30, {1}, artwork_fault::unsupported, "compressed (method 1)"},
        {"too many colours", 46, {0x01, 0x01}, artwork_fault::damaged, "257 colours"},
        {"pixels inside the palette", 10, {0x36, 0x01}, artwork_fault::damaged, "pixels start at byte 310"},
        {"pixels far after the palette", 10, {0, 0, 0, 1}, artwork_fault::damaged, "pixels start at byte"},
        {"more rows than the file holds", 22, {126}, artwork_fault::damaged, "cut short"},
    };
    // Each case edits a fresh copy of the skin, so exactly one field differs from the good file.
    for (const field_case& c : cases) {
        bytes b = skin;
        std::copy(c.value.begin(), c.value.end(), b.begin() + static_cast<long>(c.at));
        const artwork_verdict v = check_bmp(b.data(), b.size());
        EXPECT_EQ(v.fault, c.fault) << c.label << ": " << v.problem;
        EXPECT_NE(v.problem.find(c.says), std::string::npos) << c.label << ": " << v.problem;
    }
    // A null buffer of no bytes is refused as damaged, not read.
    EXPECT_EQ(check_bmp(nullptr, 0).fault, artwork_fault::damaged);
}

}  // namespace
