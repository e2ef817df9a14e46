// The findings of a check drawn over the picture from above, as the
// editor's findings view draws them (topview/finding_marks.h).
#pragma once

#include <vector>

#include "check/reach.h"
#include "file_finding.h"
#include "model/level.h"

struct BITMAP;

using namespace kzx7;

// `picture` is the grid from above at `cell_pixels` pixels per cell (cell
// [x][y] starts at cell_pixels * (x, y)).
void mark_problems(BITMAP* picture, int cell_pixels, const level& lvl, const std::vector<file_finding>& problems,
                   const reach_map& reach);
