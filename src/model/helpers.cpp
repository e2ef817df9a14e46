#include "model/helpers.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace kzx7 {

namespace {

// Steps beyond which dmod and floatmod stop stepping and take the remainder.
constexpr double most_steps = 1e6;

int trunc_to_int(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return INT_MAX;
    if (x <= -2147483648.0) return INT_MIN;
    return static_cast<int>(x);
}

char* new_string(const char* from, int n) {
    char* s = new char[n + 1];
    if (n > 0) std::memcpy(s, from, static_cast<size_t>(n));
    s[n] = '\0';
    return s;
}

}  // namespace

double sign(double x) { return x < 0 ? -1.0 : 1.0; }

double abs(double x) { return x < 0 ? -x : x; }

double mod_one(double x) { return x - std::trunc(x); }

int fix(float x) {
    const int t = trunc_to_int(x);
    if (t == INT_MAX) return t;
    return x - static_cast<float>(t) >= 0.5f ? t + 1 : t;
}

double dmod(double a, double b) {
    if (std::isnan(a) || std::isnan(b) || std::isinf(a)) return std::nan("");
    if (b <= 0) return 0;
    if (abs(a) / b <= most_steps) {
        while (a < 0) a = a + b;
        while (a >= b) a = a - b;
        return a;
    }
    double r = std::fmod(a, b);  // exact, with the sign of a
    if (r < 0) r = r + b;
    if (r >= b || r == 0) r = 0;  // a tiny negative remainder plus b rounds to b; no -0
    return r;
}

double angdiff(double a, double b) {
    const double d = abs(dmod(a, full_turn) - dmod(b, full_turn));
    return d > half_turn ? full_turn - d : d;
}

double angdiffsign(double a, double b) {
    const double ra = dmod(a, full_turn);
    const double rb = dmod(b, full_turn);
    if (abs(ra - rb) < half_turn) return rb - ra;
    if (rb > ra) return (rb - full_turn) - ra;
    return (full_turn - ra) + rb;
}

float floatmod(float a, float b) {
    if (std::isnan(a) || std::isnan(b) || std::isinf(a)) return std::nanf("");
    if (b < 0 || b == 0) return 0;
    if (std::fabs(a) / b <= most_steps) {
        while (a < 0 || a > b) {
            if (a > b)
                a = a - b;
            else
                a = a + b;
        }
        return a;
    }
    float r = std::fmod(a, b);  // exact, with the sign of a
    if (r < 0) r = r + b;       // may round up to b, which the steps also give
    if (r == 0) r = a > 0 ? b : 0;  // stepping down stops at b, not at 0; no -0
    return r;
}

float fdist(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

bool within_box(int x, int y, int box_x, int box_y, int box_w, int box_h) {
    // Sums in 64 bits: a box near the int limits must not wrap round.
    const long long right_edge = static_cast<long long>(box_x) + box_w;
    const long long bottom_edge = static_cast<long long>(box_y) + box_h;
    return box_x < x && x < right_edge && box_y < y && y < bottom_edge;
}

bool compare_str(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

char* left(const char* s, int n) {
    const size_t len = std::strlen(s);
    if (n < 0 || len < static_cast<size_t>(n)) return new_string(s, 0);
    return new_string(s + len - n, n);
}

char* right(const char* s, int n) {
    const size_t len = std::strlen(s);
    if (n < 0 || len < static_cast<size_t>(n)) return new_string(s, 0);
    return new_string(s, n);
}

}  // namespace kzx7
