/*
 * Applies one frame's typing to a field in a fixed order: typed characters, then Backspace, then
 * Delete, so a Delete in the same frame empties the field. Characters past the 199th are dropped,
 * but their presses are still consumed.
 */
#include "gui/gui_text_entry.h"

#include <cstring>
#include <string>

#include "gui/gui_keys.h"

namespace kzx7 {

bool type_into_field(GUI_object& field, bool& replace) {
    const std::string typed = keyspushed(every_printable);
    bool changed = false;
    if (!typed.empty()) {
        if (replace) field.input[0] = '\0';
        std::size_t len = std::strlen(field.input);
        for (char c : typed)
            if (len + 1 < GUI_INPUT_SIZE) field.input[len++] = c;
        field.input[len] = '\0';
        replace = false;
        changed = true;
    }
    if (vkey(KEY_BACKSPACE)) {
        del_one2(field.input);
        replace = false;
        changed = true;
    }
    if (vkey(KEY_DEL)) {
        field.input[0] = '\0';
        replace = false;
        changed = true;
    }
    return changed;
}

}  // namespace kzx7
