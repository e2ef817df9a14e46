/*
 * Runs the level checks that need no file, in a fixed order (settings, wall cells, objects,
 * navigation points), each adding to one finding_list. The list holds a current subject: a check
 * first calls an about_...() method, and each error() or warning() after it copies that subject
 * into the new finding. So the order of calls inside a check decides which part each message is
 * tied to. Texture numbers are checked against how many the datafile holds, and not at all when
 * that count is textures_unknown.
 */
#include "check/level_checks.h"

#include "check/finding_text.h"
#include "match/game_tables.h"
#include "model/cell_code.h"
#include "model/cell_geometry.h"

namespace kzx7 {

namespace {

// For example, held 5 gives "texture numbers 0..4"; held 0 or less reads as an empty datafile.
std::string texture_range(int held) {
    if (held <= 0) return "the datafile holds no texture";
    return "the datafile holds texture numbers 0.." + std::to_string(held - 1);
}

// With held 5, numbers 0..4 pass while 5 and -1 are missing; held equal to textures_unknown turns
// the test off.
bool texture_missing(int k, int held) { return held != textures_unknown && (k < 0 || k >= held); }

// The findings so far; each new one is about what the last about_...() named.
class finding_list {
public:
    void error(const char* code, std::string m) { add(true, code, std::move(m)); }
    void warning(const char* code, std::string m) { add(false, code, std::move(m)); }
    void about_setting(std::size_t place) {
        // Each about_...() starts from a fresh finding, so no field of an earlier subject carries
        // over.
        about = level_finding();
        about.about = finding_about::setting;
        about.setting = static_cast<int>(place);
    }
    void about_cell(int x, int y) {
        about = level_finding();
        about.about = finding_about::cell;
        about.cell_x = x, about.cell_y = y;
    }
    // Object i, standing on cell [x][y] (off the grid: on no cell).
    void about_object(int i, int x, int y) {
        about = level_finding();
        about.about = finding_about::object;
        about.object = i;
        // Off the grid, the cell fields stay -1, which keeps has_cell() false.
        if (on_grid(x, y)) about.cell_x = x, about.cell_y = y;
    }
    // Navigation point i, standing on cell [x][y] (off the grid: on no cell).
    void about_nav(int i, int x, int y) {
        // Reuses about_object for the cell handling, then changes the kind; the object field stays
        // -1.
        about_object(-1, x, y);
        about.about = finding_about::nav_point;
        about.nav_point = i;
    }
    void about_object_list() {
        about = level_finding();
        about.about = finding_about::object_list;
    }

    std::vector<level_finding> list;

private:
    void add(bool error, const char* code, std::string m) {
        // Every finding gets a copy of the current subject, so several findings can share one
        // about_...() call.
        level_finding f = about;
        f.error = error;
        f.code = code;
        f.message = std::move(m);
        list.push_back(std::move(f));
    }
    level_finding about;
};

void check_settings(finding_list& out, const level_settings& st, int held) {
    const int sun = st.of(moon_sun);
    out.about_setting(setting_place(moon_sun));
    // Only a positive moon_sun names a texture; 0 or less is not checked. The subject is set even
    // when nothing is reported.
    if (sun > 0 && texture_missing(sun, held))
        out.error("texture-missing", "moon_sun " + std::to_string(sun) + " names no picture: " + texture_range(held));
}

void check_cells(finding_list& out, const level& lvl, int held) {
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            const mappart& c = lvl.grid[x][y];
            if (!is_wall(c)) continue;  // only walls are ever drawn
            const std::string name = cell_name(x, y);
            out.about_cell(x, y);
            // A texture code is checked against the datafile, any other non-negative code counts
            // as a palette colour, and a negative non-texture code fits neither.
            if (is_texture_code(c.code)) {
                const int k = texture_of_code(c.code);
                if (texture_missing(k, held))
                    out.error("texture-missing", name + " texture " + std::to_string(k) + " (code " +
                                                     std::to_string(c.code) + ") names no picture: " +
                                                     texture_range(held));
            } else if (c.code >= 0) {
                out.warning("cell-flat-colour",
                            name + " code " + std::to_string(c.code) + " is a flat palette colour, not a texture");
            } else {
                out.warning("cell-bad-code", name + " code " + std::to_string(c.code) +
                                                 " is neither a texture nor a palette colour");
            }
        }
}

void check_objects(finding_list& out, const level& lvl, int held) {
    // Counted in a pass of their own, so the finish line is compared with the whole level wherever
    // its slot lies.
    int checkpoints = 0, warp_ins = 0;
    for (int i = 0; i < lvl.object_count; i++) {
        if (lvl.objects[i].kind == kind_checkpoint) checkpoints++;
        if (lvl.objects[i].kind == kind_warp_in) warp_ins++;
    }
    for (int i = 0; i < lvl.object_count; i++) {
        const object& o = lvl.objects[i];
        const std::string title = object_title(lvl, i);
        int cx = -1, cy = -1;
        // Whatever cx and cy hold when the point is off the grid, about_object's on_grid test
        // keeps the finding without a cell.
        const bool on_the_grid = cell_of_point(o.pos.x, o.pos.y, cx, cy);
        out.about_object(i, cx, cy);
        if (!object_kind_name(o.kind))
            out.warning("object-unknown-kind", title + " has kind " + std::to_string(o.kind) + ", which no rule knows");
        // A negative tex is only a warning and skips the texture test.
        if (o.tex < 0)
            out.warning("object-no-picture", title + " has no picture (tex " + std::to_string(o.tex) +
                                                 "): the editor and the game take it for an empty slot");
        else if (texture_missing(o.tex, held))
            out.error("texture-missing",
                      title + " texture " + std::to_string(o.tex) + " names no picture: " + texture_range(held));
        if (!on_the_grid)
            out.error("object-off-grid", title + " at " + point_in_message(o.pos.x, o.pos.y) + " is off the grid");

        switch (o.kind) {
            case kind_warp_point:
                // param and amount are the end cell's x and y. The three cases exclude each other,
                // so an end off the grid hides the other two warnings.
                if (!on_grid(o.param, o.amount))
                    out.error("warp-end-off-grid", title + " leads to (" + std::to_string(o.param) + ", " +
                                                       std::to_string(o.amount) + "), off the grid");
                else if (i == lvl.object_count - 1 && o.param == 0)
                    // The editor stores the end only when the next cell is
                    // clicked; a level saved before that ends with a Warp Point
                    // still holding the fresh slot's 0 and the placing amount.
                    out.warning("warp-end-unset",
                                title + " leads to (0, " + std::to_string(o.amount) + "): its end looks never set");
                else if (o.param == cx && o.amount == cy)
                    out.warning("warp-end-own-cell", title + " leads to its own cell");
                break;
            case kind_shooter:
                // weapon_at finding no row for amount is what makes the shooter an error.
                if (!weapon_at(o.amount))
                    out.error("shooter-no-weapon", title + " fires weapon row " + std::to_string(o.amount) +
                                                       ", which does not exist (rows 0.." +
                                                       std::to_string(weapon_rows - 1) + ")");
                break;
            case kind_finishline:
                // amount is how many checkpoints the line needs: amount 3 with 2 Checkpoint
                // objects is an error, and amount 0 always passes.
                if (o.amount > checkpoints)
                    out.error("finishline-checkpoints", title + " needs " + std::to_string(o.amount) +
                                                            " checkpoints; the level has " +
                                                            std::to_string(checkpoints));
                break;
            default: break;
        }
    }
    // The subject becomes the whole list, so the Warp In warning names no slot.
    out.about_object_list();
    if (warp_ins == 0) out.warning("no-warp-in", "no Warp In: the level has no place to start from");
}

// A point counts only when its index is below nav_count and its type is not nav_free.
bool placed(const level& lvl, int i) { return i >= 0 && i < lvl.nav_count && lvl.navs[i].type != nav_free; }

void check_navs(finding_list& out, const level& lvl) {
    // First pass: marks each placed point that another placed point links to. Self-links and links
    // from free points do not count, so a point linked only from itself is reported as unlinked.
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
        const std::string title = "navigation point " + std::to_string(i);
        int cx = -1, cy = -1;
        const bool on_the_grid = cell_of_point(p.pos.x, p.pos.y, cx, cy);
        out.about_nav(i, cx, cy);
        // A free point below the count gets only this warning; its links and position are not
        // examined.
        if (p.type == nav_free) {
            out.warning("nav-free", title + " is free (type -1) though it lies below the count");
            continue;
        }
        if (!known_nav_type(p.type))
            out.warning("nav-unknown-type", title + " has type " + std::to_string(p.type) + ", which no rule knows");
        for (int k = 0; k < 4; k++) {
            const int to = p.next[k];
            // -1 is an empty link. Any other value is either the point itself or must name a
            // placed point.
            if (to == -1) continue;
            const std::string link = title + " link " + std::to_string(link_number(k));
            if (to == i)
                out.warning("nav-link-to-itself", link + " leads to itself");
            else if (!placed(lvl, to))
                out.warning("nav-link-unplaced",
                            link + " names point " + std::to_string(to) + ", which is not placed");
        }
        // The wall test runs only for points on the grid, where cx and cy index it.
        if (!on_the_grid)
            out.warning("nav-off-grid", title + " at " + point_in_message(p.pos.x, p.pos.y) + " is off the grid");
        else if (is_wall(lvl.grid[cx][cy]))
            out.warning("nav-in-wall", title + " stands inside the wall of " + cell_name(cx, cy));
        // Uses the first pass's marks.
        if (!reached[i]) out.warning("nav-unlinked", title + " is reached from no other point");
    }
}

}  // namespace

// All checks share one finding_list, so the findings come out in call order; the navigation checks
// take no texture count.
std::vector<level_finding> level_findings(const level& lvl, const level_settings& settings, int textures_held) {
    finding_list out;
    check_settings(out, settings, textures_held);
    check_cells(out, lvl, textures_held);
    check_objects(out, lvl, textures_held);
    check_navs(out, lvl);
    return out.list;
}

}  // namespace kzx7
