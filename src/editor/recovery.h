// Recovery files: leaving with unsaved changes writes the level, safely,
// to a new recovery file, and the level file itself is never touched then.
// The first goes beside the level FILE as FILE.recover, later ones as
// FILE.recover2, FILE.recover3, ...: a recovery never replaces an earlier
// one. When nothing can be written beside the level (a full disk, a
// read-only folder, a name too long) it goes to the per-user state folder
// (fileio/user_state_folder.h), named after the level's whole path with
// its "/" written as "%". A recovery takes the rights of the level file the
// editor last read or wrote, taken from that descriptor (never from a path
// opened again), when it is the user's own file; otherwise it is the
// user's alone. Starting lists every recovery file of the level that is
// the user's own; one of another user's is named as such, never offered.
#pragma once

#include <string>
#include <vector>

#include "editor/level_document.h"
#include "editor/notice.h"
#include "fileio/file_rights.h"

namespace kzx7 {

// The first recovery file's name for the level FILE: FILE.recover.
std::string recovery_path(const std::string& level_path);

// Every recovery file of the level that is the user's own, beside it and
// in the per-user folder, newest first.
std::vector<std::string> recovery_files(const std::string& level_path);

// The recovery files of the level beside it that belong to another user.
std::vector<std::string> foreign_recovery_files(const std::string& level_path);

// The line to print at start-up when recovery files exist, else "".
std::string recovery_reminder(const std::string& level_path);

struct kept_work {
    enum outcome { nothing_to_keep, kept, dropped };
    outcome result = nothing_to_keep;
    std::string line;  // what to print: where the changes went, or why they could not be kept
};

// What leaving keeps, as a value: the level's file, the level's text as it
// stands, whether that differs from the text last saved or loaded, and the
// rights of the file the level was last read from or written to.
struct work_to_keep {
    std::string level_path;
    std::string text;
    bool unsaved = false;
    file_rights rights;
};

// On leaving: when the level has unsaved changes, writes a recovery file.
kept_work keep_unsaved_changes(const work_to_keep& w);
kept_work keep_unsaved_changes(const level_document& d);

// From now on, a lost connection to the X server keeps the level's unsaved
// changes as leaving does, says so on stderr, and ends the program with
// status 1 (3 when the changes could not be kept). What it keeps is the
// copy publish_work_to_keep last made, never the live state, which the
// frame loop may be changing on another thread at that moment. nullptr:
// nothing to keep any more (the state is about to go).
void keep_work_if_display_is_lost(const level_document* d);

// Publishes a copy of the level as it stands for that last resort: called
// at the end of every frame, when no change is half made.
void publish_work_to_keep(const level_document& d);

// When the work could not be kept: the notice the editor shows until it
// leaves, saying that a second Esc leaves without the changes.
void warn_that_work_would_be_dropped(notice_line& n);

// That warning, remembered with the level's saved text when it was given:
// it covers only the work it was given about.
struct drop_warning {
    bool given = false;
    std::string saved_text;
};

// When the work could not be kept, whether this request leaves without it:
// only after a warning given since the level was last saved or loaded.
// Otherwise the warning is remembered as given now (the caller shows it)
// and the editor stays.
bool leave_without_work(drop_warning& w, const level_document& d);

}  // namespace kzx7
