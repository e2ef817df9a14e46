#include "levelfile/object_text.h"

#include <istream>
#include <ostream>

#include "model/object.h"
#include "levelfile/real_text.h"

void append_object_line(std::string& out, const object& o) {
    const double reals[7] = {o.pos.x, o.pos.y, o.pos.z, o.vel.x, o.vel.y, o.vel.z, o.factor};
    for (double r : reals) {
        append_real(out, through_single(r));
        out += ',';
    }
    const int ints[5] = {o.param, o.ival, o.amount, o.tex, o.kind};
    for (int i = 0; i < 5; i++) {
        append_int(out, ints[i]);
        out += i < 4 ? ',' : '\n';
    }
}

bool read_object_line(field_cursor& in, object& o, int index) {
    static const char* const real_names[7] = {"pos x", "pos y", "pos z", "vel x", "vel y", "vel z", "factor"};
    static const char* const int_names[5] = {"param", "ival", "amount", "tex", "kind"};
    float reals[7];
    int ints[5];
    std::string name;
    for (int i = 0; i < 7; i++) {
        name = std::string("object %d ") + real_names[i];
        if (!in.real_field(reals[i], {name.c_str(), index}, ',')) return false;
    }
    for (int i = 0; i < 5; i++) {
        name = std::string("object %d ") + int_names[i];
        if (!in.int_field(ints[i], {name.c_str(), index}, i < 4 ? ',' : '\n')) return false;
    }
    o.pos = vector(reals[0], reals[1], reals[2]);
    o.vel = vector(reals[3], reals[4], reals[5]);
    o.factor = reals[6];
    o.param = ints[0];
    o.ival = ints[1];
    o.amount = ints[2];
    o.tex = ints[3];
    o.kind = ints[4];
    o.home = o.pos;
    return true;
}

void object::f_save(std::ostream& out) const {
    std::string line;
    append_object_line(line, *this);
    out << line;
}

bool object::f_load(std::istream& in) {
    field_cursor cursor(in);
    return read_object_line(cursor, *this, 0);
}
