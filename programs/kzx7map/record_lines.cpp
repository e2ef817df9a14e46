/*
 * Indexes the loader's field list once: the constructor notes where each record's first field
 * sits, and of steps forward from there to the asked field.
 */
#include "record_lines.h"

using namespace kzx7;

record_lines::record_lines(const std::vector<field_seen>& fields) : fields_(fields) {
    for (std::size_t at = 0; at < fields.size(); at++) {
        const field_seen& f = fields[at];
        std::vector<std::size_t>& first = first_[static_cast<int>(f.record)];
        // Only an index past those seen so far is noted, so each record keeps its first field;
        // indices skipped on the way stay 0, meaning none.
        if (f.index >= 0 && static_cast<std::size_t>(f.index) >= first.size()) {
            first.resize(f.index + 1, 0);
            first[f.index] = at + 1;
        }
    }
}

int record_lines::of(record_kind kind, int index, std::size_t field) const {
    const std::vector<std::size_t>& first = first_[static_cast<int>(kind)];
    if (index < 0 || static_cast<std::size_t>(index) >= first.size() || first[index] == 0) return 0;
    const std::size_t at = first[index] - 1 + field;
    // The step must land on the same record, so field 3 of a record with two fields gives 0.
    if (at >= fields_.size() || fields_[at].record != kind || fields_[at].index != index) return 0;
    return fields_[at].line;
}
