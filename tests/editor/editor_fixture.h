// A headless editor: the start-up state over the project's textures, a
// back buffer and a stand-in for the screen; frame() runs one editor frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "editor/editor_state.h"
#include "headless.h"

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame with the current key[] and mouse state; returns false on Esc.
    bool frame();
    // Press the keys, run a frame, release them, run a frame.
    void tap(std::initializer_list<int> keys);
    // Mouse at the centre of the square of cell (x, y) for the current view.
    void mouse_on_cell(int x, int y);

    std::unique_ptr<editor_state> s;
    BITMAP* back = nullptr;
    BITMAP* shown = nullptr;  // what the last frame put on the screen
};
