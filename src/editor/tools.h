// The held-key tools: R rectangle, F fill, E pick, C copy, V paste, G move
// (grab), X remove. While a tool's key is held the buttons belong to it and
// its preview is drawn over the frame; each change is one undo step.
#pragma once

#include "editor/editor_input.h"
#include "editor/editor_state.h"

struct BITMAP;

namespace kzx7 {

// The tool whose key is held (the first in the key table's order), or
// editor_action::count when none is.
editor_action held_tool(const editor_input& in);
// Whether the buttons belong to the tools in this frame.
bool tools_take_mouse(const tool_use& t, const editor_input& in);
// The buttons for the tools: a click tool acts when a button goes down, a
// drag tool when it comes up with the tool's key still held.
void handle_tool_mouse(level_document& doc, editor_selection& sel, tool_use& t, const editor_view& view,
                       int texture_total, const editor_input& in);
// Notes at the end of a frame whether the buttons were up, so that a tool
// acts only on a button that goes down while its key is held.
inline void note_tool_buttons(tool_use& t, bool buttons_up) { t.buttons_were_up = buttons_up; }
// The held tool's preview over the frame; nothing when no tool key is held.
void draw_tool_preview(const editor_state& s, const editor_input& in, BITMAP* target);

}  // namespace kzx7
