#include "editor/window_parts.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "model/world.h"
#include "screen/text_output.h"

namespace kzx7 {

namespace {

constexpr int text_colour = Cblack;
constexpr int problem_colour = Cred;

}  // namespace

void make_text_field(GUI_object& c, int x, int y, int width, const char* label, const std::string& text) {
    c = GUI_object();
    c.kind = GUI_TEXTFIELD;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = GUI_CELLSIZE;
    c.color = text_colour;
    // Typing comes from type_into_field (every printable character), not
    // from run_me's four characters: the field is left deaf to run_me,
    // and still draws, takes the focus on a click and is reached by Tab.
    c.enabled = false;
    std::snprintf(c.text, sizeof c.text, "%s", label);
    std::snprintf(c.input, sizeof c.input, "%s", text.c_str());
}

window_outcome run_editor_window_pass(GUI_window& w, BITMAP* target, BITMAP* skin, int& focused, bool& replace,
                                      bool enter_held) {
    if (vkey(KEY_ESC)) {
        w.open = false;
        return window_outcome::closed;
    }
    const bool enter = vkey(KEY_ENTER);
    // While Enter is down the controls only draw: the toolkit would take
    // Enter as a click on the focused list, at the mouse's row.
    w.active = !enter_held;
    // A text longer than its field shows its end, where the typing is: the
    // toolkit draws a field's text from its left end on.
    std::string whole[GUI_WINDOW_CONTROLS];
    for (int i = 0; i < GUI_WINDOW_CONTROLS; i++) {
        GUI_object& c = w.objects[i];
        const std::size_t fits = c.width > 18 ? static_cast<std::size_t>((c.width - 18) / 8) : 0;
        if (c.kind != GUI_TEXTFIELD || std::strlen(c.input) <= fits) continue;
        whole[i] = c.input;
        std::snprintf(c.input, sizeof c.input, "%s", whole[i].c_str() + whole[i].size() - fits);
    }
    w.do_me(target, skin);
    for (int i = 0; i < GUI_WINDOW_CONTROLS; i++)
        if (!whole[i].empty()) std::snprintf(w.objects[i].input, sizeof w.objects[i].input, "%s", whole[i].c_str());
    w.active = true;
    if (!w.open) return window_outcome::closed;
    if (w.current != focused) {
        focused = w.current;
        replace = true;
    }
    GUI_object& field = w.objects[w.current];
    if (field.kind == GUI_TEXTFIELD) type_into_field(field, replace);
    return enter ? window_outcome::enter : window_outcome::open;
}

void draw_window_lines(const GUI_window& w, BITMAP* target, const std::string& problem, const char* hint) {
    const int left = w.x + 15;
    const int bottom = w.y + w.height - 20;
    const int chars = (w.width - 30) / 8;
    // A long refusal takes two lines above the hint.
    const std::string first = problem.substr(0, chars);
    const std::string rest = problem.size() > static_cast<std::size_t>(chars) ? problem.substr(chars, chars) : "";
    text_at(target, first.c_str(), left, bottom - 30, problem_colour);
    text_at(target, rest.c_str(), left, bottom - 20, problem_colour);
    text_at(target, hint, left, bottom - 5, text_colour);
}

}  // namespace kzx7
