// Shared set-up for the GUI toolkit's headless tests: a probe skin whose
// every cell is one flat, distinct colour (so a pixel tells which cell was
// drawn there), a clean toolkit state, and the owner's end-of-frame steps.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "gui/rere.h"
#include "headless.h"
#include "screen/text_output.h"
#include "model/world.h"

using namespace kzx7;

// The flat colour of the probe skin's cell whose top-left is (sx, sy): 1..65.
inline int probe(int sx, int sy) { return 1 + (sy / 25) * 13 + sx / 25; }

// The background the tests draw on; no probe cell has it.
constexpr int backdrop = 120;

inline BITMAP* make_probe_skin() {
    BITMAP* skin = make_bitmap(325, 125);
    for (int sy = 0; sy < 125; sy += 25)
        for (int sx = 0; sx < 325; sx += 25) rectfill(skin, sx, sy, sx + 24, sy + 24, probe(sx, sy));
    return skin;
}

// Everything the toolkit keeps between frames back to its start.
inline void reset_toolkit() {
    reset_input();
    cursorpress = false;
    cursorang = 0;
    std::memset(keyspressed, 0, sizeof keyspressed);
    std::memset(thebiglist, 0, sizeof thebiglist);
    set_user_kind_hooks(nullptr, nullptr);
    set_text_mode(-1);
}

// What the owner does after the controls each frame: latch the button and
// re-arm released keys.
inline void end_frame() {
    cursorpress = (mouse_b & 1) != 0;
    clear_vkeybuf();
}

inline void mouse_at(int x, int y, bool left_down) {
    mouse_x = x;
    mouse_y = y;
    mouse_b = left_down ? 1 : 0;
}

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_headless_allegro();
        reset_toolkit();
        skin = make_probe_skin();
        target = make_bitmap();
        clear_to_color(target, backdrop);
    }
    void TearDown() override {
        destroy_bitmap(skin);
        destroy_bitmap(target);
        reset_toolkit();
    }
    BITMAP* skin = nullptr;
    BITMAP* target = nullptr;
};

inline GUI_object make_control(int kind, int x, int y, int w, int h) {
    GUI_object c;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.width = w;
    c.height = h;
    return c;
}
