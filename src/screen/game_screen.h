// Opening the game's screen and its texture datafile: the start-up that the
// editor and the viewer share. Each failure prints one line
// "<program>: <what is wrong>" on stderr, shuts Allegro down and returns
// false, so a program can end with a non-zero status and never crashes.
#pragma once

struct BITMAP;
struct DATAFILE;

struct game_screen {
    BITMAP* back_buffer = nullptr;  // screen_x x screen_y, cleared
    DATAFILE* textures = nullptr;   // palette at item 11 (already set), pictures from item 13
};

// Starts Allegro (keyboard, mouse, timer, in that order), sets the
// screen_x x screen_y mode, creates the back buffer and loads
// "textures.dat" from the working directory.
bool open_game_screen(const char* program, game_screen& out);

// Prints "<program>: <message>" on stderr after shutting Allegro down; returns 1.
int fail_game_screen(const char* program, const char* message);
