// The editor's test fixture: a headless editor (the start-up state over the
// project's textures, a back buffer and a "screen" bitmap that receives each
// frame) with the input helpers the tests share, and the GoogleTest fixture
// over it with the mouse parked away from the status texts.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edit/grid_cell.h"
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
    // Mouse over the middle of cell (x, y) of the current view, at its zoom.
    void point_at(int x, int y);
    // The cursor circle to the bottom-right corner, away from every status text.
    void park_mouse();
    // A click on cell (x, y): one frame with the button down, one with it up
    // and the mouse parked.
    void click(int x, int y, int button = 1);
    // A key held for one frame, then released for one frame.
    void tap(int k);
    // The keys held together for `frames` frames, then released for one.
    void hold(std::initializer_list<int> keys, int frames = 1);
    // The button held along the cells of `path`, a frame on each, then let
    // go with the mouse parked.
    void drag(int button, const std::vector<std::pair<int, int>>& path);
    // A tool's key held around a press at `from`, a move to `to` and a
    // release, then let go.
    void drag_with(int tool_key, grid_cell from, grid_cell to, int button = 1);

    // True when the shown frame has exactly the built-in font's white pixels
    // of `text` in its 8-pixel-high box at (x, y).
    bool shows(const std::string& text, int x, int y) const;
    // True when every white pixel of `text` at (x, y) is white in the shown
    // frame: for texts drawn over a picture, whose own pixels may be white.
    bool shows_over_picture(const std::string& text, int x, int y) const;
    // True when no white pixel lies in the box at (x, y) of the given width in characters.
    bool blank(int x, int y, int chars) const;
};

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;

    // One frame with the current key[] and mouse state; returns false on Esc.
    bool frame() { return ed.frame(); }
    // Press the keys, run a frame, release them, run a frame.
    void tap(std::initializer_list<int> keys) { ed.hold(keys); }
    // Mouse at the centre of the square of cell (x, y) for the current view.
    void mouse_on_cell(int x, int y) { ed.point_at(x, y); }

    editor_screen ed;
    std::unique_ptr<editor_state>& s = ed.s;
    BITMAP*& back = ed.back;
    BITMAP*& shown = ed.shown;  // what the last frame put on the screen
};
