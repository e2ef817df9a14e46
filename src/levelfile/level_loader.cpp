#include "levelfile/level_loader.h"

#include <memory>
#include <sstream>

#include "fileio/regular_file.h"
#include "levelfile/internal/field_cursor.h"
#include "levelfile/level_file_layout.h"

namespace kzx7 {

namespace {

// What the file does not say about the object slots: a loaded object is
// at home where it stands, and the slots from the count up are free.
void settle_objects(level& lvl) {
    for (int i = 0; i < lvl.object_count; i++) lvl.objects[i].home = lvl.objects[i].pos;
    for (int i = lvl.object_count; i < level_object_slots; i++) lvl.objects[i].tex = -1;
}

}  // namespace

load_report load_level_text(std::string_view text, level& lvl, level_settings& settings, bool keep_fields) {
    // Fields the file does not store keep what they held, so the scratch
    // copy starts from the current level.
    auto scratch = std::make_unique<level>(lvl);
    level_settings scratch_settings = settings;
    load_report report;
    field_cursor cursor(text, keep_fields ? &report.fields : nullptr);
    report.ok = walk_level_file(*scratch, scratch_settings,
                                [&cursor](record_kind kind, int index, auto table, auto& record) {
                                    return cursor.read_record(kind, index, table, record);
                                });
    // The notice after the last line is not read.
    report.notes = std::move(cursor.notes());
    report.notes_left_out = cursor.notes_left_out();
    if (!report.ok) {
        report.problem = cursor.problem();
        return report;
    }
    settle_objects(*scratch);
    lvl = *scratch;
    settings = scratch_settings;
    return report;
}

load_report load_level(std::istream& in, level& lvl, level_settings& settings) {
    std::ostringstream whole;
    whole << in.rdbuf();
    if (in.bad()) {
        load_report report;
        report.problem = {0, "the file could not be read"};
        return report;
    }
    return load_level_text(whole.str(), lvl, settings);
}

load_report load_level_file(const std::string& path, level& lvl, level_settings& settings, bool keep_fields) {
    const file_read file = read_regular_file(path, level_file_read_limit);
    if (!file.ok) {
        load_report report;
        report.problem = {0, file.error};
        return report;
    }
    load_report report = load_level_text(file.bytes, lvl, settings, keep_fields);
    report.identity = file.identity;
    report.rights = file.rights;
    return report;
}

}  // namespace kzx7
