// A GoogleTest fixture over the headless editor of editor_screen.h: the
// start-up state over the project's textures, a back buffer and a stand-in
// for the screen, with the mouse parked away from the status texts.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "editor_screen.h"

using namespace kzx7;

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;

    // One frame with the current key[] and mouse state; returns false on Esc.
    bool frame() { return ed.frame(); }
    // Press the keys, run a frame, release them, run a frame.
    void tap(std::initializer_list<int> keys);
    // Mouse at the centre of the square of cell (x, y) for the current view.
    void mouse_on_cell(int x, int y) { ed.point_at(x, y); }

    editor_screen ed;
    std::unique_ptr<editor_state>& s = ed.s;
    BITMAP*& back = ed.back;
    BITMAP*& shown = ed.shown;  // what the last frame put on the screen
};
