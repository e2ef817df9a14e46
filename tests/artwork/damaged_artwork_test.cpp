// The project's real artwork cut short and with flipped bytes. Before the
// check, Allegro's loader crashed on textures.dat cut anywhere past its
// first bytes and on skin.bmp with a flipped size or compression byte. Now
// every variant is either refused by the check or, when accepted, loaded
// by Allegro in a child process exactly as checked, every picture drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "artwork/internal/bmp_check.h"
#include "artwork/internal/datafile_check.h"
#include "child_load.h"
#include "datafile_bytes.h"
#include "headless.h"

using namespace kzx7;

namespace {

bytes read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every length in the first 200 bytes (the magic, the first objects'
// headers and properties), then `spread` lengths evenly through the rest.
std::vector<std::size_t> cut_lengths(std::size_t size, std::size_t spread) {
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n < 200 && n < size; n++) lengths.push_back(n);
    for (std::size_t i = 0; i < spread; i++) lengths.push_back(200 + (size - 201) * i / spread);
    lengths.push_back(size - 1);
    return lengths;
}

// Bits to flip: (byte, mask) pairs, one list per variant.
using flips = std::vector<std::pair<std::size_t, unsigned char>>;

// Flips each list into `whole` in turn and runs the variant through
// `verdict_of`; accepted ones are loaded in a child. Returns how many were
// accepted; fails on any crash or mismatch.
template <typename Check, typename Load>
int refused_or_loaded(bytes whole, const std::vector<flips>& variants, const std::string& what, Check verdict_of,
                      Load load) {
    int accepted = 0;
    for (std::size_t i = 0; i < variants.size(); i++) {
        for (const auto& f : variants[i]) whole[f.first] ^= f.second;
        const artwork_verdict v = verdict_of(whole);
        if (!v.ok()) {
            EXPECT_FALSE(v.problem.empty()) << what << " variant " << i;
        } else {
            accepted++;
            const child_outcome o = load(whole, v);
            EXPECT_EQ(o, child_outcome::loaded_as_checked) << what << " variant " << i << ": " << outcome_name(o);
        }
        for (const auto& f : variants[i]) whole[f.first] ^= f.second;
    }
    return accepted;
}

artwork_verdict datafile_verdict(const bytes& b) { return check_datafile(b.data(), b.size()); }
artwork_verdict bmp_verdict(const bytes& b) { return check_bmp(b.data(), b.size()); }

struct artwork_file {
    std::string path;
    std::size_t spread;  // cut lengths through the file after the first 200
};

// The build's textures.dat as it is, with every object packed, and packed
// as one stream; and the sound datafile.
const artwork_file datafiles[] = {
    {artwork_path("textures.dat"), 400},
    {std::string(KZX7_ARTWORK_VARIANTS) + "/textures-packed-objects.dat", 100},
    {std::string(KZX7_ARTWORK_VARIANTS) + "/textures-packed-whole.dat", 40},
    {artwork_path("sounds.dat"), 100},
};

TEST(DamagedArtwork, EveryCutOfTheDatafilesIsRefused) {
    start_headless_allegro();
    for (const artwork_file& f : datafiles) {
        const bytes whole = read_file(f.path);
        ASSERT_GT(whole.size(), 1000u) << f.path;
        const artwork_verdict full = datafile_verdict(whole);
        ASSERT_TRUE(full.ok()) << f.path << ": " << full.problem;
        EXPECT_EQ(load_datafile_in_child(whole, full), child_outcome::loaded_as_checked) << f.path;
        const std::vector<std::size_t> lengths = cut_lengths(whole.size(), f.spread);
        for (std::size_t n : lengths) {
            const artwork_verdict v = check_datafile(whole.data(), n);
            EXPECT_EQ(v.fault, artwork_fault::damaged) << f.path << " cut at " << n << ": " << v.problem;
        }
        std::printf("%s: %zu cut lengths, all refused\n", f.path.c_str(), lengths.size());
    }
}

// Flipped bits at the places the loader trusts most (magic, counts, sizes,
// property lengths, sprite headers and runs, palette: every fifth of the
// first `header_bytes`) and at random, half of them in that same range.
std::vector<flips> flipped_variants(std::size_t size, std::size_t header_bytes, int random_count) {
    std::vector<flips> variants;
    std::mt19937 random(14);
    for (int i = 0; i < random_count; i++) {
        flips f;
        const int count = 1 + i % 3;
        for (int k = 0; k < count; k++) {
            const std::size_t range = i % 2 ? header_bytes : size;
            const std::size_t at = random() % range;
            f.push_back({at, static_cast<unsigned char>(1u << (random() % 8))});
        }
        variants.push_back(f);
    }
    for (std::size_t at = 0; at < header_bytes; at += 5) variants.push_back({{at, 0x80}});
    return variants;
}

TEST(DamagedArtwork, FlippedBytesAreRefusedOrLoadSafely) {
    start_headless_allegro();
    // The first objects' headers and properties, the palette and the
    // first texture's header lie in the first 3 KB of textures.dat.
    const bytes textures = read_file(artwork_path("textures.dat"));
    const std::vector<flips> variants = flipped_variants(textures.size(), 3000, 300);
    const int accepted = refused_or_loaded(textures, variants, "textures.dat", datafile_verdict,
                                           [](const bytes& b, const artwork_verdict& v) {
                                               return load_datafile_in_child(b, v);
                                           });
    std::printf("textures.dat: %zu flipped variants, %d accepted and loaded safely, %zu refused\n", variants.size(),
                accepted, variants.size() - static_cast<std::size_t>(accepted));
    // A flip in a name or a pixel harms nothing: some variants must pass,
    // or the check would refuse everything.
    EXPECT_GT(accepted, 0);
}

TEST(DamagedArtwork, CutAndFlippedPicturesAreRefusedOrLoadSafely) {
    start_headless_allegro();
    struct picture {
        const char* name;
        int w, h;
        std::size_t spread;
    };
    for (const picture& p : {picture{"skin.bmp", 325, 125, 200}, picture{"intro.bmp", 640, 2400, 100}}) {
        const bytes whole = read_file(artwork_path(p.name));
        ASSERT_TRUE(bmp_verdict(whole).ok()) << p.name;
        for (std::size_t n : cut_lengths(whole.size(), p.spread))
            EXPECT_FALSE(check_bmp(whole.data(), n).ok()) << p.name << " cut at " << n;
        const std::vector<flips> variants = flipped_variants(whole.size(), 1078, 200);
        const int accepted = refused_or_loaded(whole, variants, p.name, bmp_verdict, [&](const bytes& b, const artwork_verdict&) {
            return load_bmp_in_child(b, p.w, p.h);
        });
        std::printf("%s: %zu flipped variants, %d accepted and loaded safely\n", p.name, variants.size(), accepted);
        EXPECT_GT(accepted, 0);
    }
}

}  // namespace
