#include "editor/key_table.h"

#include <allegro.h>

#include <cstddef>

namespace kzx7 {

namespace {

using a = editor_action;

// One entry per action, in the enum's order (a test holds them to it).
const action_keys bindings[] = {
    {a::scroll_up, {KEY_UP}, 0},
    {a::scroll_down, {KEY_DOWN}, 0},
    {a::scroll_left, {KEY_LEFT}, 0},
    {a::scroll_right, {KEY_RIGHT}, 0},
    {a::mode_map, {KEY_1}, 0},
    {a::mode_object, {KEY_2}, 0},
    {a::mode_nav, {KEY_3}, 0},
    {a::texture_next, {KEY_INSERT}, 0},
    {a::texture_previous, {KEY_DEL}, 0},
    {a::texture_by_ten, {KEY_RSHIFT}, 0},
    {a::height_up, {KEY_HOME}, 0},
    {a::height_down, {KEY_END}, 0},
    {a::sel1_up, {KEY_PGUP}, 0},
    {a::sel1_down, {KEY_PGDN}, 0},
    {a::sel2_up, {KEY_COMMA}, 0},
    {a::sel2_down, {KEY_STOP}, 0},
    {a::sel3_up, {KEY_P}, 0},
    {a::sel3_down, {KEY_O}, 0},
    {a::sel4_up, {KEY_I}, 0},
    {a::sel4_down, {KEY_U}, 0},
    {a::history_control, {KEY_LCONTROL, KEY_RCONTROL}, 0},
    {a::history_shift, {KEY_LSHIFT, KEY_RSHIFT}, 0},
    {a::undo, {KEY_Z}, 0, true},
    // Ctrl+Y, and Ctrl+Shift+Z (Z without Shift is undo, tested first).
    {a::redo, {KEY_Y, KEY_Z}, 0, true},
    {a::save, {KEY_F2}, 0},
    {a::load, {KEY_F3}, 0},
    {a::texture_chooser, {KEY_TAB}, 0},
    {a::key_help, {KEY_F1}, 0},
    {a::leave, {KEY_ESC}, 0},
    {a::overview, {KEY_M}, 0},
    {a::findings, {KEY_F4}, 0},
    {a::next_finding, {KEY_F5}, 0},
    {a::left_button, {0}, 1},
    {a::right_button, {0}, 2},
    {a::tool_rectangle, {KEY_R}, 0},
    {a::tool_fill, {KEY_F}, 0},
    {a::tool_pick, {KEY_E}, 0},
    {a::tool_copy, {KEY_C}, 0},
    {a::tool_paste, {KEY_V}, 0},
    {a::tool_move, {KEY_G}, 0},
    {a::tool_remove, {KEY_X}, 0},
    {a::settings_window, {KEY_F6}, 0},
    {a::open_file, {KEY_O}, 0, true},
    {a::save_as, {KEY_S}, 0, true},  // with Shift
    {a::take_recovery, {KEY_R}, 0, true},
};
static_assert(sizeof bindings / sizeof bindings[0] == static_cast<std::size_t>(editor_action::count),
              "one binding per action");

constexpr const char* texture_words = "next, previous texture (right Shift: by 10)";

// The rows of one mode come before the rows of every mode, in the order
// the help lists them. Rows of a new tool go with the mode it acts in, or
// before "arrow keys" when it acts in every mode.
const std::vector<key_row> rows = {
    {"left button", in_map, "paint the cell (hold and move: a trail)", nullptr},
    {"right button", in_map, "clear the cell (hold and move: a trail)", nullptr},
    {"Insert, Delete", in_map, texture_words, nullptr},
    {"Home, End", in_map, "wall height +10, -10", nullptr},

    {"left button", in_object, "place an object; after a Warp Point: its end", nullptr},
    {"right button", in_object, "remove the last object", nullptr},
    {"Insert, Delete", in_object, texture_words, nullptr},
    {"Home, End", in_object, "height +10, -10: the object's i value", nullptr},
    {"Page Up, Page Down", in_object, "amount +1, -1", nullptr},
    {", and .", in_object, "object kind +1, -1", nullptr},

    {"left button", in_nav, "place a navigation point", nullptr},
    {"right button", in_nav, "remove the last point", nullptr},
    {"Home, End", in_nav, "point type +1, -1 (height +10, -10)", nullptr},
    {"Page Up, Page Down", in_nav, "link 1 +1, -1", nullptr},
    {", and .", in_nav, "link 2 +1, -1", nullptr},
    {"P, O", in_nav, "link 3 +1, -1", nullptr},
    {"I, U", in_nav, "link 4 +1, -1", nullptr},

    {"R (held) and drag", in_every_mode, "a rectangle of cells: left paints, right clears", nullptr},
    {"F (held) and click", in_every_mode, "fill the cells alike: left paints, right clears", nullptr},
    {"E (held) and click", in_every_mode, "take the wall's texture and height", nullptr},
    {"C (held) and drag", in_every_mode, "copy the cells and the objects on them", nullptr},
    {"V (held) and click", in_every_mode, "paste the copy, its top-left cell here", nullptr},
    {"G (held) and drag", in_every_mode, "move an object, Warp end or point", nullptr},
    {"X (held) and click", in_every_mode, "remove the object or point", nullptr},
    {"M (held)", in_every_mode, "the whole level; a click centres the view",
     "the whole level; a click centres the view on a cell"},
    {"F4 (held)", in_every_mode, "the checks' findings: rings on the grid, a list", nullptr},
    {"F5", in_every_mode, "the view to the next finding, named in the title",
     "the view to the next finding with a cell (with or without F4), named in the window title"},
    {"arrow keys", in_every_mode, "scroll the view one cell", nullptr},
    {"1, 2, 3", in_every_mode, "Map, Object, Nav point mode", nullptr},
    {"F2, F3", in_every_mode, "save the level file, load it",
     "save the level file (over a file changed on disk: asks first, F2 again replaces), load it"},
    {"F6", in_every_mode, "the level's name and settings: Enter applies",
     "a window with the level's name and six world settings: Tab moves, Enter applies (one undo step), Esc "
     "closes"},
    {"Ctrl+O", in_every_mode, "open another level file of the folder",
     "open another level file: the folder's level files newest first, or a typed name; Enter opens"},
    {"Ctrl+Shift+S", in_every_mode, "save under a new name and go on with it",
     "save the level under a typed name and go on editing that file"},
    {"Ctrl+R", in_every_mode, "take back the newest recovery (unsaved)",
     "take the newest recovery of the level into the editor as unsaved changes; F2 keeps it and removes the "
     "recovery file"},
    {"Ctrl+Z", in_every_mode, "undo", nullptr},
    {"Ctrl+Y, Ctrl+Shift+Z", in_every_mode, "redo", nullptr},
    {"Tab (held)", in_every_mode, "the textures: a click chooses one", nullptr},
    {"F1 (held)", in_every_mode, "this help",
     "the keys and buttons of the mode, the selection in words, the file and the undo counts"},
    {"Esc", in_every_mode, "leave; unsaved changes go to FILE.recover", nullptr},
};

}  // namespace

const action_keys& keys_of(editor_action action) { return bindings[static_cast<int>(action)]; }

const std::vector<key_row>& key_rows() { return rows; }

std::string key_modes_words(unsigned modes) {
    if ((modes & in_every_mode) == in_every_mode) return "every mode";
    std::string words;
    for (const auto& [bit, name] : {std::pair{in_map, "Map"}, {in_object, "Object"}, {in_nav, "Nav point"}}) {
        if (!(modes & bit)) continue;
        if (!words.empty()) words += " and ";
        words += name;
    }
    return words;
}

}  // namespace kzx7
