#include "gui/gui_list_table.h"

char thebiglist[GUI_LIST_ROWS][GUI_LIST_ROW_SIZE] = {};
