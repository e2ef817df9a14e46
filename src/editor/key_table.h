// The editor's keys and buttons, once: which Allegro key codes and mouse
// buttons each action reads (the handlers ask the table), and the rows that
// describe them to people: the F1 key help, the README's key table and the
// manual pages all print these rows. Nothing here reads the keyboard
// (editor_input.h does), so a program that prints the rows needs no screen.
#pragma once

#include <string>
#include <vector>

namespace kzx7 {

// Everything a key or button does in the editor. A handler tests an action,
// never a key code.
enum class editor_action {
    scroll_up,
    scroll_down,
    scroll_left,
    scroll_right,
    mode_map,
    mode_object,
    mode_nav,
    texture_next,
    texture_previous,
    texture_by_ten,  // held with texture_next / texture_previous
    height_up,
    height_down,
    sel1_up,  // the next object's amount, the next point's link 1
    sel1_down,
    sel2_up,  // the next object's kind, the next point's link 2
    sel2_down,
    sel3_up,  // the next point's link 3
    sel3_down,
    sel4_up,  // the next point's link 4
    sel4_down,
    history_control,  // held with undo and redo
    history_shift,    // turns Ctrl+Z into redo
    undo,
    redo,
    save,
    load,
    texture_chooser,
    key_help,
    leave,
    overview,      // held: the whole level; a click centres the view
    findings,      // held: the checks' findings on the grid and listed
    next_finding,  // the view to the next finding
    left_button,
    right_button,
    // The tools: each acts while its key is held.
    tool_rectangle,
    tool_fill,
    tool_pick,
    tool_copy,
    tool_paste,
    tool_move,
    tool_remove,
    // The windows and the files from inside the editor.
    settings_window,  // the level's name and world settings
    open_file,        // Ctrl+O: another level file
    save_as,          // Ctrl+Shift+S: the level under another name
    take_recovery,    // Ctrl+R: the newest recovery of the level
    // The view from above at its zooms, scrolled with the wheel.
    zoom_out,
    zoom_in,
    wheel,           // a notch: scroll one cell (the wheel is no key)
    wheel_zoom,      // held with the wheel: zoom about the pointer
    wheel_sideways,  // held with the wheel: scroll left and right
    pan,             // held and dragged: the view follows the pointer
    layout_aids,     // grid lines, the grid's edge, kind names, warp ends, link arrows
    kind_list,       // held: the object kinds; a click chooses one
    count            // not an action: the number of actions
};

// What an action reads: up to three Allegro key codes (any one held will
// do; 0 ends the list) and the bits of mouse_b. A letter acts only with
// Ctrl held when `ctrl_chord` is set, and only without Ctrl otherwise: while
// Ctrl is down no letter of the plain keys acts.
struct action_keys {
    editor_action action;
    int keys[3];
    int buttons;
    bool ctrl_chord = false;
};

// The codes of one action.
const action_keys& keys_of(editor_action a);

// The modes a row of the help applies to.
enum key_mode_bits : unsigned { in_map = 1, in_object = 2, in_nav = 4, in_every_mode = in_map | in_object | in_nav };

// The name people know an Allegro key code by ("Page Up", "F2", ","), or
// nullptr for a code no action is bound to.
const char* key_name(int code);
// The name of a mouse button bit of mouse_b ("left button"), or nullptr;
// wheel_bit names the wheel, which no bit of mouse_b is.
const char* button_name(int bit);
constexpr int wheel_bit = 1 << 8;

// One row as people read it.
struct key_row {
    // The keys or buttons, e.g. "Insert, Delete" or "Tab (held)". A row of
    // one key takes its name from the action's binding; a row of several
    // names them in words that a test holds to the actions' bindings.
    std::string keys;
    std::vector<editor_action> actions;  // the actions whose keys or buttons the row names
    unsigned modes;     // key_mode_bits: the modes whose F1 help lists the row
    const char* words;  // what they do, as the F1 help says it
    // The same for a reader away from the editor (README, manual page) where
    // the help's words lean on the help itself; nullptr: the help's words.
    const char* manual_words;
};

// Every row, in the order the F1 help lists them for each mode.
const std::vector<key_row>& key_rows();

// The modes of a row in words: "every mode", "Map", "Object and Nav point".
std::string key_modes_words(unsigned modes);
// The words a README or manual page gives a row.
inline const char* manual_words(const key_row& r) { return r.manual_words ? r.manual_words : r.words; }

}  // namespace kzx7
