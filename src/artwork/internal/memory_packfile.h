// An Allegro packfile that reads bytes already in memory, so that Allegro's
// own readers (LZSS unpacking, the BMP loader) work on exactly the bytes
// that were checked, never on a file that may have changed since.
#pragma once

#include <cstddef>

struct PACKFILE;

namespace kzx7 {

struct memory_bytes {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;  // the next byte to read
};

// A read-only packfile over `bytes`, which must outlive it; nullptr when
// Allegro cannot make one. Close it with pack_fclose (the bytes stay).
PACKFILE* open_memory_packfile(memory_bytes& bytes);

}  // namespace kzx7
