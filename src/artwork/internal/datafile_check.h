// A structural check of an Allegro 4 datafile held in memory, made before
// Allegro's loader sees it: that loader trusts every count and size in the
// file and crashes on a file cut short. The check walks the whole file as
// the loader will: the packfile magic (and whole-file LZSS packing), each
// object's properties, type and sizes, packed objects unpacked with
// Allegro's own decoder, nested datafiles, and inside each object the
// structure the loader and the drawing code rely on. Accepted object types:
// raw data ("DATA", "info"), nested datafiles, palettes, 8-bit RLE sprites,
// 8-bit bitmaps and samples. Anything else is refused.
#pragma once

#include <cstddef>

#include "artwork/artwork_verdict.h"

namespace kzx7 {

artwork_verdict check_datafile(const unsigned char* bytes, std::size_t size);

}  // namespace kzx7
