// A grid cell's code: a texture number, or one of the palette's colours.
// Codes 0..255 are palette colours drawn flat; from 256 on the code names
// texture number code - 256.
#pragma once

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int first_texture_code = 256;

constexpr int texture_code(int texture) { return first_texture_code + texture; }
constexpr bool is_texture_code(int code) { return code >= first_texture_code; }
// Only for a code that is_texture_code.
constexpr int texture_of_code(int code) { return code - first_texture_code; }

}  // namespace kzx7
KZX7_PUBLIC_END
