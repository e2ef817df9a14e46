// The editor's windows, drawn with the module's GUI toolkit and skin over
// the level while they are open: F6 the level's name and settings, Ctrl+O
// another level file of the folder, Ctrl+Shift+S the level under a new
// name; Ctrl+R takes a recovery back (recovery_take.h). While a window is
// open no other key acts: no mode's key, no tool, no Tab chooser, no Esc
// leaving the editor. The key that closes a window does nothing else until
// it is released.
#pragma once

#include "editor/editor_input.h"
#include "editor/editor_state.h"

namespace kzx7 {

inline bool editor_window_open(const editor_state& s) { return s.windows.window != editor_windows::window_id::none; }

// The keys that open the windows and take a recovery, once per press.
void handle_window_keys(editor_state& s, const editor_input& in);

// The open window's pass of the frame over `target`: its keys, its mouse,
// and what its Enter does.
void run_open_window(editor_state& s, const editor_input& in, BITMAP* target);

// Where a typed name points: a name without "/" lies in the level file's
// folder, one with "/" as typed.
std::string path_beside_level(const editor_state& s, const std::string& name);

}  // namespace kzx7
