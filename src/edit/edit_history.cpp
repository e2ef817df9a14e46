/*
 * Keeps undo history as steps that hold differences from a baseline copy of the level.
 * history_record compares every cell, object slot and navigation slot with the baseline and stores
 * the baseline's old values in a step. It then updates the baseline for exactly those entries.
 * apply_step swaps a step's values with the level's and copies the result into the baseline, so
 * the step then holds the other side and the same step serves both undo and redo. The baseline
 * must follow the level after each record and apply, or the next record would compare against
 * stale values. bytes is the sum of step_bytes over the kept steps and is adjusted on every push,
 * pop and apply.
 */
#include "edit/edit_history.h"

#include <cstring>
#include <utility>

namespace kzx7 {

namespace {

bool same_vector(const vector& a, const vector& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Every field of the record: a slot keeps fields that placing does not
// write, and a later placement in the slot shows them again.
bool same_object(const object& a, const object& b) {
    return same_vector(a.pos, b.pos) && same_vector(a.vel, b.vel) && a.factor == b.factor && a.param == b.param &&
           a.ival == b.ival && a.amount == b.amount && a.tex == b.tex && a.kind == b.kind && a.weapon == b.weapon &&
           a.timer == b.timer && a.holder == b.holder && a.source == b.source && same_vector(a.home, b.home) &&
           a.marked == b.marked;
}

bool same_nav(const Nav_point& a, const Nav_point& b) {
    return a.type == b.type && same_vector(a.pos, b.pos) && a.next[0] == b.next[0] && a.next[1] == b.next[1] &&
           a.next[2] == b.next[2] && a.next[3] == b.next[3];
}

// Every saved setting, through the one table of them: a setting added to
// the table is part of the history with no change here.
bool same_settings(const level_settings& a, const level_settings& b) {
    // The comparison is bytewise, so two real settings with the same bits count as equal, while
    // 0.0 and -0.0 count as different.
    return std::memcmp(a.integer, b.integer, sizeof a.integer) == 0 && std::memcmp(a.real, b.real, sizeof a.real) == 0;
}

bool changes_level(const level_step& st, const level& old_level, const level& now) {
    // A change of object_count or nav_count alone still makes a step. A change to warp_end_pending
    // or link_shift alone makes none.
    return !st.cells.empty() || !st.object_slots.empty() || !st.nav_slots.empty() || st.header ||
           old_level.object_count != now.object_count || old_level.nav_count != now.nav_count;
}

template <typename T>
std::size_t vector_bytes(const std::vector<T>& v) {
    // Counts capacity rather than size, because capacity is the memory held; history_record
    // shrinks each vector so that the two match.
    return v.capacity() * sizeof(T);
}

// Swaps the step's values with the level's and copies the result into the
// baseline: afterwards the step holds what the level held before.
void apply_step(edit_history& h, level_step& st, const edited_level& e) {
    h.bytes -= step_bytes(st);  // a swapped name may bring another capacity
    level& lvl = e.lvl;
    level& base = *h.baseline;
    for (std::size_t i = 0; i < st.cells.size(); i++) {
        // The inverse of the x * grid_size + y index that history_record stores.
        const int x = st.cells[i] / grid_size, y = st.cells[i] % grid_size;
        std::swap(lvl.grid[x][y], st.cell_values[i]);
        base.grid[x][y] = lvl.grid[x][y];
    }
    for (std::size_t i = 0; i < st.object_slots.size(); i++) {
        const int k = st.object_slots[i];
        std::swap(lvl.objects[k], st.object_values[i]);
        base.objects[k] = lvl.objects[k];
    }
    for (std::size_t i = 0; i < st.nav_slots.size(); i++) {
        const int k = st.nav_slots[i];
        std::swap(lvl.navs[k], st.nav_values[i]);
        base.navs[k] = lvl.navs[k];
    }
    // Both counts are swapped in every step, because history_record always stores them.
    std::swap(lvl.object_count, st.object_count);
    std::swap(lvl.nav_count, st.nav_count);
    base.object_count = lvl.object_count;
    base.nav_count = lvl.nav_count;
    std::swap(e.warp_end_pending, st.warp_end_pending);
    h.baseline_warp_end_pending = e.warp_end_pending;
    if (e.link1 && e.link2) {
        *e.link1 += st.link_shift;
        *e.link2 += st.link_shift;
    }
    // The shift is negated so that the next apply moves the links back. A step made after one
    // placement holds -1: undo adds -1 and leaves +1, and redo then adds +1.
    st.link_shift = -st.link_shift;
    if (st.header) {
        level_header_values& hd = *st.header;
        std::swap(lvl.name, hd.name);
        std::swap(lvl.header_value, hd.header_value);
        std::swap(e.settings, hd.settings);
        base.name = lvl.name;
        base.header_value = lvl.header_value;
        h.baseline_settings = e.settings;
    }
    h.bytes += step_bytes(st);
}

}  // namespace

std::size_t step_bytes(const level_step& st) {
    std::size_t n = sizeof(level_step) + vector_bytes(st.cells) + vector_bytes(st.cell_values) +
                    vector_bytes(st.object_slots) + vector_bytes(st.object_values) + vector_bytes(st.nav_slots) +
                    vector_bytes(st.nav_values);
    // The + 1 counts the terminating byte beyond the name's capacity.
    if (st.header) n += sizeof(level_header_values) + st.header->name.capacity() + 1;
    return n;
}

void history_start(edit_history& h, const edited_level& e) {
    *h.baseline = e.lvl;
    h.baseline_settings = e.settings;
    h.baseline_warp_end_pending = e.warp_end_pending;
    h.steps.clear();
    h.done = 0;
    h.bytes = 0;
    // A record straight after start finds nothing to do until an edit is noted.
    h.may_differ = false;
    h.link_shift = 0;
}

bool history_record(edit_history& h, const edited_level& e) {
    // Without a noted edit the full comparison is skipped. An edit made without history_note_edit
    // is only recorded when a later noted edit triggers a record.
    if (!h.may_differ) return false;
    h.may_differ = false;
    level& base = *h.baseline;
    const level& lvl = e.lvl;
    level_step st;
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            const mappart was = base.grid[x][y], now = lvl.grid[x][y];
            if (was.code == now.code && was.height == now.height) continue;
            // The cast needs grid_size * grid_size to be at most 65536, and the slot casts below
            // need at most 256 slots.
            st.cells.push_back(static_cast<std::uint16_t>(x * grid_size + y));
            st.cell_values.push_back(was);
        }
    for (int k = 0; k < level_object_slots; k++)
        if (!same_object(base.objects[k], lvl.objects[k])) {
            st.object_slots.push_back(static_cast<std::uint8_t>(k));
            st.object_values.push_back(base.objects[k]);
        }
    for (int k = 0; k < nav_block_size; k++)
        if (!same_nav(base.navs[k], lvl.navs[k])) {
            st.nav_slots.push_back(static_cast<std::uint8_t>(k));
            st.nav_values.push_back(base.navs[k]);
        }
    const level_settings& settings = e.settings;
    if (base.name != lvl.name || base.header_value != lvl.header_value || !same_settings(h.baseline_settings, settings))
        st.header.reset(new level_header_values{base.name, base.header_value, h.baseline_settings});
    st.object_count = base.object_count;
    st.nav_count = base.nav_count;
    st.warp_end_pending = h.baseline_warp_end_pending;
    h.baseline_warp_end_pending = e.warp_end_pending;
    st.link_shift = -h.link_shift;
    h.link_shift = 0;
    // The pending warp flag and link shift have already moved into the baseline. So when no step
    // is made here, they are dropped rather than carried into the next step.
    if (!changes_level(st, base, lvl)) return false;

    // The baseline takes the new values of exactly what the step holds.
    for (std::uint16_t c : st.cells) base.grid[c / grid_size][c % grid_size] = lvl.grid[c / grid_size][c % grid_size];
    for (std::uint8_t k : st.object_slots) base.objects[k] = lvl.objects[k];
    for (std::uint8_t k : st.nav_slots) base.navs[k] = lvl.navs[k];
    base.object_count = lvl.object_count;
    base.nav_count = lvl.nav_count;
    if (st.header) {
        base.name = lvl.name;
        base.header_value = lvl.header_value;
        h.baseline_settings = settings;
    }
    // After shrinking, capacity equals size, so step_bytes counts only what the step holds.
    st.cells.shrink_to_fit();
    st.cell_values.shrink_to_fit();
    st.object_slots.shrink_to_fit();
    st.object_values.shrink_to_fit();
    st.nav_slots.shrink_to_fit();
    st.nav_values.shrink_to_fit();

    // A new change drops the steps that could have been redone.
    while (h.steps.size() > h.done) {
        h.bytes -= step_bytes(h.steps.back());
        h.steps.pop_back();
    }
    h.bytes += step_bytes(st);
    h.steps.push_back(std::move(st));
    h.done++;
    // The newest step is always kept, even when it alone is over the budget. done drops with each
    // removed front step so that it still points after the same step.
    while (h.bytes > h.budget && h.steps.size() > 1) {
        h.bytes -= step_bytes(h.steps.front());
        h.steps.pop_front();
        h.done--;
    }
    return true;
}

bool history_undo(edit_history& h, const edited_level& e) {
    // Recording first turns any unrecorded edits into a step, so undo takes them back first
    // instead of losing them.
    history_record(h, e);
    if (h.done == 0) return false;
    h.done--;
    // done is lowered before applying, so steps[done] is the last step that was done.
    apply_step(h, h.steps[h.done], e);
    return true;
}

bool history_redo(edit_history& h, const edited_level& e) {
    // A record that makes a step drops every redo step, so redo then returns false.
    history_record(h, e);
    if (h.done == h.steps.size()) return false;
    apply_step(h, h.steps[h.done], e);
    h.done++;
    return true;
}

}  // namespace kzx7
