/*
 * Builds a level's file text by walking the same record layout the loader walks, appending each
 * record through its field table and then the notice. save_level_file is level_text followed by
 * save_level_text, which passes the text to replace_file_contents and copies that report's fields
 * into a save_report.
 */
#include "levelfile/level_writer.h"

#include "levelfile/level_file_format.h"
#include "levelfile/level_file_layout.h"
#include "levelfile/internal/record_text.h"

namespace kzx7 {

std::string level_text(const level& lvl, const level_settings& settings) {
    std::string out;
    out.reserve(16384 + lvl.object_count * 64 + lvl.nav_count * 40);
    walk_level_file(lvl, settings, [&out](record_kind, int, auto table, const auto& record) {
        append_record(out, table.fields, record);
        // Always true, so every record is appended.
        return true;
    });
    out += level_file_notice;
    return out;
}

save_report save_level_file(const std::string& path, const level& lvl, const level_settings& settings,
                            const replace_options& options) {
    return save_level_text(path, level_text(lvl, settings), options);
}

save_report save_level_text(const std::string& path, const std::string& text, const replace_options& options) {
    const replace_report r = replace_file_contents(path, text, options);
    return {r.ok, r.message, r.backup, r.identity, r.rights};
}

}  // namespace kzx7
