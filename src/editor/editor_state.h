// Everything the editor owns for the whole run: the level being edited,
// the combatants it shows, and the editing state shared by all modes.
#pragma once

#include <chrono>
#include <string>

#include "edit/edit_history.h"
#include "editor/held_view_state.h"
#include "editor/tool_state.h"
#include "levelfile/level_file_format.h"
#include "model/level.h"
#include "model/swarden.h"
#include "model/vector.h"
#include "pictures/picture_cache.h"

struct DATAFILE;

namespace kzx7 {

enum edit_mode_id { mode_map = 0, mode_object = 1, mode_nav = 2 };

// The world settings a new level starts with: the compiled defaults of
// world.h, but moon_sun 16 (the sun's picture) instead of 255, which names
// no picture of the textures, so that a level saved before any load
// carries a sun.
level_settings start_up_settings();

// Sets the globals of world.h, which the game's routines read, from the
// level's settings. The only place the editor writes them.
void publish_world_settings(const level_settings& settings);

struct editor_state {
    DATAFILE* textures = nullptr;
    int texture_total = 0;  // texture numbers 0 .. texture_total - 1 name pictures
    picture_cache pictures;  // the pictures of `textures`, unpacked once

    swarden combatants[8];
    level lvl;
    // The level's world settings. The game's routines read them from the
    // globals of world.h: the editor sets those from this value
    // (publish_world_settings).
    level_settings settings = start_up_settings();

    vector view_center{25, 25, 0};
    int edit_mode = mode_map;
    int cur_texture = 0;
    int cur_height = 10;
    // The selection values, shared by the modes as the game defines them
    // (a link is stored plus one: 0 links nowhere):
    int sel1 = 0;  // the next object's amount, and the next point's link 1 (PgUp/PgDn)
    int sel2 = 0;  // the next object's kind, and the next point's link 2 (Comma/Stop)
    int sel3 = 0;  // the next point's link 3 (P/O)
    int sel4 = 0;  // the next point's link 4 (I/U)
    bool warp_end_pending = false;

    // Edge-trigger latches: armed (true) while none of the group's keys is down.
    bool scroll_latch = true;
    bool select_latch = true;
    bool sel12_latch = true;  // PgUp/PgDn and Comma/Stop, which change sel1 and sel2
    bool sel34_latch = true;  // P/O and I/U, which change sel3 and sel4
    bool mouse_latch = true;
    bool history_latch = true;  // Z and Y, read with Ctrl (and Shift)
    // A button pressed while Tab was held belongs to the texture chooser
    // until both buttons are up: it never paints or places.
    bool chooser_latch = true;
    bool chooser_owns_mouse = false;

    // The rectangle, fill, pick, copy, paste, move and remove tools.
    tool_use tools;

    // The level file F2 writes and F3 reads.
    std::string level_path;
    // Undo and redo of the level.
    edit_history history;
    // The level file text of the level as last saved or loaded (at first:
    // the start-up level), to tell whether the level has unsaved changes.
    std::string saved_text;

    // A short line at the bottom of the screen after a failed save or load,
    // for a few seconds, so the failure is seen without a terminal.
    std::string notice;
    std::chrono::steady_clock::time_point notice_until{};

    // The overview (M held) and the findings (F4 held, F5).
    overview_state overview;
    findings_state findings;

    // The start-up level: an empty grid with the four preset wall cells,
    // editing `level_path`.
    explicit editor_state(DATAFILE* textures, const std::string& level_path = level_file_name);
};

// The level as it stands, with the world settings, is where editing
// starts: the history is empty and the level counts as saved. The
// constructor calls it; start-up calls it again once the settings are set.
void start_editing(editor_state& s);

// The level, its pending warp end, the world settings and links 1 and 2, as the history sees them.
inline edited_level edited(editor_state& s) { return {s.lvl, s.warp_end_pending, s.settings, &s.sel1, &s.sel2}; }

// The four wall cells every new level starts with.
void set_preset_cells(level& lvl);

}  // namespace kzx7
