#include "level_check.h"

#include <algorithm>

#include "levelfile/field_reader.h"
#include "levelfile/field_seen.h"
#include "match/game_tables.h"
#include "model/cell_geometry.h"
#include "number_form.h"
#include "play/play_checks.h"

namespace {

std::string read_as(const field_seen& f) {
    if (f.type == field_type::integer) return std::to_string(str_to_int(f.text.c_str()));
    return real_in_message(str_to_float(f.text.c_str()));
}

std::string texture_range(int held) {
    if (held <= 0) return "the datafile holds no texture";
    return "the datafile holds texture numbers 0.." + std::to_string(held - 1);
}

bool texture_missing(int k, int held) { return held != textures_unknown && (k < 0 || k >= held); }

// The problems found so far; each new one is about what `about` names.
class problem_list {
public:
    void error(int line, const char* code, std::string m) { add(line, true, code, std::move(m)); }
    void warning(int line, const char* code, std::string m) { add(line, false, code, std::move(m)); }
    // From now on: about the cell [x][y] (off the grid: no cell), object i, point i.
    void about_cell(int x, int y) {
        about = level_problem();
        if (on_grid(x, y)) about.cell_x = x, about.cell_y = y;
    }
    void about_object(int i, int x, int y) {
        about_cell(x, y);
        about.object = i;
    }
    void about_nav(int i, int x, int y) {
        about_cell(x, y);
        about.nav_point = i;
    }
    void about_nothing() { about = level_problem(); }

    std::vector<level_problem> list;

private:
    void add(int line, bool error, const char* code, std::string m) {
        level_problem p = about;
        p.line = line;
        p.error = error;
        p.code = code;
        p.message = std::move(m);
        list.push_back(std::move(p));
    }
    level_problem about;
};

void check_settings(problem_list& out, const level_settings& st, const record_lines& lines, int held) {
    const int sun = st.of(moon_sun);
    if (sun > 0 && texture_missing(sun, held))
        out.error(lines.of(record_kind::settings_line, 0, setting_place(moon_sun)), "texture-missing",
                  "moon_sun " + std::to_string(sun) +
                                          " names no picture: " + texture_range(held));
}

void check_cells(problem_list& out, const level& lvl, const record_lines& lines, int held) {
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            const mappart& c = lvl.grid[x][y];
            if (c.height <= 0) continue;  // only walls are ever drawn
            const std::string name = cell_name(x, y);
            const int line = lines.of(record_kind::cell, grid_size * x + y);
            out.about_cell(x, y);
            if (c.code > 255) {
                if (texture_missing(c.code - 256, held))
                    out.error(line, "texture-missing", name + " texture " + std::to_string(c.code - 256) + " (code " +
                                        std::to_string(c.code) + ") names no picture: " +
                                        texture_range(held));
            } else if (c.code >= 0) {
                out.warning(line, "cell-flat-colour", name + " code " + std::to_string(c.code) +
                                      " is a flat palette colour, not a texture");
            } else {
                out.warning(line, "cell-bad-code", name + " code " + std::to_string(c.code) +
                                      " is neither a texture nor a palette colour");
            }
        }
}

void check_objects(problem_list& out, const level& lvl, const record_lines& lines, int held) {
    int checkpoints = 0, warp_ins = 0;
    for (int i = 0; i < lvl.object_count; i++) {
        if (lvl.objects[i].kind == kind_checkpoint) checkpoints++;
        if (lvl.objects[i].kind == kind_warp_in) warp_ins++;
    }
    for (int i = 0; i < lvl.object_count; i++) {
        const object& o = lvl.objects[i];
        const int line = lines.of(record_kind::object, i);
        const std::string title = object_title(lvl, i);
        int cx = -1, cy = -1;
        const bool on_the_grid = cell_of_point(o.pos.x, o.pos.y, cx, cy);
        out.about_object(i, cx, cy);
        if (!object_kind_name(o.kind))
            out.warning(line, "object-unknown-kind",
                        title + " has kind " + std::to_string(o.kind) + ", which no rule knows");
        if (o.tex < 0)
            out.warning(line, "object-no-picture", title + " has no picture (tex " + std::to_string(o.tex) +
                                  "): the editor and the game take it for an empty slot");
        else if (texture_missing(o.tex, held))
            out.error(line, "texture-missing", title + " texture " + std::to_string(o.tex) + " names no picture: " +
                                texture_range(held));
        if (!on_the_grid)
            out.error(line, "object-off-grid",
                      title + " at " + point_in_message(o.pos.x, o.pos.y) + " is off the grid");

        switch (o.kind) {
            case kind_warp_point:
                if (!on_grid(o.param, o.amount))
                    out.error(line, "warp-end-off-grid", title + " leads to (" + std::to_string(o.param) + ", " +
                                        std::to_string(o.amount) + "), off the grid");
                else if (i == lvl.object_count - 1 && o.param == 0)
                    // The editor stores the end only when the next cell is
                    // clicked; a level saved before that ends with a Warp Point
                    // still holding the fresh slot's 0 and the placing amount.
                    out.warning(line, "warp-end-unset", title + " leads to (0, " + std::to_string(o.amount) +
                                          "): its end looks never set");
                else if (o.param == cx && o.amount == cy)
                    out.warning(line, "warp-end-own-cell", title + " leads to its own cell");
                break;
            case kind_shooter:
                if (!weapon_at(o.amount))
                    out.error(line, "shooter-no-weapon", title + " fires weapon row " + std::to_string(o.amount) +
                                        ", which does not exist (rows 0.." + std::to_string(weapon_rows - 1) + ")");
                break;
            case kind_finishline:
                if (o.amount > checkpoints)
                    out.error(line, "finishline-checkpoints",
                              title + " needs " + std::to_string(o.amount) + " checkpoints; the level has " +
                                  std::to_string(checkpoints));
                break;
            default: break;
        }
    }
    out.about_nothing();
    if (warp_ins == 0)
        out.warning(lines.of(record_kind::object_count), "no-warp-in", "no Warp In: the level has no place to start from");
}

bool placed(const level& lvl, int i) { return i >= 0 && i < lvl.nav_count && lvl.navs[i].type != -1; }

void check_navs(problem_list& out, const level& lvl, const record_lines& lines) {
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
        const int line = lines.of(record_kind::nav, i);
        const std::string title = "navigation point " + std::to_string(i);
        int cx = -1, cy = -1;
        const bool on_the_grid = cell_of_point(p.pos.x, p.pos.y, cx, cy);
        out.about_nav(i, cx, cy);
        if (p.type == -1) {
            out.warning(line, "nav-free", title + " is free (type -1) though it lies below the count");
            continue;
        }
        if (p.type < 0 || p.type > 2)
            out.warning(line, "nav-unknown-type",
                        title + " has type " + std::to_string(p.type) + ", which no rule knows");
        for (int k = 0; k < 4; k++) {
            const int to = p.next[k];
            if (to == -1) continue;
            if (to == i)
                out.warning(line, "nav-link-to-itself", title + " link " + std::to_string(k) + " leads to itself");
            else if (!placed(lvl, to))
                out.warning(line, "nav-link-unplaced", title + " link " + std::to_string(k) + " names point " +
                                                           std::to_string(to) + ", which is not placed");
        }
        if (!on_the_grid)
            out.warning(line, "nav-off-grid",
                        title + " at " + point_in_message(p.pos.x, p.pos.y) + " is off the grid");
        else if (is_wall(lvl.grid[cx][cy]))
            out.warning(line, "nav-in-wall", title + " stands inside the wall of " + cell_name(cx, cy));
        if (!reached[i]) out.warning(line, "nav-unlinked", title + " is reached from no other point");
    }
}

// Where objects, points and cells stand in the file, for the play checks.
file_lines lines_of(const level& lvl, const record_lines& f) {
    file_lines lines;
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) lines.cells.push_back(f.of(record_kind::cell, grid_size * x + y));
    for (int i = 0; i < lvl.object_count; i++) lines.objects.push_back(f.of(record_kind::object, i));
    for (int i = 0; i < lvl.nav_count; i++) lines.navs.push_back(f.of(record_kind::nav, i));
    return lines;
}

}  // namespace

std::vector<level_problem> check_numbers(const std::vector<field_seen>& fields) {
    problem_list out;
    for (const field_seen& f : fields) {
        if (f.type == field_type::text) continue;
        const number_form form = classify_number(f.text, f.type);
        if (form == number_form::plain) continue;
        const std::string name = field_title(f.record, f.index, f.name);
        switch (form) {
            case number_form::plain: break;
            case number_form::empty: out.warning(f.line, "number-empty", name + " is empty and reads as 0"); break;
            case number_form::exponent:
                out.error(f.line, "number-exponent",
                          name + " \"" + f.text + "\" is in exponent form and reads as " + read_as(f));
                break;
            case number_form::other:
                out.error(f.line, "number-not-plain",
                          name + " \"" + f.text + "\" does not read back as written: it reads as " + read_as(f));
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
        out.warning(n.line, "load-note", n.message);
    }
    return out.list;
}

level_problem load_failure(const load_report& report) {
    level_problem p;
    p.line = report.problem.line > 0 ? report.problem.line : 0;
    p.error = true;
    p.code = p.line > 0 ? "load-failed" : "unreadable";
    p.message = report.problem.message;
    return p;
}

std::vector<level_problem> check_level(const level& lvl, const level_settings& settings,
                                       const record_lines& lines, int textures_held) {
    problem_list out;
    check_settings(out, settings, lines, textures_held);
    check_cells(out, lvl, lines, textures_held);
    check_objects(out, lvl, lines, textures_held);
    check_navs(out, lvl, lines);
    return out.list;
}

std::vector<level_problem> all_problems(const level& lvl, const level_settings& settings,
                                        const load_report& report, int textures_held) {
    const record_lines lines(report.fields);
    std::vector<level_problem> all = load_notes(report);
    for (auto& p : check_numbers(report.fields)) all.push_back(std::move(p));
    for (auto& p : check_level(lvl, settings, lines, textures_held)) all.push_back(std::move(p));
    for (auto& p : play_problems(lvl, walk_from_warp_ins(lvl), lines_of(lvl, lines))) all.push_back(std::move(p));
    std::stable_sort(all.begin(), all.end(),
                     [](const level_problem& a, const level_problem& b) { return a.line < b.line; });
    return all;
}
