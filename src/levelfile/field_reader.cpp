#include "levelfile/field_reader.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <istream>
#include <limits>

namespace kzx7 {

namespace {

bool is_separator(char c) { return c == ',' || c == '\n'; }

// 10^e rounded to single precision; beyond the float range an infinity
// rather than an undefined conversion. Whole powers up to 10^22 are exact
// doubles, and 1 / 10^k is the correctly rounded 10^-k, so the table gives
// what pow gives, only faster.
float power_of_ten(long long e) {
    static const double exact[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double p;
    if (e >= 0 && e <= 22)
        p = exact[e];
    else if (e < 0 && e >= -22)
        p = 1.0 / exact[-e];
    else
        p = std::pow(10.0, static_cast<double>(e));
    if (p > static_cast<double>(FLT_MAX)) return std::numeric_limits<float>::infinity();
    return static_cast<float>(p);
}

// The converters take terminated text: a NUL byte inside a field ends it.
std::string_view up_to_terminator(std::string_view text) {
    const size_t nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

}  // namespace

field_text read_field(std::istream& in, int limit) {
    field_text f;
    // One check of the stream per field, then single characters straight
    // from its buffer: the same characters istream::get would give, without
    // its per-character set-up.
    const std::istream::sentry ready(in, true);
    if (!ready) {
        f.end = field_end::stream;
        return f;
    }
    std::streambuf* buf = in.rdbuf();
    auto next = [&](char& c) {
        const auto got = buf->sbumpc();
        if (std::char_traits<char>::eq_int_type(got, std::char_traits<char>::eof())) {
            in.setstate(std::ios::eofbit);
            return false;
        }
        c = std::char_traits<char>::to_char_type(got);
        return true;
    };
    char c;
    int count = 0;
    while (count < limit) {
        if (!next(c)) {
            f.end = field_end::stream;
            return f;
        }
        if (is_separator(c)) {
            f.separator = c;
            return f;
        }
        // The last character before the limit does not fit the terminated
        // buffer of `limit` characters the reader stands for: the field is
        // overlong once it is read.
        if (count < limit - 1) f.text.push_back(c);
        count++;
    }
    // Overlong: skip to the next separator so that the next field is read
    // from its start.
    f.end = field_end::too_long;
    while (next(c)) {
        if (is_separator(c)) {
            f.separator = c;
            break;
        }
    }
    return f;
}

int f_int_get(std::istream& in, field_end* end) {
    field_text f = read_field(in, int_field_limit);
    if (end) *end = f.end;
    return str_to_int(f.text.c_str());
}

float f_float_get(std::istream& in, field_end* end) {
    field_text f = read_field(in, float_field_limit);
    if (end) *end = f.end;
    return str_to_float(f.text.c_str());
}

std::string f_str_get(std::istream& in, field_end* end) {
    field_text f = read_field(in, str_field_limit);
    if (end) *end = f.end;
    return std::move(f.text);
}

int str_to_int(std::string_view text) {
    text = up_to_terminator(text);
    double sum = 0;
    double place = 1;
    for (size_t i = text.size(); i-- > 0;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '-')
            sum = -sum;
        else
            sum += (static_cast<int>(c) - '0') * place;
        place *= 10;
    }
    if (std::isnan(sum)) return 0;
    if (sum >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (sum <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(sum);
}

float str_to_float(std::string_view text) {
    text = up_to_terminator(text);
    const long long n = static_cast<long long>(text.size());
    const size_t last_point = text.rfind('.');
    const long long p = last_point != std::string_view::npos ? static_cast<long long>(last_point) : n - 1;
    float sum = 0;
    long long e = p - n + 1;
    for (long long i = n - 1; i >= 0; i--) {
        const unsigned char c = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
        if (c == '.') continue;
        if (c == '-') {
            sum = -sum;
        } else {
            const float power = power_of_ten(e);
            const float weight = static_cast<float>(static_cast<int>(c) - '0');
            sum = sum + weight * power;
        }
        e++;
    }
    return sum;
}

}  // namespace kzx7
