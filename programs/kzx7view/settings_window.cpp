/*
 * Lays out the settings window and keeps it in step with the shown settings. The controls live in
 * fixed slots of w.objects: a style list box, three sliders, a restore button and a value label. A
 * frame must call settings_to_window, take window_values as "before", run the GUI pass, then call
 * window_to_settings. Comparing "before" with the new values is how the code tells which controls
 * the user moved. Only those controls write back.
 */
#include "kzx7view/settings_window.h"

#include <cstdio>
#include <cstring>

#include "model/world.h"

using namespace kzx7;

const char* const sky_style_names[sky_style_count] = {
    "0 Sky and ground",   "1 Sky and ground", "2 Stars above",
    "3 Painted columns",  "4 Stars at horizon", "5 Backdrop tiles",
};

namespace {

constexpr int text_colour = Cblack;
// The list's chosen row is drawn black on this colour, the others in it.
constexpr int list_colour = 8;
constexpr int slider_left = 95;
constexpr int slider_width = 150;
// The swatches start 95 + 150 + 10 = 255 pixels right of the window's left edge, past the sliders.
constexpr int swatch_left = slider_left + slider_width + 10;

// snprintf with "%s" cuts text to size - 1 characters and always ends it with a terminator.
void copy_text(char* dest, size_t size, const char* text) { std::snprintf(dest, size, "%s", text); }

// Fills only the shown fields of the slot, so it relies on build_settings_window having reset the
// window first.
GUI_object& slider(GUI_window& w, int slot, const char* label, int y, int maxval) {
    GUI_object& c = w.objects[slot];
    c.kind = GUI_SLIDER;
    c.x = slider_left;
    c.y = y;
    c.width = slider_width;
    c.height = GUI_CELLSIZE;
    c.minval = 0;
    c.maxval = maxval;
    c.color = text_colour;
    copy_text(c.text, sizeof c.text, label);
    return c;
}

int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void build_settings_window(GUI_window& w, int last_texture) {
    // A fresh window first, so no field from an earlier layout survives.
    w = GUI_window();
    w.x = 300;
    w.y = 70;
    w.width = 325;
    w.height = 275;
    w.color = Cblack;
    copy_text(w.title, sizeof w.title, "View settings");
    w.open = false;

    // The list box draws its rows from thebiglist, so the names must be in place before the window
    // is shown.
    for (int i = 0; i < sky_style_count; i++) copy_text(thebiglist[i], sizeof thebiglist[i], sky_style_names[i]);

    GUI_object& style = w.objects[sc_style];
    style.kind = GUI_LISTBOX;
    style.x = slider_left;
    style.y = 40;
    style.width = 175;
    style.height = 60;
    style.minval = 0;
    style.maxval = sky_style_count - 1;
    style.color = list_colour;
    copy_text(style.text, sizeof style.text, "Style");

    slider(w, sc_sky, "Sky", 115, 255);
    slider(w, sc_ground, "Ground", 150, 255);
    // A negative or zero last_texture gives the range 0..0, so the slider can only pick "none".
    slider(w, sc_sun, "Sun", 185, last_texture > 0 ? last_texture : 0);

    GUI_object& restore = w.objects[sc_restore];
    restore.kind = GUI_BUTTON;
    restore.x = slider_left;
    restore.y = 220;
    restore.width = slider_width;
    restore.height = 25;
    restore.color = text_colour;
    copy_text(restore.text, sizeof restore.text, "Level's own");

    GUI_object& values = w.objects[sc_values];
    values.kind = GUI_LABEL;
    values.x = 15;
    values.y = 253;
    values.color = text_colour;
}

void settings_to_window(GUI_window& w, const level_settings& shown) {
    GUI_object* c = w.objects;
    const int style = shown.of(skyboxtype), sky = shown.of(topcolor), ground = shown.of(bottomcolor),
              sun = shown.of(moon_sun);
    // A style outside 0..5 draws like its nearest end (the renderer treats
    // below 0 as 0 and above 5 as "no sky"); the list shows the nearest row.
    c[sc_style].value = clamp(style, 0, sky_style_count - 1);
    // Each value is clamped to its own control's range, so the sun uses 0..last_texture. A sky of
    // 300 shows as 255.
    c[sc_sky].value = clamp(sky, c[sc_sky].minval, c[sc_sky].maxval);
    c[sc_ground].value = clamp(ground, c[sc_ground].minval, c[sc_ground].maxval);
    c[sc_sun].value = clamp(sun, c[sc_sun].minval, c[sc_sun].maxval);
    // The label prints the unclamped values, so a setting outside a control's range still shows
    // its true number.
    std::snprintf(c[sc_values].text, sizeof c[sc_values].text, "Style %d  Sky %d  Ground %d  Sun %d", style, sky,
                  ground, sun);
}

settings_values window_values(const GUI_window& w) {
    const GUI_object* c = w.objects;
    return {c[sc_style].value, c[sc_sky].value, c[sc_ground].value, c[sc_sun].value};
}

void window_to_settings(GUI_window& w, const settings_values& before, const level_settings& saved,
                        level_settings& shown) {
    // Any non-zero button state replaces all four settings at once.
    if (w.objects[sc_restore].state != 0) {
        shown = saved;
    } else {
        const settings_values now = window_values(w);
        // For example, with sky at 300 the slider reads 255 both before and after the pass unless
        // moved. The setting then stays 300.
        if (now.style != before.style) shown.of(skyboxtype) = now.style;
        if (now.sky != before.sky) shown.of(topcolor) = now.sky;
        if (now.ground != before.ground) shown.of(bottomcolor) = now.ground;
        if (now.sun != before.sun) shown.of(moon_sun) = now.sun;
    }
    // Re-syncs the controls and the label with the result, for example the saved values after a
    // restore.
    settings_to_window(w, shown);
}

void draw_settings_swatches(BITMAP* target, const GUI_window& w) {
    // A closed window draws no swatches.
    if (!w.open) return;
    const int x = w.x + swatch_left;
    // The swatches are filled with the current topcolor and bottomcolor values.
    const int colours[2] = {topcolor, bottomcolor};
    const int rows[2] = {w.objects[sc_sky].y, w.objects[sc_ground].y};
    for (int i = 0; i < 2; i++) {
        const int y = w.y + rows[i];
        // A 41 by 21 pixel box at the slider's row, outlined in black.
        rectfill(target, x, y + 2, x + 40, y + 22, colours[i]);
        rect(target, x, y + 2, x + 40, y + 22, Cblack);
    }
}
