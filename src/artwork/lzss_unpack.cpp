#include "artwork/internal/lzss_unpack.h"

#include <allegro.h>

#include "artwork/internal/memory_packfile.h"

namespace kzx7 {

bool unpack_lzss(const unsigned char* packed, std::size_t size, std::size_t limit, std::vector<unsigned char>& out,
                 std::size_t& used) {
    out.clear();
    used = 0;
    memory_bytes source{packed, size, 0};
    PACKFILE* f = open_memory_packfile(source);
    if (!f) return false;
    LZSS_UNPACK_DATA* state = create_lzss_unpack_data();
    if (!state) {
        pack_fclose(f);
        return false;
    }
    // Block by block, so that memory grows with what the stream really
    // holds rather than with what a header claims.
    constexpr std::size_t block = 1 << 16;
    while (out.size() < limit) {
        const std::size_t want = limit - out.size() < block ? limit - out.size() : block;
        const std::size_t at = out.size();
        out.resize(at + want);
        const int got = lzss_read(f, state, static_cast<int>(want), out.data() + at);
        out.resize(at + (got > 0 ? static_cast<std::size_t>(got) : 0));
        if (got < static_cast<int>(want)) break;
    }
    used = source.pos;
    free_lzss_unpack_data(state);
    pack_fclose(f);
    return true;
}

bool lzss_copies_unset_bytes(const unsigned char* packed, std::size_t size, std::size_t limit) {
    // The stream: a flag byte, then for each of its bits from the lowest
    // one literal byte (bit set) or a copy of two bytes: a ring position
    // of 12 bits and a length of 4 bits plus 3.
    constexpr int ring = 4096, unset = 18, shortest_copy = 3;
    std::size_t pos = 0;
    const int end = limit < static_cast<std::size_t>(unset) ? static_cast<int>(limit) : unset;
    int written = 0;  // output so far; ring position ring - unset + k is set once written > k
    while (written < end) {
        if (pos >= size) return false;
        int flags = packed[pos++];
        for (int bit = 0; bit < 8 && written < end; bit++, flags >>= 1) {
            if (flags & 1) {
                if (pos >= size) return false;
                pos++;
                written++;
                continue;
            }
            if (size - pos < 2) return false;
            const int from = packed[pos] | (packed[pos + 1] & 0xf0) << 4;
            const int length = (packed[pos + 1] & 0x0f) + shortest_copy;
            pos += 2;
            for (int k = 0; k < length && written < end; k++, written++) {
                const int at = (from + k) & (ring - 1);
                if (at >= ring - unset && at - (ring - unset) >= written) return true;
            }
        }
    }
    return false;
}

}  // namespace kzx7
