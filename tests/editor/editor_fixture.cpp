#include "editor_fixture.h"

#include "editor/editor_frame.h"
#include "model/text_output.h"

void EditorTest::SetUp() {
    start_headless_allegro();
    set_text_mode(-1);
    s = std::make_unique<editor_state>(project_textures());
    moon_sun = 16;
    back = make_bitmap();
    shown = make_bitmap();
    reset_input(600, 460);
}

void EditorTest::TearDown() {
    destroy_bitmap(back);
    destroy_bitmap(shown);
    reset_input();
}

bool EditorTest::frame() { return run_editor_frame(*s, back, shown); }

void EditorTest::tap(std::initializer_list<int> keys) {
    for (int k : keys) press(k);
    frame();
    for (int k : keys) release(k);
    frame();
}

void EditorTest::mouse_on_cell(int x, int y) {
    mouse_x = 320 + 50 * (x - static_cast<int>(s->view_center.x)) + 25;
    mouse_y = 240 + 50 * (y - static_cast<int>(s->view_center.y)) + 25;
}
