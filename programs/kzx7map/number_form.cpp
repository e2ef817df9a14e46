/*
 * Sorts a number field's text in one left-to-right scan: an optional minus, digits, a point with
 * more digits only in real fields, then an optional exponent with its own sign and digits.
 */
#include "number_form.h"

using namespace kzx7;

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

number_form classify_number(const std::string& text, field_type type) {
    if (text.empty()) return number_form::empty;
    const bool real = type == field_type::real || type == field_type::single_real;
    size_t i = 0;
    if (text[i] == '-') i++;
    size_t digits = 0;
    while (i < text.size() && digit(text[i])) i++, digits++;
    // In an integer field the point is not taken, so "0.5" stops there and ends as other.
    if (real && i < text.size() && text[i] == '.') {
        i++;
        while (i < text.size() && digit(text[i])) i++, digits++;
    }
    if (digits > 0 && i == text.size()) return number_form::plain;
    // Example: "1.2E+06" in a real field counts two mantissa digits, stops at 'E', skips the sign
    // and needs exponent digits to reach the end; "1e" has none and falls to other.
    if (digits > 0 && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) j++;
        size_t exp_digits = 0;
        while (j < text.size() && digit(text[j])) j++, exp_digits++;
        if (exp_digits > 0 && j == text.size()) return number_form::exponent;
    }
    return number_form::other;
}
