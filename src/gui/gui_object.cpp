/*
 * Builds empty controls and copies them. The default leaves the slot empty (kind -1), enabled,
 * unfocused, with both strings empty; equals copies both character arrays whole and leaves
 * selected alone, so the focus stays where it was.
 */
#include "gui/gui_object.h"

#include <cstring>

namespace kzx7 {

GUI_object::GUI_object()
    : kind(GUI_EMPTY), x(0), y(0), height(0), width(0), text{}, input{}, state(0),
      selected(false), value(0), minval(0), maxval(0), color(0), enabled(true), scroll(0) {}

void GUI_object::equals(const GUI_object& source) {
    kind = source.kind;
    x = source.x;
    y = source.y;
    height = source.height;
    width = source.width;
    std::memmove(text, source.text, sizeof text);
    std::memmove(input, source.input, sizeof input);
    state = source.state;
    value = source.value;
    minval = source.minval;
    maxval = source.maxval;
    color = source.color;
    enabled = source.enabled;
    scroll = source.scroll;
}

}  // namespace kzx7
