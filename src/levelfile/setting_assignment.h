// A level's name and saved world settings changed from NAME=VALUE text
// (`kzx7map set`), and the line that would set them back. NAME is the
// setting's name in the settings table (model/level_settings.h), or "name"
// for the level's name. A value is taken only when the level file can
// hold it and the loader reads it back: a whole number where the setting
// is an int, a finite real whose written text is a plain number within
// its field's length, a name of at most level_name_max characters without
// the file's separators.
#pragma once

#include <string>
#include <vector>

#include <kzx7/model/level.h>
#include <kzx7/model/level_settings.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// The NAME that stands for the level's name.
extern const char* const level_name_setting;

// Applies every assignment in order to `lvl` and `settings`; on the first
// one refused, changes nothing and says why.
bool apply_setting_assignments(const std::vector<std::string>& assignments, level& lvl, level_settings& settings,
                               std::string& why);

// The values of a settings form, as typed: the level's name and one text
// per saved setting, in the table's order.
struct setting_texts {
    std::string name;
    std::string values[saved_setting_count];
};

// The form filled with what `lvl` and `settings` hold, each value as the
// level file writes it.
setting_texts setting_texts_of(const level& lvl, const level_settings& settings);

// Takes every text of the form with the same checks as an assignment of
// `kzx7map set`; on the first one refused, changes nothing and says why
// (the message names the setting as the file format does).
bool apply_setting_texts(const setting_texts& texts, level& lvl, level_settings& settings, std::string& why);

// "NAME=VALUE" for every saved setting in the table's order, each word
// quoted for a POSIX shell where it needs to be: what `kzx7map set FILE`
// takes to give a level these settings.
std::string setting_assignments_text(const level_settings& settings);

// `text` as one word of a POSIX shell command line.
std::string shell_word(const std::string& text);

}  // namespace kzx7
KZX7_PUBLIC_END
