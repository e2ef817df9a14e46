// The one table of rows that every list control shows a range of. The
// owner fills it; the lists own no rows of their own.
#pragma once

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int GUI_LIST_ROWS = 50;
constexpr int GUI_LIST_ROW_SIZE = 50;  // 49 characters and the terminator

extern char thebiglist[GUI_LIST_ROWS][GUI_LIST_ROW_SIZE];

}  // namespace kzx7
KZX7_PUBLIC_END
