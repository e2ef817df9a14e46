/*
 * Builds the phrases findings use to name objects, points and cells, so every check words them
 * alike.
 */
#include "check/finding_text.h"

#include "levelfile/real_text.h"

namespace kzx7 {

std::string object_title(const level& lvl, int i) {
    const char* kind = object_kind_name(lvl.objects[i].kind);
    // A kind object_kind_name does not know gives just the slot number.
    return "object " + std::to_string(i) + (kind ? std::string(" (") + kind + ")" : std::string());
}

std::string real_in_message(double v) { return real_text(v); }

std::string point_in_message(double x, double y) { return "(" + real_in_message(x) + ", " + real_in_message(y) + ")"; }

std::string cell_name(int x, int y) { return "cell [" + std::to_string(x) + "][" + std::to_string(y) + "]"; }

}  // namespace kzx7
