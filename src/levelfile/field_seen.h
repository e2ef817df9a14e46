// Where a field of a loaded level file stood, for callers that point at
// lines (kzx7map check): the loader keeps one of these per field when asked.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// The kinds of line of a level file, in file order.
enum class record_kind { name_line, settings_line, cell, object_count, object, nav_count, nav };

enum class field_type {
    text,         // as written; f_str_get's limit
    integer,      // str_to_int; written in decimal; f_int_get's limit
    real,         // str_to_float; written as %g from the double; f_float_get's limit
    single_real,  // like real, but written after rounding to single precision
};

struct field_seen {
    int line;            // 1-based line the field starts on
    record_kind record;  // the line's kind
    int index;           // which line of its kind, from 0 (a cell's is grid_size * x + y)
    const char* name;    // the field's name within its line: "pos x"
    field_type type;
    std::string text;    // as written, without its separator (nor a CR before a line feed)
};

// How messages name a line's fields: "cell [3][4]", "object 2", or
// nothing for a line that is the only one of its kind.
std::string record_title(record_kind kind, int index);
// "cell [3][4] height", "object count".
std::string field_title(record_kind kind, int index, const char* field_name);

}  // namespace kzx7
KZX7_PUBLIC_END
