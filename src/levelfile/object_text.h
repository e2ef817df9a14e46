// The object line of the level file: seven reals (pos, vel, factor) and
// five integers (param, ival, amount, tex, kind). object::f_save and
// object::f_load are built on these two.
#pragma once

#include <string>

#include "levelfile/field_cursor.h"

class object;

// Appends the object's line, line feed included.
void append_object_line(std::string& out, const object& o);
// Reads object number `index`'s line into `o` and sets home = pos; on
// failure `o` is unchanged and the cursor holds the problem.
bool read_object_line(field_cursor& in, object& o, int index);
