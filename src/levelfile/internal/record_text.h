// A field's value as text and back, by its type: the writer and the
// readers of the level file's lines.
#pragma once

#include <string>
#include <string_view>

#include "levelfile/field_reader.h"
#include "levelfile/level_file_layout.h"
#include "levelfile/real_text.h"

namespace kzx7 {

template <class Record>
void append_field(std::string& out, const record_field<Record>& f, const Record& record) {
    switch (f.type) {
        case field_type::text: out += *f.text_of(record); break;
        case field_type::integer: append_int(out, *f.integer_of(record)); break;
        case field_type::real: append_real(out, *f.real_of(record)); break;
        case field_type::single_real: append_real(out, through_single(*f.real_of(record))); break;
    }
}

// One line: the record's fields by its table, separated by "," and ended
// by a line feed.
template <class Record, class Fields>
void append_record(std::string& out, const Fields& fields, const Record& record) {
    const char* separator = "";
    for (const record_field<Record>& f : fields) {
        out += separator;
        separator = ",";
        append_field(out, f, record);
    }
    out += '\n';
}

// Sets the field to what `text` reads as (reals through single precision).
template <class Record>
void store_field(const record_field<Record>& f, Record& record, std::string_view text) {
    switch (f.type) {
        case field_type::text: f.text(record)->assign(text); break;
        case field_type::integer: *f.integer(record) = plain_int(text); break;
        case field_type::real:
        case field_type::single_real: *f.real(record) = str_to_float(text); break;
    }
}

}  // namespace kzx7
