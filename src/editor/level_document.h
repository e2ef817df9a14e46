// What the editor edits and saves: the level with its world settings, its
// undo history, the file it belongs to, the text last saved or loaded there
// and which file on disk that was.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>

#include "edit/edit_history.h"
#include "model/level.h"
#include "model/level_settings.h"

namespace kzx7 {

// The world settings a new level starts with: the compiled defaults of
// world.h, but moon_sun 16 (the sun's picture) instead of 255, which names
// no picture of the textures, so that a level saved before any load
// carries a sun.
level_settings start_up_settings();

// Which file on disk a path named when it was last saved or loaded, to tell
// later whether another program has replaced or changed it.
struct file_identity {
    bool known = false;  // false: nothing was read or written there yet
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
};

// The identity of the file at `path` now; not known when there is none.
file_identity identity_of(const std::string& path);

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
    // The file `path` named when it was last saved or loaded.
    file_identity on_disk;
};

// The level as the history sees it, with links 1 and 2 of the next point
// (which placing a point moves on; null: the history leaves them alone).
inline edited_level edited(level_document& d, int* link1 = nullptr, int* link2 = nullptr) {
    return {d.lvl, d.warp_end_pending, d.settings, link1, link2};
}

}  // namespace kzx7
