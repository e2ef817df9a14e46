// The example level of the file format: the editor's start-up level with
// one object placed on cell (30, 20) and one navigation point on (12, 7),
// and the file the editor writes for it.
#pragma once

#include <memory>
#include <string>

#include "editor/editor_state.h"
#include "levelfile/level_file_format.h"
#include "model/level.h"

using namespace kzx7;

inline level_settings default_settings() { return {10, 0, 16, 2.0, 5.0, 1}; }

inline std::unique_ptr<level> start_up_level() {
    auto l = std::make_unique<level>();
    set_preset_cells(*l);
    return l;
}

inline std::unique_ptr<level> example_level() {
    auto l = start_up_level();
    object& o = l->objects[0];
    o.pos = vector(30, 20, 0);
    o.tex = 0;
    o.ival = 10 / 10 - 2;
    o.amount = 0;
    o.kind = 0;
    o.factor = 1.0;
    l->object_count = 1;
    l->navs[0].pos = vector(12, 7, 0);
    l->navs[0].type = 0;
    l->nav_count = 1;
    return l;
}

inline std::string example_file() {
    std::string s = "None,0\n10,0,16,2,5,1\n";
    for (int x = 0; x < 50; x++)
        for (int y = 0; y < 50; y++) {
            if (x == 28 && (y == 25 || y == 26))
                s += "10,256\n";
            else if (x == 28 && (y == 28 || y == 29))
                s += "30,257\n";
            else
                s += "0,0\n";
        }
    s += "1\n30,20,0,0,0,0,1,0,-1,0,0,0\n1\n-1,-1,-1,-1,12,7,0\n";
    return s + level_file_notice;
}
