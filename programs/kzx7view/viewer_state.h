// Everything the viewer holds while it runs: the level as read from its
// file with its saved settings, the game's object list built from it, the
// eye, the sprite list and the settings window. The viewer reads level
// files and never writes one.
#pragma once

#include <memory>
#include <string>

#include "gui/rere.h"
#include "kzx7view/file_watch.h"
#include "kzx7view/viewer_eye.h"
#include "levelfile/level_file_format.h"
#include "levelfile/load_report.h"
#include "model/level.h"
#include "model/object.h"
#include "pictures/picture_cache.h"
#include "render/sprite.h"

struct DATAFILE;

using namespace kzx7;

struct viewer_state {
    DATAFILE* textures;        // owned by the caller
    picture_cache pictures;    // the pictures of `textures`, unpacked once
    BITMAP* skin;              // the GUI skin, owned by the caller
    std::string level_path;
    level lvl;
    level_settings saved;      // the settings as the level file holds them
    // The settings the view shows: the file's, or what the settings window
    // made of them. The renderer reads the globals of world.h, which
    // show_settings sets from this value, and nothing else in the viewer.
    level_settings shown;
    bool level_loaded = false;
    file_watch level_watch;    // the level file as last read, to notice a new save
    object objects[numofobjs];
    eye_state eye;
    sprite sprites[sprite_list_size];
    GUI_window windows[GUI_WINDOW_SLOTS];  // slot 0: the settings window
    int drag_mouse_x = 0;      // where the title bar was held last frame
    int drag_mouse_y = 0;

    viewer_state(DATAFILE* textures, BITMAP* skin, const std::string& level_path = level_file_name);
};

// Both reads note the file's state first (mark_file_read), so that a save
// made while or after it is read is noticed.
//
// The first read of the level: on success the level, its settings (applied
// to the world settings) and the object list replace the empty start, and
// the eye goes to the first Warp In. On failure the empty level stays, the
// eye at the grid centre.
load_report load_viewer_level(viewer_state& v);
// The settings the view shows from now on, handed to the globals the
// renderer reads: the only place the viewer writes them.
void show_settings(viewer_state& v, const level_settings& settings);
// Reads the level file again, all or nothing. On success the level, its
// settings and a fresh object list (shooters unarmed, no projectiles) are
// taken; the eye keeps its place and direction unless the place is now in a
// wall, when it moves to the nearest open spot. On failure nothing changes.
load_report reload_viewer_level(viewer_state& v);
