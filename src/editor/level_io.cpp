#include "editor/level_io.h"

#include <allegro.h>

#include <cstdio>
#include <utility>

#include "editor/held_keys.h"
#include "editor/unsaved_changes.h"
#include "fileio/printable_text.h"
#include "levelfile/level_loader.h"
#include "levelfile/level_writer.h"

namespace kzx7 {

namespace {

// The last failure written to stderr: a key held over a lasting failure
// would otherwise print a line in every frame.
std::string last_reported;

void report_failure(const std::string& line) {
    if (line == last_reported) return;
    last_reported = line;
    std::fprintf(stderr, "kzx7lev: %s\n", printable_text(line).c_str());
    std::fflush(stderr);
}

// A save or load that worked makes an earlier failure's notice stale.
void clear_notice(editor_state& s) {
    s.notice.clear();
    s.notice_until = {};
}

}  // namespace

void show_notice(editor_state& s, const std::string& text) {
    s.notice = text;
    s.notice_until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
}

bool save_editor_level(editor_state& s, const std::string& path) {
    // The text is built once: written, then remembered as the saved level.
    std::string text = level_text(s.lvl, s.settings);
    const save_report r = save_level_text(path, text);
    if (!r.ok) {
        report_failure("save failed, the level is still in memory and \"" + path + "\" was not changed: " +
                       r.message);
        show_notice(s, "Save failed: \"" + path + "\" was not changed");
        return false;
    }
    last_reported.clear();
    clear_notice(s);
    remember_level_as_saved(s, std::move(text));
    return true;
}

bool load_editor_level(editor_state& s, const std::string& path, std::string* why) {
    level_settings settings = s.settings;
    const load_report r = load_level_file(path, s.lvl, settings);
    if (!r.ok) {
        if (why)
            *why = r.describe(path);
        else
            report_failure("load failed, the level was not changed: " + r.describe(path));
        show_notice(s, "Load failed: the level was not changed");
        return false;
    }
    // The view, the mode and the selection stay; only the level and the
    // six saved world settings change.
    s.settings = settings;
    last_reported.clear();
    clear_notice(s);
    remember_level_as_saved(s);
    history_note_edit(s.history);
    return true;
}

bool handle_file_keys(editor_state& s) {
    if (held(editor_action::save)) save_editor_level(s, s.level_path);
    return held(editor_action::load) && load_editor_level(s, s.level_path);
}

}  // namespace kzx7
