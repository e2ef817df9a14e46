// Writes the sample level: a walled courtyard of 24 x 24 open cells in the
// middle of the grid (the rest is solid wall, so that every wall stands
// within the renderer's sight) with four pillars, two Warp Ins, two Shooters
// and a ring of linked navigation points around the pillars. Every open
// cell is reachable and enclosed, so the level passes the checks.
//   kzx7_make_sample_level OUT.map
#include <cstdio>
#include <memory>

#include "levelfile/level_writer.h"
#include "model/cell_code.h"
#include "model/level.h"
#include "model/level_settings.h"

using namespace kzx7;

namespace {

constexpr int wall_texture = 3;    // texture numbers of the artwork
constexpr int pillar_texture = 40;
constexpr int wall_height = 10;
constexpr int floor_colour = 0;
constexpr int sun_texture = 16;
constexpr int ground_colour = Cgrey;
constexpr int yard_low = 13, yard_high = 36;  // the open cells, both ends included

void wall(level& lvl, int x, int y, int texture) { lvl.grid[x][y] = {texture_code(texture), wall_height}; }

object& add_object(level& lvl, int kind, double x, double y, int tex) {
    object& o = lvl.objects[lvl.object_count++];
    o.kind = kind;
    o.pos = vector(x, y, 0);
    o.home = o.pos;
    o.tex = tex;
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kzx7_make_sample_level OUT.map\n");
        return 2;
    }
    auto lvl = std::make_unique<level>();
    lvl->name = "Sample courtyard";
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            const bool open = x >= yard_low && x <= yard_high && y >= yard_low && y <= yard_high;
            if (open)
                lvl->grid[x][y] = {floor_colour, 0};
            else
                wall(*lvl, x, y, wall_texture);
        }
    // Four pillars of 3 x 3 cells.
    for (int px : {19, 28})
        for (int py : {19, 28})
            for (int x = px; x < px + 3; x++)
                for (int y = py; y < py + 3; y++) wall(*lvl, x, y, pillar_texture);

    add_object(*lvl, kind_warp_in, 15, 15, 17);
    add_object(*lvl, kind_warp_in, 34, 34, 17);
    object& a = add_object(*lvl, kind_shooter, 25, 16, 18);
    a.amount = 1;  // weapon row
    object& b = add_object(*lvl, kind_shooter, 25, 33, 18);
    b.amount = 2;

    // A ring of eight points through the open space between the pillars
    // and the walls, each linked to its neighbours both ways.
    clear_navs(lvl->navs, nav_block_size);
    const double ring[][2] = {{16, 16}, {25, 16}, {33, 16}, {33, 25}, {33, 33}, {25, 33}, {16, 33}, {16, 25}};
    const int n = static_cast<int>(sizeof ring / sizeof ring[0]);
    for (int i = 0; i < n; i++) {
        Nav_point& p = lvl->navs[i];
        p.type = 0;
        p.pos = vector(ring[i][0], ring[i][1], 0);
        p.next[0] = (i + 1) % n;
        p.next[1] = (i + n - 1) % n;
    }
    lvl->nav_count = n;

    level_settings settings = level_settings::from_globals();
    settings.of(moon_sun) = sun_texture;
    settings.of(bottomcolor) = ground_colour;
    const save_report saved = save_level_file(argv[1], *lvl, settings, replace_options{0});
    if (!saved.ok) {
        std::fprintf(stderr, "kzx7_make_sample_level: %s\n", saved.message.c_str());
        return 1;
    }
    return 0;
}
