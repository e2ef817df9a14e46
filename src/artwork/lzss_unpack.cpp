#include "artwork/lzss_unpack.h"

#include <allegro.h>

#include "artwork/memory_packfile.h"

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
