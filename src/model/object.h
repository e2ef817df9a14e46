// One thing placed in a level or created during a match. Objects live in
// fixed arrays of slots; `tex` 0 or more marks a live slot.
#pragma once

#include <iosfwd>

#include <kzx7/kzx7_export.h>
#include <kzx7/model/vector.h>
#include <kzx7/model/world.h>

struct BITMAP;
struct DATAFILE;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct picture_cache;

enum object_kind {
    kind_none = 0,
    kind_warp_in = 1,
    kind_shooter = 2,
    kind_checkpoint = 3,
    kind_finishline = 4,
    kind_hillspot = 5,
    kind_ball = 6,
    kind_red_flag = 7,
    kind_blue_flag = 8,
    kind_warp_point = 9,
};

// The kind's name as the editor and the reports show it ("Warp In"), or
// nullptr for a number that names no kind.
const char* object_kind_name(int kind);

class object {
public:
    vector pos;
    vector vel;
    double factor = 1.0;
    int param = 0;
    int ival = -1;
    int amount = 0;
    int tex = -1;
    int kind = 0;
    int weapon = 0;
    double timer = -2.0;
    int holder = -1;
    int source = 0;
    vector home;
    bool marked = false;

    object() {}
    ~object() {}

    // The marker in the top-down view (topview/object_marker.cpp): the
    // picture from `textures`, unpacked for this call only, or from
    // `pictures`, which keeps it unpacked from one frame to the next.
    bool draw_2d(BITMAP* target, grid_row* grid, vector view_center, double angle, DATAFILE* textures);
    bool draw_2d(BITMAP* target, grid_row* grid, vector view_center, double angle, picture_cache& pictures);

    // The object's line of the level file (levelfile/object_text.cpp).
    void f_save(std::ostream& out) const;
    // Reads the line back and sets home = pos; false when the stream ended
    // or a field broke its reader's limit.
    bool f_load(std::istream& in);
};

}  // namespace kzx7
KZX7_PUBLIC_END
