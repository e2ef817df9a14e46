// The KZX7 Level Editor: `kzx7lev [FILE]` opens the 640 x 480 8-bit screen,
// loads "textures.dat" from the working directory and runs the editing
// loop on the level file FILE ("kzx7.map" when none is given) until Esc.
// Changes left unsaved then go to a new recovery file (see recovery.h).
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "editor/editor_frame.h"
#include "editor/editor_state.h"
#include "editor/recovery.h"
#include "fileio/printable_text.h"
#include "levelfile/level_file_argument.h"
#include "screen/game_screen.h"
#include "screen/quit_request.h"
#include "screen/text_output.h"

namespace {

// The status when unsaved changes were left behind.
constexpr int exit_work_dropped = 3;

void say(const std::string& line) {
    if (!line.empty()) std::fprintf(stderr, "kzx7lev: %s\n", printable_text(line).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const level_file_argument file = read_level_file_argument(
        argc, argv, "kzx7lev",
        "Edits the level in FILE (\"kzx7.map\" when none is given): F2 writes it, F3 reads it,\n"
        "and changes left unsaved at Esc go to FILE.recover. Textures come from \"textures.dat\"\n"
        "in the working folder. Hold F1 in the editor to see its keys.");
    if (file.exit_status >= 0) return file.exit_status;
    say(recovery_reminder(file.path));

    set_text_mode(-1);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    game_screen game;
    if (!open_game_screen("kzx7lev", game)) return 1;
    install_quit_request_handlers();

    auto state = std::make_unique<editor_state>(game.textures, file.path);
    moon_sun = 16;
    start_editing(*state);
    keep_work_if_display_is_lost(state.get());

    // Leaving keeps the unsaved changes; when nothing can keep them the
    // editor stays, says so, and only a second request leaves without them.
    int status = 0;
    for (bool warned = false;;) {
        while (run_editor_frame(*state, game.back_buffer, screen) && !quit_requested()) {
        }
        const kept_work kept = keep_unsaved_changes(*state);
        say(kept.line);
        if (kept.result != kept_work::dropped) break;
        if (warned) {
            status = exit_work_dropped;
            break;
        }
        warned = true;
        warn_that_work_would_be_dropped(*state);
        clear_quit_request();
        while (key[KEY_ESC]) rest(10);
    }
    keep_work_if_display_is_lost(nullptr);
    // The state's cached pictures are Allegro bitmaps: they go before Allegro does.
    state.reset();
    allegro_exit();
    return status;
}
END_OF_MAIN()
