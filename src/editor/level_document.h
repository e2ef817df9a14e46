// What the editor edits and saves: the level with its world settings, its
// undo history, the file it belongs to, the text last saved or loaded there,
// and which file on disk that was with its rights.
#pragma once

#include <string>

#include "edit/edit_history.h"
#include "fileio/file_rights.h"
#include "fileio/regular_file.h"
#include "model/level.h"
#include "model/level_settings.h"

namespace kzx7 {

// The world settings a new level starts with: the compiled defaults of
// world.h, but moon_sun 16 (the sun's picture) instead of 255, which names
// no picture of the textures, so that a level saved before any load
// carries a sun.
level_settings start_up_settings();

struct level_document {
    level lvl;
    // The level's world settings. The game's routines read them from the
    // globals of world.h: the editor sets those from this value
    // (publish_world_settings in editor_state.h).
    level_settings settings = start_up_settings();
    bool warp_end_pending = false;  // a Warp Point waits for the click that sets its end
    edit_history history;
    // The level file F2 writes and F3 reads.
    std::string path;
    // The level file text of the level as last saved or loaded (at first:
    // the start-up level), to tell whether the level has unsaved changes.
    std::string saved_text;
    // Which file `path` named when it was last saved or loaded (all zero
    // before either), to tell later whether another program replaced or
    // changed it; and its rights, taken from the descriptor that read or
    // wrote it: what a recovery file gets.
    file_identity on_disk;
    file_rights rights;
};

// After a save or load of the document's own file: which file that was
// and the rights it had.
inline void note_file_on_disk(level_document& d, const file_identity& identity, const file_rights& rights) {
    d.on_disk = identity;
    d.rights = rights;
}

// The level as the history sees it, with links 1 and 2 of the next point
// (which placing a point moves on; null: the history leaves them alone).
inline edited_level edited(level_document& d, int* link1 = nullptr, int* link2 = nullptr) {
    return {d.lvl, d.warp_end_pending, d.settings, link1, link2};
}

}  // namespace kzx7
