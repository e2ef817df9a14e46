/*
 * Builds the one-line message for a missing or unreachable X display, ending with the same hint
 * either way.
 */
#include "screen/no_display.h"

namespace kzx7 {

std::string no_display_problem(const char* display) {
    const std::string way_out = ", or use ./run-editor in the source folder (it starts a virtual display)";
    // An empty DISPLAY counts as unset.
    if (!display || !*display) return "no display: DISPLAY is not set; run it on an X desktop or set DISPLAY" + way_out;
    return "no display: DISPLAY=\"" + std::string(display) + "\" names no X server that answers; set DISPLAY to a"
           " running one" + way_out;
}

}  // namespace kzx7
