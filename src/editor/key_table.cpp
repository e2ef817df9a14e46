/*
 * Holds one table that gives the key codes and mouse-button bits of each editor action, and the
 * list of help rows that name those keys in words. Handlers look up an action with keys_of, which
 * indexes bindings by the action's enum value. one_key rows get their key's name from that same
 * table through key_name or button_name, so rebinding a single key renames its row. keys_named
 * rows carry their key names as fixed text. key_rows hands out the finished rows, and
 * key_modes_words turns a row's mode bits into words.
 */
#include "editor/key_table.h"

#include <allegro.h>

#include <cstddef>
#include <utility>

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
    {a::zoom_out, {KEY_MINUS}, 0},
    {a::zoom_in, {KEY_EQUALS}, 0},
    {a::wheel, {0}, wheel_bit},
    {a::wheel_zoom, {KEY_LCONTROL, KEY_RCONTROL}, 0},
    {a::wheel_sideways, {KEY_LSHIFT, KEY_RSHIFT}, 0},
    {a::pan, {0}, 4},
    {a::layout_aids, {KEY_L}, 0},
    {a::kind_list, {KEY_K}, 0},
};
// The assert checks only the count, so a missing or extra entry stops the build. An entry out of
// order still compiles, and keys_of would then hand one action another action's keys.
static_assert(sizeof bindings / sizeof bindings[0] == static_cast<std::size_t>(editor_action::count),
              "one binding per action");

// Shared by the Map and Object rows for Insert and Delete, so the help reads the same in both
// modes.
constexpr const char* texture_words = "next, previous texture (right Shift: by 10)";

// The name of the one key or button an action is bound to.
std::string binding_name(editor_action action) {
    // keys_of indexes bindings directly. bindings is defined above rows in this file, so it is
    // ready when rows is built from these calls.
    const action_keys& k = keys_of(action);
    // Only the first key code is named: history_control is bound to both Ctrl keys, and it is
    // named from KEY_LCONTROL as "Ctrl". A binding whose keys[0] is 0 is a mouse binding, so its
    // button bits are named instead. For example, left_button with bits 1 gives "left button", and
    // wheel with wheel_bit gives "wheel".
    const char* name = k.keys[0] ? key_name(k.keys[0]) : button_name(k.buttons);
    // Both lookups return nullptr for an unlisted code or for a combination of bits. A std::string
    // is not built from nullptr, so such a binding shows as "?".
    return name ? name : "?";
}

// A row of one action with one key or button, named from its binding; `after`
// says how it is used (" (held)").
key_row one_key(editor_action action, const char* after, unsigned modes, const char* words,
                const char* manual = nullptr) {
    // The row's keys are the binding's name with `after` appended: tool_rectangle with " (held)
    // and drag" gives "R (held) and drag". The row's action list holds only `action`.
    return {binding_name(action) + after, {action}, modes, words, manual};
}

// A row of several keys, named in words.
key_row keys_named(const char* keys, std::vector<editor_action> actions, unsigned modes, const char* words,
                   const char* manual = nullptr) {
    // The keys text is taken as given, and nothing here compares it with the bindings. The actions
    // vector is moved into the row.
    return {keys, std::move(actions), modes, words, manual};
}

// The rows of one mode come before the rows of every mode, in the order
// the help lists them. Rows of a new tool go with the mode it acts in, or
// before "arrow keys" when it acts in every mode.
const std::vector<key_row> rows = {
    one_key(a::left_button, "", in_map, "paint the cell (hold and move: a trail)"),
    one_key(a::right_button, "", in_map, "clear the cell (hold and move: a trail)"),
    keys_named("Insert, Delete", {a::texture_next, a::texture_previous}, in_map, texture_words),
    keys_named("Home, End", {a::height_up, a::height_down}, in_map, "wall height +10, -10"),

    one_key(a::left_button, "", in_object, "place an object; after a Warp Point: its end"),
    one_key(a::right_button, "", in_object, "remove the last object"),
    keys_named("Insert, Delete", {a::texture_next, a::texture_previous}, in_object, texture_words),
    keys_named("Home, End", {a::height_up, a::height_down}, in_object, "height +10, -10: the object's i value"),
    keys_named("Page Up, Page Down", {a::sel1_up, a::sel1_down}, in_object, "amount +1, -1"),
    keys_named(", and .", {a::sel2_up, a::sel2_down}, in_object, "object kind +1, -1"),

    one_key(a::left_button, "", in_nav, "place a navigation point"),
    one_key(a::right_button, "", in_nav, "remove the last point"),
    keys_named("Home, End", {a::height_up, a::height_down}, in_nav, "point type +1, -1 (height +10, -10)"),
    keys_named("Page Up, Page Down", {a::sel1_up, a::sel1_down}, in_nav, "link 1 +1, -1"),
    keys_named(", and .", {a::sel2_up, a::sel2_down}, in_nav, "link 2 +1, -1"),
    keys_named("P, O", {a::sel3_up, a::sel3_down}, in_nav, "link 3 +1, -1"),
    keys_named("I, U", {a::sel4_up, a::sel4_down}, in_nav, "link 4 +1, -1"),

    one_key(a::tool_rectangle, " (held) and drag", in_every_mode, "a rectangle of cells: left paints, right clears"),
    one_key(a::tool_fill, " (held) and click", in_every_mode, "fill the cells alike: left paints, right clears"),
    one_key(a::tool_pick, " (held) and click", in_every_mode, "take the wall's texture and height"),
    one_key(a::tool_copy, " (held) and drag", in_every_mode, "copy the cells and the objects on them"),
    keys_named("Shift+C (held) and drag", {a::history_shift, a::tool_copy}, in_every_mode,
               "cut them: V puts the region down elsewhere",
               "cut the cells and the objects on them (one undo step; navigation points stay): V puts them down "
               "elsewhere"),
    one_key(a::tool_paste, " (held) and click", in_every_mode, "paste the copy, its top-left cell here"),
    one_key(a::tool_move, " (held) and drag", in_every_mode, "move an object, Warp end or point"),
    one_key(a::tool_remove, " (held) and click", in_every_mode, "remove the object or point; drag: a region",
            "remove the object or point; dragged over more than one cell, everything in the rectangle: cells, objects "
            "and points (one undo step)"),
    one_key(a::overview, " (held)", in_every_mode, "the whole level; a click centres the view",
            "the whole level; a click centres the view on a cell"),
    one_key(a::findings, " (held)", in_every_mode, "the checks' findings: rings on the grid, a list"),
    one_key(a::next_finding, "", in_every_mode, "the view to the next finding, named in the title",
            "the view to the next finding with a cell (with or without F4), named in the window title"),
    one_key(a::kind_list, " (held)", in_every_mode, "the object kinds: a click chooses one",
            "every object kind with its picture; a click chooses the kind, and its picture as the texture"),
    one_key(a::layout_aids, "", in_every_mode, "layout aids: grid, edge, kinds, warps, links",
            "layout aids on or off: grid lines, the grid's edge, each object's kind, Warp Point ends, link arrows"),
    keys_named("-, =, Ctrl+wheel", {a::zoom_out, a::zoom_in, a::wheel_zoom, a::wheel}, in_every_mode,
               "zoom out, in (the wheel: about the pointer)",
               "zoom out, in among 50, 25 and 9 pixels a cell (at 9 the whole level shows); with the wheel the "
               "cell under the pointer stays"),
    keys_named("wheel, Shift+wheel", {a::wheel, a::wheel_sideways}, in_every_mode,
               "scroll a cell a notch, up and down or sideways"),
    keys_named("middle button", {a::pan}, in_every_mode, "drag: the view follows, a cell at a time",
               "held and dragged: the level follows the pointer, a whole cell at a time"),
    keys_named("arrow keys", {a::scroll_up, a::scroll_down, a::scroll_left, a::scroll_right}, in_every_mode,
               "scroll the view one cell"),
    keys_named("1, 2, 3", {a::mode_map, a::mode_object, a::mode_nav}, in_every_mode, "Map, Object, Nav point mode"),
    keys_named("F2, F3", {a::save, a::load}, in_every_mode, "save the level file, load it",
               "save the level file (over a file changed on disk: asks first, F2 again replaces), load it"),
    one_key(a::settings_window, "", in_every_mode, "the level's name and settings: Enter applies",
            "a window with the level's name and six world settings: Tab moves, Enter applies (one undo step), Esc "
            "closes"),
    keys_named("Ctrl+O", {a::history_control, a::open_file}, in_every_mode, "open another level file of the folder",
               "open another level file: the folder's level files newest first, or a typed name; Enter opens"),
    keys_named("Ctrl+Shift+S", {a::history_control, a::history_shift, a::save_as}, in_every_mode,
               "save under a new name and go on with it",
               "save the level under a typed name and go on editing that file"),
    keys_named("Ctrl+R", {a::history_control, a::take_recovery}, in_every_mode,
               "take back the newest recovery (unsaved)",
               "take the newest recovery of the level into the editor as unsaved changes; F2 keeps it and removes the "
               "recovery file"),
    keys_named("Ctrl+Z", {a::history_control, a::undo}, in_every_mode, "undo"),
    keys_named("Ctrl+Y, Ctrl+Shift+Z", {a::history_control, a::history_shift, a::redo}, in_every_mode, "redo"),
    one_key(a::texture_chooser, " (held)", in_every_mode, "the textures: a click chooses one"),
    one_key(a::key_help, " (held)", in_every_mode, "this help",
            "the keys and buttons of the mode, the selection in words, the file and the undo counts"),
    one_key(a::leave, "", in_every_mode, "leave; unsaved changes go to FILE.recover"),
};

}  // namespace

// There is no range check. `action` must be a real action, not editor_action::count or an
// arbitrary cast value, or the index runs past the end of bindings.
const action_keys& keys_of(editor_action action) { return bindings[static_cast<int>(action)]; }

// Finds the name by a linear search over 46 pairs. It runs only while help text is built, not for
// every key test.
const char* key_name(int code) {
    // Both left and right Ctrl map to "Ctrl", and both Shifts to "Shift", so a binding that lists
    // either side reads the same. This function-local static is built on the first call.
    static const std::pair<int, const char*> names[] = {
        {KEY_UP, "Up"},
        {KEY_DOWN, "Down"},
        {KEY_LEFT, "Left"},
        {KEY_RIGHT, "Right"},
        {KEY_1, "1"},
        {KEY_2, "2"},
        {KEY_3, "3"},
        {KEY_INSERT, "Insert"},
        {KEY_DEL, "Delete"},
        {KEY_HOME, "Home"},
        {KEY_END, "End"},
        {KEY_PGUP, "Page Up"},
        {KEY_PGDN, "Page Down"},
        {KEY_COMMA, ","},
        {KEY_STOP, "."},
        {KEY_LCONTROL, "Ctrl"},
        {KEY_RCONTROL, "Ctrl"},
        {KEY_LSHIFT, "Shift"},
        {KEY_RSHIFT, "Shift"},
        {KEY_TAB, "Tab"},
        {KEY_ESC, "Esc"},
        {KEY_F1, "F1"},
        {KEY_F2, "F2"},
        {KEY_F3, "F3"},
        {KEY_F4, "F4"},
        {KEY_F5, "F5"},
        {KEY_F6, "F6"},
        {KEY_C, "C"},
        {KEY_E, "E"},
        {KEY_F, "F"},
        {KEY_G, "G"},
        {KEY_I, "I"},
        {KEY_M, "M"},
        {KEY_O, "O"},
        {KEY_P, "P"},
        {KEY_R, "R"},
        {KEY_S, "S"},
        {KEY_U, "U"},
        {KEY_V, "V"},
        {KEY_X, "X"},
        {KEY_Y, "Y"},
        {KEY_Z, "Z"},
        {KEY_K, "K"},
        {KEY_L, "L"},
        {KEY_MINUS, "-"},
        {KEY_EQUALS, "="},
    };
    // The first pair with a matching code wins. No code appears twice, so the order of the pairs
    // changes no result.
    for (const auto& [k, name] : names)
        if (k == code) return name;
    // Code 0, which ends a binding's key list, ends up here, as does any code no action binds.
    return nullptr;
}

// Matches whole values only: a mask holding two buttons, such as 3, names nothing.
const char* button_name(int bit) {
    switch (bit) {
        case 1: return "left button";
        case 2: return "right button";
        case 4: return "middle button";
        // wheel_bit lies above the three button bits 1, 2 and 4, so it fits in this switch without
        // clashing with them.
        case wheel_bit: return "wheel";
        default: return nullptr;
    }
}

// Returns, by reference, the file's one vector built at static initialization. The reference stays
// valid for the whole run.
const std::vector<key_row>& key_rows() { return rows; }

std::string key_modes_words(unsigned modes) {
    // All three mode bits set gives "every mode". This is tested first, so such rows never read
    // "Map and Object and Nav point".
    if ((modes & in_every_mode) == in_every_mode) return "every mode";
    std::string words;
    // Names follow in Map, Object, Nav point order, and each set bit adds one name. in_object |
    // in_nav gives "Object and Nav point", and in_map | in_nav gives "Map and Nav point". Bits
    // above in_nav are ignored.
    for (const auto& [bit, name] : {std::pair{in_map, "Map"}, {in_object, "Object"}, {in_nav, "Nav point"}}) {
        if (!(modes & bit)) continue;
        // The separator goes only between names, never before the first.
        if (!words.empty()) words += " and ";
        words += name;
    }
    // Zero mode bits give an empty string.
    return words;
}

}  // namespace kzx7
