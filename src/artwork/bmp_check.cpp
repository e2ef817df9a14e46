/*
 * Decides whether a BMP file's bytes have the narrow shape this project accepts: "BM" magic, the
 * 40-byte Windows information header, 8 bits per pixel, no compression, bottom-up rows, a palette
 * of at most 256 colours, and pixel rows that end inside the file. The checks run in a fixed
 * order, and the first one that fails returns a verdict with its fault class and a one-line
 * problem. Passing every check gives fault none with an empty problem. Every header field lies in
 * the first 54 bytes, which are proven present before any field is read.
 */
#include "artwork/internal/bmp_check.h"

#include <cstdint>
#include <string>

namespace kzx7 {

namespace {

constexpr std::size_t file_header_bytes = 14;
constexpr std::uint32_t info_header_bytes = 40;
// 14 + 40 = 54 bytes.
constexpr std::size_t headers_bytes = file_header_bytes + info_header_bytes;
constexpr unsigned palette_entry_bytes = 4;
constexpr unsigned colours_max = 256;

// BMP fields are little-endian.
std::uint32_t little32(const unsigned char* p) {
    return p[0] | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
unsigned little16(const unsigned char* p) { return p[0] | unsigned(p[1]) << 8; }

artwork_verdict verdict(artwork_fault fault, std::string problem) {
    artwork_verdict v;
    v.fault = fault;
    v.problem = std::move(problem);
    return v;
}

}  // namespace

artwork_verdict check_bmp(const unsigned char* bytes, std::size_t size) {
    using std::to_string;
    if (size == 0) return verdict(artwork_fault::damaged, "the file is empty");
    // A one-byte file holding just 'B' passes the magic test, then is reported as cut short inside
    // its headers.
    if (bytes[0] != 'B' || (size >= 2 && bytes[1] != 'M'))
        return verdict(artwork_fault::foreign, "it does not begin with \"BM\"");
    if (size > artwork_size_limit)
        return verdict(artwork_fault::unsupported, "it is larger than " + to_string(artwork_size_limit >> 20) + " MiB");
    if (size < headers_bytes)
        return verdict(artwork_fault::damaged, "the file is cut short inside its headers (" + to_string(size) + " bytes)");
    // Offsets into the two headers: 10 pixel offset, 14 information header size, 18 width, 22
    // height, 26 planes, 28 bits, 30 compression, 46 colours used.
    const std::uint32_t pixels_at = little32(bytes + 10);
    const std::uint32_t info_size = little32(bytes + 14);
    // Width and height are read as signed because a negative height marks a top-down picture.
    const std::int32_t width = static_cast<std::int32_t>(little32(bytes + 18));
    const std::int32_t height = static_cast<std::int32_t>(little32(bytes + 22));
    const unsigned planes = little16(bytes + 26);
    const unsigned bits = little16(bytes + 28);
    const std::uint32_t compression = little32(bytes + 30);
    const std::uint32_t colours_used = little32(bytes + 46);
    if (info_size != info_header_bytes)
        return verdict(artwork_fault::unsupported, "its information header has " + to_string(info_size) +
                                                       " bytes; only the 40-byte Windows header is accepted");
    if (bits != 8)
        return verdict(artwork_fault::unsupported,
                       "it has " + to_string(bits) + " bits per pixel; only 8-bit pictures are accepted");
    if (compression != 0)
        return verdict(artwork_fault::unsupported, "it is compressed (method " + to_string(compression) +
                                                       "); only uncompressed pictures are accepted");
    if (planes != 1) return verdict(artwork_fault::damaged, "it has " + to_string(planes) + " planes, not 1");
    // Height is bounded on both signs here, so a huge negative height is reported as out of range
    // rather than as top-down.
    if (width <= 0 || width > bmp_side_max || height == 0 || height > bmp_side_max || height < -bmp_side_max)
        return verdict(artwork_fault::damaged,
                       "its size of " + to_string(width) + " x " + to_string(height) + " is out of range");
    if (height < 0)
        return verdict(artwork_fault::unsupported, "it is stored top-down; only bottom-up pictures are accepted");
    if (colours_used > colours_max)
        return verdict(artwork_fault::damaged,
                       "it claims " + to_string(colours_used) + " colours; 8 bits give at most 256");
    // A count of 0 means the full 256 colours that 8 bits allow.
    const std::size_t colours = colours_used ? colours_used : colours_max;
    // Each palette entry is 4 bytes: 16 colours end at 54 + 64 = 118.
    const std::size_t palette_end = headers_bytes + palette_entry_bytes * colours;
    // The pixels may start anywhere from the end of the palette up to 54 + 1024 = 1078, which
    // allows a gap after a short palette.
    if (pixels_at < palette_end || pixels_at > headers_bytes + palette_entry_bytes * colours_max)
        return verdict(artwork_fault::damaged, "its pixels start at byte " + to_string(pixels_at) +
                                                   ", not just after its palette of " + to_string(colours) +
                                                   " colours");
    // Each row is padded to a multiple of four bytes.
    const std::size_t row_bytes = (static_cast<std::size_t>(width) + 3) / 4 * 4;
    // For a picture 5 wide and 3 high starting at 1078, rows take 8 bytes each and the pixels end
    // at 1078 + 24 = 1102.
    const std::size_t pixels_end = pixels_at + row_bytes * static_cast<std::size_t>(height);
    if (pixels_end > size)
        return verdict(artwork_fault::damaged, "the file is cut short: its " + to_string(width) + " x " +
                                                   to_string(height) + " pixels end at byte " +
                                                   to_string(pixels_end) + " of " + to_string(size));
    return verdict(artwork_fault::none, "");
}

}  // namespace kzx7
