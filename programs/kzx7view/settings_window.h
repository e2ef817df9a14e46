// The viewer's settings window, made of the GUI toolkit's controls: the sky
// style as a list, the sky and ground colours and the sun or moon texture
// as sliders, and a button that brings back the level's own settings. The
// window changes the settings the view shows at once; nothing is ever saved.
#pragma once

#include "gui/rere.h"
#include "model/level.h"
#include "model/sky_style.h"

using namespace kzx7;

// The controls of the window, by slot.
enum settings_control {
    sc_style = 0,   // list box over rows 0..5 of thebiglist
    sc_sky,         // slider: topcolor 0..255
    sc_ground,      // slider: bottomcolor 0..255
    sc_sun,         // slider: moon_sun 0 (none) .. last texture
    sc_restore,     // button: the level's saved settings again
    sc_values,      // label: the numbers now in use
};

extern const char* const sky_style_names[sky_style_count];

// Lays the window out (closed) in `w` and writes the style names into rows
// 0..5 of thebiglist. `last_texture` is the highest texture number the sun
// slider offers.
void build_settings_window(GUI_window& w, int last_texture);

// What the four setting controls hold.
struct settings_values {
    int style, sky, ground, sun;
};
settings_values window_values(const GUI_window& w);

// The settings shown into the controls (values clamped into their ranges)
// and the values label. Runs before the window's pass of the frame.
void settings_to_window(GUI_window& w, const level_settings& shown);
// After the window's pass: each control whose value the pass changed from
// `before` sets its setting in `shown`, so a setting outside a control's
// range stays as it is until the user moves that control. While the
// restore button is down, `shown` takes `saved` instead.
void window_to_settings(GUI_window& w, const settings_values& before, const level_settings& saved,
                        level_settings& shown);

// Colour swatches beside the two colour sliders, drawn over the open window.
void draw_settings_swatches(BITMAP* target, const GUI_window& w);
