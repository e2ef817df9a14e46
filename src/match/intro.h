// The intro slide show from "intro.bmp" (in the working directory, or at a
// path the caller gives): five 640 x 480 pages stacked vertically, with
// their palette.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Shows the pages one by one: Enter (one page per press) goes on, Esc stops.
// The picture's palette stays current afterwards. False, drawing nothing,
// when there is no "intro.bmp" or it is not an intact 8-bit BMP picture.
bool do_intro();
// The same with the picture at `path`.
bool do_intro(const std::string& path);

constexpr int intro_pages = 5;
constexpr int intro_page_w = 640;
constexpr int intro_page_h = 480;

}  // namespace kzx7
KZX7_PUBLIC_END
