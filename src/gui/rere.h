// The whole GUI toolkit in one include.
#pragma once

#include "gui/gui_cursor.h"
#include "gui/gui_keys.h"
#include "gui/gui_list_table.h"
#include "gui/gui_object.h"
#include "gui/gui_text_entry.h"
#include "gui/gui_user_kinds.h"
#include "gui/gui_window.h"

#pragma GCC visibility push(default)
namespace kzx7 {


}  // namespace kzx7
#pragma GCC visibility pop
