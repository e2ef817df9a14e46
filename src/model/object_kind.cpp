/*
 * Maps a kind number to its display name, giving nullptr outside 0..9. The static_assert fails if
 * the name list's length stops matching kind_warp_point + 1.
 */
#include "model/object.h"

namespace kzx7 {

namespace {

// In the order of object_kind.
const char* const kind_names[] = {"None",     "Warp In", "Shooter",  "Checkpoint", "Finishline",
                                  "Hillspot", "Ball",    "Red Flag", "Blue Flag",  "Warp Point"};
constexpr int named_kinds = sizeof kind_names / sizeof kind_names[0];
static_assert(named_kinds == kind_warp_point + 1, "every kind has its name");

}  // namespace

const char* object_kind_name(int kind) { return kind >= 0 && kind < named_kinds ? kind_names[kind] : nullptr; }

}  // namespace kzx7
