/*
 * Builds the pieces of finding messages: object kind names by number, object titles, real numbers
 * and points written through real_text, and cell names.
 */
#include "problem_text.h"

#include "levelfile/real_text.h"

namespace {

const char* const kind_names[] = {"None",     "Warp In", "Shooter",  "Checkpoint", "Finishline",
                                  "Hillspot", "Ball",    "Red Flag", "Blue Flag",  "Warp Point"};
constexpr int known_kinds = sizeof kind_names / sizeof kind_names[0];

}  // namespace

// Ten names indexed by kind number; outside 0..9 this gives nullptr, and object_title then leaves
// the kind out, as in "object 3".
const char* kind_name(int kind) { return kind >= 0 && kind < known_kinds ? kind_names[kind] : nullptr; }

std::string object_title(const level& lvl, int i) {
    const char* kind = kind_name(lvl.objects[i].kind);
    return "object " + std::to_string(i) + (kind ? std::string(" (") + kind + ")" : std::string());
}

std::string real_in_message(double v) { return real_text(v); }

std::string point_in_message(double x, double y) { return "(" + real_in_message(x) + ", " + real_in_message(y) + ")"; }

std::string cell_name(int x, int y) { return "cell [" + std::to_string(x) + "][" + std::to_string(y) + "]"; }
