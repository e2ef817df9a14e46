/*
 * Handles F2 and F3 in each frame: a save over a level file whose bytes changed on disk is held
 * back behind a notice until a fresh press answers it, with the pending question kept in
 * editor_state::replace_ask. handle_file_keys runs the save key first and then the load key, and
 * clears any pending question once a load succeeds. save_level_as_f2_does clears it too once a
 * save succeeds, and drops the kept recovery.
 */
#include "editor/disk_ask.h"

#include "editor/level_io.h"
#include "editor/recovery_take.h"
#include "levelfile/level_loader.h"

namespace kzx7 {

namespace {

std::string base_name(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool changed_on_disk(level_document& d, const std::string& path) {
    // Compares the bytes last read or written, kept in on_disk, with the file, reading no more
    // than level_file_read_limit; only a result of disk_change::changed counts, so any other
    // result lets the save go ahead.
    return compare_with_disk(d.on_disk, path, level_file_read_limit) == disk_change::changed;
}

std::string replace_question(const std::string& path, const char* key_again) {
    return "\"" + base_name(path) + "\" changed on disk since it was read or saved: not written.\n" + key_again +
           " again replaces it (its bytes go to .bak1), F3 loads it.";
}

bool save_level_as_f2_does(editor_state& s) {
    if (!save_editor_level(s.doc, s.notice, s.doc.path)) return false;
    s.ask = {};
    drop_saved_recovery(s);
    return true;
}

void handle_save_key(editor_state& s, const editor_input& in) {
    editor_state::replace_ask& a = s.ask;
    // The question lapses with its notice, or when the file it was about
    // is no longer the level's.
    if (a.asking && (!notice_showing(s.notice) || a.path != s.doc.path)) a = {};
    if (!held(in, editor_action::save)) {
        // Seeing the key up while asking is what arms the next press; without it, a held F2 would
        // answer its own question one frame later.
        if (a.asking) a.released = true;
        return;
    }
    if (a.asking) {
        // Still held since it asked: nothing; a new press replaces.
        if (a.released) save_level_as_f2_does(s);
        return;
    }
    if (changed_on_disk(s.doc, s.doc.path)) {
        a.asking = true;
        a.released = false;
        a.path = s.doc.path;
        show_notice(s.notice, replace_question(s.doc.path, "F2"), ask_time);
        return;
    }
    save_level_as_f2_does(s);
}

bool handle_file_keys(editor_state& s, const editor_input& in) {
    handle_save_key(s, in);
    if (!held(in, editor_action::load) || !load_editor_level(s.doc, s.notice, s.doc.path)) return false;
    s.ask = {};
    return true;
}

}  // namespace kzx7
