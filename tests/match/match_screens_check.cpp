// A small game-side program for the end-to-end test of the match screens on
// a real display: the intro from "intro.bmp", a few seconds of frames with
// the score board, the message line and the frame counter, then a victory
// scan that shows its screen until Esc. It reports on stderr what only the
// program can see (the frame rate after install and after the timer ran).
#include <allegro.h>

#include <cstdio>
#include <string>
#include <vector>

#include "artwork/artwork_loading.h"
#include "match/fps_counter.h"
#include "match/intro.h"
#include "match/match_io.h"
#include "match/messages.h"
#include "match/score_board.h"
#include "match/victory.h"
#include "model/datafile_items.h"
#include "screen/text_output.h"
#include "model/world.h"

using namespace kzx7;

int main() {
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) return 1;
    install_keyboard();
    install_timer();
    set_color_depth(8);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 640, 480, 0, 0) != 0) return 1;
    std::string problem;
    DATAFILE* textures = load_checked_datafile("textures.dat", problem);
    soundsd = textures ? load_checked_datafile("sounds.dat", problem) : nullptr;
    if (!textures || !soundsd) {
        std::fprintf(stderr, "match_screens_check: %s\n", problem.c_str());
        return 1;
    }
    // A display without a sound card is fine: play_sample then plays nothing.
    install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr);

    install_FPS_counter();
    std::fprintf(stderr, "fps after install: %d\n", gameFPS.load());

    std::fprintf(stderr, "intro: %d\n", do_intro() ? 1 : 0);
    while (key[KEY_ESC]) rest(5);
    set_palette(static_cast<RGB*>(datafile_palette(textures)));

    std::vector<swarden> players(8);
    for (int i = 0; i < 8; i++) {
        players[i].character = i;
        players[i].kills = 12 * i;
        players[i].team = i % 2;
        players[i].life = 1;
    }
    style_of_play = 5;
    set_text_mode(-1);
    BITMAP* back = create_bitmap(640, 480);
    makemess("Double Kill!", 1e9);
    int frames = 0;
    // Frames until V, with the measured rate written once a second.
    int last_reported = -1;
    while (!key[KEY_V]) {
        clear_to_color(back, 0);
        display_killz(back, players.data(), 8, 0);
        drawmess(back, 0.0);
        draw_FPS(back, 10, 10, Cyellow);
        blit(back, screen, 0, 0, 0, 0, 640, 480);
        FPS_loop();
        frames++;
        if (gameFPS.load() != last_reported) {
            last_reported = gameFPS.load();
            std::fprintf(stderr, "fps now: %d\n", last_reported);
        }
        rest(10);
    }
    destroy_bitmap(back);
    remove_FPS_counter();

    // Red totals 0+24+48+72 = 144 against blue 12+36+60+84 = 192: blue wins
    // at 150; the local player 0 is red and hears the losing sound.
    killstowin = 150;
    int winner = scan_for_victory(players.data(), std::vector<object>(numofobjs).data(), textures, 0);
    std::fprintf(stderr, "team winner: %d\n", winner);
    while (key[KEY_ESC]) rest(5);

    style_of_play = 0;
    killstowin = 80;
    winner = scan_for_victory(players.data(), std::vector<object>(numofobjs).data(), textures, 7);
    std::fprintf(stderr, "winner: %d frames: %d\n", winner, frames);
    unload_datafile(soundsd);
    unload_datafile(textures);
    return 0;
}
END_OF_MAIN()
