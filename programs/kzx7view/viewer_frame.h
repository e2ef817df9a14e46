// One frame of the viewer: keys, the match step, the first-person view, the
// HUD and the settings window, then the finished picture to the screen.
#pragma once

#include <allegro.h>

#include <chrono>
#include <string>

#include "kzx7view/frame_clock.h"
#include "kzx7view/viewer_state.h"

using namespace kzx7;

constexpr int settings_key = KEY_S;
constexpr int reload_key = KEY_R;
constexpr int leave_key = KEY_ESC;
// The longest time one frame may advance the eye, the shooters and the
// projectiles: a stall (a window being dragged, a slow first second) then
// slows the level down instead of letting things jump.
constexpr double longest_frame_time = 0.1;

extern const char* const walking_help;
extern const char* const window_help;

// Turns and walks the eye with the arrow keys for `dt` seconds; nothing
// while the settings window is open, whose controls then own the arrows.
void handle_eye_keys(viewer_state& v, double dt);
// Reads the level file again (the first time, if none was read yet) and
// says how that went: on the message line, a failure on stderr as well.
void reload_and_tell(viewer_state& v);
// S opens and closes the settings window, R reads the level file again.
void handle_command_keys(viewer_state& v);
// Reads the level file again when it has changed on disk (file_watch.h),
// `dt` seconds after the last frame.
void follow_level_file(viewer_state& v, double dt);
// Shooter timers and projectiles for `dt` seconds.
void advance_level(viewer_state& v, double dt);
// The first-person view with the objects as sprites, then the HUD.
void draw_viewer(viewer_state& v, BITMAP* target, double dt);
// The settings window's pass: sync, run, apply, move when its title bar is
// dragged, and the swatches.
void run_settings_window(viewer_state& v, BITMAP* target);

// True while the view changes with no input: a message is showing, the
// settings window is open (its cursor turns), or objects move.
bool view_changes_by_itself(const viewer_state& v);

// The window title: the program, the level file and the cell the eye
// stands in as [x][y] (left out off the grid), e.g. "kzx7view - arena.map - [3][7]".
std::string viewer_title(const viewer_state& v);
// The `kzx7map set` line that keeps the settings window's values in the
// level file, while the window is open; else "".
std::string viewer_keep_line(const viewer_state& v);

// The whole frame; `dt` is clamped to longest_frame_time for everything
// that moves (the level file is watched by the whole `dt`). The picture
// goes to `shown` when it is not null. False when Esc is down at the end.
bool run_viewer_frame(viewer_state& v, BITMAP* back, BITMAP* shown, double dt);
// The frame of the running loop at time `now`: it moves the level by the
// time measured since the previous one.
bool run_viewer_frame_at(viewer_state& v, BITMAP* back, BITMAP* shown, frame_clock& clock,
                         std::chrono::steady_clock::time_point now);
