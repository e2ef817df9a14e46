#include "gui/gui_cursor.h"

#include "model/world.h"
#include "screen/frame_scale.h"
#include "screen/text_output.h"

namespace kzx7 {

std::atomic<int> cursorang{0};
bool cursorpress = false;

// Runs in Allegro's timer context: the next frame is worked out first and
// stored in one write, so the frame loop never sees a value outside 0..5.
void rotate_cursor() {
    int next = cursorang.load(std::memory_order_relaxed) - 1;
    if (next < 0) next = CURSOR_PICS - 1;
    cursorang.store(next, std::memory_order_relaxed);
}
END_OF_FUNCTION(rotate_cursor)

void install_rere() {
    cursorang.store(0);
    LOCK_VARIABLE(cursorang);
    LOCK_FUNCTION(rotate_cursor);
    install_int(rotate_cursor, 100);
    set_text_mode(-1);
}

void destroy_rere() { remove_int(rotate_cursor); }

void draw_cursor(BITMAP* target, BITMAP* skin) {
    masked_blit(skin, target, GUI_CELLSIZE * cursorang.load(), 0, frame_mouse_x(), frame_mouse_y(), GUI_CELLSIZE,
                GUI_CELLSIZE);
}

void run_rere(BITMAP* target, BITMAP* skin) {
    draw_cursor(target, skin);
    cursorpress = (mouse_b & 1) != 0;
}

}  // namespace kzx7
