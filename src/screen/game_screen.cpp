/*
 * Starts Allegro and prepares the shared screen: open_game_screen starts Allegro and its input,
 * sets the mode through set_game_screen_mode, then creates the back buffer and loads and checks
 * the texture datafile. Each later failure goes through fail_game_screen, which takes Allegro's
 * reason from allegro_reason before allegro_exit and prints one line. set_game_screen_mode puts
 * the frame scale back to 1 first and raises it only once a scaled window has opened, so
 * frame_scale() matches the screen actually set. The shorter open_game_screen overloads fill in
 * the default texture file and scale 1.
 */
#include "screen/game_screen.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "artwork/artwork_loading.h"
#include "model/datafile_items.h"
#include "model/world.h"
#include "screen/frame_scale.h"
#include "screen/no_display.h"

namespace kzx7 {

std::string allegro_reason() {
    // An empty first character of allegro_error means Allegro recorded no reason.
    if (allegro_error[0] == '\0') return "";
    return std::string(" (Allegro: ") + allegro_error + ")";
}

int fail_game_screen(const char* program, const char* message) {
    const std::string reason = allegro_reason();
    allegro_exit();
    std::fprintf(stderr, "%s: %s%s\n", program, message, reason.c_str());
    return 1;
}

std::string set_game_screen_mode(bool full_screen) { return set_game_screen_mode(full_screen, 1); }

std::string set_game_screen_mode(bool full_screen, int scale) {
    // Reset first, so a full-screen mode or a failed scaled window leaves scale 1, matching a
    // frame-sized screen.
    set_frame_scale(1);
    if (!full_screen) {
        int width = 0, height = 0;
        // Scale 0 or less asks for the desktop's size: a 1920 x 1080 desktop gives 2, since 3 x
        // 480 = 1440 is more than nine tenths of 1080 (972); an unknown desktop size gives 1.
        if (scale <= 0)
            scale = get_desktop_resolution(&width, &height) == 0 ? frame_scale_for_desktop(width, height) : 1;
        // Scale 1, and a scaled window that cannot be opened, both fall through to the frame-sized
        // mode below.
        if (scale > 1 && set_gfx_mode(GFX_AUTODETECT_WINDOWED, screen_x * scale, screen_y * scale, 0, 0) == 0) {
            set_frame_scale(scale);
            allegro_error[0] = '\0';
            return "";
        }
    }
    const int asked = full_screen ? GFX_AUTODETECT_FULLSCREEN : GFX_AUTODETECT_WINDOWED;
    // The mode asked for is tried first, then GFX_AUTODETECT; an error is returned only when both
    // fail, and allegro_error then still holds the last failure's reason for the caller.
    if (set_gfx_mode(asked, screen_x, screen_y, 0, 0) != 0 &&
        set_gfx_mode(GFX_AUTODETECT, screen_x, screen_y, 0, 0) != 0) {
        char message[300];
        std::snprintf(message, sizeof message, "cannot set the %d x %d graphics mode", screen_x, screen_y);
        return message;
    }
    // A first choice that failed left its reason behind; the mode is set.
    allegro_error[0] = '\0';
    return "";
}

bool open_game_screen(const char* program, game_screen& out, bool full_screen) {
    return open_game_screen(program, out, full_screen, texture_file_name);
}

bool open_game_screen(const char* program, game_screen& out, bool full_screen, const std::string& texture_file) {
    return open_game_screen(program, out, full_screen, texture_file, 1);
}

bool open_game_screen(const char* program, game_screen& out, bool full_screen, const std::string& texture_file,
                      int scale) {
    // Allegro has not started here, so the line is printed directly instead of through
    // fail_game_screen and its allegro_exit.
    if (allegro_init() != 0) {
        // On Linux that means no X display could be opened.
        const std::string reason = allegro_reason();
        std::fprintf(stderr, "%s: %s%s\n", program, no_display_problem(std::getenv("DISPLAY")).c_str(),
                     reason.c_str());
        return false;
    }
    install_keyboard();
    install_mouse();
    install_timer();
    const std::string mode_problem = set_game_screen_mode(full_screen, scale);
    if (!mode_problem.empty()) {
        fail_game_screen(program, mode_problem.c_str());
        return false;
    }
    std::string problem;
    BITMAP* back_buffer = create_bitmap(screen_x, screen_y);
    DATAFILE* textures = nullptr;
    // The datafile is checked before Allegro loads it: a damaged one is
    // refused with one line instead of crashing the loader.
    if (!back_buffer)
        problem = "cannot create the back buffer";
    else
        textures = load_checked_datafile(texture_file, problem);
    // These checks run only when loading succeeded, because a failed load has already filled
    // problem.
    if (textures && !datafile_palette(textures))
        problem = "\"" + texture_file + "\" has no palette at item 11";
    else if (textures && !texture_picture(textures, 0))
        problem = "\"" + texture_file + "\" has no RLE sprite at item 13";
    // One test covers all three failures: no back buffer, no datafile, or a datafile lacking its
    // palette or first picture.
    if (!problem.empty()) {
        fail_game_screen(program, problem.c_str());
        return false;
    }
    // Reached only with both the back buffer and the textures present, so the palette passed to
    // set_palette was already found above.
    clear_to_color(back_buffer, 0);
    set_palette(datafile_palette(textures));
    // out is written only on success, so any failure leaves the caller's game_screen as it was.
    out.back_buffer = back_buffer;
    out.textures = textures;
    return true;
}

}  // namespace kzx7
