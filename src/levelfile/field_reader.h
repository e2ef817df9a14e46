// The level file's field readers: each takes characters one at a time up
// to the next "," or "\n" (which it consumes) and converts the text. They
// know nothing of the file's layout; the caller reads fields in the order
// they were written.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Characters each reader takes at most, separator included: the longest
// field is one less.
constexpr int int_field_limit = 10;
constexpr int float_field_limit = 30;
constexpr int str_field_limit = 100;

enum class field_end {
    separator,  // ended at "," or "\n"
    stream,     // the stream ended (or failed) before a separator
    too_long,   // the limit came before a separator; the rest was skipped
};

// One field as read: at most limit - 1 characters, never the separator.
struct field_text {
    std::string text;
    field_end end = field_end::separator;
    char separator = 0;  // the "," or "\n" consumed last, else 0
};

// Reads one field of at most limit - 1 characters. An overlong field is cut
// at limit - 1 characters and the stream is skipped past its separator, so
// the next read starts at the next field.
field_text read_field(std::istream& in, int limit);

// The three readers. When `end` is given it tells how the field ended;
// at the stream's end the field holds what was read before it (an empty
// field reads as 0, 0.0 or "").
int f_int_get(std::istream& in, field_end* end = nullptr);
float f_float_get(std::istream& in, field_end* end = nullptr);
std::string f_str_get(std::istream& in, field_end* end = nullptr);

// Weighs the characters from the right: a "-" negates the sum so far, any
// other character c adds (c - '0') * 10^k, k being its distance from the
// right end. Bytes count as unsigned values. The sum is weighed in double
// precision, exactly for every text of up to 14 characters (every field
// f_int_get gives), and brought into int by saturation: above INT_MAX gives
// INT_MAX, below INT_MIN gives INT_MIN, a NaN (only from texts of hundreds
// of characters) gives 0. The text ends at its end or at a NUL byte,
// whichever comes first.
int str_to_int(std::string_view text);
inline int str_to_int(const char* text) { return str_to_int(std::string_view(text)); }
// str_to_int for the usual field, an optional "-" and one to nine digits,
// whose weighing is its plain decimal value; any other text goes to
// str_to_int.
inline int plain_int(std::string_view text) {
    const bool minus = !text.empty() && text[0] == '-';
    const size_t first = minus ? 1 : 0;
    if (text.size() == first || text.size() - first > 9) return str_to_int(text);
    int value = 0;
    for (size_t i = first; i < text.size(); i++) {
        const unsigned digit = static_cast<unsigned>(text[i] - '0');
        if (digit > 9) return str_to_int(text);
        value = value * 10 + static_cast<int>(digit);
    }
    return minus ? -value : value;
}
// Like str_to_int, with the last "." as the decimal point (a "." adds
// nothing and takes no place), in single precision: each power of ten is
// rounded to float before the product and the sum after each addition. No
// exponent form: "e" and "+" are weighed like digits. Texts of more than
// about 38 characters can give an infinity or NaN.
float str_to_float(std::string_view text);
inline float str_to_float(const char* text) { return str_to_float(std::string_view(text)); }

}  // namespace kzx7
KZX7_PUBLIC_END
