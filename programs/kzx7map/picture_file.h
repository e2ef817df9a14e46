// Writing a picture in the format its file name asks for: PNG through
// Allegro's PNG add-on, BMP, PCX and TGA through Allegro itself.
#pragma once

#include <string>

struct BITMAP;
struct RGB;

enum class picture_format { png, bmp, pcx, tga, unknown };

// By the extension, in any letter case.
picture_format picture_format_for(const std::string& path);

// Writes the whole picture to a new file beside `path` and renames it over
// `path` only when it is complete, so a failed write leaves no file behind
// and an old file untouched. False with a reason otherwise.
bool save_picture(const std::string& path, picture_format format, BITMAP* picture, const RGB* palette,
                  std::string& why);
