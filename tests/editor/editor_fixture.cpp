/*
 * Builds the headless editor the tests drive and the input helpers that act on it. Each helper
 * sets Allegro's input globals (the keys, mouse_x, mouse_y, mouse_b) and then calls frame(), which
 * passes the state, the shared input and both bitmaps to run_editor_frame. What a frame sees
 * therefore depends on the order in which globals are set and frames are run. The text checks draw
 * reference text into a fresh bitmap and compare its white pixels with the last shown frame.
 */
#include "editor_fixture.h"

#include "editor/unsaved_changes.h"
#include "model/world.h"
#include "screen/text_output.h"

using namespace kzx7;

editor_screen::editor_screen() {
    start_headless_allegro();
    set_text_mode(-1);
    reset_input();
    park_mouse();
    // The state is built only after Allegro has started and the input has been reset.
    s = std::make_unique<editor_state>(project_textures());
    back = make_bitmap();
    shown = make_bitmap();
}

editor_screen::~editor_screen() {
    destroy_bitmap(back);
    destroy_bitmap(shown);
    reset_input();
}

bool editor_screen::frame() { return run_editor_frame(*s, in, back, shown); }

void editor_screen::point_at(int x, int y) {
    const int cell = s->view.zoom;
    // Example: with zoom 50, view centre 25 and a 640-wide screen, cell x 28 gives 320 + 150 + 25
    // = 495, the middle of its square 470..519.
    mouse_x = screen_x / 2 + static_cast<int>(cell * (x - s->view.center.x)) + cell / 2;
    mouse_y = screen_y / 2 + static_cast<int>(cell * (y - s->view.center.y)) + cell / 2;
}

void editor_screen::park_mouse() {
    mouse_x = 630;
    mouse_y = 470;
}

void editor_screen::click(int x, int y, int button) {
    point_at(x, y);
    mouse_b = button;
    frame();
    mouse_b = 0;
    // The mouse is parked before the button-up frame, so the cursor is not left over any text.
    park_mouse();
    frame();
}

void editor_screen::tap(int k) { hold({k}); }

void editor_screen::hold(std::initializer_list<int> keys, int frames) {
    for (int k : keys) press(k);
    for (int i = 0; i < frames; i++) frame();
    for (int k : keys) release(k);
    // The frame with all keys up lets the next press of the same keys count as a new press.
    frame();
}

void editor_screen::drag(int button, const std::vector<std::pair<int, int>>& path) {
    // The mouse is on the first cell before the button goes down, so the first down frame lands on
    // the path's start.
    point_at(path[0].first, path[0].second);
    mouse_b = button;
    for (const auto& c : path) {
        point_at(c.first, c.second);
        frame();
    }
    mouse_b = 0;
    park_mouse();
    frame();
}

void editor_screen::drag_with(int tool_key, grid_cell from, grid_cell to, int button) {
    press(tool_key);
    point_at(from.x, from.y);
    mouse_b = button;
    frame();
    point_at(to.x, to.y);
    frame();
    mouse_b = 0;
    frame();
    release(tool_key);
    frame();
}

bool editor_screen::shows(const std::string& text, int x, int y) const {
    BITMAP* ref = make_bitmap();
    text_at(ref, text.c_str(), x, y, Cwhite);
    bool same = true;
    const int w = text_length(font, text.c_str());
    // The first mismatch stops both loops: the inner one through break, the outer one through the
    // condition on same.
    for (int py = y; py < y + 8 && same; py++)
        for (int px = x; px < x + w; px++)
            if ((getpixel(ref, px, py) == Cwhite) != (getpixel(shown, px, py) == Cwhite)) {
                same = false;
                break;
            }
    destroy_bitmap(ref);
    return same;
}

bool editor_screen::shows_over_picture(const std::string& text, int x, int y) const {
    BITMAP* ref = make_bitmap();
    text_at(ref, text.c_str(), x, y, Cwhite);
    bool covered = true;
    const int w = text_length(font, text.c_str());
    for (int py = y; py < y + 8; py++)
        for (int px = x; px < x + w; px++)
            if (getpixel(ref, px, py) == Cwhite && getpixel(shown, px, py) != Cwhite) covered = false;
    destroy_bitmap(ref);
    return covered;
}

bool editor_screen::blank(int x, int y, int chars) const {
    return count_colour(shown, x, y, x + 8 * chars - 1, y + 7, Cwhite) == 0;
}

void EditorTest::SetUp() {
    start_editing(s->doc);
    // The mouse sits at 600,460, away from the status texts.
    reset_input(600, 460);
}
