// The level's settings window (F6): the name and the six saved world
// settings as text fields of the GUI toolkit, drawn with its skin. The
// name field has the focus at first; the first key typed into a field
// after it got the focus replaces its text, Backspace deletes, Tab moves
// to the next field, Enter asks to apply, Esc (or the close box) closes.
// The form knows nothing of the editor: it takes and gives plain texts,
// and the caller checks them (apply_setting_texts) and says why one is
// refused.
#pragma once

#include <string>

#include "editor/window_parts.h"
#include "gui/rere.h"

namespace kzx7 {

struct setting_texts;  // levelfile/setting_assignment.h

struct settings_form {
    GUI_window window;
    bool replace = true;  // the focused field's next key replaces its text
    int focused = 0;      // the field that had the focus in the last frame
    std::string problem;  // why the last Enter was refused, under the fields
};

// The controls: slot 0 the name, slots 1..6 the settings in the table's order.
constexpr int form_name_slot = 0;

void open_settings_form(settings_form& f, const setting_texts& values);
setting_texts settings_form_texts(const settings_form& f);

// Draws the window into `target` and takes this frame's keys and mouse.
window_outcome run_settings_form(settings_form& f, BITMAP* target, BITMAP* skin, bool enter_held);

}  // namespace kzx7
