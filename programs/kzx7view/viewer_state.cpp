/*
 * Builds the viewer's state and reads level files into it. The constructor starts from an empty
 * level, with the current world globals as both the saved and the shown settings. read_level does
 * the shared work: note the file, load it, then take settings, objects and window values. The
 * first load and a reload differ only in where they put the eye.
 */
#include "kzx7view/viewer_state.h"

#include "kzx7view/settings_window.h"
#include "kzx7view/viewer_objects.h"
#include "levelfile/level_loader.h"
#include "model/datafile_items.h"

using namespace kzx7;

viewer_state::viewer_state(DATAFILE* textures_, BITMAP* skin_, const std::string& level_path_)
    : textures(textures_),
      pictures(textures_),
      skin(skin_),
      level_path(level_path_),
      saved(level_settings::from_globals()),
      shown(saved) {
    // The object list and eye start from the empty level, before any file is read.
    fill_game_objects(objects, lvl);
    eye.pos = start_position(lvl);
    clear_sprites(sprites, sprite_list_size);
    // The last texture index is the top of the sun slider.
    build_settings_window(windows[0], texture_count(textures) - 1);
    // Only slot 0 is used; the other windows stay closed.
    for (int i = 1; i < GUI_WINDOW_SLOTS; i++) windows[i].open = false;
}

namespace {

load_report read_level(viewer_state& v) {
    mark_file_read(v.level_watch, v.level_path);
    // The loader gets a copy, so a failed read never touches v.shown.
    level_settings settings = v.shown;
    load_report r = load_level_file(v.level_path, v.lvl, settings);
    // On failure it returns before saved, shown, the objects or the window are changed.
    if (!r.ok) return r;
    v.saved = settings;
    show_settings(v, settings);
    v.level_loaded = true;
    fill_game_objects(v.objects, v.lvl);
    // Brings the window's controls in line with the newly shown settings.
    settings_to_window(v.windows[0], v.shown);
    return r;
}

}  // namespace

void show_settings(viewer_state& v, const level_settings& settings) {
    v.shown = settings;
    // Writes the globals straight away, so the next frame draws with these settings.
    v.shown.apply_to_globals();
}

load_report load_viewer_level(viewer_state& v) {
    load_report r = read_level(v);
    if (r.ok) {
        v.eye.pos = start_position(v.lvl);
        // A first load also faces the eye along angle 0.
        v.eye.angle = 0;
    }
    return r;
}

load_report reload_viewer_level(viewer_state& v) {
    load_report r = read_level(v);
    // Keeps the eye's spot when it still fits, else moves it to the nearest open one.
    if (r.ok) v.eye.pos = nearest_open_spot(v.lvl.grid, v.eye.pos);
    return r;
}
