/*
 * Escapes text for a terminal one byte or character at a time. Printable ASCII passes, a backslash
 * is doubled, and a valid multibyte UTF-8 character from U+00A0 up is copied whole. Every other
 * byte becomes \xNN. printable_text and printable_lines differ only in whether "\n" passes.
 */
#include "fileio/printable_text.h"

#include <cstdio>

namespace kzx7 {

namespace {

void escape(unsigned char c, std::string& out) {
    // "\xNN" is four characters plus the terminating null.
    char buf[5];
    std::snprintf(buf, sizeof buf, "\\x%02X", c);
    out += buf;
}

// The length of the valid UTF-8 character at `at` (2 to 4 bytes) that is
// not a C1 control, else 0.
std::size_t printable_character(const std::string& s, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    std::size_t len;
    unsigned long code;
    // Lead bytes C0 and C1 could only start overlong two-byte forms, and F5 and above would pass
    // U+10FFFF, so all are refused.
    if (c >= 0xC2 && c <= 0xDF) len = 2, code = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) len = 3, code = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) len = 4, code = c & 0x07;
    else return 0;
    if (at + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; k++) {
        const unsigned char n = static_cast<unsigned char>(s[at + k]);
        if ((n & 0xC0) != 0x80) return 0;
        code = (code << 6) | (n & 0x3F);
    }
    // E0 80 80 decodes to 0 in three bytes and is refused as overlong.
    const bool overlong = (len == 3 && code < 0x800) || (len == 4 && code < 0x10000);
    // C2 85 decodes to U+0085, a C1 control, so it is refused and its bytes come out as \xC2\x85.
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code < 0xA0) return 0;
    return len;
}

std::string printable(const std::string& text, bool keep_line_ends) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c == '\\') {
            out += "\\\\";
            at++;
        } else if ((c >= 0x20 && c < 0x7F) || (c == '\n' && keep_line_ends)) {
            out += static_cast<char>(c);
            at++;
        } else if (const std::size_t len = c >= 0x80 ? printable_character(text, at) : 0) {
            out.append(text, at, len);
            at += len;
        } else {
            escape(c, out);
            at++;
        }
    }
    return out;
}

}  // namespace

std::string printable_text(const std::string& text) { return printable(text, false); }

std::string printable_lines(const std::string& text) { return printable(text, true); }

}  // namespace kzx7
