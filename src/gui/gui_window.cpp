/*
 * Builds a closed window whose first control has the focus, and copies or swaps windows. equals
 * copies field by field and each control through GUI_object::equals, so active and selected stay
 * with the slot; switch_windows swaps through a temporary in three copies.
 */
#include "gui/gui_window.h"

#include <cstring>

namespace kzx7 {

GUI_window::GUI_window()
    : tag(0), x(0), y(0), height(0), width(0), color(0), title{}, open(false), dragging(false),
      current(0), active(true), objects() {
    objects[0].selected = true;
}

void GUI_window::equals(const GUI_window& source) {
    tag = source.tag;
    x = source.x;
    y = source.y;
    height = source.height;
    width = source.width;
    color = source.color;
    std::memmove(title, source.title, sizeof title);
    open = source.open;
    dragging = source.dragging;
    current = source.current;
    for (int i = 0; i < GUI_WINDOW_CONTROLS; i++) objects[i].equals(source.objects[i]);
}

void switch_windows(GUI_window& a, GUI_window& b) {
    GUI_window temporary;
    temporary.equals(a);
    a.equals(b);
    b.equals(temporary);
}

}  // namespace kzx7
