// The line a program prints when Allegro cannot start for want of an X
// display (Allegro itself then gives no reason): what is wrong and the way
// out.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// `display` is the value of DISPLAY, nullptr when it is not set.
std::string no_display_problem(const char* display);

}  // namespace kzx7
KZX7_PUBLIC_END
