// F2 over a level file that changed on disk since the editor read or
// wrote it (another program's save, `kzx7map set`, a checkout): the first
// press does not write; a notice says so, that F2 pressed again replaces
// the file (its bytes then go to .bak1, as every save's do) and that F3
// loads it. Held, F2 still repeats in every frame, so only a new press,
// after F2 was let go and while the notice shows, replaces; once the
// notice has gone, F2 asks again. A file that did not change is saved at
// once, as always. The same question guards a save under another name
// onto a file that exists (editor_windows.h).
#pragma once

#include <string>

#include "editor/editor_input.h"
#include "editor/editor_state.h"

namespace kzx7 {

// How long the question stands.
constexpr std::chrono::milliseconds ask_time{8000};

// Read once a frame, after the mouse: KEY_F2 saves (asking first over a
// change on disk), then KEY_F3 loads. True when a load succeeded.
bool handle_file_keys(editor_state& s, const editor_input& in);

// F2 alone.
void handle_save_key(editor_state& s, const editor_input& in);

// A save to the level's file as F2 makes it: the recovery it keeps goes.
bool save_level_as_f2_does(editor_state& s);

// Whether the file at `path` holds something the editor would replace
// without having read it: for the level's file, bytes other than those it
// last read or wrote.
bool changed_on_disk(level_document& d, const std::string& path);

// The question's notice for `path`, with the key that answers it.
std::string replace_question(const std::string& path, const char* key_again);

}  // namespace kzx7
