// The KZX7 Level Editor: opens the 640 x 480 8-bit screen, loads
// "textures.dat" from the working directory and runs the editing loop
// until Esc.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "editor/editor_frame.h"
#include "editor/editor_state.h"
#include "model/datafile_items.h"
#include "model/text_output.h"

namespace {

const char* const texture_file = "textures.dat";

int fail(const char* message) {
    allegro_exit();
    std::fprintf(stderr, "kzx7lev: %s\n", message);
    return 1;
}

}  // namespace

int main() {
    set_text_mode(-1);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    if (allegro_init() != 0) {
        std::fprintf(stderr, "kzx7lev: cannot start Allegro: %s\n", allegro_error);
        return 1;
    }
    install_keyboard();
    install_mouse();
    install_timer();
    if (set_gfx_mode(GFX_AUTODETECT, screen_x, screen_y, 0, 0) != 0) {
        char message[300];
        std::snprintf(message, sizeof message, "cannot set the %d x %d graphics mode: %s", screen_x,
                      screen_y, allegro_error);
        return fail(message);
    }
    BITMAP* back_buffer = create_bitmap(screen_x, screen_y);
    if (!back_buffer) return fail("cannot create the back buffer");
    clear_to_color(back_buffer, 0);

    if (!exists(texture_file)) return fail("\"textures.dat\" is missing from the working directory");
    DATAFILE* textures = load_datafile(texture_file);
    if (!textures) return fail("\"textures.dat\" cannot be loaded as an Allegro datafile");
    if (!datafile_palette(textures)) return fail("\"textures.dat\" has no palette at item 11");
    if (!texture_picture(textures, 0)) return fail("\"textures.dat\" has no RLE sprite at item 13");
    set_palette(datafile_palette(textures));

    auto state = std::make_unique<editor_state>(textures);
    moon_sun = 16;

    while (run_editor_frame(*state, back_buffer, screen)) {
    }

    allegro_exit();
    state.reset();
    return 0;
}
END_OF_MAIN()
