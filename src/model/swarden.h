// One combatant of a match: the local player or a computer-controlled
// fighter playing one of the eight characters.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/vector.h>
#include <kzx7/model/world.h>

struct BITMAP;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int killstorank[4] = {5, 10, 20, 45};

class swarden {
public:
    int character = -1;
    vector pos{25, 25, 0};
    vector state_v1;
    double state_r1 = 0, state_r2 = 0, state_r3 = 0;
    double life = 0;
    double state_r4 = 0;
    bool flags[10] = {true, false, false, false, false, false, true, false, false, false};
    int counts[10] = {};
    int state_i1 = 0;
    double state_r5 = 0;
    int state_i2 = 0;
    double state_r6 = 0, state_r7 = 0, state_r8 = 0, state_r9 = 0;
    int checkpoint = 0;
    int kills = 0;
    int rank_kills = 0;
    int state_i3 = 0;
    double state_r10 = 0, state_r11 = 0, state_r12 = 0;
    int state_i4 = 0, state_i5 = 0;
    vector state_v2;
    int team = 0;  // 0 red, 1 blue
    bool holding = false;

    swarden() {}
    ~swarden() {}

    // Rank 0..4: the index of the first threshold rank_kills is below.
    int my_rank() const;

    // The marker in the top-down view (topview/combatant_marker.cpp).
    bool draw_2d(BITMAP* target, grid_row* grid, vector view_center, double angle);
};

}  // namespace kzx7
KZX7_PUBLIC_END
