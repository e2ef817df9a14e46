// A headless editor for tests: the state, a back buffer and a "screen"
// bitmap that receives each frame, with helpers that click on cells and
// read the status texts back from the shown frame.
#pragma once

#include <memory>
#include <string>

#include "editor/editor_frame.h"
#include "editor/editor_input.h"
#include "editor/editor_state.h"
#include "headless.h"

using namespace kzx7;

struct editor_screen {
    std::unique_ptr<editor_state> s;
    // What the frames read: Allegro's input globals, which press(),
    // release() and the mouse_x, mouse_y and mouse_b of a test set.
    editor_input in = allegro_input();
    BITMAP* back;
    BITMAP* shown;

    editor_screen();
    ~editor_screen();

    // One frame with the input as it stands; false when Esc ended the editor.
    bool frame();
    // Mouse over the middle of cell (x, y) of the current view.
    void point_at(int x, int y);
    // The cursor circle to the bottom-right corner, away from every status text.
    void park_mouse();
    // A click on cell (x, y): one frame with the button down, one with it up
    // and the mouse parked.
    void click(int x, int y, int button = 1);
    // A key held for one frame, then released for one frame.
    void tap(int k);

    // True when the shown frame has exactly the built-in font's white pixels
    // of `text` in its 8-pixel-high box at (x, y).
    bool shows(const std::string& text, int x, int y) const;
    // True when every white pixel of `text` at (x, y) is white in the shown
    // frame: for texts drawn over a picture, whose own pixels may be white.
    bool shows_over_picture(const std::string& text, int x, int y) const;
    // True when no white pixel lies in the box at (x, y) of the given width in characters.
    bool blank(int x, int y, int chars) const;
};
