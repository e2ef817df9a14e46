/*
 * Builds the reader the running program uses, pointed at Allegro's live input globals.
 */
#include "editor/editor_input.h"

#include <allegro.h>

namespace kzx7 {

editor_input allegro_input() { return {key, &mouse_x, &mouse_y, &mouse_b, &mouse_z}; }

}  // namespace kzx7
