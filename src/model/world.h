// The level grid, the world settings every view reads, and the named
// palette colours. Settings are plain globals with compiled-in defaults; a
// level file carries those listed in level_settings.h.
#pragma once

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct mappart {
    int code;    // a texture or a palette colour (cell_code.h)
    int height;  // above 0: a wall
};

constexpr int grid_size = 50;
// The level grid is mappart[50][50] indexed [x][y]; routines receive a
// pointer to its rows.
typedef mappart grid_row[grid_size];

inline bool on_grid(int x, int y) { return x >= 0 && x < grid_size && y >= 0 && y < grid_size; }

extern int screen_x;
extern int screen_y;
extern int s_movelen;
extern int max_steps;
extern double s_step;
extern int textsize;
extern int spritesize;
extern int topcolor;
extern int bottomcolor;
extern int moon_sun;
extern int skyboxtype;
extern double ceiling_height;
extern double gravconst;
extern bool sounds_on;
extern int killstowin;
extern int style_of_play;
extern double mousesensitive;
extern int globalvolume;
extern int triangleblocks;
extern int text2d;

// Named palette colours (indices into the palette of "textures.dat").
constexpr int Cwhite = 255;
constexpr int Cblue = 3;
constexpr int Cyellow = 252;
constexpr int Cred = 224;
constexpr int Cgreen = 28;
constexpr int Cteal = 31;
constexpr int Cblack = 0;
constexpr int Cgrey = 182;
constexpr int Cbrown = 208;

constexpr int numofobjs = 200;
constexpr int weaponsize = 200;
constexpr int s_moves = 160;
constexpr int GUI_CELLSIZE = 25;
// The GUI skin ("skin.bmp") is a sheet of 13 x 5 such cells.
constexpr int GUI_SKIN_COLUMNS = 13;
constexpr int GUI_SKIN_ROWS = 5;
constexpr int CURSOR_PICS = 6;

}  // namespace kzx7
KZX7_PUBLIC_END
