// Every finding the checks can report, each on a small level made to have
// it: its code, whether it is an error, what it is about and the cell it
// points at. The levels start from one closed room with a Warp In, which
// has no finding of its own.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "check/level_checks.h"
#include "check/play_checks.h"
#include "model/cell_code.h"

using namespace kzx7;

namespace {

// The level checks are told that 30 textures exist. That is why texture 35 for a cell, texture 31
// for an object and 40 for the moon_sun setting each give texture-missing, while the default
// picture 17 gives none.
constexpr int textures_held = 30;
// Every border cell and pocket cell of the test levels uses this cell.
const mappart wall = {texture_code(1), 10};

// One level and its settings that each case changes. It starts as a square walled on all four
// borders, with a Warp In at (5, 5) as objects[0].
struct room {
    std::unique_ptr<level> lvl = std::make_unique<level>();
    level_settings settings{0, 0, 16, 100, 0.5, 0};
    room() {
        for (int i = 0; i < grid_size; i++)
            lvl->grid[i][0] = lvl->grid[i][grid_size - 1] = lvl->grid[0][i] = lvl->grid[grid_size - 1][i] = wall;
        // Walks start at Warp Ins, so this object makes the inside reachable. Without it, the base
        // room would already give no-warp-in, which one case makes by changing objects[0].kind.
        add(kind_warp_in, 5, 5);
    }
    // Appends an object at object_count and gives it picture 17, which lies within textures_held,
    // so a plain object gives no texture finding.
    object& add(int kind, double x, double y) {
        object& o = lvl->objects[lvl->object_count++];
        o.kind = kind;
        o.pos = vector(x, y, 0);
        o.tex = 17;
        return o;
    }
    // Appends a nav point with every link set to -1. A point left as it is therefore gives
    // nav-unlinked.
    Nav_point& point(double x, double y) {
        Nav_point& p = lvl->navs[lvl->nav_count++];
        p.type = nav_normal;
        p.pos = vector(x, y, 0);
        for (int& k : p.next) k = -1;
        return p;
    }
    // A closed pocket of one open cell, (30, 30), that no walk enters.
    void pocket() {
        // Walls in the eight cells around (30, 30), so the walk from the Warp In never reaches
        // that cell.
        for (int x = 29; x <= 31; x++)
            for (int y = 29; y <= 31; y++)
                if (x != 30 || y != 30) lvl->grid[x][y] = wall;
    }
    // Joins the static level checks with the play checks, which run over the cells walked from the
    // Warp Ins.
    std::vector<level_finding> findings() const {
        std::vector<level_finding> all = level_findings(*lvl, settings, textures_held);
        for (level_finding& f : play_findings(*lvl, walk_from_warp_ins(*lvl))) all.push_back(std::move(f));
        return all;
    }
};

// A finding is matched by code, about and error together. The cell is compared only after a match
// is found.
struct finding_case {
    const char* code;
    finding_about about;
    bool error;
    int cell_x, cell_y;  // -1, -1: the finding names no cell
    std::function<void(room&)> make;
};

// Built once and shared by both tests, so the table checked against the sources is the same table
// the levels run.
const std::vector<finding_case>& cases() {
    using fa = finding_about;
    static const std::vector<finding_case> all = {
        {"texture-missing", fa::setting, true, -1, -1, [](room& r) { r.settings.of(moon_sun) = 40; }},
        {"texture-missing", fa::cell, true, 7, 8, [](room& r) { r.lvl->grid[7][8] = {texture_code(35), 10}; }},
        {"texture-missing", fa::object, true, 12, 12, [](room& r) { r.add(0, 12, 12).tex = 31; }},
        {"cell-flat-colour", fa::cell, false, 7, 8, [](room& r) { r.lvl->grid[7][8] = {12, 10}; }},
        {"cell-bad-code", fa::cell, false, 7, 8, [](room& r) { r.lvl->grid[7][8] = {-5, 10}; }},
        {"object-unknown-kind", fa::object, false, 12, 13, [](room& r) { r.add(77, 12, 13); }},
        {"object-no-picture", fa::object, false, 12, 13, [](room& r) { r.add(0, 12, 13).tex = -1; }},
        {"object-off-grid", fa::object, true, -1, -1, [](room& r) { r.add(0, 60, 5); }},
        {"warp-end-off-grid", fa::object, true, 12, 12,
         [](room& r) {
             object& o = r.add(kind_warp_point, 12, 12);
             o.param = 70;
             o.amount = 3;
         }},
        {"warp-end-unset", fa::object, false, 12, 12,
         [](room& r) {
             // The case expects the end (0, 4) to be reported as unset, while the end (0, 7)
             // further down is expected to give warp-end-in-wall.
             object& o = r.add(kind_warp_point, 12, 12);
             o.param = 0;
             o.amount = 4;
         }},
        {"warp-end-own-cell", fa::object, false, 12, 12,
         [](room& r) {
             object& o = r.add(kind_warp_point, 12, 12);
             // The end is set to (12, 12), the warp point's own cell.
             o.param = o.amount = 12;
         }},
        {"shooter-no-weapon", fa::object, true, 12, 12, [](room& r) { r.add(kind_shooter, 12, 12).amount = 999; }},
        {"finishline-checkpoints", fa::object, true, 12, 12,
         [](room& r) { r.add(kind_finishline, 12, 12).amount = 2; }},
        {"no-warp-in", fa::object_list, false, -1, -1, [](room& r) { r.lvl->objects[0].kind = 0; }},
        {"nav-free", fa::nav_point, false, 20, 20, [](room& r) { r.point(20, 20).type = nav_free; }},
        {"nav-unknown-type", fa::nav_point, false, 20, 20, [](room& r) { r.point(20, 20).type = 9; }},
        {"nav-link-to-itself", fa::nav_point, false, 20, 20, [](room& r) { r.point(20, 20).next[0] = 0; }},
        {"nav-link-unplaced", fa::nav_point, false, 20, 20, [](room& r) { r.point(20, 20).next[2] = 5; }},
        {"nav-off-grid", fa::nav_point, false, -1, -1, [](room& r) { r.point(-3, 20); }},
        {"nav-in-wall", fa::nav_point, false, 0, 20, [](room& r) { r.point(0, 20); }},
        {"nav-unlinked", fa::nav_point, false, 20, 20, [](room& r) { r.point(20, 20); }},
        {"object-in-wall", fa::object, true, 0, 6, [](room& r) { r.add(kind_warp_in, 0, 6); }},
        {"object-in-wall", fa::object, false, 0, 6, [](room& r) { r.add(0, 0, 6); }},
        {"object-unreachable", fa::object, false, 30, 30,
         [](room& r) {
             r.pocket();
             r.add(0, 30, 30);
         }},
        {"warp-end-in-wall", fa::object, true, 0, 7,
         [](room& r) {
             // The table takes param and amount as the end cell's x and y: (0, 7) lies in the left
             // wall, so the finding points at 0, 7 rather than at the object.
             object& o = r.add(kind_warp_point, 12, 12);
             o.param = 0;
             o.amount = 7;
         }},
        {"nav-unreachable", fa::nav_point, false, 30, 30,
         [](room& r) {
             r.pocket();
             r.point(30, 30);
         }},
        {"nav-link-through-wall", fa::nav_point, false, 22, 20,
         [](room& r) {
             // The wall at (22, 20) stands between point 0 at (20, 20) and point 1 at (24, 20).
             // Point 0 links to point 1, which is added on the next line.
             r.lvl->grid[22][20] = wall;
             r.point(20, 20).next[0] = 1;
             r.point(24, 20);
         }},
        {"cells-unreachable", fa::cell, false, 30, 30, [](room& r) { r.pocket(); }},
        {"open-edge", fa::cell, false, 0, 10, [](room& r) { r.lvl->grid[0][10] = {0, 0}; }},
    };
    return all;
}

TEST(FindingCodes, EachLevelHasItsFindingWithItsSeverityAndCell) {
    const std::vector<level_finding> plain = room().findings();
    // plain[0] is read only when the list is not empty, that is, only when the assertion fails.
    ASSERT_TRUE(plain.empty()) << "the closed room has a finding of its own: " << plain[0].code;
    for (const finding_case& c : cases()) {
        // Each case gets a fresh room, so no change carries over to the next case.
        room r;
        c.make(r);
        const std::vector<level_finding> findings = r.findings();
        const level_finding* found = nullptr;
        std::ostringstream all;
        for (const level_finding& f : findings) {
            // The first finding with the same code, subject and severity counts. Other findings
            // the change causes are allowed.
            if (!found && f.code == c.code && f.about == c.about && f.error == c.error) found = &f;
            // Every finding is collected only for the failure message.
            all << "\n  " << f.code << ": " << f.message;
        }
        ASSERT_NE(found, nullptr) << c.code << (c.error ? " error" : " warning") << " not found among:" << all.str();
        EXPECT_EQ(found->cell_x, c.cell_x) << c.code << ": " << found->message;
        EXPECT_EQ(found->cell_y, c.cell_y) << c.code << ": " << found->message;
        EXPECT_FALSE(found->message.empty()) << c.code;
    }
}

// Every code the checks' sources can report has a level above: a new rule
// comes with its case.
TEST(FindingCodes, TheTableHoldsEveryCodeTheChecksReport) {
    std::set<std::string> in_sources;
    // Matches a quoted word of lowercase letters with at least one hyphen. For example,
    // "nav-in-wall" yields nav-in-wall, while a quoted word with no hyphen is skipped. Any such
    // string in the two sources therefore counts as a code.
    const std::regex code("\"([a-z]+(-[a-z]+)+)\"");
    for (const char* file : {"level_checks.cpp", "play_checks.cpp"}) {
        std::ifstream in(std::string(KZX7_SOURCE_DIR) + "/src/check/" + file);
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator i(s.begin(), s.end(), code), end; i != end; ++i) in_sources.insert((*i)[1]);
    }
    std::set<std::string> in_table;
    for (const finding_case& c : cases()) in_table.insert(c.code);
    // Equal sets need both directions: every code in the sources has a case, and every case's code
    // appears in the sources.
    EXPECT_EQ(in_table, in_sources);
    // The table holds 26 distinct codes, so this floor fails if the scan finds fewer.
    EXPECT_GE(in_sources.size(), 26u);
}

}  // namespace
