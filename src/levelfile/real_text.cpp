#include "levelfile/real_text.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>

void append_real(std::string& out, double value) {
    char buf[40];
    const int n = std::snprintf(buf, sizeof buf, "%g", value);
    if (n > 0) out.append(buf, static_cast<size_t>(n) < sizeof buf ? n : sizeof buf - 1);
}

double through_single(double value) {
    if (std::isnan(value)) return value;
    if (value > static_cast<double>(FLT_MAX)) return std::numeric_limits<double>::infinity();
    if (value < -static_cast<double>(FLT_MAX)) return -std::numeric_limits<double>::infinity();
    return static_cast<double>(static_cast<float>(value));
}

void append_int(std::string& out, int value) {
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%d", value);
    if (n > 0) out.append(buf, n);
}
