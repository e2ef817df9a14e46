// The KZX7 Level Editor: `kzx7lev [--fullscreen] [FILE]` opens the 640 x 480
// 8-bit screen (a window unless --fullscreen) and loads "textures.dat" (from
// the working directory, else the package's share/kzx7: find_artwork). A
// FILE named on the command line is loaded when it exists; with none, the
// editor starts with the start-up level and F2 writes "kzx7.map". The
// editing loop runs until Esc, a signal or the window's close button;
// changes left unsaved then go to a new recovery file (see recovery.h).
#include <allegro.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "artwork/artwork_loading.h"
#include "artwork/artwork_place.h"
#include "editor/editor_frame.h"
#include "editor/editor_input.h"
#include "editor/editor_state.h"
#include "editor/editor_title.h"
#include "editor/level_io.h"
#include "editor/recovery.h"
#include "editor/recovery_take.h"
#include "editor/start_level.h"
#include "editor/unsaved_changes.h"
#include "fileio/disk_change.h"
#include "fileio/printable_text.h"
#include "gui/rere.h"
#include "levelfile/level_file_argument.h"
#include "levelfile/level_loader.h"
#include "model/datafile_items.h"
#include "screen/game_screen.h"
#include "screen/input_activity.h"
#include "screen/quit_request.h"
#include "screen/screen_options.h"
#include "screen/text_output.h"
#include "screen/window_title.h"

using namespace kzx7;

namespace {

const char* const skin_file_name = "skin.bmp";
// The start-up notice of recoveries stands a little longer than a save's.
constexpr std::chrono::milliseconds recovery_notice_time{8000};

// The status when unsaved changes were left behind.
constexpr int exit_work_dropped = 3;

void say(const std::string& line) {
    if (!line.empty()) std::fprintf(stderr, "kzx7lev: %s\n", printable_text(line).c_str());
}

// Comparing the level with the one last saved costs a level file's text:
// while frames run it is done this often, and once more before resting.
constexpr auto unsaved_check_interval = std::chrono::milliseconds(100);

}  // namespace

int main(int argc, char** argv) {
    const screen_options shown = take_screen_options(argc, argv);
    const std::string purpose =
        std::string(
            "Edits the level in FILE, loaded at start when it exists (with no FILE: the empty level,\n"
            "saved as \"kzx7.map\"). F2 writes it, F3 reads it, and changes left unsaved at Esc go to\n"
            "a new recovery file beside it (FILE.recover, FILE.recover2, ...).\n"
            "Textures come from \"textures.dat\" in the working folder, else from the folder KZX7_DATA_DIR\n"
            "names or the package's share/kzx7.\n"
            "Hold F1 in the editor to see its keys.\n") +
        screen_options_help;
    const level_file_argument file = read_level_file_argument(argc, argv, "kzx7lev", purpose.c_str());
    if (file.exit_status >= 0) return file.exit_status;
    if (!shown.problem.empty()) {
        say(shown.problem);
        return 2;
    }
    say(recovery_reminder(file.path));

    set_text_mode(-1);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    game_screen game;
    if (!open_game_screen("kzx7lev", game, shown.full_screen, find_artwork(texture_file_name), shown.scale)) return 1;
    install_quit_request_handlers();
    watch_input_activity();

    auto state = std::make_unique<editor_state>(game.textures, file.path);
    // Without a name the editor starts with the start-up level, as it always has.
    if (file.named) open_start_level(state->doc, state->notice);
    publish_world_settings(state->doc.settings);
    const editor_input input = allegro_input();
    // The file as it is now (or that there is none): a save asks first when
    // it changed since. A file that did not load is replaced as before.
    if (!state->doc.on_disk.known) state->doc.on_disk = record_of_file(file.path, level_file_read_limit);
    keep_work_if_display_is_lost(&state->doc);
    // The windows need the GUI skin; without it the editor still edits.
    std::string skin_problem;
    BITMAP* skin = load_checked_bmp(find_artwork(skin_file_name), nullptr, skin_problem);
    if (skin && (bitmap_color_depth(skin) != 8 || skin->w < GUI_SKIN_COLUMNS * GUI_CELLSIZE ||
                 skin->h < GUI_SKIN_ROWS * GUI_CELLSIZE)) {
        destroy_bitmap(skin);
        skin = nullptr;
        skin_problem = "\"skin.bmp\" is not the GUI's 8-bit sheet of cells";
    }
    // Without it a window's key says why on the screen when pressed.
    if (!skin) state->windows.skin_problem = skin_problem;
    state->windows.skin = skin;
    const std::string recoveries = recovery_notice(*state);
    if (!recoveries.empty() && state->notice.text.empty()) show_notice(state->notice, recoveries, recovery_notice_time);

    window_title title;
    idle_watch idle;
    bool unsaved = false;
    bool unsaved_stale = true;
    auto unsaved_checked = std::chrono::steady_clock::now();
    // Frames until Esc, a signal or the close button; idle, the loop rests.
    auto edit_until_asked_to_leave = [&] {
        for (;;) {
            if (quit_requested()) return;
            const bool frame = frame_needed(idle, input_events(), anything_held(), notice_showing(state->notice));
            const auto now = std::chrono::steady_clock::now();
            if (unsaved_stale && (!frame || now - unsaved_checked >= unsaved_check_interval)) {
                unsaved = level_has_unsaved_changes(state->doc);
                unsaved_stale = false;
                unsaved_checked = now;
            }
            show_window_title(title, editor_title(*state, unsaved, pointer_x(input), pointer_y(input)));
            if (!frame) {
                rest(idle_rest_ms);
                continue;
            }
            const bool go_on = run_editor_frame(*state, input, game.back_buffer, screen);
            // Whole frames only: what a lost display keeps is never half a change.
            publish_work_to_keep(state->doc);
            if (!go_on) return;
            unsaved_stale = true;
        }
    };

    // Leaving keeps the unsaved changes; when nothing can keep them the
    // editor stays, says so, and only a second request about the same work
    // (no save or load since) leaves without them.
    int status = 0;
    for (drop_warning warning;;) {
        edit_until_asked_to_leave();
        const kept_work kept = keep_unsaved_changes(state->doc);
        say(kept.line);
        if (kept.result != kept_work::dropped) break;
        if (leave_without_work(warning, state->doc)) {
            status = exit_work_dropped;
            break;
        }
        warn_that_work_would_be_dropped(state->notice);
        clear_quit_request();
        while (held(input, editor_action::leave)) rest(10);
    }
    keep_work_if_display_is_lost(nullptr);
    // The state's cached pictures are Allegro bitmaps: they go before Allegro does.
    state.reset();
    if (skin) destroy_bitmap(skin);
    allegro_exit();
    return status;
}
END_OF_MAIN()
