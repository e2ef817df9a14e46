// Unpacking LZSS data, the compression of Allegro's packfiles, with
// Allegro's own decoder over bytes in memory.
#pragma once

#include <cstddef>
#include <vector>

namespace kzx7 {

// Unpacks the LZSS stream `packed` into `out`: everything it holds, but
// never more than `limit` bytes. The decoder reads the stream no further
// than it needs for those; `used` receives how many packed bytes that was
// (Allegro's loader goes on reading the next object right there). Returns
// false only when Allegro cannot set up its decoder.
bool unpack_lzss(const unsigned char* packed, std::size_t size, std::size_t limit, std::vector<unsigned char>& out,
                 std::size_t& used);

// Allegro's decoder copies earlier output from a ring of 4096 bytes, of
// which it clears all but the last 18 at the start and fills those first.
// A copy among the first 18 bytes of output may so read ring bytes that
// were never set: it gives whatever the memory held, a different result
// at each decoding. True when `packed` does that within its first `limit`
// bytes of output.
bool lzss_copies_unset_bytes(const unsigned char* packed, std::size_t size, std::size_t limit);

}  // namespace kzx7
