#include "editor_fixture.h"

using namespace kzx7;

void EditorTest::SetUp() {
    moon_sun = 16;  // as the editor sets it at start-up,
    start_editing(*s);  // and then starts editing from there
    reset_input(600, 460);
}

void EditorTest::tap(std::initializer_list<int> keys) {
    for (int k : keys) press(k);
    frame();
    for (int k : keys) release(k);
    frame();
}
