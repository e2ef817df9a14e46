// Unpacking LZSS data, the compression of Allegro's packfiles, with
// Allegro's own decoder over bytes in memory.
#pragma once

#include <cstddef>
#include <vector>

// Unpacks the LZSS stream `packed` into `out`: everything it holds, but
// never more than `limit` bytes. The decoder reads the stream no further
// than it needs for those; `used` receives how many packed bytes that was
// (Allegro's loader goes on reading the next object right there). Returns
// false only when Allegro cannot set up its decoder.
bool unpack_lzss(const unsigned char* packed, std::size_t size, std::size_t limit, std::vector<unsigned char>& out,
                 std::size_t& used);
