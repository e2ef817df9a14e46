/*
 * Opens, runs and closes the editor's three windows: the settings form, the open-file chooser and
 * the save-as chooser. handle_window_keys opens one on its key, or takes a recovery on Ctrl+R.
 * run_open_window then runs that window in each frame and, on Enter, hands it to apply_settings,
 * open_chosen_file or save_under_chosen_name. The state lives in s.windows: confirming marks that
 * a question was asked and that the next Enter answers it, and it is reset whenever a window
 * opens, closes or fails, or its typed name changes. A typed name without a slash is taken beside
 * the level's current file.
 */
#include "editor/editor_windows.h"

#include "editor/disk_ask.h"
#include "editor/key_latch.h"
#include "editor/level_io.h"
#include "editor/recovery.h"
#include "editor/recovery_take.h"
#include "editor/unsaved_changes.h"
#include "fileio/file_name_check.h"
#include "fileio/folder_files.h"
#include "gui/rere.h"
#include "levelfile/setting_assignment.h"

namespace kzx7 {

namespace {

using window_id = editor_windows::window_id;

constexpr const char* level_suffix = ".map";

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // Keeps the trailing slash, so a name joins it directly: "levels/arena.map" gives "levels/". A
    // path without a slash gives "", the current folder.
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

bool exists_on_disk(const std::string& path) {
    file_identity id;
    // Only whether identity_at found the file matters; the identity it read is thrown away.
    return identity_at(path, id);
}

std::string base_name(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keys down as a window opens (the O of Ctrl+O, F6) type nothing into it;
// every other key is armed afresh, whatever the last window left latched.
void latch_held_keys(const editor_input& in) {
    // Bounded by both the toolkit's table size and Allegro's key count, so the loop reads and
    // writes only indices that both arrays share.
    for (int k = 0; k < GUI_LATCHED_KEYS && k < KEY_MAX; k++) keyspressed[k] = in.keys[k] != 0;
}

void open_window(editor_state& s, const editor_input& in, window_id w) {
    s.windows.window = w;
    // Each window starts with no question pending, so an Enter in it never answers a question from
    // an earlier window.
    s.windows.confirming = false;
    latch_held_keys(in);
    // A button already down when it opens is no fresh press in it.
    cursorpress = button_held(in, editor_action::left_button);
}

void close_window(editor_state& s, const editor_input& in) {
    s.windows.window = window_id::none;
    s.windows.confirming = false;
    // Enter or Esc, still down, and a button still held on the close box
    // belong to the window until they are released.
    mute_held_keys(in.keys);
    // Marking the chooser as owner of the mouse keeps a button held on the close box from editing
    // the level; the frame clears this flag once both buttons are up.
    if (edit_button_held(in)) s.latches.chooser_owns_mouse = true;
}

// Why a typed name cannot name the file, else "".
std::string name_problem(const std::string& name, const std::string& path) {
    if (name.empty()) return "Type a file name";
    // The length is judged on the full path, folder included, not on the typed name alone.
    const std::string length = name_length_problem(path);
    if (!length.empty()) return "Not a name here: " + length;
    const std::string p = file_name_problem(path);
    return p.empty() ? "" : "Not a name here: " + p;
}

void apply_settings(editor_state& s, const editor_input& in) {
    // Works on a copy: s.doc.settings changes only after every text has applied.
    level_settings settings = s.doc.settings;
    std::string why;
    // What was edited before is a step of its own, the settings the next.
    history_record(s.doc.history, edited(s));
    if (!apply_setting_texts(settings_form_texts(s.windows.settings_window), s.doc.lvl, settings, why)) {
        // On failure the window stays open with its texts, showing why.
        s.windows.settings_window.problem = "Not applied: " + why;
        return;
    }
    s.doc.settings = settings;
    // Noting an edit and then recording makes the new settings one undoable step of their own,
    // apart from the step recorded just before.
    history_note_edit(s.doc.history);
    history_record(s.doc.history, edited(s));
    close_window(s, in);
}

void open_chosen_file(editor_state& s, const editor_input& in) {
    file_chooser& c = s.windows.chooser;
    const std::string name = chooser_line(c);
    // With the level at "levels/arena.map", typing "b.map" gives "levels/b.map"; "x/b.map" is used
    // as it stands.
    const std::string path = path_beside_level(s, name);
    std::string problem = name_problem(name, path);
    if (problem.empty() && !exists_on_disk(path))
        problem = "There is no file \"" + name + "\" (Ctrl+Shift+S saves under a new name)";
    if (!problem.empty()) {
        c.problem = problem;
        s.windows.confirming = false;
        return;
    }
    const bool unsaved = level_has_unsaved_changes(s.doc);
    // The first Enter over unsaved changes only asks; the second, with confirming set, goes ahead.
    if (unsaved && !s.windows.confirming) {
        c.problem =
            "The level has unsaved changes: Enter again opens \"" + name + "\", the changes kept in a recovery file";
        s.windows.confirming = true;
        return;
    }
    std::string kept_line;
    if (unsaved) {
        // Unsaved work goes to a recovery file before the load replaces it; if it was dropped
        // instead, nothing loads and the level stays as it was.
        const kept_work kept = keep_unsaved_changes(s.doc);
        if (kept.result == kept_work::dropped) {
            c.problem = kept.line;
            s.windows.confirming = false;
            return;
        }
        kept_line = kept.line;
    }
    const std::string old_path = s.doc.path;
    // The path is switched before the load and restored if the load fails, so a failed open leaves
    // the document naming the file it still holds.
    s.doc.path = path;
    std::string why;
    if (!load_editor_level(s.doc, s.notice, path, &why)) {
        s.doc.path = old_path;
        c.problem = why;
        s.windows.confirming = false;
        return;
    }
    // The pending F2 question and the recoveries taken or passed belong to the old file, so they
    // go with it.
    start_editing(s.doc);
    s.ask = {};
    s.recoveries.recovery_taken.clear();
    s.recoveries.recoveries_passed.clear();
    close_window(s, in);
    // The newline puts the kept line on a second line of the notice.
    show_notice(s.notice, kept_line.empty() ? "Opened \"" + name + "\"" : "Opened \"" + name + "\";\n" + kept_line);
}

void save_under_chosen_name(editor_state& s, const editor_input& in) {
    file_chooser& c = s.windows.chooser;
    const std::string name = chooser_line(c);
    const std::string path = path_beside_level(s, name);
    const std::string problem = name_problem(name, path);
    if (!problem.empty()) {
        c.problem = problem;
        s.windows.confirming = false;
        return;
    }
    // Onto a file that exists (the level's own only when it changed on
    // disk), a second Enter replaces it.
    const bool ask = path == s.doc.path ? changed_on_disk(s.doc, path) : exists_on_disk(path);
    if (ask && !s.windows.confirming) {
        c.problem = "\"" + name + "\" exists: Enter again replaces it (its bytes go to .bak1)";
        s.windows.confirming = true;
        return;
    }
    std::string why;
    const std::string old_path = s.doc.path;
    s.doc.path = path;
    // As with opening, a failed save puts the old path back.
    if (!save_editor_level(s.doc, s.notice, path, &why)) {
        s.doc.path = old_path;
        c.problem = "Not saved: " + why;
        s.windows.confirming = false;
        return;
    }
    // The work a taken recovery held is in a file now.
    drop_saved_recovery(s);
    s.ask = {};
    // Recoveries passed over are cleared only when the level now has a new file; a save onto the
    // same path keeps them.
    if (path != old_path) s.recoveries.recoveries_passed.clear();
    close_window(s, in);
    show_notice(s.notice, "Saved as \"" + name + "\": editing it from now on");
}

}  // namespace

std::string path_beside_level(const editor_state& s, const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    return folder_of(s.doc.path) + name;
}

void handle_window_keys(editor_state& s, const editor_input& in) {
    if (s.windows.window_keys_latch) {
        const bool shift = held(in, editor_action::history_shift);
        // Ctrl+R is checked before the skin, so recoveries can be taken even when no window can
        // open.
        if (held(in, editor_action::take_recovery)) {
            take_recovery(s);
        } else if (!s.windows.skin && (held(in, editor_action::settings_window) || held(in, editor_action::open_file) ||
                               (held(in, editor_action::save_as) && shift))) {
            show_notice(s.notice,
                        "No window: " + (s.windows.skin_problem.empty() ? "no GUI skin is loaded" : s.windows.skin_problem));
        } else if (held(in, editor_action::settings_window)) {
            open_settings_form(s.windows.settings_window, setting_texts_of(s.doc.lvl, s.doc.settings));
            open_window(s, in, window_id::settings);
        } else if (held(in, editor_action::open_file)) {
            const std::string folder = folder_of(s.doc.path);
            const std::vector<std::string> names = files_newest_first(folder, level_suffix);
            // The chooser lists the folder's .map files newest first and starts on the newest; an
            // empty folder leaves the line blank for a typed name.
            open_file_chooser(s.windows.chooser, "Open a level", names, names.empty() ? "" : names.front(), true);
            s.windows.chooser.problem = names.empty() ? "No level file (*.map) in this folder: type a name" : "";
            open_window(s, in, window_id::open_file);
        } else if (held(in, editor_action::save_as) && shift) {
            // Save as has no list and starts with the current file's name.
            open_file_chooser(s.windows.chooser, "Save as", {}, base_name(s.doc.path), false);
            open_window(s, in, window_id::save_as);
        }
    }
    // The latch is updated after acting, from all four actions, so one held key does not open a
    // window again in every frame.
    update_latch(s.windows.window_keys_latch, in,
                 {editor_action::settings_window, editor_action::open_file, editor_action::save_as,
                  editor_action::take_recovery});
}

void run_open_window(editor_state& s, const editor_input& in, BITMAP* target) {
    window_outcome o = window_outcome::open;
    switch (s.windows.window) {
        case window_id::settings: o = run_settings_form(s.windows.settings_window, target, s.windows.skin, enter_held(in)); break;
        case window_id::open_file:
        case window_id::save_as: {
            const std::string before = chooser_line(s.windows.chooser);
            o = run_file_chooser(s.windows.chooser, target, s.windows.skin, enter_held(in));
            // A second Enter answers the question about the name it was asked for.
            if (chooser_line(s.windows.chooser) != before) s.windows.confirming = false;
            break;
        }
        case window_id::none: return;
    }
    // A closed window acts on nothing typed into it.
    if (o == window_outcome::closed) {
        close_window(s, in);
        return;
    }
    // Any outcome other than Enter leaves the window open for the next frame.
    if (o != window_outcome::enter) return;
    switch (s.windows.window) {
        case window_id::settings: apply_settings(s, in); break;
        case window_id::open_file: open_chosen_file(s, in); break;
        case window_id::save_as: save_under_chosen_name(s, in); break;
        case window_id::none: break;
    }
}

}  // namespace kzx7
