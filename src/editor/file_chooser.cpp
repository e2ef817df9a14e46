/*
 * Builds and runs the level-file window on a GUI_window. open_file_chooser optionally puts a list
 * box in slot 0 and the text line in the next slot, and copies the names into the toolkit's
 * thebiglist table. run_file_chooser runs the toolkit's window pass each frame. It copies a newly
 * chosen row onto the line, sends typing to the line while the list has the focus, and clears the
 * problem once the line changes. chooser_line reads the line back from whichever slot holds it.
 */
#include "editor/file_chooser.h"

#include <cstdio>

#include "model/world.h"

namespace kzx7 {

namespace {

constexpr int list_slot = 0;
constexpr int left = 60;
constexpr int width = 405;
constexpr int list_colour = 8;  // the chosen row is drawn black on it

// With a list in slot 0 the line takes slot 1; without one the line is slot 0.
int line_slot(const file_chooser& c) { return c.listed ? 1 : 0; }

}  // namespace

void open_file_chooser(file_chooser& c, const char* title, const std::vector<std::string>& names,
                       const std::string& line, bool with_list) {
    GUI_window& w = c.window;
    w = GUI_window();
    w.x = 60;
    w.y = with_list ? 40 : 160;
    w.width = 520;
    w.height = with_list ? 380 : 150;
    w.color = Cblack;
    std::snprintf(w.title, sizeof w.title, "%s", title);
    c.listed = with_list;
    c.names.clear();
    if (with_list) {
        for (const std::string& n : names) {
            // Stops at chooser_rows, so thebiglist and c.names stay row for row alike and later
            // names are dropped.
            if (static_cast<int>(c.names.size()) == chooser_rows) break;
            std::snprintf(thebiglist[c.names.size()], sizeof thebiglist[0], "%s", n.c_str());
            c.names.push_back(n);
        }
        GUI_object& list = w.objects[list_slot];
        list.kind = GUI_LISTBOX;
        list.x = left;
        list.y = 40;
        list.width = width;
        list.height = 200;
        list.minval = 0;
        list.maxval = static_cast<int>(c.names.size()) - 1;
        list.value = 0;
        list.color = list_colour;
        std::snprintf(list.text, sizeof list.text, "Files");
    }
    const int slot = line_slot(c);
    make_text_field(w.objects[slot], left, with_list ? 255 : 45, width, "Name", line);
    // Slot 0 is deselected before the line's slot is selected; without a list both are slot 0 and
    // the second assignment wins.
    w.objects[0].selected = false;
    w.objects[slot].selected = true;
    w.current = slot;
    w.open = true;
    c.focused = slot;
    c.replace = true;
    // Row 0 counts as already on the line, so it is copied only after another row has been chosen
    // and then row 0 again.
    c.row = with_list && !c.names.empty() ? 0 : -1;
    c.problem.clear();
}

std::string chooser_line(const file_chooser& c) { return c.window.objects[line_slot(c)].input; }

window_outcome run_file_chooser(file_chooser& c, BITMAP* target, BITMAP* skin, bool enter_held) {
    const std::string before = chooser_line(c);
    const window_outcome o = run_editor_window_pass(c.window, target, skin, c.focused, c.replace, enter_held);
    // A closed window is neither drawn nor updated further this frame.
    if (o == window_outcome::closed) return o;
    // A row chosen by a click or the arrows goes onto the line, whole.
    if (c.listed) {
        const int row = c.window.objects[list_slot].value;
        // Comparing with c.row copies a row once per change of choice, so typing on the line is
        // not overwritten each frame while the list keeps its value.
        if (row != c.row && row >= 0 && row < static_cast<int>(c.names.size())) {
            c.row = row;
            GUI_object& line = c.window.objects[line_slot(c)];
            std::snprintf(line.input, sizeof line.input, "%s", c.names[row].c_str());
            c.replace = true;
        }
    }
    // With the list focused, what is typed still goes to the line.
    if (c.window.current != line_slot(c)) type_into_field(c.window.objects[line_slot(c)], c.replace);
    // Comparing with the line from before the pass catches both typed changes and a copied row.
    if (chooser_line(c) != before) c.problem.clear();
    draw_window_lines(c.window, target, c.problem,
                      c.listed ? "Up, Down or a click: a file  Enter: open  Esc: close" : "Enter: save  Esc: close");
    return o;
}

}  // namespace kzx7
