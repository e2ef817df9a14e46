#include "editor/disk_ask.h"

#include "editor/held_keys.h"
#include "editor/level_io.h"
#include "editor/recovery_take.h"
#include "levelfile/level_loader.h"

namespace kzx7 {

namespace {

bool notice_showing(const editor_state& s) {
    return !s.notice.empty() && std::chrono::steady_clock::now() < s.notice_until;
}

std::string base_name(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool changed_on_disk(editor_state& s, const std::string& path) {
    return compare_with_disk(s.on_disk, path, level_file_read_limit) == disk_change::changed;
}

std::string replace_question(const std::string& path, const char* key_again) {
    return "\"" + base_name(path) + "\" changed on disk since it was read or saved: not written.\n" + key_again +
           " again replaces it (its bytes go to .bak1), F3 loads it.";
}

bool save_level_as_f2_does(editor_state& s) {
    if (!save_editor_level(s, s.level_path)) return false;
    drop_saved_recovery(s);
    return true;
}

void handle_save_key(editor_state& s) {
    editor_state::replace_ask& a = s.ask;
    // The question lapses with its notice, or when the file it was about
    // is no longer the level's.
    if (a.asking && (!notice_showing(s) || a.path != s.level_path)) a = {};
    if (!held(editor_action::save)) {
        if (a.asking) a.released = true;
        return;
    }
    if (a.asking) {
        // Still held since it asked: nothing; a new press replaces.
        if (a.released) save_level_as_f2_does(s);
        return;
    }
    if (changed_on_disk(s, s.level_path)) {
        a.asking = true;
        a.released = false;
        a.path = s.level_path;
        show_notice(s, replace_question(s.level_path, "F2"), ask_time);
        return;
    }
    save_level_as_f2_does(s);
}

bool handle_file_keys(editor_state& s) {
    handle_save_key(s);
    return held(editor_action::load) && load_editor_level(s, s.level_path);
}

}  // namespace kzx7
