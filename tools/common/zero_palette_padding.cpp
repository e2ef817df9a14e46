// zero_palette_padding FILE.dat: sets the fourth byte of every palette
// entry in an unpacked Allegro datafile to 0. `dat` copies that padding
// byte from memory it never set, so without this two packings of the same
// pictures differ. Colours are untouched; a packed file, a compressed
// object or a nested datafile is refused rather than guessed at.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using bytes = std::vector<unsigned char>;

bool read32(const bytes& b, std::size_t& pos, std::int32_t& v) {
    if (b.size() - pos < 4) return false;
    v = static_cast<std::int32_t>(std::uint32_t(b[pos]) << 24 | std::uint32_t(b[pos + 1]) << 16 |
                                  std::uint32_t(b[pos + 2]) << 8 | std::uint32_t(b[pos + 3]));
    pos += 4;
    return true;
}

bool id_at(const bytes& b, std::size_t pos, const char* id) {
    return b.size() - pos >= 4 && std::string(b.begin() + pos, b.begin() + pos + 4) == id;
}

int fail(const std::string& file, const std::string& why) {
    std::fprintf(stderr, "zero_palette_padding: %s: %s\n", file.c_str(), why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zero_palette_padding FILE.dat\n");
        return 2;
    }
    const std::string file = argv[1];
    bytes b;
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) return fail(file, "cannot read");
        b.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (b.size() < 12 || !id_at(b, 0, "slh.") || !id_at(b, 4, "ALL.")) return fail(file, "not an unpacked datafile");
    std::size_t pos = 8;
    std::int32_t count = 0;
    read32(b, pos, count);
    for (std::int32_t i = 0; i < count; i++) {
        while (id_at(b, pos, "prop")) {
            std::int32_t length = 0;
            pos += 8;  // "prop" and the property's id
            if (!read32(b, pos, length) || length < 0 || b.size() - pos < std::size_t(length))
                return fail(file, "a property is cut short");
            pos += std::size_t(length);
        }
        if (b.size() - pos < 12) return fail(file, "an object is cut short");
        const bool palette = id_at(b, pos, "PAL ");
        if (id_at(b, pos, "FILE")) return fail(file, "holds a nested datafile");
        pos += 4;
        std::int32_t stored = 0, unpacked = 0;
        read32(b, pos, stored);
        read32(b, pos, unpacked);
        if (stored < 0 || b.size() - pos < std::size_t(stored)) return fail(file, "an object is cut short");
        if (palette) {
            if (unpacked != stored || stored % 4 != 0) return fail(file, "a palette is compressed or not 4 bytes an entry");
            for (std::size_t k = 3; k < std::size_t(stored); k += 4) b[pos + k] = 0;
        }
        pos += std::size_t(stored);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    if (!out.flush()) return fail(file, "cannot write");
    return 0;
}
