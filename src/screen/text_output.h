// Text with Allegro's built-in font in the caller's current text mode, the
// way the shared module writes all its labels. The mode is Allegro's global
// (set with text_mode(); -1 is a transparent background).
#pragma once

#include <allegro.h>

#include <cstdarg>
#include <cstdio>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

inline void set_text_mode(int mode) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    text_mode(mode);
#pragma GCC diagnostic pop
}

inline void text_at(BITMAP* target, const char* text, int x, int y, int colour) {
    textout_ex(target, font, text, x, y, colour, _textmode);
}

inline void text_centre_at(BITMAP* target, const char* text, int x, int y, int colour) {
    textout_centre_ex(target, font, text, x, y, colour, _textmode);
}

// printf-style text; what does not fit 256 characters is cut.
inline void textf_at(BITMAP* target, int x, int y, int colour, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
inline void textf_at(BITMAP* target, int x, int y, int colour, const char* format, ...) {
    char buf[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    text_at(target, buf, x, y, colour);
}

}  // namespace kzx7
KZX7_PUBLIC_END
