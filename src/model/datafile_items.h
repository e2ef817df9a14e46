// Where things are in the artwork datafiles. Items are addressed only by
// position. Every lookup is checked: a number that names no picture of the
// loaded datafile gives nullptr and is never used to read past the items.
#pragma once

#include <kzx7/kzx7_export.h>

struct DATAFILE;
struct RLE_SPRITE;
struct SAMPLE;
struct RGB;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// The game's texture datafile, looked for in the working folder.
constexpr const char* texture_file_name = "textures.dat";

constexpr int palette_item = 11;
constexpr int first_texture_item = 13;
constexpr int blue_team_victory_item = 85;
constexpr int red_team_victory_item = 86;
constexpr int winner_picture_item(int character) { return 126 + 9 * character; }
constexpr int sound_lose_item = 51;
constexpr int sound_win_item = 52;

// Number of items before the datafile's end marker (0 for nullptr).
int datafile_item_count(const DATAFILE* data);

// The RLE sprite at `item`, or nullptr when there is none.
RLE_SPRITE* item_picture(const DATAFILE* data, int item);
// The picture of texture number k (item 13 + k), or nullptr.
RLE_SPRITE* texture_picture(const DATAFILE* data, int k);
// How many texture numbers, from 0 on, name pictures.
int texture_count(const DATAFILE* data);
// The palette at item 11, or nullptr.
RGB* datafile_palette(const DATAFILE* data);
// The sample at `item`, or nullptr.
SAMPLE* item_sample(const DATAFILE* data, int item);

}  // namespace kzx7
KZX7_PUBLIC_END
