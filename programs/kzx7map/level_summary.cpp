/*
 * Writes a plain-text summary of a level, one fact per line: name, header value, saved settings,
 * walls counted by texture and by flat colour, objects by kind, and navigation points by type with
 * a link count. Each breakdown uses a std::map, so its lines come out in ascending key order.
 */
#include "level_summary.h"

#include <cstdarg>
#include <cstdio>
#include <map>

#include "level_check.h"
#include "levelfile/real_text.h"
#include "model/cell_code.h"
#include "model/cell_geometry.h"

using namespace kzx7;

namespace {

// The attribute lets the compiler check format arguments. vsnprintf cuts the output to 199
// characters before the newline is added, so a very long name is shortened.
std::string line(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string line(const char* format, ...) {
    char buf[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return std::string(buf) + "\n";
}

// Indexed only after known_nav_type has accepted the type.
const char* const nav_type_names[nav_type_count] = {"normal", "guard point", "return route start"};

}  // namespace

std::string level_summary(const level& lvl, const level_settings& st) {
    std::string out;
    out += line("Name: %s", lvl.name.c_str());
    out += line("Header value: %d", lvl.header_value);
    std::string settings = "Settings:";
    // Each setting is printed from st.integer or st.real according to its whole flag, with ", "
    // before every entry but the first, as in "Settings: a 1, b 0.5".
    for (size_t k = 0; k < saved_setting_count; k++) {
        const saved_setting& s = saved_settings[k];
        settings += (k ? ", " : " ") + std::string(s.name) + " ";
        settings += s.whole ? std::to_string(st.integer[k]) : real_text(st.real[k]);
    }
    out += line("%s", settings.c_str());

    std::map<int, int> by_texture, by_colour;
    int walls = 0;
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            const mappart& c = lvl.grid[x][y];
            // Only wall cells are counted. Texture codes are grouped by texture_of_code, and all
            // other codes by their raw value.
            if (!is_wall(c)) continue;
            walls++;
            if (is_texture_code(c.code))
                by_texture[texture_of_code(c.code)]++;
            else
                by_colour[c.code]++;
        }
    out += line("Walls: %d", walls);
    for (const auto& [k, n] : by_texture) out += line("  texture %d: %d", k, n);
    for (const auto& [k, n] : by_colour) out += line("  flat colour %d: %d", k, n);

    std::map<int, int> by_kind;
    for (int i = 0; i < lvl.object_count; i++) by_kind[lvl.objects[i].kind]++;
    out += line("Objects: %d", lvl.object_count);
    for (const auto& [k, n] : by_kind) {
        // Kinds that object_kind_name cannot name are shown by number, as "kind N".
        const char* name = object_kind_name(k);
        if (name)
            out += line("  %s: %d", name, n);
        else
            out += line("  kind %d: %d", k, n);
    }

    std::map<int, int> by_type;
    int links = 0;
    for (int i = 0; i < lvl.nav_count; i++) {
        by_type[lvl.navs[i].type]++;
        // Each of the four link slots that is not -1 counts as one link.
        for (int k = 0; k < 4; k++)
            if (lvl.navs[i].next[k] != -1) links++;
    }
    out += line("Navigation points: %d, links: %d", lvl.nav_count, links);
    for (const auto& [t, n] : by_type) {
        if (known_nav_type(t))
            out += line("  %s: %d", nav_type_names[t], n);
        else
            out += line("  type %d: %d", t, n);
    }
    return out;
}
