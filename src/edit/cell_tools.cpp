/*
 * Edits the level's grid in place. A rectangle fill writes over the box clipped to the grid. The
 * alike fill first collects the side-joined region of cells that share the start's code and height
 * with a breadth-first queue, then writes the new value over it.
 */
#include "edit/cell_tools.h"

#include <algorithm>
#include <vector>

#include "model/cell_geometry.h"

namespace kzx7 {

namespace {

bool same(const mappart& a, const mappart& b) { return a.code == b.code && a.height == b.height; }

}  // namespace

void set_rectangle(level& lvl, grid_cell a, grid_cell b, mappart value) {
    const grid_box box = box_on_grid(a, b);
    for (int x = box.left; x <= box.right; x++)
        for (int y = box.top; y <= box.bottom; y++) lvl.grid[x][y] = value;
}

std::vector<grid_cell> alike_region(const level& lvl, grid_cell start) {
    if (!on_grid(start.x, start.y)) return {};
    const mappart alike = lvl.grid[start.x][start.y];
    // A cell is marked when it is queued, so it is queued once: the queue
    // never holds more than the grid.
    std::vector<bool> queued(grid_size * grid_size, false);
    std::vector<grid_cell> queue{start};
    queued[start.x * grid_size + start.y] = true;
    for (std::size_t next = 0; next < queue.size(); next++) {
        const grid_cell c = queue[next];
        const grid_cell sides[] = {{c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}};
        for (const grid_cell& n : sides) {
            // Each neighbour is compared with the start's value as it was saved, and the grid is
            // never written during the search.
            if (!on_grid(n.x, n.y) || queued[n.x * grid_size + n.y] || !same(lvl.grid[n.x][n.y], alike)) continue;
            queued[n.x * grid_size + n.y] = true;
            queue.push_back(n);
        }
    }
    return queue;
}

int fill_alike(level& lvl, grid_cell start, mappart value) {
    // Stops when the start already holds the value, because then the region would be counted
    // without any cell changing. For example, filling a code 3, height 0 cell with code 3, height
    // 0 returns 0.
    if (!on_grid(start.x, start.y) || same(lvl.grid[start.x][start.y], value)) return 0;
    // The whole region is collected before any cell is written, so the search sees only unchanged
    // cells.
    const std::vector<grid_cell> region = alike_region(lvl, start);
    for (const grid_cell& c : region) lvl.grid[c.x][c.y] = value;
    return static_cast<int>(region.size());
}

// For example, a wall cell with code 260 gives texture 4; any cell with a code below 256 gives -1.
int picked_texture(const mappart& cell) { return is_wall(cell) && cell.code >= 256 ? cell.code - 256 : -1; }

}  // namespace kzx7
