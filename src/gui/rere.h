// The whole GUI toolkit in one include.
#pragma once

#include <kzx7/gui/gui_cursor.h>
#include <kzx7/gui/gui_keys.h>
#include <kzx7/gui/gui_list_table.h>
#include <kzx7/gui/gui_object.h>
#include <kzx7/gui/gui_text_entry.h>
#include <kzx7/gui/gui_user_kinds.h>
#include <kzx7/gui/gui_window.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {


}  // namespace kzx7
KZX7_PUBLIC_END
