/*
 * Gathers everything `kzx7map check` reports about one level file. Problems with the file's text
 * (number fields, loader notes, a load failure) are built through problem_list, while findings
 * from the check library get a line through record_lines. all_problems then joins all of them and
 * stably sorts them by line. Both check_numbers and the line lookup read report.fields, so the
 * report must have been loaded with those fields kept.
 */
#include "level_check.h"

#include <algorithm>

#include "check/play_checks.h"
#include "levelfile/field_reader.h"
#include "levelfile/field_seen.h"
#include "number_form.h"
#include "record_lines.h"

using namespace kzx7;

namespace {

// Converts the text with str_to_int or str_to_float, the same way the field is read, so the
// message shows the value the level really gets rather than the text.
std::string read_as(const field_seen& f) {
    if (f.type == field_type::integer) return std::to_string(str_to_int(f.text.c_str()));
    return real_in_message(str_to_float(f.text.c_str()));
}

// The problems about the file's text found so far.
class problem_list {
public:
    // Errors and warnings differ only in the error flag passed to add.
    void error(int line, const char* code, std::string m) { add(line, true, code, std::move(m)); }
    void warning(int line, const char* code, std::string m) { add(line, false, code, std::move(m)); }

    std::vector<file_finding> list;

private:
    void add(int line, bool error, const char* code, std::string m) {
        file_finding p;
        p.line = line;
        p.finding.error = error;
        p.finding.code = code;
        p.finding.message = std::move(m);
        list.push_back(std::move(p));
    }
};

// The line of what a finding about the loaded level is about.
int line_of(const level_finding& f, const record_lines& lines) {
    switch (f.about) {
        case finding_about::level: return 0;
        case finding_about::object_list: return lines.of(record_kind::object_count);
        case finding_about::setting: return lines.of(record_kind::settings_line, 0, f.setting);
        case finding_about::cell: return lines.of(record_kind::cell, grid_size * f.cell_x + f.cell_y);
        case finding_about::object: return lines.of(record_kind::object, f.object);
        case finding_about::nav_point: return lines.of(record_kind::nav, f.nav_point);
    }
    // Reached only for an about value that no case above names.
    return 0;
}

// Takes the findings by value so each one can be moved into the result instead of copied.
void add_at_lines(std::vector<file_finding>& all, std::vector<level_finding> found, const record_lines& lines) {
    for (level_finding& f : found) {
        const int line = line_of(f, lines);
        all.push_back({line, std::move(f)});
    }
}

}  // namespace

// Text fields are never checked, and plain numbers are skipped before field_title builds a name,
// so names are made only for fields with a problem.
std::vector<file_finding> check_numbers(const std::vector<field_seen>& fields) {
    problem_list out;
    for (const field_seen& f : fields) {
        if (f.type == field_type::text) continue;
        const number_form form = classify_number(f.text, f.type);
        if (form == number_form::plain) continue;
        const std::string name = field_title(f.record, f.index, f.name);
        switch (form) {
            case number_form::plain: break;
            // An empty field is only a warning because it still reads as a definite 0; exponent
            // and other forms are errors because the value read differs from the text.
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

// Each remaining note becomes a "load-note" warning on the note's own line.
std::vector<file_finding> load_notes(const load_report& report) {
    problem_list out;
    for (const load_note& n : report.notes) {
        // The checker says itself what such a number reads as.
        if (n.kind == note_kind::not_plain_number) continue;
        out.warning(n.line, "load-note", n.message);
    }
    return out.list;
}

file_finding load_failure(const load_report& report) {
    file_finding p;
    // A problem line of 0 or below becomes 0, which also selects the code "unreadable" instead of
    // "load-failed".
    p.line = report.problem.line > 0 ? report.problem.line : 0;
    p.finding.error = true;
    p.finding.code = p.line > 0 ? "load-failed" : "unreadable";
    p.finding.message = report.problem.message;
    return p;
}

std::vector<file_finding> all_problems(const level& lvl, const level_settings& settings, const load_report& report,
                                       int textures_held) {
    // Built once and shared by both lookups below.
    const record_lines lines(report.fields);
    std::vector<file_finding> all = load_notes(report);
    for (auto& p : check_numbers(report.fields)) all.push_back(std::move(p));
    add_at_lines(all, level_findings(lvl, settings, textures_held), lines);
    add_at_lines(all, play_findings(lvl, walk_from_warp_ins(lvl)), lines);
    // Because the sort is stable, findings on the same line keep this order: loader notes, number
    // problems, level checks, then play checks.
    std::stable_sort(all.begin(), all.end(),
                     [](const file_finding& a, const file_finding& b) { return a.line < b.line; });
    return all;
}
