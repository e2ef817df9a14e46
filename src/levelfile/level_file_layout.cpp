/*
 * Builds the titles that messages give a line and its fields.
 */
#include "levelfile/level_file_layout.h"

namespace kzx7 {

std::string record_title(record_kind kind, int index) {
    switch (kind) {
        case record_kind::cell:
            // Index grid_size * x + y splits back into x and y: with 50 cells a side, index 154
            // gives "cell [3][4]".
            return "cell [" + std::to_string(index / grid_size) + "][" + std::to_string(index % grid_size) + "]";
        case record_kind::object: return "object " + std::to_string(index);
        case record_kind::nav: return "navigation point " + std::to_string(index);
        default: return "";
    }
}

std::string field_title(record_kind kind, int index, const char* field_name) {
    const std::string title = record_title(kind, index);
    // An untitled line gives the bare field name, without a leading blank.
    return title.empty() ? field_name : title + " " + field_name;
}

}  // namespace kzx7
