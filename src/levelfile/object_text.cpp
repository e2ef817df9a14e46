// object::f_save and object::f_load: the object line of the level file on
// its own, by the same table (object_fields) as the writer and the loader.
#include <istream>
#include <ostream>

#include "levelfile/level_file_layout.h"
#include "levelfile/internal/record_text.h"
#include "model/object.h"

namespace kzx7 {

void object::f_save(std::ostream& out) const {
    std::string line;
    append_record(line, object_fields, *this);
    out << line;
}

bool object::f_load(std::istream& in) {
    // Read into a copy, so that a line cut short changes nothing.
    object read = *this;
    for (const record_field<object>& f : object_fields) {
        field_text t = read_field(in, field_limit(f.type));
        if (t.end != field_end::separator) return false;
        if (t.separator == '\n' && !t.text.empty() && t.text.back() == '\r') t.text.pop_back();
        store_field(f, read, t.text);
    }
    read.home = read.pos;
    *this = read;
    return true;
}

}  // namespace kzx7
