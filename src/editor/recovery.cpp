/*
 * Keeps a level's unsaved changes in numbered recovery files and finds them again. Writing tries
 * the level's own folder first, then the per-user state folder under a name built from the level's
 * whole path, and reports where the changes went or why both attempts failed. Lookup scans both
 * folders for exactly the names the writer could have made and splits them by owner for the
 * start-up reminder. For a lost display, the frame loop publishes a copy of the document under a
 * mutex, and the handler registered with on_lost_display writes from that copy and returns the
 * exit status.
 */
#include "editor/recovery.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <cstdio>
#include <cctype>
#include <chrono>
#include <set>
#include <utility>

#include "editor/unsaved_changes.h"
#include "fileio/link_policy.h"
#include "fileio/printable_text.h"
#include "fileio/numbered_file.h"
#include "fileio/sibling_name.h"
#include "fileio/user_state_folder.h"
#include "levelfile/level_writer.h"
#include "model/level.h"
#include "screen/lost_display.h"

namespace kzx7 {

namespace {

// Enough for years of sessions; a bound keeps the search short.
constexpr int most_recoveries = 999;

// The name as a shell word: as it is when that is safe, else in single quotes.
std::string shell_word(const std::string& s) {
    // An empty name is never plain, so it comes out as ''.
    bool plain = !s.empty();
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && std::string("._/+-,:=@%").find(c) == std::string::npos)
            plain = false;
    if (plain) return s;
    std::string q = "'";
    // Each single quote becomes '\'' (close, escaped quote, reopen): it's becomes 'it'\''s'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string numbered_recovery(const std::string& stem, int n, long name_max) {
    // Number 1 has no digit: 1 gives ".recover" and 2 gives ".recover2".
    return sibling_name(stem, ".recover" + (n == 1 ? std::string() : std::to_string(n)), name_max);
}

long folder_name_max(const std::string& dir) {
    const long max = pathconf(dir.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 on error or when there is no limit, and 255 is used then.
    return max > 0 ? max : 255;
}

// The level's whole path, "/" written as "%": the per-user folder's name
// stem for its recovery files.
std::string per_user_stem(const std::string& level_path) {
    std::string dir, base;
    split_path(level_path, dir, base);
    std::string whole;
    // Resolving the folder gives one stem for the same level reached by different paths. realpath
    // allocates when given null, hence the free.
    if (char* real = realpath(dir.c_str(), nullptr)) {
        whole = beside(real, base);
        free(real);
    } else if (level_path[0] != '/') {
        // getcwd with a null buffer allocates here, hence the free. When it fails, the relative
        // path stands as it is.
        char* here = getcwd(nullptr, 0);
        whole = here ? beside(here, level_path) : level_path;
        free(here);
    } else {
        whole = level_path;
    }
    // For example, "/home/u/a.lev" becomes "%home%u%a.lev".
    std::replace(whole.begin(), whole.end(), '/', '%');
    return whole;
}

// The recovery files in `dir` whose names `stem` makes, with their times:
// the user's own in `found`, those of another user in `foreign`.
void add_recoveries(const std::string& dir, const std::string& stem,
                    std::vector<std::pair<struct timespec, std::string>>& found, std::vector<std::string>* foreign) {
    if (dir.empty()) return;
    const long name_max = folder_name_max(dir);
    std::set<std::string> names;
    // Every name the writer could make is listed, so any other file in the folder is ignored.
    for (int n = 1; n <= most_recoveries; n++) names.insert(numbered_recovery(stem, n, name_max));
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = readdir(d)) {
        if (!names.count(e->d_name)) continue;
        const std::string path = beside(dir, e->d_name);
        struct stat st;
        // The stat is taken relative to the open directory without following links, so symlinks
        // and anything that is not a regular file are skipped.
        if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        // Ownership is judged against the effective user. Another user's file is collected only
        // when the caller passes a list for it.
        if (st.st_uid == geteuid())
            found.push_back({st.st_mtim, path});
        else if (foreign)
            foreign->push_back(path);
    }
    closedir(d);
}

std::string quoted_list(const std::vector<std::string>& paths) {
    std::string out;
    // For example, a and b become "a", "b", each in double quotes with a comma between.
    for (const std::string& p : paths) out += (out.empty() ? "\"" : ", \"") + p + "\"";
    return out;
}

}  // namespace

std::string recovery_path(const std::string& level_path) {
    std::string dir, base;
    split_path(level_path, dir, base);
    // This is always the number-1 name beside the level, whether or not that file exists.
    return beside(dir, numbered_recovery(base, 1, folder_name_max(dir)));
}

std::vector<std::string> recovery_files(const std::string& level_path) {
    std::string dir, base;
    split_path(level_path, dir, base);
    std::vector<std::pair<struct timespec, std::string>> found;
    add_recoveries(dir, base, found, nullptr);
    // Foreign files in the per-user folder are discarded. An empty folder path adds nothing,
    // because add_recoveries returns at once.
    add_recoveries(user_state_folder_path(), per_user_stem(level_path), found, nullptr);
    // Newest modification time comes first. Ties fall to nanoseconds, then to the path in
    // descending order, so the order is fixed.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first.tv_sec != b.first.tv_sec) return a.first.tv_sec > b.first.tv_sec;
        if (a.first.tv_nsec != b.first.tv_nsec) return a.first.tv_nsec > b.first.tv_nsec;
        return a.second > b.second;
    });
    std::vector<std::string> paths;
    for (const auto& f : found) paths.push_back(f.second);
    return paths;
}

std::vector<std::string> foreign_recovery_files(const std::string& level_path) {
    std::string dir, base;
    split_path(level_path, dir, base);
    std::vector<std::pair<struct timespec, std::string>> own;
    std::vector<std::string> foreign;
    // Only the level's own folder is searched for another user's files; the user's own list is
    // thrown away.
    add_recoveries(dir, base, own, &foreign);
    std::sort(foreign.begin(), foreign.end());
    return foreign;
}

namespace {

// The reminder naming the user's own recovery files, the newest offered.
std::string recovery_reminder_of(const std::vector<std::string>& files) {
    // The caller passes this only a non-empty list.
    const std::string& newest = files.front();
    // A leading '-' gets "-- " in front, so the command does not read the path as an option.
    const std::string open = "\"kzx7lev " + std::string(newest[0] == '-' ? "-- " : "") + shell_word(newest) + "\"";
    if (files.size() == 1)
        return quoted_list(files) + " holds changes left unsaved by an earlier session: open it with " + open;
    return quoted_list(files) + " hold changes left unsaved by earlier sessions, newest first: open the newest with " +
           open;
}

}  // namespace

std::string recovery_reminder(const std::string& level_path) {
    const std::vector<std::string> files = recovery_files(level_path);
    const std::vector<std::string> foreign = foreign_recovery_files(level_path);
    // Another user's file is not this user's work: named, never offered.
    const std::string others =
        foreign.empty() ? ""
                        : quoted_list(foreign) + (foreign.size() == 1 ? " belongs" : " belong") +
                              " to another user: not this session's work, not opened";
    // With no files of the user's own, the result is only the note about other users' files, or ""
    // when there is none.
    if (files.empty()) return others;
    if (!others.empty()) return recovery_reminder_of(files) + "; " + others;
    return recovery_reminder_of(files);
}

kept_work keep_unsaved_changes(const work_to_keep& w) {
    kept_work k;
    // Nothing unsaved gives nothing_to_keep with an empty line.
    if (!w.unsaved) return k;
    const std::string& text = w.text;
    std::string dir, base;
    split_path(w.level_path, dir, base);
    const long name_max = folder_name_max(dir);
    // The lambda gives the name for each number, and most_recoveries bounds how many are tried.
    const numbered_file_report beside_level = write_numbered_file(
        dir, [&](int n) { return numbered_recovery(base, n, name_max); }, most_recoveries, text, w.rights);
    const std::string unchanged = "; \"" + w.level_path + "\" was not changed";
    if (beside_level.ok) {
        k.result = kept_work::kept;
        k.line = "the unsaved changes are in \"" + beside_level.path + "\"" + unchanged;
        return k;
    }
    std::string why_not, folder;
    // The per-user folder is tried only after writing beside the level has failed. A negative
    // descriptor comes with its reason in why_not.
    const int folder_fd = open_user_state_folder(folder, why_not);
    if (folder_fd >= 0) {
        const std::string stem = per_user_stem(w.level_path);
        // When the limit is unknown, 255 is used, as in folder_name_max.
        const long user_max = fpathconf(folder_fd, _PC_NAME_MAX) > 0 ? fpathconf(folder_fd, _PC_NAME_MAX) : 255;
        const numbered_file_report per_user = write_numbered_file(
            folder_fd, folder, [&](int n) { return numbered_recovery(stem, n, user_max); }, most_recoveries, text,
            w.rights);
        // The descriptor is closed before the result is looked at, so both the success and the
        // failure path release it.
        close(folder_fd);
        if (per_user.ok) {
            k.result = kept_work::kept;
            k.line = "the unsaved changes could not be kept beside the level (" + beside_level.message +
                     "); they are in \"" + per_user.path + "\"" + unchanged;
            return k;
        }
        // A per-user write that failed replaces the folder-opening reason in the final line.
        why_not = per_user.message;
    }
    k.result = kept_work::dropped;
    k.line = "the unsaved changes could not be kept: " + beside_level.message + "; nor in the per-user folder: " +
             why_not;
    return k;
}

kept_work keep_unsaved_changes(const level_document& d) {
    work_to_keep w;
    w.level_path = d.path;
    w.text = level_text(d.lvl, d.settings);
    // The serialized text is compared with saved_text, so edits that bring the level back to its
    // saved form count as saved.
    w.unsaved = w.text != d.saved_text;
    w.rights = d.rights;
    return keep_unsaved_changes(w);
}

void warn_that_work_would_be_dropped(notice_line& n) {
    n.text = "Changes cannot be kept anywhere: Esc again leaves without them";
    // A year's duration keeps the warning on screen for the rest of the session.
    n.until = std::chrono::steady_clock::now() + std::chrono::hours(24 * 365);
}

bool leave_without_work(drop_warning& w, const level_document& d) {
    // A save or load since the warning changes saved_text, so the warning no longer covers this
    // work: it is given again and the editor stays.
    if (w.given && w.saved_text == d.saved_text) return true;
    w.given = true;
    w.saved_text = d.saved_text;
    return false;
}

namespace {

// The copy the frame loop publishes at the end of each frame, and whether
// there is one to keep. The lost connection's last words may run on the
// graphics library's own thread: they read only this, under the lock.
struct published_work {
    std::mutex lock;
    bool wanted = false;
    level lvl;
    level_settings settings;
    std::string level_path, saved_text;
    file_rights rights;
};

published_work& published() {
    // Allocated and never deleted, so no destructor can run at exit while the handler is still
    // using it.
    static published_work* w = new published_work;  // never destroyed: the last words may run at exit
    return *w;
}

// While this is false, publish_work_to_keep copies nothing.
std::atomic<bool> keeping{false};

int keep_work_of_lost_display() {
    published_work& p = published();
    // Holding the lock to the end keeps any later publish from changing the copy while it is
    // written.
    p.lock.lock();  // never unlocked: the process ends here
    // Nothing published gives status 1 with no file written.
    if (!p.wanted) return 1;
    work_to_keep w;
    w.level_path = p.level_path;
    w.text = level_text(p.lvl, p.settings);
    w.unsaved = w.text != p.saved_text;
    w.rights = p.rights;
    const kept_work k = keep_unsaved_changes(w);
    // The line passes through printable_text, since it carries file names.
    std::fprintf(stderr, "kzx7lev: the connection to the display was lost%s%s\n", k.line.empty() ? "" : "; ",
                 printable_text(k.line).c_str());
    // Status 3 means the changes were dropped; in every other case the status is 1.
    return k.result == kept_work::dropped ? 3 : 1;
}

}  // namespace

void publish_work_to_keep(const level_document& d) {
    // A relaxed load keeps the check cheap on every frame.
    if (!keeping.load(std::memory_order_relaxed)) return;
    published_work& p = published();
    std::lock_guard<std::mutex> hold(p.lock);
    p.lvl = d.lvl;
    p.settings = d.settings;
    // Each string is copied only when it has changed.
    if (p.saved_text != d.saved_text) p.saved_text = d.saved_text;
    if (p.level_path != d.path) p.level_path = d.path;
    p.rights = d.rights;
    p.wanted = true;
}

void keep_work_if_display_is_lost(const level_document* d) {
    // Set before publishing, so the first copy is not skipped.
    keeping.store(d != nullptr);
    if (d) {
        publish_work_to_keep(*d);
    } else {
        std::lock_guard<std::mutex> hold(published().lock);
        // Clearing wanted under the lock makes the handler return 1 without writing.
        published().wanted = false;
    }
    // The handler is registered in both cases; with wanted false it keeps nothing.
    on_lost_display(keep_work_of_lost_display);
}

}  // namespace kzx7
