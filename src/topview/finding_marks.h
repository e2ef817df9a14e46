// The findings of a level's checks drawn over the grid from above: a ring
// at the cell of each finding that has one, in the error or the warning
// colour, and diagonal hatching over the floor of open cells no player
// reaches. kzx7map's problems picture and the editor's findings view both
// draw them so.
#pragma once

#include <vector>

#include <kzx7/kzx7_export.h>
#include <kzx7/model/level.h>
#include <kzx7/model/world.h>

struct BITMAP;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int error_ring_colour = Cred;
constexpr int warning_ring_colour = Cyellow;
constexpr int unreached_hatch_colour = Cgrey;

// A finding's cell and how bad it is.
struct finding_mark {
    int cell_x, cell_y;
    bool error;
};

// Where the grid stands on the target: cell [x][y] starts at
// (left, top) + cell_pixels * (x, y); cells off the target are skipped.
struct grid_placement {
    int left = 0, top = 0;
    int cell_pixels = 0;
};

// `unreached` (nullptr: nothing was walked) tells which open cells no
// player reaches. Hatching goes only over floor pixels (colour 0), so
// objects and labels on those cells stay whole; the hatch lines follow the
// grid, not the target, so they join wherever the grid stands. Rings come
// last, errors over warnings.
void draw_finding_marks(BITMAP* target, const grid_placement& at, const level& lvl,
                        const std::vector<finding_mark>& marks, const bool (*reached)[grid_size]);

}  // namespace kzx7
KZX7_PUBLIC_END
