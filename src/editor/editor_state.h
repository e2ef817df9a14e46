// Everything the editor owns for the whole run: the level being edited,
// the combatants it shows, and the editing state shared by all modes.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "editor/edit_history.h"
#include "editor/file_chooser.h"
#include "editor/held_view_state.h"
#include "editor/settings_form.h"
#include "editor/tool_state.h"
#include "fileio/disk_change.h"
#include "fileio/file_rights.h"
#include "levelfile/level_file_format.h"
#include "model/level.h"
#include "model/swarden.h"
#include "model/vector.h"
#include "pictures/picture_cache.h"

struct DATAFILE;
struct BITMAP;

namespace kzx7 {

enum edit_mode_id { mode_map = 0, mode_object = 1, mode_nav = 2 };

struct editor_state {
    DATAFILE* textures = nullptr;
    int texture_total = 0;  // texture numbers 0 .. texture_total - 1 name pictures
    picture_cache pictures;  // the pictures of `textures`, unpacked once

    swarden combatants[8];
    level lvl;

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
    // The rights of the level file last read or written, taken from the
    // descriptor that read or wrote it: what a recovery file gets.
    file_rights level_rights;

    // A short line at the bottom of the screen after a failed save or load,
    // for a few seconds, so the failure is seen without a terminal.
    std::string notice;
    std::chrono::steady_clock::time_point notice_until{};

    // The overview (M held) and the findings (F4 held, F5).
    overview_state overview;
    findings_state findings;

    // The level file as the editor last read or wrote it: a save does not
    // replace what changed on disk since without asking first.
    disk_record on_disk;
    // A save that asked first: it waits for a new press of its key (F2,
    // or Enter in the save window) while the notice shows.
    struct replace_ask {
        bool asking = false;
        bool released = false;  // the key was seen up since it asked
        std::string path;       // the file it asked about
    } ask;

    // The GUI toolkit's skin, for the windows; none: no window opens.
    BITMAP* skin = nullptr;
    // The window open (none, or one of them): while it is, no other key acts.
    enum class window_id { none, settings, open_file, save_as } window = window_id::none;
    settings_form settings_window;
    file_chooser chooser;
    bool confirming = false;        // a first Enter said what a second one does
    bool window_keys_latch = true;  // F6, Ctrl+O, Ctrl+Shift+S, Ctrl+R act once per press

    // The recovery taken back with Ctrl+R: removed once a save keeps it,
    // unless its step was undone first. Those taken are passed over by the
    // next Ctrl+R.
    std::string recovery_taken;
    std::size_t recovery_step = 0;  // history.done right after it was taken
    std::vector<std::string> recoveries_passed;

    // When the tool's message in the title lapses, and the history's place
    // it was given at: the next change takes it away.
    std::chrono::steady_clock::time_point message_until{};

    // The start-up level: an empty grid with the four preset wall cells,
    // editing `level_path`.
    explicit editor_state(DATAFILE* textures, const std::string& level_path = level_file_name);
};

// The level as it stands, with the world settings, is where editing
// starts: the history is empty and the level counts as saved. The
// constructor calls it; start-up calls it again once the settings are set.
void start_editing(editor_state& s);

// The level, its pending warp end, the world settings and links 1 and 2, as the history sees them.
inline edited_level edited(editor_state& s) { return {s.lvl, s.warp_end_pending, &s.sel1, &s.sel2}; }

// The four wall cells every new level starts with.
void set_preset_cells(level& lvl);

}  // namespace kzx7
