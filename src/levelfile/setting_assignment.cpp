/*
 * Checks NAME=VALUE text against the level file's field tables before storing it. A value is
 * refused unless it parses, its written text fits the field's reader and the loader's characters,
 * and it lies within the field's range. assign routes one assignment either to the name check or
 * to the saved setting of that name. apply_setting_assignments and apply_setting_texts run the
 * checks on copies and write back to the level and settings only after every check passed.
 * value_text, setting_texts_of and setting_assignments_text go the other way, giving each value as
 * the file writes it.
 */
#include "levelfile/setting_assignment.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "levelfile/level_file_layout.h"
#include "levelfile/real_text.h"

namespace kzx7 {

const char* const level_name_setting = "name";

namespace {

// The characters a field's reader takes before its separator.
template <class Record>
std::size_t field_room(const record_field<Record>& f) {
    // One less than field_limit, so a limit of 12 leaves room for 11 characters.
    return static_cast<std::size_t>(field_limit(f.type) - 1);
}

template <class Record>
bool within_range(const record_field<Record>& f, double value, const std::string& name, std::string& why) {
    // A field without a range takes any value; when there is one, both bounds are included.
    if (!f.has_range() || (value >= f.least && value <= f.most)) return true;
    why = name + " wants " + std::to_string(f.least) + " to " + std::to_string(f.most);
    return false;
}

bool whole_value(const record_field<level_settings>& f, const std::string& name, const std::string& text, int& out,
                 std::string& why) {
    const char* first = text.c_str();
    const char* last = first + text.size();
    // from_chars refuses a leading '+', so one is skipped: "+7" gives 7, while "", "+", "7x" and a
    // value that overflows int all fail.
    if (first != last && *first == '+') first++;
    const auto r = std::from_chars(first, last, out);
    if (first == last || r.ec != std::errc() || r.ptr != last) {
        why = name + " wants a whole number, got \"" + text + "\"";
        return false;
    }
    std::string written;
    append_int(written, out);
    // The length is checked on the number as it would be written, not as typed, so "+007" counts
    // as the one character "7".
    if (written.size() > field_room(f)) {
        why = name + " is written with at most " + std::to_string(field_room(f)) + " characters in the level file, \"" +
              written + "\" has more";
        return false;
    }
    return within_range(f, out, name, why);
}

bool real_value(const record_field<level_settings>& f, const std::string& name, const std::string& text, double& out,
                std::string& why) {
    const char* first = text.c_str();
    const char* last = first + text.size();
    if (first != last && *first == '+') first++;
    const auto r = std::from_chars(first, last, out);
    // from_chars accepts "inf" and "nan", so finiteness is checked separately.
    if (first == last || r.ec != std::errc() || r.ptr != last || !std::isfinite(out)) {
        why = name + " wants a finite number, got \"" + text + "\"";
        return false;
    }
    // The loader reads digits, "-" and "." only: a value the writer would
    // give an exponent ("1e+20") reads back as another number.
    const std::string written = real_text(out);
    // For example 0.0001 is written "0.0001" and kept, but 0.00001 is written "1e-05" and refused
    // for its 'e'.
    for (char c : written)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '.')) {
            why = name + " " + text + " would be written as \"" + written + "\", which the loader cannot read back";
            return false;
        }
    // Also measured on the written text: 123.4567 is written "123.457", 7 characters.
    if (written.size() > field_room(f)) {
        why = name + " is written with at most " + std::to_string(field_room(f)) + " characters";
        return false;
    }
    return within_range(f, out, name, why);
}

bool name_value(const std::string& text, std::string& out, std::string& why) {
    const record_field<level>& f = name_line_fields[0];
    if (text.find_first_of(",\n") != std::string::npos) {
        why = "the name cannot hold \",\" or a line break: they end a field of the level file";
        return false;
    }
    if (text.find('\0') != std::string::npos) {
        why = "the name cannot hold a NUL byte";
        return false;
    }
    // Both the name field's kept count and its reader's room cap the length; the smaller one wins.
    const std::size_t most = std::min(static_cast<std::size_t>(f.kept), field_room(f));
    if (text.size() > most) {
        why = "the name holds at most " + std::to_string(most) + " characters, \"" + text + "\" has " +
              std::to_string(text.size());
        return false;
    }
    out = text;
    return true;
}

// Setting k of the table takes `value`, or says why not.
bool setting_value(std::size_t k, const std::string& value, level_settings& settings, std::string& why) {
    // k indexes saved_settings, settings_line_fields and the integer and real arrays alike, so all
    // of them share the table's order.
    const record_field<level_settings>& f = settings_line_fields[k];
    const std::string name = saved_settings[k].name;
    return saved_settings[k].whole ? whole_value(f, name, value, settings.integer[k], why)
                                   : real_value(f, name, value, settings.real[k], why);
}

std::string value_text(const level_settings& settings, std::size_t k) {
    // std::to_string of an int gives the same plain decimal that append_int writes.
    return saved_settings[k].whole ? std::to_string(settings.integer[k]) : real_text(settings.real[k]);
}

bool assign(const std::string& assignment, std::string& level_name, level_settings& settings, std::string& why) {
    // Only the first '=' splits, so "name=a=b" sets the name to "a=b"; an empty NAME matches no
    // setting.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
        why = "\"" + assignment + "\" is not NAME=VALUE";
        return false;
    }
    const std::string name = assignment.substr(0, equals);
    const std::string value = assignment.substr(equals + 1);
    // The level's name is matched before any setting in the table.
    if (name == level_name_setting) return name_value(value, level_name, why);
    for (std::size_t k = 0; k < saved_setting_count; k++)
        if (name == saved_settings[k].name) return setting_value(k, value, settings, why);
    // The refusal lists every accepted NAME, the level's name first.
    why = "no setting is called \"" + name + "\"; the names are " + level_name_setting;
    for (const saved_setting& s : saved_settings) why += std::string(", ") + s.name;
    return false;
}

}  // namespace

bool apply_setting_assignments(const std::vector<std::string>& assignments, level& lvl, level_settings& settings,
                               std::string& why) {
    // Working on copies means a refused assignment leaves lvl and settings as they were; a later
    // assignment to the same setting overrides an earlier one.
    std::string name = lvl.name;
    level_settings changed = settings;
    for (const std::string& a : assignments)
        if (!assign(a, name, changed, why)) return false;
    lvl.name = name;
    settings = changed;
    return true;
}

setting_texts setting_texts_of(const level& lvl, const level_settings& settings) {
    setting_texts t;
    t.name = lvl.name;
    for (std::size_t k = 0; k < saved_setting_count; k++) t.values[k] = value_text(settings, k);
    return t;
}

bool apply_setting_texts(const setting_texts& texts, level& lvl, level_settings& settings, std::string& why) {
    // Unlike the assignments, every field of the form is checked, the name first; name starts
    // empty because name_value sets it whenever it succeeds.
    std::string name;
    level_settings changed = settings;
    if (!name_value(texts.name, name, why)) return false;
    for (std::size_t k = 0; k < saved_setting_count; k++)
        if (!setting_value(k, texts.values[k], changed, why)) return false;
    lvl.name = name;
    settings = changed;
    return true;
}

std::string setting_assignments_text(const level_settings& settings) {
    std::string out;
    for (std::size_t k = 0; k < saved_setting_count; k++) {
        // Words are joined by single spaces, in table order.
        if (k) out += ' ';
        out += shell_word(std::string(saved_settings[k].name) + "=" + value_text(settings, k));
    }
    return out;
}

std::string shell_word(const std::string& text) {
    // An empty text is never plain, so it comes out as ''.
    bool plain = !text.empty();
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              std::string("_-.,/=+:@%").find(c) != std::string::npos))
            plain = false;
    if (plain) return text;
    std::string out = "'";
    // A quote cannot be escaped inside single quotes, so each ' closes the quoting, adds an
    // escaped quote and reopens: it's becomes 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace kzx7
