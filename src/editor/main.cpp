// The KZX7 Level Editor: opens the 640 x 480 8-bit screen, loads
// "textures.dat" from the working directory and runs the editing loop
// until Esc.
#include <allegro.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "editor/editor_frame.h"
#include "editor/editor_state.h"
#include "model/game_screen.h"
#include "model/text_output.h"

int main() {
    set_text_mode(-1);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    game_screen game;
    if (!open_game_screen("kzx7lev", game)) return 1;

    auto state = std::make_unique<editor_state>(game.textures);
    moon_sun = 16;

    while (run_editor_frame(*state, game.back_buffer, screen)) {
    }

    // The state's cached pictures are Allegro bitmaps: they go before Allegro does.
    state.reset();
    allegro_exit();
    return 0;
}
END_OF_MAIN()
