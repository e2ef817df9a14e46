// The GUI toolkit's demo: three overlapping windows with every kind of
// control on the 640 x 480 8-bit screen (a window, scaled up on a large
// desktop or by --scale N, unless --fullscreen), in
// the game's palette. Esc, a signal or the window's close button quits.
// While nothing is pressed it draws only when the cursor turns.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "artwork/artwork_loading.h"
#include "artwork/artwork_place.h"
#include "demo_windows.h"
#include "fileio/printable_text.h"
#include "gui/gui_cursor.h"
#include "kzx7_version.h"
#include "model/datafile_items.h"
#include "model/world.h"
#include "screen/frame_scale.h"
#include "screen/game_screen.h"
#include "screen/input_activity.h"
#include "screen/no_display.h"
#include "screen/quit_request.h"
#include "screen/screen_options.h"
#include "screen/text_output.h"
#include "screen/window_title.h"

using namespace kzx7;

namespace {

int fail(const char* message) { return fail_game_screen("gui_demo", message); }

// Whether anything (a file, a directory, ...) is at `path`.
bool something_at(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}


}  // namespace

int main(int argc, char** argv) {
    const screen_options shown = take_screen_options(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("gui_demo %s\n", version());
        return 0;
    }
    if (argc > 1 || !shown.problem.empty()) {
        if (!shown.problem.empty()) std::fprintf(stderr, "gui_demo: %s\n", printable_text(shown.problem).c_str());
        std::fprintf(stderr, "usage: gui_demo [--fullscreen] [--scale N] | --version\n%s\n", screen_options_help);
        return argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) ? 0 : 2;
    }
    if (allegro_init() != 0) {
        std::fprintf(stderr, "gui_demo: %s%s\n", no_display_problem(std::getenv("DISPLAY")).c_str(),
                     allegro_reason().c_str());
        return 1;
    }
    install_keyboard();
    install_mouse();
    install_timer();
    set_color_depth(8);
    const std::string mode_problem = set_game_screen_mode(shown.full_screen, shown.scale);
    if (!mode_problem.empty()) return fail(mode_problem.c_str());
    install_quit_request_handlers();
    watch_input_activity();
    window_title title;
    show_window_title(title, "gui_demo");

    PALETTE skin_palette;
    std::string problem;
    BITMAP* skin = load_checked_bmp(find_artwork_or_beside("skin.bmp"), skin_palette, problem);
    if (!skin) return fail(problem.c_str());
    const int skin_w = GUI_SKIN_COLUMNS * GUI_CELLSIZE, skin_h = GUI_SKIN_ROWS * GUI_CELLSIZE;
    if (skin->w < skin_w || skin->h < skin_h)
        return fail(("skin.bmp is smaller than " + std::to_string(skin_w) + " x " + std::to_string(skin_h)).c_str());
    // The game's palette from the textures when they are there (a damaged
    // datafile is refused, not skipped); the skin's otherwise.
    const std::string textures_path = find_artwork_or_beside(texture_file_name);
    DATAFILE* textures = nullptr;
    if (something_at(textures_path)) {
        textures = load_checked_datafile(textures_path, problem);
        if (!textures) return fail(problem.c_str());
    }
    set_palette(textures && datafile_palette(textures) ? datafile_palette(textures) : skin_palette);

    BITMAP* back_buffer = create_bitmap(screen_x, screen_y);
    if (!back_buffer) return fail("cannot create the back buffer");

    install_rere();
    auto demo = std::make_unique<demo_state>();
    build_demo(*demo);
    demo->last_mouse_x = mouse_x;
    demo->last_mouse_y = mouse_y;

    bool f1_was_down = false;
    idle_watch idle;
    int cursor_drawn = -1;
    while (!key[KEY_ESC] && !quit_requested()) {
        const int cursor_now = cursorang.load();
        if (!frame_needed(idle, input_events(), anything_held(), cursor_now != cursor_drawn)) {
            rest(idle_rest_ms);
            continue;
        }
        cursor_drawn = cursor_now;
        draw_desk(back_buffer, *demo);
        do_multi_windows(back_buffer, skin, demo->windows);
        update_demo(*demo);
        run_rere(back_buffer, skin);
        clear_vkeybuf();
        if (key[KEY_F1] && !f1_was_down) reopen_all(*demo);
        f1_was_down = key[KEY_F1];
        present_frame(back_buffer, screen);
        rest(5);
    }

    // What the controls hold at the end, for whoever ran the demo.
    char summary[600];
    describe_demo(*demo, summary, sizeof summary);
    destroy_rere();
    destroy_bitmap(back_buffer);
    destroy_bitmap(skin);
    if (textures) unload_datafile(textures);
    allegro_exit();
    std::fprintf(stderr, "gui_demo: %s\n", summary);
    return 0;
}
END_OF_MAIN()
