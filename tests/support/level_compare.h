// Test helpers: every field of a level, stored in the file or not, so that
// "the level stayed exactly as it was" can be checked.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "file_bytes.h"
#include "model/level.h"

using namespace kzx7;

inline void describe_vector(std::ostringstream& o, const vector& v) { o << v.x << ' ' << v.y << ' ' << v.z << ' '; }

// Writes the name and counts, the whole grid, then one line per object and per nav point, so two
// levels give equal strings only when every written field matches.
inline std::string every_field(const level& l) {
    std::ostringstream o;
    // Seventeen significant digits print a double so that it reads back to the same value, so even
    // a change in its last bit shows.
    o.precision(17);
    o << l.name << '|' << l.header_value << '|' << l.object_count << '|' << l.nav_count << '\n';
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) o << l.grid[x][y].code << ',' << l.grid[x][y].height << ' ';
    for (const object& b : l.objects) {
        o << '\n';
        describe_vector(o, b.pos);
        describe_vector(o, b.vel);
        describe_vector(o, b.home);
        o << b.factor << ' ' << b.param << ' ' << b.ival << ' ' << b.amount << ' ' << b.tex << ' ' << b.kind << ' '
          << b.weapon << ' ' << b.timer << ' ' << b.holder << ' ' << b.source << ' ' << b.marked;
    }
    for (const Nav_point& n : l.navs) {
        o << '\n' << n.type << ' ';
        describe_vector(o, n.pos);
        for (int k : n.next) o << k << ' ';
    }
    return o.str();
}

inline std::string every_setting(const level_settings& s) {
    std::ostringstream o;
    o.precision(17);
    for (size_t k = 0; k < saved_setting_count; k++) {
        // Each saved setting is written from the integer array or the real array, chosen by
        // saved_settings[k].whole, never from both.
        if (saved_settings[k].whole)
            o << s.integer[k] << ' ';
        else
            o << s.real[k] << ' ';
    }
    return o.str();
}
