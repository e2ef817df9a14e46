#include "editor/recovery.h"

#include <sys/stat.h>

#include <cctype>

#include "editor/unsaved_changes.h"
#include "levelfile/level_writer.h"

namespace {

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

}  // namespace

std::string recovery_path(const std::string& level_path) { return level_path + ".recover"; }

std::string recovery_reminder(const std::string& level_path) {
    const std::string recover = recovery_path(level_path);
    struct stat st;
    if (stat(recover.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
    const std::string word = shell_word(recover);
    return "\"" + recover + "\" holds changes left unsaved by an earlier session: open it with \"kzx7lev " +
           (recover[0] == '-' ? "-- " : "") + word + "\"";
}

std::string keep_unsaved_changes(const editor_state& s) {
    if (!level_has_unsaved_changes(s)) return "";
    const std::string recover = recovery_path(s.level_path);
    // A copy, not the user's own file: it keeps no backups of itself.
    replace_options copy;
    copy.backups = 0;
    const save_report r = save_level_file(recover, s.lvl, level_settings::from_globals(), copy);
    if (!r.ok) return "the unsaved changes could not be kept: " + r.message;
    return "the unsaved changes are in \"" + recover + "\"; \"" + s.level_path + "\" was not changed";
}
