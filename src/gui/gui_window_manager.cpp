// Drawing and running windows, and the stack of ten whose slot 0 is the
// front window, the only one whose controls take input.
#include "gui/gui_cursor.h"
#include "gui/gui_keys.h"
#include "gui/gui_window.h"
#include "gui/internal/gui_skin_cells.h"
#include "model/world.h"
#include "screen/frame_scale.h"
#include "screen/text_output.h"

namespace kzx7 {

namespace {

bool left_button_down() { return (mouse_b & 1) != 0; }

// Edges do not count here, so a click exactly on a back window's border does not bring it forward.
bool strictly_inside(const GUI_window& w) {
    return w.x < frame_mouse_x() && frame_mouse_x() < w.x + w.width && w.y < frame_mouse_y() &&
           frame_mouse_y() < w.y + w.height;
}

// The border line counts as inside.
bool outside_with_border(const GUI_window& w) {
    return frame_mouse_x() < w.x || frame_mouse_x() > w.x + w.width || frame_mouse_y() < w.y ||
           frame_mouse_y() > w.y + w.height;
}

bool valid_control(int i) { return i >= 0 && i < GUI_WINDOW_CONTROLS; }

}  // namespace

bool GUI_window::do_me(BITMAP* target, BITMAP* skin) {
    // A closed window draws nothing and takes no input.
    if (!open) return false;

    // A window with no size draws nothing, but the close box, dragging and Tab below still act.
    if (height > 0 && width > 0) {
        nine_piece_frame(target, skin, GUI_ROW_WINDOW, x, y, width, height);
        text_at(target, title, x + 10, y + 8, color);
        for (int i = 0; i < GUI_WINDOW_CONTROLS; i++) {
            GUI_object& control = objects[i];
            // Controls sit relative to the window while it is drawn and run.
            control.x += x;
            control.y += y;
            control.draw_me(target, skin);
            if (active) {
                control.run_me();
                // When selected_check returns true, every control loses the focus, this one alone
                // gets it, and current follows.
                if (control.selected_check()) {
                    for (GUI_object& other : objects) other.selected = false;
                    control.selected = true;
                    current = i;
                }
            }
            // Undoing the offset keeps the stored coordinates relative, so they do not grow frame
            // after frame.
            control.x -= x;
            control.y -= y;
        }
    }

    if (left_button_down() && active) {
        const bool on_top_row = y < frame_mouse_y() && frame_mouse_y() < y + GUI_CELLSIZE;
        // The close box is the last cell of the top row; it acts while the button is held, not
        // only on a fresh press.
        if (on_top_row && x + width - GUI_CELLSIZE < frame_mouse_x() && frame_mouse_x() < x + width) open = false;
        // Dragging starts only on a fresh press, which relies on run_rere having latched the
        // button at the end of the previous frame.
        if (!cursorpress && on_top_row && x < frame_mouse_x() && frame_mouse_x() < x + width) dragging = true;
    } else {
        dragging = false;
    }

    // vkey is tested only for an active window, so back windows never consume the Tab that the
    // front one needs.
    if (active && vkey(KEY_TAB)) {
        if (valid_control(current)) objects[current].selected = false;
        current++;
        // Tab stops at the first empty slot and wraps to the first control.
        if (!valid_control(current) || objects[current].kind < 0) current = 0;
        objects[current].selected = true;
    }
    return true;
}

void do_multi_windows(BITMAP* target, BITMAP* skin, GUI_window* windows) {
    // Only the back slots are cleared; slot 0 keeps its own flag, which the constructor set true.
    for (int i = 1; i < GUI_WINDOW_SLOTS; i++) windows[i].active = false;
    // Drawn back to front, so slot 0 ends up on top.
    for (int i = GUI_WINDOW_SLOTS - 1; i >= 0; i--) windows[i].do_me(target, skin);

    // A click outside the front window brings forward the lowest-numbered open window that
    // contains the mouse; the swap sends the former front window's contents to that slot.
    if (left_button_down() && outside_with_border(windows[0])) {
        for (int i = 1; i < GUI_WINDOW_SLOTS; i++) {
            if (windows[i].open && strictly_inside(windows[i])) {
                switch_windows(windows[i], windows[0]);
                break;
            }
        }
    }

    // Runs after the click swap, so when the front window was closed this frame, the first open
    // one in slot order takes its place.
    if (!windows[0].open) {
        for (int i = 1; i < GUI_WINDOW_SLOTS; i++) {
            if (windows[i].open) {
                switch_windows(windows[i], windows[0]);
                break;
            }
        }
    }
}

}  // namespace kzx7
