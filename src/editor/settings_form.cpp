/*
 * Builds and runs the level settings window. open_settings_form lays out one text field for the
 * name and one per saved setting, settings_form_texts reads them back in the same slot order, and
 * run_settings_form drives one frame of the window pass. The refusal text in problem stays under
 * the fields until some field's text changes.
 */
#include "editor/settings_form.h"

#include <cstdio>

#include "editor/window_parts.h"
#include "levelfile/setting_assignment.h"
#include "model/world.h"

namespace kzx7 {

namespace {

// The fields start at x 135 and are 250 wide, each 30 below the last; the name is at y 35, setting
// 0 at 65, setting 1 at 95.
constexpr int field_left = 135;
constexpr int field_width = 250;
constexpr int first_field_top = 35;
constexpr int field_step = 30;

}  // namespace

void open_settings_form(settings_form& f, const setting_texts& values) {
    GUI_window& w = f.window;
    w = GUI_window();
    w.x = 115;
    w.y = 60;
    w.width = 410;
    w.height = 320;
    w.color = Cblack;
    std::snprintf(w.title, sizeof w.title, "Level settings");
    make_text_field(w.objects[form_name_slot], field_left, first_field_top, field_width, "name", values.name);
    // Slot 1 + k holds setting k, the same mapping settings_form_texts reads with.
    for (std::size_t k = 0; k < saved_setting_count; k++)
        make_text_field(w.objects[1 + k], field_left, first_field_top + field_step * static_cast<int>(1 + k),
                        field_width, saved_settings[k].name, values.values[k]);
    w.current = form_name_slot;
    w.objects[form_name_slot].selected = true;
    w.open = true;
    f.focused = form_name_slot;
    // The fields open with the current values, so the first key typed replaces them instead of
    // appending.
    f.replace = true;
    f.problem.clear();
}

setting_texts settings_form_texts(const settings_form& f) {
    setting_texts t;
    t.name = f.window.objects[form_name_slot].input;
    for (std::size_t k = 0; k < saved_setting_count; k++) t.values[k] = f.window.objects[1 + k].input;
    return t;
}

window_outcome run_settings_form(settings_form& f, BITMAP* target, BITMAP* skin, bool enter_held) {
    const setting_texts before = settings_form_texts(f);
    const window_outcome o = run_editor_window_pass(f.window, target, skin, f.focused, f.replace, enter_held);
    // A closed window gets no problem line and no key help drawn.
    if (o == window_outcome::closed) return o;
    // A refusal holds for the texts it was about.
    const setting_texts now = settings_form_texts(f);
    // Any field whose text changed this frame clears the refusal, since the reason no longer fits
    // the texts.
    bool edited = now.name != before.name;
    for (std::size_t k = 0; k < saved_setting_count; k++) edited = edited || now.values[k] != before.values[k];
    if (edited) f.problem.clear();
    draw_window_lines(f.window, target, f.problem, "Tab: next field  Enter: apply  Esc: close");
    return o;
}

}  // namespace kzx7
