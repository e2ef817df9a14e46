// Where each field of a level file stands. The loader tells whether a file
// is a level and what it holds; this scan of the same text keeps, for every
// field, the line it starts on and its exact characters, so that problems
// can name their line and numbers can be checked against what they read as.
#pragma once

#include <string>
#include <vector>

enum class field_type { text, integer, real };

struct file_field {
    int line = 0;      // 1-based line the field starts on
    std::string text;  // as written, without its separator (and a CR before a line feed)
    field_type type = field_type::text;
    std::string name;  // "cell [3][4] code", "object 2 amount" ...
};

class level_fields {
public:
    // Cuts `file_text` into the fields of a level with the given counts (the
    // counts the loader read). A file shorter than that gives fewer fields;
    // the lookups below then answer 0 for the lines they lack.
    level_fields(const std::string& file_text, int object_count, int nav_count);

    const std::vector<file_field>& all() const { return fields_; }

    int settings_line(int setting) const;  // 0..5 in file order
    int cell_line(int x, int y) const;
    int object_count_line() const;
    int object_line(int i) const;
    int nav_count_line() const;
    int nav_line(int i) const;

private:
    int line_of(size_t index) const;
    size_t object_first() const;
    size_t nav_first() const;

    int object_count_;
    int nav_count_;
    std::vector<file_field> fields_;
};

// How a number field is written.
enum class number_form {
    plain,     // "-12", "0.5", ".5", "3.": reads back as written
    empty,     // reads as 0
    exponent,  // "1e-05", "1.2E+06": the reader weighs "e" and "+" as digits
    other,     // anything else ("+5", "1 ", "0x10", "1.2.3", "5-3")
};
number_form classify_number(const std::string& text, field_type type);
