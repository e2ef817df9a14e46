// One finding of `kzx7map check` as it reports it: where it stands in the
// level file, how bad it is, a short stable code for tools, the message,
// and what it is about. The findings about the loaded level come from the
// check library (check/finding.h) and take the line of what they are
// about; those about the file's text (numbers, the loader's notes, a file
// that does not load) are kzx7map's own.
#pragma once

#include <string>

struct level_problem {
    int line = 0;        // 1-based line of the level file
    bool error = false;  // false: a warning
    std::string message;
    std::string code;  // "object-in-wall" ...: one code per rule, whatever the numbers

    // What the finding is about; -1 where that does not apply.
    int cell_x = -1, cell_y = -1;  // the grid cell to look at (both set or neither)
    int object = -1;               // object slot
    int nav_point = -1;            // navigation point
    int link = -1;                 // with nav_point: which of its links, 1 to 4 as the editor numbers them

    bool has_cell() const { return cell_x >= 0 && cell_y >= 0; }
};
