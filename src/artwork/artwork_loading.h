// Loading artwork safely: the file is read once (a regular file only, never
// blocking, within artwork_size_limit), its bytes are checked, and Allegro
// loads exactly those bytes. Every failure is one line in `problem` that
// names the file, for example
//   "textures.dat" is missing: looked in the working directory, /usr/share/kzx7
//   "textures.dat" is a directory, not a level or data file
//   "textures.dat" is damaged: the file is cut short: ...
#pragma once

#include <cstddef>
#include <string>

#include <kzx7/artwork/artwork_verdict.h>
#include <kzx7/kzx7_export.h>

struct BITMAP;
struct DATAFILE;
struct RGB;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// The checked datafile at `path` (unload with unload_datafile), or nullptr.
DATAFILE* load_checked_datafile(const std::string& path, std::string& problem);
// The checked 8-bit BMP at `path` with its palette in `pal` (which may be
// nullptr), or nullptr.
BITMAP* load_checked_bmp(const std::string& path, RGB* pal, std::string& problem);

// Allegro's own loaders over bytes in memory. They trust the bytes: call
// them only on bytes that check_datafile or check_bmp accepted.
DATAFILE* load_datafile_bytes(const unsigned char* bytes, std::size_t size);
BITMAP* load_bmp_bytes(const unsigned char* bytes, std::size_t size, RGB* pal);

}  // namespace kzx7
KZX7_PUBLIC_END
