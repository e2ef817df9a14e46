#include "levelfile/level_loader.h"

#include <memory>
#include <sstream>

#include "fileio/regular_file.h"

#include "levelfile/field_cursor.h"
#include "levelfile/level_file_format.h"
#include "levelfile/object_text.h"

namespace {

// Reads a count and checks it against 0..most.
bool read_count(field_cursor& in, int& count, const char* what, int most) {
    const int line = in.line();
    if (!in.int_field(count, {what}, '\n')) return false;
    if (count < 0 || count > most) {
        in.fail(line, std::string(what) + " " + std::to_string(count) + " is outside 0.." + std::to_string(most));
        return false;
    }
    return true;
}

bool read_settings(field_cursor& in, level_settings& st) {
    float ceiling = 0, grav = 0;
    if (!in.int_field(st.topcolor, {"topcolor"}, ',')) return false;
    if (!in.int_field(st.bottomcolor, {"bottomcolor"}, ',')) return false;
    if (!in.int_field(st.moon_sun, {"moon_sun"}, ',')) return false;
    if (!in.real_field(ceiling, {"ceiling_height"}, ',')) return false;
    if (!in.real_field(grav, {"gravconst"}, ',')) return false;
    if (!in.int_field(st.skyboxtype, {"skyboxtype"}, '\n')) return false;
    st.ceiling_height = ceiling;
    st.gravconst = grav;
    return true;
}

bool read_nav_line(field_cursor& in, Nav_point& n, int index) {
    int next[4];
    float x = 0, y = 0;
    int type = 0;
    for (int k = 0; k < 4; k++)
        if (!in.int_field(next[k], {"navigation point %d link %d", index, k}, ',')) return false;
    if (!in.real_field(x, {"navigation point %d pos x", index}, ',')) return false;
    if (!in.real_field(y, {"navigation point %d pos y", index}, ',')) return false;
    if (!in.int_field(type, {"navigation point %d type", index}, '\n')) return false;
    for (int k = 0; k < 4; k++) n.next[k] = next[k];
    n.pos.x = x;
    n.pos.y = y;  // pos z is not stored and keeps its value
    n.type = type;
    return true;
}

bool read_level(field_cursor& in, level& lvl, level_settings& st) {
    const int name_line = in.line();
    std::string name;
    if (!in.text_field(name, {"the level name"}, ',')) return false;
    if (name.size() > static_cast<size_t>(level_name_max)) {
        in.note(name_line, "the level name has " + std::to_string(name.size()) + " characters; cut to " +
                               std::to_string(level_name_max),
                note_kind::name_cut);
        name.resize(level_name_max);
    }
    lvl.name = name;
    if (!in.int_field(lvl.header_value, {"header_value"}, '\n')) return false;
    if (!read_settings(in, st)) return false;

    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            if (!in.int_field(lvl.grid[x][y].height, {"cell [%d][%d] height", x, y}, ',')) return false;
            if (!in.int_field(lvl.grid[x][y].code, {"cell [%d][%d] code", x, y}, '\n')) return false;
        }

    if (!read_count(in, lvl.object_count, "object count", level_object_slots)) return false;
    for (int i = 0; i < lvl.object_count; i++)
        if (!read_object_line(in, lvl.objects[i], i)) return false;
    for (int i = lvl.object_count; i < level_object_slots; i++) lvl.objects[i].tex = -1;

    if (!read_count(in, lvl.nav_count, "navigation count", nav_block_size)) return false;
    for (int i = 0; i < lvl.nav_count; i++)
        if (!read_nav_line(in, lvl.navs[i], i)) return false;
    // The notice after the last record is not read.
    return true;
}

}  // namespace

load_report load_level(std::istream& in, level& lvl, level_settings& settings) {
    // Fields the file does not store keep what they held, so the scratch
    // copy starts from the current level.
    auto scratch = std::make_unique<level>(lvl);
    level_settings scratch_settings = settings;
    field_cursor cursor(in);
    load_report report;
    report.ok = read_level(cursor, *scratch, scratch_settings);
    report.notes = std::move(cursor.notes());
    report.notes_left_out = cursor.notes_left_out();
    if (!report.ok) {
        report.problem = cursor.problem();
        return report;
    }
    lvl = *scratch;
    settings = scratch_settings;
    return report;
}

load_report load_level_file(const std::string& path, level& lvl, level_settings& settings, std::string* bytes_read) {
    file_read file = read_regular_file(path, level_file_read_limit);
    if (!file.ok) {
        load_report report;
        report.problem = {0, file.error};
        return report;
    }
    std::istringstream in(file.bytes);
    load_report report = load_level(in, lvl, settings);
    if (bytes_read) *bytes_read = std::move(file.bytes);
    return report;
}
