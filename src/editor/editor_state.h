// Everything the editor keeps for the whole run, in parts a handler takes
// one by one: what it shows the level with, the document (what is edited
// and saved), the view, the selection, the input latches, the tools and
// the notice.
#pragma once

#include <string>
#include <vector>

#include "editor/editor_view.h"
#include "editor/input_latches.h"
#include "editor/level_document.h"
#include "editor/notice.h"
#include "editor/selection.h"
#include "editor/taken_recoveries.h"
#include "editor/tool_state.h"
#include "editor/windows_state.h"
#include "levelfile/level_file_format.h"
#include "model/level.h"
#include "model/swarden.h"
#include "pictures/picture_cache.h"

struct DATAFILE;
struct BITMAP;

namespace kzx7 {

// What the editor shows the level with, loaded once at start-up.
struct editor_resources {
    DATAFILE* textures = nullptr;
    int texture_total = 0;   // texture numbers 0 .. texture_total - 1 name pictures
    picture_cache pictures;  // the pictures of `textures`, unpacked once
    swarden combatants[8];

    explicit editor_resources(DATAFILE* textures);
};

struct editor_state {
    editor_resources res;
    level_document doc;
    editor_view view;
    editor_selection selection;
    input_latches latches;
    // The rectangle, fill, pick, copy, paste, move and remove tools.
    tool_use tools;
    notice_line notice;

    // A save that asked first, over a file changed on disk (disk_ask.h): it
    // waits for a new press of its key while the notice shows.
    struct replace_ask {
        bool asking = false;
        bool released = false;  // the key was seen up since it asked
        std::string path;       // the file it asked about
    } ask;

    // The windows (editor_windows.h) and the recoveries taken back.
    editor_windows windows;
    taken_recoveries recoveries;

    // The start-up level: an empty grid with the four preset wall cells,
    // editing `level_path`, with an empty history and counting as saved.
    explicit editor_state(DATAFILE* textures, const std::string& level_path = level_file_name);
};

// The document as the history sees it, with the selection's links 1 and 2.
inline edited_level edited(editor_state& s) { return edited(s.doc, &s.selection.sel1, &s.selection.sel2); }

// Sets the globals of world.h, which the game's routines read, from the
// level's settings. The only place the editor and its tests write them.
void publish_world_settings(const level_settings& settings);

// The four wall cells every new level starts with.
void set_preset_cells(level& lvl);

}  // namespace kzx7
