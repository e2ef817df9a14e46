/*
 * Cuts the text of a level file at commas and line feeds and matches the pieces, in order, against
 * a layout of field names and types built from the object and navigation counts. Each field keeps
 * its starting line and its exact text. The line lookups work out a field's index from the fixed
 * layout. classify_number tells whether a number's text reads back as written.
 */
#include "level_fields.h"

#include <cstdio>

#include "model/level.h"
#include "model/world.h"

namespace {

// File order: name, header_value, six settings, a height and a code per cell, the object count, 12
// fields per object, the navigation count, then 7 fields per navigation point.
constexpr size_t settings_first = 2;  // after the name and header_value
constexpr size_t cell_first = 8;      // after the six settings
constexpr size_t object_fields = 12;
constexpr size_t nav_fields = 7;

std::string cell_name(int x, int y, const char* what) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "cell [%d][%d] %s", x, y, what);
    return buf;
}

// Names and types of every field in file order, as the loader reads them.
std::vector<file_field> layout(int object_count, int nav_count) {
    // Object fields 0 to 6 (position, velocity, factor) are real and the rest are integers. Of the
    // navigation fields, only pos x and pos y (k 4 and 5) are real.
    std::vector<file_field> f;
    auto add = [&f](field_type t, std::string name) {
        file_field field;
        field.type = t;
        field.name = std::move(name);
        f.push_back(std::move(field));
    };
    add(field_type::text, "the level name");
    add(field_type::integer, "header_value");
    add(field_type::integer, "topcolor");
    add(field_type::integer, "bottomcolor");
    add(field_type::integer, "moon_sun");
    add(field_type::real, "ceiling_height");
    add(field_type::real, "gravconst");
    add(field_type::integer, "skyboxtype");
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            add(field_type::integer, cell_name(x, y, "height"));
            add(field_type::integer, cell_name(x, y, "code"));
        }
    add(field_type::integer, "object count");
    static const char* const object_names[object_fields] = {"pos x", "pos y", "pos z",  "vel x", "vel y", "vel z",
                                                            "factor", "param", "ival", "amount", "tex", "kind"};
    for (int i = 0; i < object_count; i++)
        for (size_t k = 0; k < object_fields; k++)
            add(k < 7 ? field_type::real : field_type::integer,
                "object " + std::to_string(i) + " " + object_names[k]);
    add(field_type::integer, "navigation count");
    static const char* const nav_names[nav_fields] = {"link 0", "link 1", "link 2", "link 3",
                                                      "pos x",  "pos y",  "type"};
    for (int i = 0; i < nav_count; i++)
        for (size_t k = 0; k < nav_fields; k++)
            add(k >= 4 && k < 6 ? field_type::real : field_type::integer,
                "navigation point " + std::to_string(i) + " " + nav_names[k]);
    return f;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Negative counts are clamped to 0. This works because object_count_ and nav_count_ are declared
// before fields_, so they are set before layout() reads them.
level_fields::level_fields(const std::string& file_text, int object_count, int nav_count)
    : object_count_(object_count < 0 ? 0 : object_count),
      nav_count_(nav_count < 0 ? 0 : nav_count),
      fields_(layout(object_count_, nav_count_)) {
    size_t taken = 0;
    int line = 1;
    size_t pos = 0;
    // Stops when every field of the layout is filled or the text runs out. A trailing piece with
    // no separator after it is never taken.
    while (taken < fields_.size() && pos < file_text.size()) {
        const size_t end = file_text.find_first_of(",\n", pos);
        if (end == std::string::npos) break;  // no separator: the notice or a cut file
        std::string text = file_text.substr(pos, end - pos);
        // A CR is dropped only before a line feed: "5\r\n" gives "5", but "5\r," keeps the CR.
        if (file_text[end] == '\n' && !text.empty() && text.back() == '\r') text.pop_back();
        fields_[taken].line = line;
        fields_[taken].text = std::move(text);
        taken++;
        // The line number goes up only after the field is stored, so each field records the line
        // it starts on.
        if (file_text[end] == '\n') line++;
        pos = end + 1;
    }
    // Drops the layout entries that were never filled, so all() holds only the fields actually
    // found.
    fields_.resize(taken);
}

// Any index past the fields found gives 0, so lookups on a cut file answer 0.
int level_fields::line_of(size_t index) const { return index < fields_.size() ? fields_[index].line : 0; }

// The + 1 skips the object count field. For example, with 3 objects nav_first is object_first +
// 37, and the navigation count sits at object_first + 36.
size_t level_fields::object_first() const { return cell_first + 2 * grid_size * grid_size + 1; }
size_t level_fields::nav_first() const { return object_first() + object_fields * object_count_ + 1; }

int level_fields::settings_line(int setting) const { return line_of(settings_first + setting); }
// Points at the cell's height field, the first of its two fields.
int level_fields::cell_line(int x, int y) const { return line_of(cell_first + 2 * (grid_size * x + y)); }
int level_fields::object_count_line() const { return line_of(object_first() - 1); }
int level_fields::object_line(int i) const { return line_of(object_first() + object_fields * i); }
int level_fields::nav_count_line() const { return line_of(nav_first() - 1); }
int level_fields::nav_line(int i) const { return line_of(nav_first() + nav_fields * i); }

// Accepts an optional minus sign, then digits, and, for real fields only, a point and more digits.
// At least one digit is needed anywhere, so ".5" and "5." are plain, "-" is other, and "0.5" in an
// integer field is other. The exponent form needs digits before the e, an optional sign, at least
// one exponent digit and nothing after: "1e5" is exponent, while "1e" and "e5" are other.
number_form classify_number(const std::string& text, field_type type) {
    if (text.empty()) return number_form::empty;
    size_t i = 0;
    if (text[i] == '-') i++;
    size_t digits = 0;
    while (i < text.size() && digit(text[i])) i++, digits++;
    if (type == field_type::real && i < text.size() && text[i] == '.') {
        i++;
        while (i < text.size() && digit(text[i])) i++, digits++;
    }
    if (digits > 0 && i == text.size()) return number_form::plain;
    if (digits > 0 && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) j++;
        size_t exp_digits = 0;
        while (j < text.size() && digit(text[j])) j++, exp_digits++;
        if (exp_digits > 0 && j == text.size()) return number_form::exponent;
    }
    return number_form::other;
}
