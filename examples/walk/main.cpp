// kzx7_walk: a small game on the KZX7 shared module. It reads a level file
// with the module's loader and walks through it in first person with
// draw_map, the sprite list and the frame counter.
//
//   kzx7_walk [LEVEL]                        on the screen: arrows walk and turn,
//                                            F12 saves "kzx7_walk.png", Esc leaves
//   kzx7_walk [LEVEL] --screenshot FILE.png  without a screen: walks one round of
//                                            240 frames and saves the last as PNG
//
// Without LEVEL it walks through "kzx7.map" when the working folder has one
// (the editor's file), else through the sample level installed with the
// artwork. "sample.map" and "textures.dat" are taken from the working
// folder, else from the package's share/kzx7 beside the program's prefix,
// else from beside the program (the build copies them there):
// find_artwork_or_beside.
// A damaged datafile is refused with one line.
#include <allegro.h>
#include <loadpng.h>

#include <atomic>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "walk.h"
#include <kzx7/artwork/artwork_loading.h>
#include <kzx7/artwork/artwork_place.h>
#include <kzx7/levelfile/level_file_format.h>
#include <kzx7/levelfile/level_loader.h>
#include <kzx7/match/fps_counter.h>
#include <kzx7/model/datafile_items.h>
#include <kzx7/model/helpers.h>
#include <kzx7/model/world.h>
#include <kzx7/pictures/picture_cache.h>
#include <kzx7/render/star_field.h>
#include <kzx7/screen/text_output.h>

namespace {

constexpr int frames_per_second = 60;
constexpr int round_frames = 240;

// The editor's level in the working folder, else the sample.
std::string default_level() {
    if (std::filesystem::exists(level_file_name)) return level_file_name;
    return find_artwork_or_beside(sample_level_name);
}

int fail(const std::string& message) {
    std::fprintf(stderr, "kzx7_walk: %s\n", message.c_str());
    return 1;
}

bool save_shot(const char* path, BITMAP* frame, const DATAFILE* textures) {
    return save_png(path, frame, datafile_palette(textures)) == 0;
}

// On the screen the timer paces the frames and runs the frame counter.
std::atomic<int> frame_ticks{0};
void frame_tick() { frame_ticks.fetch_add(1); }
END_OF_FUNCTION(frame_tick)

void walk_on_screen(walk_state& w, BITMAP* back, picture_cache& pictures) {
    LOCK_VARIABLE(frame_ticks);
    LOCK_FUNCTION(frame_tick);
    install_int_ex(frame_tick, BPS_TO_TIMER(frames_per_second));
    install_FPS_counter();
    const double dt = 1.0 / frames_per_second;
    bool f12_was_down = false;
    while (!key[KEY_ESC]) {
        while (frame_ticks.load() == 0) rest(1);
        frame_ticks.store(0);
        const double turn = (key[KEY_RIGHT] ? 2.0 * dt : 0) - (key[KEY_LEFT] ? 2.0 * dt : 0);
        const double step = (key[KEY_UP] ? 3.0 * dt : 0) - (key[KEY_DOWN] ? 3.0 * dt : 0);
        move_eye(w, step, turn);
        draw_walk_frame(w, back, pictures);
        blit(back, screen, 0, 0, 0, 0, screen_x, screen_y);
        if (key[KEY_F12] && !f12_was_down) save_shot("kzx7_walk.png", back, pictures.data);
        f12_was_down = key[KEY_F12];
    }
    remove_FPS_counter();
    remove_int(frame_tick);
}

// Without a screen there is no timer: the walk keeps its own clock of 60
// frames a second and calls the frame counter's once-a-second routine itself.
int walk_round(walk_state& w, BITMAP* back, picture_cache& pictures) {
    int most_sprites = 0;
    for (int frame = 1; frame <= round_frames; frame++) {
        move_eye(w, 0.03, kzx7::full_turn / round_frames);
        draw_walk_frame(w, back, pictures);
        if (w.sprites_shown > most_sprites) most_sprites = w.sprites_shown;
        if (frame % frames_per_second == 0) FPS_counter();
    }
    return most_sprites;
}

}  // namespace

int main(int argc, char** argv) {
    std::string level_path = default_level();
    const char* shot = nullptr;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            shot = argv[++i];
        } else if (argv[i][0] != '-') {
            level_path = argv[i];
        } else {
            std::fprintf(stderr, "usage: kzx7_walk [LEVEL] [--screenshot FILE.png]\n");
            return 2;
        }
    }

    auto w = std::make_unique<walk_state>();
    level_settings settings = level_settings::from_globals();
    const load_report loaded = load_level_file(level_path, w->lvl, settings);
    if (!loaded.ok) return fail("no level: " + loaded.describe(level_path));
    settings.apply_to_globals();  // the sky colours, sun and backdrop of this level
    w->eye = start_spot(w->lvl);
    w->angle = std::atan2(grid_size / 2 - w->eye.y, grid_size / 2 - w->eye.x);  // towards the middle

    if (shot && install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return fail("cannot start Allegro");
    if (!shot && allegro_init() != 0)
        return fail("no X display to open the window on (see DISPLAY); --screenshot FILE.png works without one");
    if (!shot) {
        install_keyboard();
        install_timer();
    }
    set_color_depth(8);
    set_text_mode(-1);
    std::srand(static_cast<unsigned>(shot ? 1 : std::time(nullptr)));
    fill_star_field();

    // Checked before Allegro reads it (its own loader crashes on a damaged
    // file), and before any window opens.
    const std::string texture_file = find_artwork_or_beside(texture_file_name);
    std::string problem;
    DATAFILE* textures = load_checked_datafile(texture_file, problem);
    if (!textures) return fail(problem);
    if (!datafile_palette(textures)) {
        unload_datafile(textures);
        return fail("\"" + texture_file + "\" holds no palette at item 11");
    }
    if (!shot && set_gfx_mode(GFX_AUTODETECT, screen_x, screen_y, 0, 0) != 0) {
        unload_datafile(textures);
        return fail(std::string("no screen (") + allegro_error + "); --screenshot FILE.png works without one");
    }
    BITMAP* back = create_bitmap(screen_x, screen_y);
    if (!shot) set_palette(datafile_palette(textures));

    int status = 0;
    // The pictures of the datafile, unpacked once; they go before it does.
    auto pictures = std::make_unique<picture_cache>(textures);
    if (shot) {
        const vector from = w->eye;
        const int most_sprites = walk_round(*w, back, *pictures);
        if (!save_shot(shot, back, textures)) {
            status = fail(std::string("cannot write ") + shot);
        } else {
            std::printf("kzx7_walk: \"%s\": %d objects, %d navigation points; %d frames from (%.1f, %.1f),"
                        " up to %d sprites in a frame; %s saved\n",
                        w->lvl.name.c_str(), w->lvl.object_count, w->lvl.nav_count, round_frames, from.x, from.y,
                        most_sprites, shot);
        }
    } else {
        walk_on_screen(*w, back, *pictures);
    }
    pictures.reset();
    destroy_bitmap(back);
    unload_datafile(textures);
    allegro_exit();
    return status;
}
END_OF_MAIN()
