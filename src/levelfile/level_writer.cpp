#include "levelfile/level_writer.h"

#include "levelfile/level_file_format.h"
#include "levelfile/object_text.h"
#include "levelfile/real_text.h"

std::string level_text(const level& lvl, const level_settings& st) {
    std::string out;
    out.reserve(16384 + lvl.object_count * 64 + lvl.nav_count * 40);
    out += lvl.name;
    out += ',';
    append_int(out, lvl.header_value);
    out += '\n';

    append_int(out, st.topcolor);
    out += ',';
    append_int(out, st.bottomcolor);
    out += ',';
    append_int(out, st.moon_sun);
    out += ',';
    append_real(out, st.ceiling_height);
    out += ',';
    append_real(out, st.gravconst);
    out += ',';
    append_int(out, st.skyboxtype);
    out += '\n';

    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            append_int(out, lvl.grid[x][y].height);
            out += ',';
            append_int(out, lvl.grid[x][y].code);
            out += '\n';
        }

    // The counts are written as they are; slots are read only within the arrays.
    append_int(out, lvl.object_count);
    out += '\n';
    for (int i = 0; i < lvl.object_count && i < level_object_slots; i++) append_object_line(out, lvl.objects[i]);

    append_int(out, lvl.nav_count);
    out += '\n';
    for (int i = 0; i < lvl.nav_count && i < nav_block_size; i++) {
        const Nav_point& n = lvl.navs[i];
        for (int k = 0; k < 4; k++) {
            append_int(out, n.next[k]);
            out += ',';
        }
        append_real(out, through_single(n.pos.x));
        out += ',';
        append_real(out, through_single(n.pos.y));
        out += ',';
        append_int(out, n.type);
        out += '\n';
    }
    out += level_file_notice;
    return out;
}

save_report save_level_file(const std::string& path, const level& lvl, const level_settings& settings,
                            const replace_options& options) {
    const replace_report r = replace_file_contents(path, level_text(lvl, settings), options);
    return {r.ok, r.message, r.backup};
}
