/*
 * Lays out the demo's three windows, fills the shared list table and registers the stamp pad's
 * hooks, then ties the controls together on every call of update_demo. build_demo must run first:
 * it fills rows 0 to 25 of thebiglist, builds the windows into slots 0, 1 and 2, sets the hooks
 * for stamp_kind and calls update_demo once, so the labels have text before the first frame.
 * update_demo finds fresh presses by comparing each button's state with the one kept in
 * demo_state, and treats windows[0] as the front window for the focus line, the status line and
 * dragging. describe_demo reads the same slots into one line.
 */
#include "demo_windows.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "model/world.h"
#include "screen/frame_scale.h"
#include "screen/text_output.h"

using namespace kzx7;

namespace {

// Control slots of the "Controls" window.
enum { c_button, c_presses, c_check, c_check_label, c_slider, c_slider_label, c_field, c_greeting,
       c_bar, c_bar_label, c_picture, c_hint };
// ... of the "Lists" window.
enum { l_list, l_chosen, l_box, l_box_label, l_drop_button, l_drop, l_drop_label };
// ... of the "Stamp" window.
enum { s_stamp, s_about, s_focus };

// The demo's own kind of control: a stamp pad that counts the fresh
// presses it gets and changes colour with each.
constexpr int stamp_kind = 10;
// draw_stamp picks entry value % 6, so value 7 draws in Cblue and the colours repeat after six
// presses.
constexpr int stamp_colours[] = {Cred, Cblue, Cgreen, 200, 140, 44};

// Fills the control's box, outlines it in black and centres the caption; the 32-byte buffer holds
// "Stamped " and any int.
void draw_stamp(const GUI_object& c, BITMAP* target, BITMAP*) {
    const int colour = stamp_colours[c.value % 6];
    rectfill(target, c.x, c.y, c.x + c.width - 1, c.y + c.height - 1, colour);
    rect(target, c.x, c.y, c.x + c.width - 1, c.y + c.height - 1, Cblack);
    char caption[32];
    std::snprintf(caption, sizeof caption, "Stamped %d", c.value);
    text_centre_at(target, caption, c.x + c.width / 2, c.y + c.height / 2 - 4, Cwhite);
}

// The comparisons are strict on all four sides, so a press on the control's outermost row or
// column of pixels is not counted; frame_mouse_x and frame_mouse_y give the cursor in frame
// coordinates.
void run_stamp(GUI_object& c) {
    const bool inside = c.x < frame_mouse_x() && frame_mouse_x() < c.x + c.width && c.y < frame_mouse_y() &&
                        frame_mouse_y() < c.y + c.height;
    // Counts only while the left button bit is set and cursorpress is false, so the pad's value
    // grows by one per such call.
    if ((mouse_b & 1) && !cursorpress && inside) c.value++;
}

// Overwrites kind, box, text and colour of the slot and leaves its other fields (value, minval,
// maxval, state) as they were; callers set those on the returned reference. Copying through "%s"
// cuts the text to c.text and never reads it as a format.
GUI_object& place(GUI_window& w, int slot, int kind, int x, int y, int width, int height, const char* text,
                  int colour) {
    GUI_object& c = w.objects[slot];
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    std::snprintf(c.text, sizeof c.text, "%s", text);
    c.color = colour;
    return c;
}

// `format` must take exactly one int; the result is cut to the size of c.text.
void set_text(GUI_object& c, const char* format, int number) { std::snprintf(c.text, sizeof c.text, format, number); }

// Slot numbers come from the c_ enum, which update_demo and describe_demo index too, so a control
// must stay in its slot. The slider starts at 30 of 100, so the first update_demo writes "Value:
// 30"; the bar runs up to 20.
void build_controls(GUI_window& w) {
    w.tag = controls_window;
    w.x = 15;
    w.y = 30;
    w.width = 325;
    w.height = 300;
    w.color = Cblack;
    std::strcpy(w.title, "Controls");
    w.open = true;
    place(w, c_button, GUI_BUTTON, 20, 35, 100, 50, "Press me", Cblue);
    place(w, c_presses, GUI_LABEL, 130, 56, 100, 8, "Presses: 0", Cblack);
    place(w, c_check, GUI_CHECKBOX, 20, 95, 25, 25, "Sound", Cblue);
    place(w, c_check_label, GUI_LABEL, 130, 103, 100, 8, "Sound is off", Cblack);
    GUI_object& slider = place(w, c_slider, GUI_SLIDER, 60, 135, 150, 25, "Vol", Cblue);
    slider.maxval = 100;
    slider.value = 30;
    // Under the slider: to its right the scroll bar leaves no room for "Value: 100".
    place(w, c_slider_label, GUI_LABEL, 60, 164, 80, 8, "", Cblack);
    place(w, c_field, GUI_TEXTFIELD, 60, 175, 175, 25, "Name", Cblue);
    place(w, c_greeting, GUI_LABEL, 60, 207, 200, 8, "", Cblack);
    GUI_object& bar = place(w, c_bar, GUI_SCROLLBAR, 290, 35, 25, 150, "", Cblue);
    bar.maxval = 20;
    place(w, c_bar_label, GUI_LABEL, 245, 195, 70, 8, "", Cblack);
    // A picture control showing the skin's badge.
    GUI_object& picture = place(w, c_picture, GUI_PICTURE, 20, 225, 175, 25, "", Cblue);
    picture.minval = 150;
    picture.maxval = 0;
    place(w, c_hint, GUI_LABEL, 20, 265, 280, 8, "Tab: next control", Cbrown);
}

// The list box's range 0 to 19 matches the twenty word rows of thebiglist, and the drop list's
// range 20 to 25 with value 20 matches the six colour rows, so the ink label starts as "Ink: red".
void build_lists(GUI_window& w) {
    w.tag = lists_window;
    w.x = 235;
    w.y = 150;
    w.width = 375;
    w.height = 300;
    w.color = Cblack;
    std::strcpy(w.title, "Lists and notes");
    w.open = true;
    GUI_object& list = place(w, l_list, GUI_LISTBOX, 55, 35, 175, 100, "Pick", Cgreen);
    list.minval = 0;
    list.maxval = 19;
    place(w, l_chosen, GUI_LABEL, 55, 142, 200, 8, "", Cblack);
    GUI_object& box = place(w, l_box, GUI_TEXTBOX, 55, 165, 200, 75, "Note", Cblue);
    box.maxval = 9;  // Up and Down move a counter 0..9
    place(w, l_box_label, GUI_LABEL, 55, 247, 200, 8, "", Cblack);
    place(w, l_drop_button, GUI_BUTTON, 270, 35, 75, 25, "Drop", Cblue);
    GUI_object& drop = place(w, l_drop, GUI_DROPLIST, 270, 65, 75, 50, "", Cred);
    drop.minval = 20;
    drop.maxval = 25;
    drop.value = 20;
    place(w, l_drop_label, GUI_LABEL, 260, 265, 100, 8, "", Cblack);
}

// The stamp slot gets stamp_kind, whose drawing and running come from the hooks build_demo
// registers.
void build_stamp(GUI_window& w) {
    w.tag = stamp_window;
    w.x = 370;
    w.y = 20;
    w.width = 250;
    w.height = 125;
    w.color = Cblack;
    std::strcpy(w.title, "Stamp pad");
    w.open = true;
    place(w, s_stamp, stamp_kind, 20, 35, 120, 50, "", Cblack);
    place(w, s_about, GUI_LABEL, 150, 45, 90, 8, "own kind", Cbrown);
    place(w, s_focus, GUI_LABEL, 20, 100, 200, 8, "", Cblack);
}

// Row r of thebiglist becomes "%2d %s", e.g. row 3 reads " 3 stapler".
const char* const list_words[] = {"pencil", "eraser", "ruler",  "stapler", "scissors", "glue",  "paper clip",
                                  "crayon", "marker", "folder", "notepad", "compass",  "chalk", "ink pot",
                                  "quill",  "tape",   "binder", "pin",     "envelope", "stamp"};
// These six fill rows 20 to 25, after the twenty list words.
const char* const drop_words[] = {"red", "green", "blue", "yellow", "teal", "brown"};

}  // namespace

// The table is filled before update_demo runs at the end, because update_demo copies rows of it
// into the list and ink labels.
void build_demo(demo_state& demo) {
    for (int r = 0; r < 20; r++) std::snprintf(thebiglist[r], GUI_LIST_ROW_SIZE, "%2d %s", r, list_words[r]);
    for (int r = 0; r < 6; r++) std::snprintf(thebiglist[20 + r], GUI_LIST_ROW_SIZE, "%s", drop_words[r]);
    build_controls(demo.windows[0]);
    build_lists(demo.windows[1]);
    build_stamp(demo.windows[2]);
    set_user_kind_hooks(draw_stamp, run_stamp);
    update_demo(demo);
}

// With no window of that tag it returns windows[0], so the result is always a valid reference.
GUI_window& demo_window(demo_state& demo, int tag) {
    for (GUI_window& w : demo.windows)
        if (w.tag == tag) return w;
    return demo.windows[0];
}

void reopen_all(demo_state& demo) {
    for (int tag : {controls_window, lists_window, stamp_window}) demo_window(demo, tag).open = true;
}

// Horizontal lines every 40 pixels across the desk; the status line at the bottom reports
// windows[0] only, and its open flag alone decides between the front window's focus and the reopen
// hint.
void draw_desk(BITMAP* target, demo_state& demo) {
    clear_to_color(target, 104);  // cardboard desk
    for (int y = 0; y < target->h; y += 40) hline(target, 0, y, target->w - 1, 100);
    text_at(target, "rere demo: drag titles, Tab, type, Enter; F1 reopens, Esc quits", 8, 6, Cwhite);
    const GUI_window& front = demo.windows[0];
    if (front.open)
        textf_at(target, 8, 466, Cwhite, "front: %s   focus: control %d   %s", front.title, front.current,
                 front.dragging ? "dragging" : "");
    else
        text_at(target, "all windows closed: F1 reopens them", 8, 466, Cwhite);
}

void update_demo(demo_state& demo) {
    GUI_window& controls = demo_window(demo, controls_window);
    GUI_window& lists = demo_window(demo, lists_window);
    GUI_window& stamp = demo_window(demo, stamp_window);

    // A press is counted when the button goes down.
    const int button = controls.objects[c_button].state;
    // Counts on the change from 0 to 1 only, so a button held over many frames adds one press.
    if (button == 1 && demo.button_was == 0) demo.presses++;
    demo.button_was = button;
    set_text(controls.objects[c_presses], "Presses: %d", demo.presses);
    std::snprintf(controls.objects[c_check_label].text, GUI_TEXT_SIZE, "Sound is %s",
                  controls.objects[c_check].state ? "on" : "off");
    set_text(controls.objects[c_slider_label], "Value: %d", controls.objects[c_slider].value);
    set_text(controls.objects[c_bar_label], "Bar: %d", controls.objects[c_bar].value);
    const char* name = controls.objects[c_field].input;
    // The name is cut to 30 characters; an empty field leaves the label empty, without "Hello, ".
    std::snprintf(controls.objects[c_greeting].text, GUI_TEXT_SIZE, "%s%.30s", *name ? "Hello, " : "", name);

    const GUI_object& list = lists.objects[l_list];
    // An index outside the table leaves the label's old text. sizeof "Chosen: " is 9 with its
    // terminator, so 8 letters, at most GUI_TEXT_SIZE - 9 of the row and the terminator fill
    // GUI_TEXT_SIZE exactly.
    if (list.value >= 0 && list.value < GUI_LIST_ROWS)
        // A row is cut to what the label holds after its words.
        std::snprintf(lists.objects[l_chosen].text, GUI_TEXT_SIZE, "Chosen: %.*s",
                      GUI_TEXT_SIZE - int(sizeof "Chosen: "), thebiglist[list.value]);
    // The letter count is strlen of the note's input; the counter is the text box's value, moved
    // by Up and Down.
    std::snprintf(lists.objects[l_box_label].text, GUI_TEXT_SIZE, "%d letters, counter %d",
                  static_cast<int>(std::strlen(lists.objects[l_box].input)), lists.objects[l_box].value);
    // The drop button opens and closes the drop list.
    GUI_object& drop = lists.objects[l_drop];
    const int drop_button = lists.objects[l_drop_button].state;
    // A fresh press of the drop button flips drop.state, which describe_demo reports as drop_open.
    if (drop_button == 1 && demo.drop_button_was == 0) drop.state = !drop.state;
    demo.drop_button_was = drop_button;
    // "Ink: " is 6 bytes with its terminator, so the same arithmetic keeps the label within
    // GUI_TEXT_SIZE.
    if (drop.value >= 0 && drop.value < GUI_LIST_ROWS)
        std::snprintf(lists.objects[l_drop_label].text, GUI_TEXT_SIZE, "Ink: %.*s",
                      GUI_TEXT_SIZE - int(sizeof "Ink: "), thebiglist[drop.value]);

    // Shows the focus of windows[0], whichever window is at the front.
    set_text(stamp.objects[s_focus], "Front focus: control %d", demo.windows[0].current);

    // The toolkit only reports that the title bar is held; moving is ours.
    GUI_window& front = demo.windows[0];
    // The last mouse position is stored on every call, dragging or not, so each call moves the
    // window only by the change since the previous call: the cursor going from x 100 to x 104
    // moves the window 4 pixels right.
    if (front.dragging) {
        front.x += frame_mouse_x() - demo.last_mouse_x;
        front.y += frame_mouse_y() - demo.last_mouse_y;
    }
    demo.last_mouse_x = frame_mouse_x();
    demo.last_mouse_y = frame_mouse_y();
}

// snprintf cuts the line at `size` bytes; names and notes are copied as typed, so a long input can
// push later fields out.
void describe_demo(demo_state& demo, char* out, int size) {
    GUI_window& controls = demo_window(demo, controls_window);
    GUI_window& lists = demo_window(demo, lists_window);
    GUI_window& stamp = demo_window(demo, stamp_window);
    std::snprintf(out, static_cast<size_t>(size),
                  "presses=%d sound=%d volume=%d bar=%d name=%s list=%d scroll=%d note=%s counter=%d "
                  "drop=%d drop_open=%d stamped=%d controls_at=%d,%d front=%d focus=%d stamp_open=%d",
                  demo.presses, controls.objects[c_check].state, controls.objects[c_slider].value,
                  controls.objects[c_bar].value, controls.objects[c_field].input, lists.objects[l_list].value,
                  lists.objects[l_list].scroll, lists.objects[l_box].input, lists.objects[l_box].value,
                  lists.objects[l_drop].value, lists.objects[l_drop].state, stamp.objects[s_stamp].value,
                  controls.x, controls.y, demo.windows[0].tag, demo.windows[0].current, stamp.open ? 1 : 0);
}
