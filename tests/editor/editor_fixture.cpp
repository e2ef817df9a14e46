#include "editor_fixture.h"

#include "editor/unsaved_changes.h"

using namespace kzx7;

void EditorTest::SetUp() {
    start_editing(s->doc);
    reset_input(600, 460);
}

void EditorTest::tap(std::initializer_list<int> keys) {
    for (int k : keys) press(k);
    frame();
    for (int k : keys) release(k);
    frame();
}
