// One frame of the viewer: keys, the match step, the first-person view, the
// HUD and the settings window, then the finished picture to the screen.
#pragma once

#include <allegro.h>

#include "kzx7view/viewer_state.h"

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
// S opens and closes the settings window, R reads the level file again
// (the outcome goes to the message line, a failure to stderr as well).
void handle_command_keys(viewer_state& v);
// Shooter timers and projectiles for `dt` seconds.
void advance_level(viewer_state& v, double dt);
// The first-person view with the objects as sprites, then the HUD.
void draw_viewer(viewer_state& v, BITMAP* target, double dt);
// The settings window's pass: sync, run, apply, move when its title bar is
// dragged, and the swatches.
void run_settings_window(viewer_state& v, BITMAP* target);

// The whole frame; `dt` is clamped to longest_frame_time. The picture goes
// to `shown` when it is not null. False when Esc is down at the end.
bool run_viewer_frame(viewer_state& v, BITMAP* back, BITMAP* shown, double dt);
