#include "kzx7view/viewer_frame.h"

#include <cstdio>
#include <string>

#include "fileio/printable_text.h"
#include "kzx7view/object_sprites.h"
#include "kzx7view/settings_window.h"
#include "kzx7view/viewer_objects.h"
#include "levelfile/setting_assignment.h"
#include "match/fps_counter.h"
#include "match/messages.h"
#include "model/cell_geometry.h"
#include "render/ray_view.h"
#include "screen/frame_scale.h"
#include "screen/text_output.h"

using namespace kzx7;

const char* const walking_help = "Arrows: walk and turn  S: settings  R: reload  Esc: leave";
const char* const window_help = "Settings: click, drag, Tab and arrows  S: close  Esc: leave";

void handle_eye_keys(viewer_state& v, double dt) {
    if (v.windows[0].open) return;
    if (key[KEY_LEFT]) turn_eye(v.eye, -turn_speed * dt);
    if (key[KEY_RIGHT]) turn_eye(v.eye, turn_speed * dt);
    if (key[KEY_UP]) walk_eye(v.eye, v.lvl.grid, walk_speed * dt);
    if (key[KEY_DOWN]) walk_eye(v.eye, v.lvl.grid, -walk_speed * dt);
}

void handle_command_keys(viewer_state& v) {
    if (vkey(settings_key)) {
        GUI_window& w = v.windows[0];
        w.open = !w.open;
        if (w.open) settings_to_window(w, v.shown);
    }
    if (vkey(reload_key)) reload_and_tell(v);
}

void reload_and_tell(viewer_state& v) {
    const load_report r = v.level_loaded ? reload_viewer_level(v) : load_viewer_level(v);
    if (r.ok) {
        makemess("Level reloaded", 2.0);
    } else {
        const std::string why = r.describe(v.level_path);
        std::fprintf(stderr, "kzx7view: not reloaded, the level stays as it was: %s\n", printable_text(why).c_str());
        std::fflush(stderr);
        makemess(("Not reloaded: " + why).c_str(), 4.0);
    }
}

void follow_level_file(viewer_state& v, double dt) {
    if (file_changed(v.level_watch, v.level_path, dt)) reload_and_tell(v);
}

void advance_level(viewer_state& v, double dt) {
    step_shooters(v.objects, dt);
    step_projectiles(v.objects, v.lvl.grid, dt);
}

namespace {

// White text with a black shadow, readable on any sky.
void hud_text(BITMAP* target, const char* text, int x, int y) {
    text_at(target, text, x + 1, y + 1, Cblack);
    text_at(target, text, x, y, Cwhite);
}

}  // namespace

void draw_viewer(viewer_state& v, BITMAP* target, double dt) {
    // Styles 3 and above paint only where walls stand: the rest would keep
    // the last frame's pixels.
    clear_to_color(target, Cblack);
    build_object_sprites(v.sprites, v.objects, v.eye.pos, v.textures);
    draw_map(target, v.lvl.grid, v.eye.pos, v.eye.angle, v.pictures, v.sprites);

    draw_FPS(target, 9, 9, Cblack);
    draw_FPS(target, 8, 8, Cwhite);
    char line[100];
    std::snprintf(line, sizeof line, "Level: %s", v.level_loaded ? v.lvl.name.c_str() : "(none)");
    hud_text(target, line, screen_x - 8 - 8 * static_cast<int>(std::string(line).size()), 8);
    std::snprintf(line, sizeof line, "Shooters: %d  Shots: %d", count_shooters(v.objects),
                  count_projectiles(v.objects));
    hud_text(target, line, 8, 20);

    drawmess(target, dt);

    rectfill(target, 0, screen_y - 14, screen_x - 1, screen_y - 1, Cblack);
    text_at(target, v.windows[0].open ? window_help : walking_help, 8, screen_y - 11, Cwhite);
}

void run_settings_window(viewer_state& v, BITMAP* target) {
    GUI_window& w = v.windows[0];
    settings_to_window(w, v.shown);
    const settings_values before = window_values(w);
    do_multi_windows(target, v.skin, v.windows);
    level_settings shown = v.shown;
    window_to_settings(w, before, v.saved, shown);
    show_settings(v, shown);
    draw_settings_swatches(target, w);

    // The toolkit only reports that the title bar is held; the owner moves
    // the window, by the mouse's movement since the last frame.
    const int mx = frame_mouse_x(), my = frame_mouse_y();
    if (w.open && w.dragging) {
        if (v.drag_mouse_x >= 0) {
            w.x += mx - v.drag_mouse_x;
            w.y += my - v.drag_mouse_y;
            // Keep the title bar on the screen so that it can be caught again.
            if (w.x < -w.width + 50) w.x = -w.width + 50;
            if (w.x > screen_x - 50) w.x = screen_x - 50;
            if (w.y < 0) w.y = 0;
            if (w.y > screen_y - 40) w.y = screen_y - 40;
        }
        v.drag_mouse_x = mx;
        v.drag_mouse_y = my;
    } else {
        v.drag_mouse_x = -1;
    }
}

bool view_changes_by_itself(const viewer_state& v) {
    return messtime > 0 || v.windows[0].open || objects_move(v.objects);
}

std::string viewer_keep_line(const viewer_state& v) {
    if (!v.windows[0].open) return "";
    return "kzx7map set " + shell_word(v.level_path) + " " + setting_assignments_text(v.shown);
}

std::string viewer_title(const viewer_state& v) {
    std::string t = "kzx7view - " + v.level_path;
    int x = 0, y = 0;
    if (cell_of_point(v.eye.pos.x, v.eye.pos.y, x, y))
        t += " - [" + std::to_string(x) + "][" + std::to_string(y) + "]";
    // The window changes the settings only in memory: the title names the
    // command that would keep them in the file.
    const std::string keep = viewer_keep_line(v);
    if (!keep.empty()) t += " - keep with: " + keep;
    return t;
}

bool run_viewer_frame(viewer_state& v, BITMAP* back, BITMAP* shown, double dt) {
    if (!(dt > 0)) dt = 0;
    const double elapsed = dt;  // the file is watched by the clock, stalls and all
    if (dt > longest_frame_time) dt = longest_frame_time;

    handle_eye_keys(v, dt);
    handle_command_keys(v);
    follow_level_file(v, elapsed);
    advance_level(v, dt);
    draw_viewer(v, back, dt);
    run_settings_window(v, back);
    if (v.windows[0].open) {
        run_rere(back, v.skin);
    } else {
        // No pointer over the bare view; the button is still latched so
        // that a press held while the window opens does not count as fresh.
        cursorpress = (mouse_b & 1) != 0;
    }
    clear_vkeybuf();

    if (shown) present_frame(back, shown);
    FPS_loop();
    return !key[leave_key];
}

bool run_viewer_frame_at(viewer_state& v, BITMAP* back, BITMAP* shown, frame_clock& clock,
                         std::chrono::steady_clock::time_point now) {
    return run_viewer_frame(v, back, shown, next_frame_seconds(clock, now));
}
