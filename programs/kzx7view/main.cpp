// kzx7view [--fullscreen] [--scale N] [FILE]: opens the 640 x 480 8-bit
// screen (a window showing it N times as large, unless --fullscreen), loads
// "textures.dat" and the GUI skin "skin.bmp" from the working directory, reads the level file FILE ("kzx7.map" when
// none is given) and lets the designer walk through the level until Esc, a
// signal or the window's close button. It never writes the level. While
// nothing is pressed and nothing moves, it only watches the level file.
#include <allegro.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "artwork/artwork_loading.h"
#include "artwork/artwork_place.h"
#include "fileio/printable_text.h"
#include "gui/rere.h"
#include "kzx7view/viewer_frame.h"
#include "kzx7view/viewer_state.h"
#include "levelfile/level_file_argument.h"
#include "match/fps_counter.h"
#include "match/messages.h"
#include "model/datafile_items.h"
#include "screen/game_screen.h"
#include "screen/input_activity.h"
#include "screen/quit_request.h"
#include "screen/screen_options.h"
#include "screen/text_output.h"
#include "screen/window_title.h"
#include "render/star_field.h"

using namespace kzx7;

namespace {

const char* const skin_file = "skin.bmp";
constexpr int frames_per_second = 60;

// Frame pacing: the timer raises this once per 1/60 s and the loop waits
// for it, so the view does not spin thousands of frames a second.
std::atomic<int> frame_ticks{0};
void frame_tick() { frame_ticks.fetch_add(1); }
END_OF_FUNCTION(frame_tick)

int fail(const char* message) { return fail_game_screen("kzx7view", message); }

}  // namespace

int main(int argc, char** argv) {
    const screen_options shown = take_screen_options(argc, argv);
    const std::string purpose =
        std::string("Walks through the level in FILE (\"kzx7.map\" when none is given), reading it again\n"
                    "when it is saved (R: at once). Textures come from \"textures.dat\" and the GUI skin\n"
                    "from \"skin.bmp\" in the working folder, else from the package's share/kzx7.\n") +
        screen_options_help;
    const level_file_argument file = read_level_file_argument(argc, argv, "kzx7view", purpose.c_str());
    if (file.exit_status >= 0) return file.exit_status;
    if (!shown.problem.empty()) {
        std::fprintf(stderr, "kzx7view: %s\n", printable_text(shown.problem).c_str());
        return 2;
    }

    set_text_mode(-1);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    game_screen game;
    if (!open_game_screen("kzx7view", game, shown.full_screen, find_artwork(texture_file_name), shown.scale)) return 1;
    install_quit_request_handlers();
    watch_input_activity();
    BITMAP* back_buffer = game.back_buffer;
    DATAFILE* textures = game.textures;
    std::string problem;
    BITMAP* skin = load_checked_bmp(find_artwork(skin_file), nullptr, problem);
    if (!skin) return fail(problem.c_str());
    if (bitmap_color_depth(skin) != 8 || skin->w < GUI_SKIN_COLUMNS * GUI_CELLSIZE ||
        skin->h < GUI_SKIN_ROWS * GUI_CELLSIZE)
        return fail(("\"skin.bmp\" is not an 8-bit sheet of " + std::to_string(GUI_SKIN_COLUMNS) + " x " +
                     std::to_string(GUI_SKIN_ROWS) + " cells of " + std::to_string(GUI_CELLSIZE) + " pixels")
                        .c_str());

    fill_star_field();
    auto viewer = std::make_unique<viewer_state>(textures, skin, file.path);
    const load_report first = load_viewer_level(*viewer);
    if (!first.ok) {
        const std::string why = first.describe(viewer->level_path);
        std::fprintf(stderr, "kzx7view: no level shown: %s\n", printable_text(why).c_str());
        makemess(("No level read from " + file.path + "; R tries again").c_str(), 6.0);
    }

    install_rere();
    install_FPS_counter();
    LOCK_VARIABLE(frame_ticks);
    LOCK_FUNCTION(frame_tick);
    install_int_ex(frame_tick, BPS_TO_TIMER(frames_per_second));

    window_title title;
    std::string keep_printed;
    idle_watch idle;
    bool running = true;
    bool resting = false;
    frame_clock clock = start_frame_clock(std::chrono::steady_clock::now());
    while (running && !quit_requested()) {
        // Resting, the loop looks for input every few milliseconds and
        // draws at once when it comes; otherwise frames keep to the timer.
        if (resting)
            rest(idle_rest_ms);
        else
            while (frame_ticks.load() == 0) rest(1);
        frame_ticks.store(0);
        // A title too long for the window (no window system reached) leaves
        // the line that keeps the settings cut: it goes to the terminal too.
        const std::string title_text = viewer_title(*viewer);
        if (show_window_title(title, title_text) && !whole_title_shows(title_text.size())) {
            const std::string keep = viewer_keep_line(*viewer);
            if (!keep.empty() && keep != keep_printed) {
                std::printf("kzx7view: keep with: %s\n", printable_text(keep).c_str());
                std::fflush(stdout);
                keep_printed = keep;
            }
        }
        const auto now = std::chrono::steady_clock::now();
        resting = !frame_needed(idle, input_events(), anything_held(), view_changes_by_itself(*viewer));
        if (resting) {
            // The screen shows the level as it is; a save of it is still noticed.
            follow_level_file(*viewer, next_frame_seconds(clock, now));
            continue;
        }
        running = run_viewer_frame_at(*viewer, back_buffer, screen, clock, now);
    }

    remove_int(frame_tick);
    remove_FPS_counter();
    destroy_rere();
    viewer.reset();
    destroy_bitmap(skin);
    destroy_bitmap(back_buffer);
    unload_datafile(textures);
    allegro_exit();
    return 0;
}
END_OF_MAIN()
