// Text from files (a level's name, a file name) made safe to print on a
// terminal: control characters (C0, DEL, and the C1 range U+0080..U+009F)
// and bytes that are not valid UTF-8 are shown as visible escapes \xNN,
// and a backslash as "\\", so no text can move the cursor, change colours
// or retitle the window. Valid UTF-8 text is printed as it is.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

std::string printable_text(const std::string& text);

// The same for text made of lines: each "\n" stays a line end.
std::string printable_lines(const std::string& text);

}  // namespace kzx7
KZX7_PUBLIC_END
