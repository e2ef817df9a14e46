/*
 * Turns check findings into marks over the top-view picture: only findings tied to a cell become
 * marks, each keeping its error flag, and the reached cells are passed only when a walk was made.
 */
#include "problem_marks.h"

#include "topview/finding_marks.h"

using namespace kzx7;

void mark_problems(BITMAP* picture, int cell_pixels, const level& lvl, const std::vector<file_finding>& problems,
                   const reach_map& reach) {
    std::vector<finding_mark> marks;
    for (const file_finding& p : problems)
        if (p.finding.has_cell()) marks.push_back({p.finding.cell_x, p.finding.cell_y, p.finding.error});
    grid_placement at;
    at.cell_pixels = cell_pixels;
    draw_finding_marks(picture, at, lvl, marks, reach.walked ? reach.reached : nullptr);
}
