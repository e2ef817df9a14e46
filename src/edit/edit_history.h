// Undo and redo of the level. One step is one user action: everything one
// held button paints or clears in Map mode, one object or warp end placed
// or removed, one navigation point placed or removed, one change of a
// held-key tool (tools.h), one load. A save is no change; the selection,
// the view and the mode are never part of it.
//
// The history keeps a copy of the level as it stood at the last step (the
// baseline). Recording compares the level with it and keeps only what
// differs, as the values the other side of the step holds; applying a step
// swaps those values with the level's, so one routine both undoes and
// redoes, and a step costs what it changed, never a whole grid.
//
// The selection is not part of a step, with one exception: placing a
// navigation point moves links 1 and 2 on by one and removing the last one
// moves them back, so a step that placed or removed points carries that
// move, and undoing it leaves the links as the opposite click would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/level.h"

namespace kzx7 {

// The name, header value and world settings: only a load changes them, so
// only steps that change them carry them.
struct level_header_values {
    std::string name;
    int header_value;
    level_settings settings;
};

struct level_step {
    std::vector<std::uint16_t> cells;  // x * grid_size + y
    std::vector<mappart> cell_values;
    std::vector<std::uint8_t> object_slots;
    std::vector<object> object_values;
    std::vector<std::uint8_t> nav_slots;
    std::vector<Nav_point> nav_values;
    int object_count = 0;
    int nav_count = 0;
    // A Warp Point waiting for its end belongs to the step that placed it:
    // undoing that step must not leave the next click writing an end into
    // another object.
    bool warp_end_pending = false;
    // What applying the step adds to links 1 and 2 (sel1, sel2).
    int link_shift = 0;
    std::unique_ptr<level_header_values> header;
};

// The memory a step holds, for the budget.
std::size_t step_bytes(const level_step& step);

// The largest step there can be (every cell, slot and point changed, and
// the header), and the budget that keeps at least history_min_steps of them.
constexpr std::size_t largest_step_bytes =
    sizeof(level_step) + grid_size * grid_size * (sizeof(std::uint16_t) + sizeof(mappart)) +
    level_object_slots * (sizeof(std::uint8_t) + sizeof(object)) +
    nav_block_size * (sizeof(std::uint8_t) + sizeof(Nav_point)) + sizeof(level_header_values) + level_name_max + 1;
constexpr std::size_t history_min_steps = 1000;
constexpr std::size_t history_budget_bytes = 48u << 20;
static_assert(history_budget_bytes >= history_min_steps * largest_step_bytes,
              "the budget must hold the promised number of the largest steps");

// The level a history works on: the editor's level, its pending warp end,
// and its world settings, which a load sets.
struct edited_level {
    level& lvl;
    bool& warp_end_pending;
    level_settings& settings;
    // Links 1 and 2 of the next navigation point; null: the history leaves them alone.
    int* link1 = nullptr;
    int* link2 = nullptr;
};

struct edit_history {
    std::unique_ptr<level> baseline = std::make_unique<level>();
    level_settings baseline_settings{};
    bool baseline_warp_end_pending = false;

    std::deque<level_step> steps;
    std::size_t done = 0;  // steps[0 .. done) can be undone, the rest redone
    std::size_t bytes = 0;
    std::size_t budget = history_budget_bytes;
    bool may_differ = false;  // an action since the last step may have changed the level
    int link_shift = 0;       // how far clicks since the last step moved links 1 and 2
};

// Forgets every step and takes the level (and the world settings) as the baseline.
void history_start(edit_history& h, const edited_level& e);
// Notes that an action may have changed the level; recording looks only then.
inline void history_note_edit(edit_history& h) { h.may_differ = true; }
// Notes that a click placed (+1) or removed (-1) a navigation point and moved links 1 and 2 with it.
inline void history_note_link_shift(edit_history& h, int shift) { h.link_shift += shift; }
// Makes the changes since the last step one step (none when nothing
// changed); drops the redo steps when it makes one, and the oldest steps
// while the history is over its budget. True when a step was made.
bool history_record(edit_history& h, const edited_level& e);
// Each records pending changes first; false when there was nothing to undo or redo.
bool history_undo(edit_history& h, const edited_level& e);
bool history_redo(edit_history& h, const edited_level& e);

inline std::size_t undo_count(const edit_history& h) { return h.done; }
inline std::size_t redo_count(const edit_history& h) { return h.steps.size() - h.done; }

}  // namespace kzx7
