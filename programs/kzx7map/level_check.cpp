#include "level_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "levelfile/field_reader.h"
#include "match/game_tables.h"
#include "model/helpers.h"

namespace {

const char* const kind_names[] = {"None",     "Warp In", "Shooter",  "Checkpoint", "Finishline",
                                  "Hillspot", "Ball",    "Red Flag", "Blue Flag",  "Warp Point"};
constexpr int known_kinds = sizeof kind_names / sizeof kind_names[0];

// %g text of a value as read, for messages.
std::string shown(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string read_as(const file_field& f) {
    if (f.type == field_type::integer) return std::to_string(str_to_int(f.text.c_str()));
    return shown(str_to_float(f.text.c_str()));
}

// The cell a world position lies in, as the game finds it.
bool cell_of(double x, double y, int& cx, int& cy) {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    cx = nround(x);
    cy = nround(y);
    return on_grid(cx, cy);
}

std::string texture_range(int held) {
    if (held <= 0) return "the datafile holds no texture";
    return "the datafile holds texture numbers 0.." + std::to_string(held - 1);
}

bool texture_missing(int k, int held) { return held != textures_unknown && (k < 0 || k >= held); }

std::string object_title(const level& lvl, int i) {
    const char* kind = kind_name(lvl.objects[i].kind);
    return "object " + std::to_string(i) + (kind ? std::string(" (") + kind + ")" : std::string());
}

std::string at(double x, double y) { return "(" + shown(x) + ", " + shown(y) + ")"; }

class problem_list {
public:
    void error(int line, std::string m) { list.push_back({line, true, std::move(m)}); }
    void warning(int line, std::string m) { list.push_back({line, false, std::move(m)}); }
    std::vector<level_problem> list;
};

void check_settings(problem_list& out, const level_settings& st, const level_fields& f, int held) {
    if (st.moon_sun > 0 && texture_missing(st.moon_sun, held))
        out.error(f.settings_line(2), "moon_sun " + std::to_string(st.moon_sun) +
                                          " names no picture: " + texture_range(held));
}

void check_cells(problem_list& out, const level& lvl, const level_fields& f, int held) {
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            const mappart& c = lvl.grid[x][y];
            if (c.height <= 0) continue;  // only walls are ever drawn
            const std::string name = "cell [" + std::to_string(x) + "][" + std::to_string(y) + "]";
            const int line = f.cell_line(x, y);
            if (c.code > 255) {
                if (texture_missing(c.code - 256, held))
                    out.error(line, name + " texture " + std::to_string(c.code - 256) + " (code " +
                                        std::to_string(c.code) + ") names no picture: " +
                                        texture_range(held));
            } else if (c.code >= 0) {
                out.warning(line, name + " code " + std::to_string(c.code) +
                                      " is a flat palette colour, not a texture");
            } else {
                out.warning(line, name + " code " + std::to_string(c.code) +
                                      " is neither a texture nor a palette colour");
            }
        }
}

void check_objects(problem_list& out, const level& lvl, const level_fields& f, int held) {
    int checkpoints = 0, warp_ins = 0;
    for (int i = 0; i < lvl.object_count; i++) {
        if (lvl.objects[i].kind == kind_checkpoint) checkpoints++;
        if (lvl.objects[i].kind == kind_warp_in) warp_ins++;
    }
    for (int i = 0; i < lvl.object_count; i++) {
        const object& o = lvl.objects[i];
        const int line = f.object_line(i);
        const std::string title = object_title(lvl, i);
        if (!kind_name(o.kind)) out.warning(line, title + " has kind " + std::to_string(o.kind) + ", which no rule knows");
        if (o.tex < 0)
            out.warning(line, title + " has no picture (tex " + std::to_string(o.tex) +
                                  "): the editor and the game take it for an empty slot");
        else if (texture_missing(o.tex, held))
            out.error(line, title + " texture " + std::to_string(o.tex) + " names no picture: " +
                                texture_range(held));
        int cx = -1, cy = -1;
        if (!cell_of(o.pos.x, o.pos.y, cx, cy)) out.error(line, title + " at " + at(o.pos.x, o.pos.y) + " is off the grid");

        switch (o.kind) {
            case kind_warp_point:
                if (!on_grid(o.param, o.amount))
                    out.error(line, title + " leads to (" + std::to_string(o.param) + ", " +
                                        std::to_string(o.amount) + "), off the grid");
                else if (i == lvl.object_count - 1 && o.param == 0)
                    // The editor stores the end only when the next cell is
                    // clicked; a level saved before that ends with a Warp Point
                    // still holding the fresh slot's 0 and the placing amount.
                    out.warning(line, title + " leads to (0, " + std::to_string(o.amount) +
                                          "): its end looks never set");
                else if (o.param == cx && o.amount == cy)
                    out.warning(line, title + " leads to its own cell");
                break;
            case kind_shooter:
                if (!weapon_at(o.amount))
                    out.error(line, title + " fires weapon row " + std::to_string(o.amount) +
                                        ", which does not exist (rows 0.." + std::to_string(weapon_rows - 1) + ")");
                break;
            case kind_finishline:
                if (o.amount > checkpoints)
                    out.error(line, title + " needs " + std::to_string(o.amount) + " checkpoints; the level has " +
                                        std::to_string(checkpoints));
                break;
            default: break;
        }
    }
    if (warp_ins == 0) out.warning(f.object_count_line(), "no Warp In: the level has no place to start from");
}

bool placed(const level& lvl, int i) { return i >= 0 && i < lvl.nav_count && lvl.navs[i].type != -1; }

void check_navs(problem_list& out, const level& lvl, const level_fields& f) {
    std::vector<bool> reached(lvl.nav_count, false);
    for (int i = 0; i < lvl.nav_count; i++) {
        if (!placed(lvl, i)) continue;
        for (int k = 0; k < 4; k++) {
            const int to = lvl.navs[i].next[k];
            if (to != i && placed(lvl, to)) reached[to] = true;
        }
    }
    for (int i = 0; i < lvl.nav_count; i++) {
        const Nav_point& p = lvl.navs[i];
        const int line = f.nav_line(i);
        const std::string title = "navigation point " + std::to_string(i);
        if (p.type == -1) {
            out.warning(line, title + " is free (type -1) though it lies below the count");
            continue;
        }
        if (p.type < 0 || p.type > 2)
            out.warning(line, title + " has type " + std::to_string(p.type) + ", which no rule knows");
        for (int k = 0; k < 4; k++) {
            const int to = p.next[k];
            if (to == -1) continue;
            if (to == i)
                out.warning(line, title + " link " + std::to_string(k) + " leads to itself");
            else if (!placed(lvl, to))
                out.warning(line, title + " link " + std::to_string(k) + " names point " + std::to_string(to) +
                                      ", which is not placed");
        }
        int cx = -1, cy = -1;
        if (!cell_of(p.pos.x, p.pos.y, cx, cy))
            out.warning(line, title + " at " + at(p.pos.x, p.pos.y) + " is off the grid");
        else if (lvl.grid[cx][cy].height > 0)
            out.warning(line, title + " stands inside the wall of cell [" + std::to_string(cx) + "][" +
                                  std::to_string(cy) + "]");
        if (!reached[i]) out.warning(line, title + " is reached from no other point");
    }
}

}  // namespace

const char* kind_name(int kind) { return kind >= 0 && kind < known_kinds ? kind_names[kind] : nullptr; }

std::vector<level_problem> check_numbers(const level_fields& fields) {
    problem_list out;
    for (const file_field& f : fields.all()) {
        if (f.type == field_type::text) continue;
        switch (classify_number(f.text, f.type)) {
            case number_form::plain: break;
            case number_form::empty: out.warning(f.line, f.name + " is empty and reads as 0"); break;
            case number_form::exponent:
                out.error(f.line, f.name + " \"" + f.text + "\" is in exponent form and reads as " + read_as(f));
                break;
            case number_form::other:
                out.error(f.line, f.name + " \"" + f.text + "\" does not read back as written: it reads as " + read_as(f));
                break;
        }
    }
    return out.list;
}

std::vector<level_problem> load_notes(const load_report& report) {
    problem_list out;
    for (const load_note& n : report.notes) {
        // The checker says itself what such a number reads as.
        if (n.kind == note_kind::not_plain_number) continue;
        out.warning(n.line, n.message);
    }
    return out.list;
}

std::vector<level_problem> check_level(const level& lvl, const level_settings& settings,
                                       const level_fields& fields, int textures_held) {
    problem_list out;
    check_settings(out, settings, fields, textures_held);
    check_cells(out, lvl, fields, textures_held);
    check_objects(out, lvl, fields, textures_held);
    check_navs(out, lvl, fields);
    return out.list;
}

std::vector<level_problem> all_problems(const level& lvl, const level_settings& settings,
                                        const load_report& report, const level_fields& fields,
                                        int textures_held) {
    std::vector<level_problem> all = load_notes(report);
    for (auto& p : check_numbers(fields)) all.push_back(std::move(p));
    for (auto& p : check_level(lvl, settings, fields, textures_held)) all.push_back(std::move(p));
    std::stable_sort(all.begin(), all.end(),
                     [](const level_problem& a, const level_problem& b) { return a.line < b.line; });
    return all;
}
