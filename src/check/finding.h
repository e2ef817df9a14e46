// One finding of the level checks: how bad it is, a short stable code for
// tools, the message, and what it is about. Findings name the level's own
// parts (an object slot, a navigation point and one of its links, a cell, a
// setting), never a file: a program that read the level from a file turns
// `about` into the line to point at.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// The part of the level a finding is about first.
enum class finding_about {
    level,        // the level as a whole
    object_list,  // the objects together (no Warp In at all)
    setting,      // `setting`: a saved setting
    cell,         // `cell_x`, `cell_y`
    object,       // `object`
    nav_point,    // `nav_point` (and, for one of its links, `link`)
};

struct level_finding {
    finding_about about = finding_about::level;
    bool error = false;  // false: a warning
    std::string code;    // "object-in-wall" ...: one code per rule, whatever the numbers
    std::string message;

    // What the finding names; -1 where that does not apply.
    int cell_x = -1, cell_y = -1;  // the grid cell to look at (both set or neither)
    int object = -1;               // object slot
    int nav_point = -1;            // navigation point
    int link = -1;                 // with nav_point: which of its four links (next[link])
    int setting = -1;              // its place in the settings table (setting_place)

    bool has_cell() const { return cell_x >= 0 && cell_y >= 0; }
};

// How messages and reports number a point's links: 1 to 4, as the editor's
// status and key help do; `k` indexes Nav_point::next.
constexpr int link_number(int k) { return k + 1; }

}  // namespace kzx7
KZX7_PUBLIC_END
