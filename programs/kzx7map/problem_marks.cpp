#include "problem_marks.h"

#include "topview/finding_marks.h"

using namespace kzx7;

void mark_problems(BITMAP* picture, int cell_pixels, const level& lvl, const std::vector<level_problem>& problems,
                   const reach_map& reach) {
    std::vector<finding_mark> marks;
    for (const level_problem& p : problems)
        if (p.has_cell()) marks.push_back({p.cell_x, p.cell_y, p.error});
    grid_placement at;
    at.cell_pixels = cell_pixels;
    draw_finding_marks(picture, at, lvl, marks, reach.walked ? reach.reached : nullptr);
}
