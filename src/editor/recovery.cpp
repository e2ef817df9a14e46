#include "editor/recovery.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
#include "screen/lost_display.h"

namespace kzx7 {

namespace {

// Enough for years of sessions; a bound keeps the search short.
constexpr int most_recoveries = 999;

// The name as a shell word: as it is when that is safe, else in single quotes.
std::string shell_word(const std::string& s) {
    bool plain = !s.empty();
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && std::string("._/+-,:=@%").find(c) == std::string::npos)
            plain = false;
    if (plain) return s;
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string numbered_recovery(const std::string& stem, int n, long name_max) {
    return sibling_name(stem, ".recover" + (n == 1 ? std::string() : std::to_string(n)), name_max);
}

long folder_name_max(const std::string& dir) {
    const long max = pathconf(dir.c_str(), _PC_NAME_MAX);
    return max > 0 ? max : 255;
}

// The level's whole path, "/" written as "%": the per-user folder's name
// stem for its recovery files.
std::string per_user_stem(const std::string& level_path) {
    std::string dir, base;
    split_path(level_path, dir, base);
    std::string whole;
    if (char* real = realpath(dir.c_str(), nullptr)) {
        whole = beside(real, base);
        free(real);
    } else if (level_path[0] != '/') {
        char* here = getcwd(nullptr, 0);
        whole = here ? beside(here, level_path) : level_path;
        free(here);
    } else {
        whole = level_path;
    }
    std::replace(whole.begin(), whole.end(), '/', '%');
    return whole;
}

// The recovery files in `dir` whose names `stem` makes, with their times.
void add_recoveries(const std::string& dir, const std::string& stem,
                    std::vector<std::pair<struct timespec, std::string>>& found) {
    if (dir.empty()) return;
    const long name_max = folder_name_max(dir);
    std::set<std::string> names;
    for (int n = 1; n <= most_recoveries; n++) names.insert(numbered_recovery(stem, n, name_max));
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = readdir(d)) {
        if (!names.count(e->d_name)) continue;
        const std::string path = beside(dir, e->d_name);
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) found.push_back({st.st_mtim, path});
    }
    closedir(d);
}

std::string quoted_list(const std::vector<std::string>& paths) {
    std::string out;
    for (const std::string& p : paths) out += (out.empty() ? "\"" : ", \"") + p + "\"";
    return out;
}

}  // namespace

std::string recovery_path(const std::string& level_path) {
    std::string dir, base;
    split_path(level_path, dir, base);
    return beside(dir, numbered_recovery(base, 1, folder_name_max(dir)));
}

std::vector<std::string> recovery_files(const std::string& level_path) {
    std::string dir, base;
    split_path(level_path, dir, base);
    std::vector<std::pair<struct timespec, std::string>> found;
    add_recoveries(dir, base, found);
    add_recoveries(user_state_folder_path(), per_user_stem(level_path), found);
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first.tv_sec != b.first.tv_sec) return a.first.tv_sec > b.first.tv_sec;
        if (a.first.tv_nsec != b.first.tv_nsec) return a.first.tv_nsec > b.first.tv_nsec;
        return a.second > b.second;
    });
    std::vector<std::string> paths;
    for (const auto& f : found) paths.push_back(f.second);
    return paths;
}

std::string recovery_reminder(const std::string& level_path) {
    const std::vector<std::string> files = recovery_files(level_path);
    if (files.empty()) return "";
    const std::string& newest = files.front();
    const std::string open = "\"kzx7lev " + std::string(newest[0] == '-' ? "-- " : "") + shell_word(newest) + "\"";
    if (files.size() == 1)
        return quoted_list(files) + " holds changes left unsaved by an earlier session: open it with " + open;
    return quoted_list(files) + " hold changes left unsaved by earlier sessions, newest first: open the newest with " +
           open;
}

kept_work keep_unsaved_changes(const editor_state& s) {
    kept_work k;
    if (!level_has_unsaved_changes(s.doc)) return k;
    const std::string text = level_text(s.doc.lvl, s.doc.settings);
    std::string dir, base;
    split_path(s.doc.path, dir, base);
    const long name_max = folder_name_max(dir);
    const numbered_file_report beside_level = write_numbered_file(
        dir, [&](int n) { return numbered_recovery(base, n, name_max); }, most_recoveries, text, s.doc.path);
    const std::string unchanged = "; \"" + s.doc.path + "\" was not changed";
    if (beside_level.ok) {
        k.result = kept_work::kept;
        k.line = "the unsaved changes are in \"" + beside_level.path + "\"" + unchanged;
        return k;
    }
    std::string why_not;
    const std::string folder = user_state_folder(why_not);
    if (!folder.empty()) {
        const std::string stem = per_user_stem(s.doc.path);
        const long user_max = folder_name_max(folder);
        const numbered_file_report per_user = write_numbered_file(
            folder, [&](int n) { return numbered_recovery(stem, n, user_max); }, most_recoveries, text, s.doc.path);
        if (per_user.ok) {
            k.result = kept_work::kept;
            k.line = "the unsaved changes could not be kept beside the level (" + beside_level.message +
                     "); they are in \"" + per_user.path + "\"" + unchanged;
            return k;
        }
        why_not = per_user.message;
    }
    k.result = kept_work::dropped;
    k.line = "the unsaved changes could not be kept: " + beside_level.message + "; nor in the per-user folder: " +
             why_not;
    return k;
}

void warn_that_work_would_be_dropped(editor_state& s) {
    s.notice.text = "Changes cannot be kept anywhere: Esc again leaves without them";
    s.notice.until = std::chrono::steady_clock::now() + std::chrono::hours(24 * 365);
}

bool leave_without_work(drop_warning& w, const editor_state& s) {
    if (w.given && w.saved_text == s.doc.saved_text) return true;
    w.given = true;
    w.saved_text = s.doc.saved_text;
    return false;
}

namespace {

const editor_state* work_to_keep = nullptr;

int keep_work_of_lost_display() {
    if (!work_to_keep) return 1;
    const kept_work k = keep_unsaved_changes(*work_to_keep);
    std::fprintf(stderr, "kzx7lev: the connection to the display was lost%s%s\n", k.line.empty() ? "" : "; ",
                 printable_text(k.line).c_str());
    return k.result == kept_work::dropped ? 3 : 1;
}

}  // namespace

void keep_work_if_display_is_lost(const editor_state* s) {
    work_to_keep = s;
    on_lost_display(keep_work_of_lost_display);
}

}  // namespace kzx7
