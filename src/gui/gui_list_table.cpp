/*
 * Holds the shared rows, zero-filled, so every row starts empty.
 */
#include "gui/gui_list_table.h"

namespace kzx7 {

char thebiglist[GUI_LIST_ROWS][GUI_LIST_ROW_SIZE] = {};

}  // namespace kzx7
