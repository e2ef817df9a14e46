// kzx7map: checks, describes and draws a level file without a screen.
// Reads levels with the editor's own loader and draws with the editor's and
// the game's own routines into memory bitmaps; writes nothing but the
// picture a render asks for.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "artwork/artwork_loading.h"
#include "artwork/artwork_place.h"
#include "check_report.h"
#include "command_line.h"
#include "eye_picture.h"
#include "fileio/printable_text.h"
#include "kzx7_version.h"
#include "level_check.h"
#include "level_summary.h"
#include "levelfile/level_loader.h"
#include "levelfile/level_writer.h"
#include "levelfile/setting_assignment.h"
#include "model/datafile_items.h"
#include "picture_file.h"
#include "pictures/picture_cache.h"
#include "problem_marks.h"
#include "top_picture.h"

using namespace kzx7;

namespace {

constexpr int exit_clean = 0;
constexpr int exit_problems = 1;
constexpr int exit_unreadable = 2;

void say(const std::string& message) {
    std::fprintf(stderr, "kzx7map: %s\n", printable_text(message).c_str());
}

// The level and what loading it said.
struct loaded_level {
    std::unique_ptr<level> lvl = std::make_unique<level>();
    level_settings settings = level_settings::from_globals();
    load_report report;
};

// One read of at most the level's longest size. `keep_fields`: the report
// holds where every field stood, for messages that name lines.
void load(const std::string& path, loaded_level& l, bool keep_fields = false) {
    l.report = load_level_file(path, *l.lvl, l.settings, keep_fields);
}

bool same_file(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool something_at(const std::string& path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

// The datafile named on the command line, else textures.dat where
// find_artwork_or_beside looks: the working folder, KZX7_DATA_DIR, the
// package's data folders, beside the program. `path` tells which (empty: none found).
// Whatever is found is checked before Allegro loads it: a damaged file is
// refused with `why`, never loaded.
DATAFILE* find_textures(const map_options& o, std::string& path, std::string& why) {
    path = o.textures_path;
    if (path.empty()) {
        path = find_artwork_or_beside(texture_file_name);
        if (!something_at(path)) {
            why = missing_artwork_text(texture_file_name, this_programs_search(true)) + " (give one with --textures)";
            return nullptr;
        }
    }
    DATAFILE* data = load_checked_datafile(path, why);
    if (!data) return nullptr;
    if (!datafile_palette(data) || !texture_picture(data, 0)) {
        unload_datafile(data);
        why = path + ": no palette at item 11 or no texture picture at item 13";
        return nullptr;
    }
    return data;
}

int report_load_failure(const map_options& o, const loaded_level& l) {
    if (l.report.problem.line <= 0) {
        say(l.report.describe(o.level_path));
        return exit_unreadable;
    }
    return exit_problems;
}

int run_check(const map_options& o) {
    const report_format format = o.json ? report_format::json : report_format::text;
    loaded_level l;
    load(o.level_path, l, true);
    if (!l.report.ok) {
        std::fputs(check_report(format, o.level_path, {load_failure(l.report)}, false).c_str(), stdout);
        return report_load_failure(o, l);
    }
    std::string textures_path, why;
    DATAFILE* textures = find_textures(o, textures_path, why);
    if (!textures && !o.textures_path.empty()) {
        say(why);
        return exit_unreadable;
    }
    if (!textures) say(why + "; texture numbers are not checked");
    const int held = textures ? texture_count(textures) : textures_unknown;

    const std::vector<file_finding> problems = all_problems(*l.lvl, l.settings, l.report, held);
    std::fputs(check_report(format, o.level_path, problems, true).c_str(), stdout);
    if (textures) unload_datafile(textures);
    for (const file_finding& p : problems)
        if (p.finding.error) return exit_problems;
    return exit_clean;
}

int run_info(const map_options& o) {
    loaded_level l;
    load(o.level_path, l);
    if (!l.report.ok) {
        if (l.report.problem.line > 0) say(l.report.describe(o.level_path));
        return report_load_failure(o, l);
    }
    std::fputs(printable_lines(level_summary(*l.lvl, l.settings)).c_str(), stdout);
    return exit_clean;
}

// Loads, changes and saves with the editor's writer and its safe save: a
// level that does not load, or a value the loader would not read back,
// leaves the file as it was.
int run_set(const map_options& o) {
    loaded_level l;
    load(o.level_path, l);
    if (!l.report.ok) {
        say(l.report.describe(o.level_path) + "; not changed");
        return exit_unreadable;
    }
    std::string why;
    if (!apply_setting_assignments(o.assignments, *l.lvl, l.settings, why)) {
        say(o.level_path + ": " + why + "; not changed");
        return exit_unreadable;
    }
    const save_report r = save_level_file(o.level_path, *l.lvl, l.settings);
    if (!r.ok) {
        say(o.level_path + ": " + r.message + "; not changed");
        return exit_unreadable;
    }
    return exit_clean;
}

int run_render(const map_options& o) {
    const picture_format format = picture_format_for(o.picture_path);
    if (format == picture_format::unknown) {
        say(o.picture_path + ": cannot tell the picture format; use .png, .bmp, .pcx or .tga");
        return exit_unreadable;
    }
    if (same_file(o.picture_path, o.level_path)) {
        say(o.picture_path + ": that is the level file itself; not overwritten");
        return exit_unreadable;
    }
    loaded_level l;
    load(o.level_path, l, o.problems);
    if (!l.report.ok) {
        if (l.report.problem.line > 0) say(l.report.describe(o.level_path));
        return report_load_failure(o, l);
    }
    std::string textures_path, why;
    DATAFILE* textures = find_textures(o, textures_path, why);
    if (!textures) {
        say(why);
        return exit_unreadable;
    }
    if (same_file(o.picture_path, textures_path)) {
        say(o.picture_path + ": that is the texture datafile; not overwritten");
        unload_datafile(textures);
        return exit_unreadable;
    }
    BITMAP* picture;
    {
        picture_cache pictures(textures);
        picture = o.eye_view ? draw_eye_picture(*l.lvl, l.settings, pictures, o.eye, o.angle, o.use_style, o.style)
                             : draw_top_picture(*l.lvl, pictures, o.scale);
    }
    if (picture && o.problems) {
        mark_problems(picture, o.scale, *l.lvl, all_problems(*l.lvl, l.settings, l.report, texture_count(textures)),
                      walk_from_warp_ins(*l.lvl));
    }
    int status = exit_clean;
    if (!picture) {
        say("not enough memory for the picture");
        status = exit_unreadable;
    } else if (!save_picture(o.picture_path, format, picture, datafile_palette(textures), why)) {
        say(o.picture_path + ": " + why);
        status = exit_unreadable;
    }
    if (picture) destroy_bitmap(picture);
    unload_datafile(textures);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(usage_text().c_str(), stdout);
        return exit_clean;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("kzx7map %s\n", version());
        return exit_clean;
    }
    map_options options;
    std::string why;
    if (!parse_command_line(args, options, why)) {
        say(why);
        std::fputs(usage_text().c_str(), stderr);
        return exit_unreadable;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        say(std::string("cannot start Allegro: ") + allegro_error);
        return exit_unreadable;
    }
    set_color_depth(8);
    switch (options.command) {
        case map_command::check: return run_check(options);
        case map_command::info: return run_info(options);
        case map_command::render: return run_render(options);
        case map_command::set: return run_set(options);
    }
    return exit_unreadable;
}
END_OF_MAIN()
