// Where the parts of a level stand in its file, so that findings about the
// loaded level can name their lines. Whoever reads the file fills it; a part
// whose line is not known answers 0.
#pragma once

#include <vector>

#include "model/world.h"

struct file_lines {
    std::vector<int> cells;    // [grid_size * x + y]: the line of the cell's height field
    std::vector<int> objects;  // [i]: the line object i starts on
    std::vector<int> navs;     // [i]: the line navigation point i starts on

    int cell(int x, int y) const { return at(cells, grid_size * x + y); }
    int object(int i) const { return at(objects, i); }
    int nav(int i) const { return at(navs, i); }

private:
    static int at(const std::vector<int>& lines, int i) {
        return i >= 0 && i < static_cast<int>(lines.size()) ? lines[i] : 0;
    }
};
