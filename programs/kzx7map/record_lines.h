// The line each field of a loaded level stood on, looked up by its line's
// kind and index, from the fields the loader kept (load_report::fields).
#pragma once

#include <cstddef>
#include <vector>

#include "levelfile/field_seen.h"

using namespace kzx7;

class record_lines {
public:
    explicit record_lines(const std::vector<field_seen>& fields);
    // The line field number `field` of a record starts on; 0 when the
    // file held no such field.
    int of(record_kind kind, int index = 0, std::size_t field = 0) const;

private:
    const std::vector<field_seen>& fields_;
    // Per kind and index: where the record's first field is in fields_, plus one (0: none).
    std::vector<std::size_t> first_[static_cast<int>(record_kind::nav) + 1];
};
