// Typing into a text field with every printable character (gui_keys.h's
// keyspushed(every_printable)), for an owner whose fields take names and
// numbers: "-" for a negative value, "_" in a file name. Backspace removes
// the last character and Delete empties the field, as run_me does. The
// owner calls it for the focused field instead of letting run_me type
// into it (a field it leaves disabled still draws, takes the focus on a
// click and is reached by Tab).
#pragma once

#include <kzx7/gui/gui_object.h>
#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// One frame's typing into `field`. While `replace` is set (the field has
// just got the focus) the first character typed replaces the whole text;
// any key that changes the field clears `replace`. Typing past the field's
// last place is ignored. True when the text changed.
bool type_into_field(GUI_object& field, bool& replace);

}  // namespace kzx7
KZX7_PUBLIC_END
