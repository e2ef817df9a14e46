#include "levelfile/real_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace kzx7 {

// std::to_chars never looks at the process locale: the text is the same
// whatever LC_NUMERIC the user (or a library) has set.

void append_real(std::string& out, double value) {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    out.append(buf, r.ptr);
}

std::string real_text(double value) {
    std::string s;
    append_real(s, value);
    return s;
}

double through_single(double value) {
    if (std::isnan(value)) return value;
    if (value > static_cast<double>(FLT_MAX)) return std::numeric_limits<double>::infinity();
    if (value < -static_cast<double>(FLT_MAX)) return -std::numeric_limits<double>::infinity();
    return static_cast<double>(static_cast<float>(value));
}

void append_int(std::string& out, int value) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

}  // namespace kzx7
