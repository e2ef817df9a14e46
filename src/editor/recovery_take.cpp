/*
 * Finds the level's recovery files that belong to the current user and brings the first one not
 * yet passed over into the editor as one undo step. own_recoveries filters recovery_files by
 * ownership and by recoveries_passed. take_recovery adds each path it tries to recoveries_passed
 * and remembers a loaded one in recovery_taken, together with the history step.
 * follow_recovery_step forgets that file once undo goes below the step, and drop_saved_recovery
 * unlinks whatever is still remembered after a save.
 */
#include "editor/recovery_take.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include "editor/notice.h"
#include "editor/recovery.h"
#include "levelfile/level_loader.h"

namespace kzx7 {

namespace {

// lstat does not follow a symbolic link, so a link is not a regular file and is refused; only a
// regular file owned by the real user id passes.
bool own_file(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == getuid();
}

// Everything after the last slash, or the whole path when there is none; "dir/x" gives "x".
std::string base_name(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<std::string> own_recoveries(const editor_state& s) {
    std::vector<std::string> own;
    // The order of recovery_files is kept, so callers' front() is the first file it lists that
    // passes both checks.
    for (const std::string& p : recovery_files(s.doc.path))
        if (own_file(p) &&
            std::find(s.recoveries.recoveries_passed.begin(), s.recoveries.recoveries_passed.end(), p) == s.recoveries.recoveries_passed.end())
            own.push_back(p);
    return own;
}

bool take_recovery(editor_state& s) {
    const std::vector<std::string> files = own_recoveries(s);
    if (files.empty()) {
        show_notice(s.notice, s.recoveries.recoveries_passed.empty() ? "No recovery file of this level"
                                                          : "No further recovery file of this level");
        return false;
    }
    const std::string& path = files.front();
    // What was edited before is a step of its own, the recovery the next.
    history_record(s.doc.history, edited(s));
    // Settings load into a copy and reach the document only on success, so a failed load leaves
    // s.doc.settings unchanged.
    level_settings settings = s.doc.settings;
    const load_report r = load_level_file(path, s.doc.lvl, settings);
    // Marked as passed before the result is checked, so a file that does not load is skipped by
    // the next Ctrl+R rather than tried again.
    s.recoveries.recoveries_passed.push_back(path);
    if (!r.ok) {
        show_notice(s.notice, "Recovery \"" + base_name(path) + "\" does not load: " + r.describe(path));
        return false;
    }
    s.doc.settings = settings;
    history_note_edit(s.doc.history);
    history_record(s.doc.history, edited(s));
    s.recoveries.recovery_taken = path;
    // done as it stands after the taking step is recorded; once undo brings done below it,
    // follow_recovery_step clears recovery_taken and the file survives the next save.
    s.recoveries.recovery_step = s.doc.history.done;
    show_notice(s.notice, "Took \"" + base_name(path) + "\" (unsaved): F2 saves it to the level,\n" +
                              "the old level going to .bak1, and removes the recovery file");
    return true;
}

void drop_saved_recovery(editor_state& s) {
    if (s.recoveries.recovery_taken.empty()) return;
    // The result of unlink is not checked; the path is cleared either way, so a later save never
    // tries the same file again.
    unlink(s.recoveries.recovery_taken.c_str());
    s.recoveries.recovery_taken.clear();
}

void follow_recovery_step(editor_state& s) {
    if (!s.recoveries.recovery_taken.empty() && s.doc.history.done < s.recoveries.recovery_step) s.recoveries.recovery_taken.clear();
}

std::string recovery_notice(const editor_state& s) {
    const std::vector<std::string> files = own_recoveries(s);
    if (files.empty()) return "";
    // With three files the line starts "3 recovery files of this level hold"; with one it uses the
    // singular wording.
    const std::string what = files.size() == 1 ? "A recovery file of this level holds"
                                               : std::to_string(files.size()) + " recovery files of this level hold";
    return what + " unsaved work:\nCtrl+R takes the newest (\"" + base_name(files.front()) + "\") into the editor";
}

}  // namespace kzx7
