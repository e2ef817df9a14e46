// The edge-trigger latches of the editor's keys and buttons: each is armed
// (true) while none of its group's keys or buttons is down, so a held key
// acts once.
#pragma once

namespace kzx7 {

struct input_latches {
    bool scroll = true;
    bool select = true;
    bool sel12 = true;  // PgUp/PgDn and Comma/Stop, which change sel1 and sel2
    bool sel34 = true;  // P/O and I/U, which change sel3 and sel4
    bool mouse = true;
    bool history = true;  // Z and Y, read with Ctrl (and Shift)
    // A button pressed while Tab was held belongs to the texture chooser
    // until both buttons are up: it never paints or places.
    bool chooser = true;
    bool chooser_owns_mouse = false;
    bool zoom = true;         // - and =
    bool layout_aids = true;  // L
    // The same for the kind list (K held).
    bool kind_list_owns_mouse = false;
    // The wheel's position when it was last read; a notch moves it by one.
    int wheel = 0;
    bool wheel_read = false;
    // A drag with the middle button: the frame pixel the view last moved
    // from; the view moves by whole cells as the pointer moves past them.
    bool panning = false;
    int pan_x = 0, pan_y = 0;
};

}  // namespace kzx7
