// Opening the game's screen and its texture datafile: the start-up that the
// editor and the viewer share. Each failure prints one line
// "<program>: <what is wrong>" on stderr (with Allegro's own reason when it
// gave one), shuts Allegro down and returns false, so a program can end
// with a non-zero status and never crashes.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

struct BITMAP;
struct DATAFILE;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct game_screen {
    BITMAP* back_buffer = nullptr;  // screen_x x screen_y, cleared
    DATAFILE* textures = nullptr;   // palette at item 11 (already set), pictures from item 13
};

// Starts Allegro (keyboard, mouse, timer, in that order), sets the
// screen_x x screen_y mode (set_game_screen_mode), creates the back buffer
// and loads "textures.dat" from the working directory.
bool open_game_screen(const char* program, game_screen& out, bool full_screen = false);
// The same with the texture datafile at `textures_path`.
bool open_game_screen(const char* program, game_screen& out, bool full_screen, const std::string& textures_path);
// The same with the window showing the frame `scale` times as large (0:
// the largest that fits the desktop, frame_scale_for_desktop); the full
// screen is always at scale 1. frame_scale() tells the scale shown.
bool open_game_screen(const char* program, game_screen& out, bool full_screen, const std::string& textures_path,
                      int scale);

// Sets the screen_x x screen_y 8-bit mode: an ordinary window, or the full
// screen when `full_screen` is true; where the one asked for cannot be had
// (no window system, or no full-screen driver), any mode that works. "" on
// success, else why not, with Allegro's reason.
std::string set_game_screen_mode(bool full_screen);
// The same, a window being `scale` times the frame's size (0: chosen by the
// desktop's size); where that window cannot be had, one of the frame's
// size. Sets frame_scale() to the scale the screen shows.
std::string set_game_screen_mode(bool full_screen, int scale);

// Allegro's reason for its last failure as " (Allegro: ...)", or "" when it gave none.
std::string allegro_reason();

// Prints "<program>: <message>" on stderr after shutting Allegro down,
// followed by Allegro's reason when it has one; returns 1.
int fail_game_screen(const char* program, const char* message);

}  // namespace kzx7
KZX7_PUBLIC_END
