#include "editor/level_io.h"

#include <cstdio>
#include <utility>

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

}  // namespace

bool save_editor_level(level_document& d, notice_line& notice, const std::string& path) {
    // The text is built once: written, then remembered as the saved level.
    std::string text = level_text(d.lvl, d.settings);
    const save_report r = save_level_text(path, text);
    if (!r.ok) {
        report_failure("save failed, the level is still in memory and \"" + path + "\" was not changed: " +
                       r.message);
        show_notice(notice, "Save failed: \"" + path + "\" was not changed");
        return false;
    }
    last_reported.clear();
    clear_notice(notice);
    remember_level_as_saved(d, std::move(text));
    if (path == d.path) note_file_on_disk(d, r.identity, r.rights);
    return true;
}

bool load_editor_level(level_document& d, notice_line& notice, const std::string& path, std::string* why) {
    level_settings settings = d.settings;
    const load_report r = load_level_file(path, d.lvl, settings);
    if (!r.ok) {
        if (why)
            *why = r.describe(path);
        else
            report_failure("load failed, the level was not changed: " + r.describe(path));
        show_notice(notice, "Load failed: the level was not changed");
        return false;
    }
    // The view, the mode and the selection stay; only the level and the
    // six saved world settings change.
    d.settings = settings;
    last_reported.clear();
    clear_notice(notice);
    remember_level_as_saved(d);
    if (path == d.path) note_file_on_disk(d, r.identity, r.rights);
    history_note_edit(d.history);
    return true;
}

bool handle_file_keys(level_document& d, notice_line& notice, const editor_input& in) {
    if (held(in, editor_action::save)) save_editor_level(d, notice, d.path);
    return held(in, editor_action::load) && load_editor_level(d, notice, d.path);
}

}  // namespace kzx7
