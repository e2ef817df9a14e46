/*
 * Turns the findings of a level check into one report string, either lines for a terminal or a
 * JSON document. check_report counts errors and warnings once and hands them to the matching
 * writer; text passes names and messages through printable_text, JSON quotes them with
 * json_string.
 */
#include "check_report.h"

#include "fileio/printable_text.h"
#include "json_text.h"

using namespace kzx7;

namespace {

// One gives "1 error", any other count the plural, e.g. "0 errors".
std::string plural(int n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

// Only the first finding's line is checked: a load failure whose first finding has a line above 0
// still gets a text report.
std::string text_report(const std::string& path, const std::vector<file_finding>& problems, bool loaded, int errors,
                        int warnings) {
    // A file that could not be read at all is told on stderr alone.
    if (!loaded && (problems.empty() || problems[0].line <= 0)) return "";
    // Names and messages quote the level's own text: shown, never obeyed, by a terminal.
    const std::string file = printable_text(path);
    std::string out;
    // Each finding becomes "FILE:LINE: error: MESSAGE" or the same with "warning", in the order
    // given.
    for (const file_finding& p : problems)
        out += file + ":" + std::to_string(p.line) + ": " + (p.finding.error ? "error" : "warning") + ": " +
               printable_text(p.finding.message) + "\n";
    // The closing line always follows, prefixed when the level could not be loaded.
    out += file + ": " + (loaded ? "" : "the level cannot be loaded: ") + plural(errors, "error") + ", " +
           plural(warnings, "warning") + "\n";
    return out;
}

// A negative number means the finding has no such item and becomes JSON null.
std::string number_or_null(int n) { return n >= 0 ? std::to_string(n) : "null"; }

std::string json_finding(const std::string& path, const file_finding& p) {
    const level_finding& f = p.finding;
    std::string out = "{\"file\": " + json_string(path);
    // A line of 0 or below (the file could not be read) is written as null.
    out += ", \"line\": " + (p.line > 0 ? std::to_string(p.line) : std::string("null"));
    out += std::string(", \"severity\": ") + (f.error ? "\"error\"" : "\"warning\"");
    out += ", \"code\": " + json_string(f.code);
    out += ", \"message\": " + json_string(f.message);
    out += ", \"cell\": " +
           (f.has_cell() ? "[" + std::to_string(f.cell_x) + ", " + std::to_string(f.cell_y) + "]" : "null");
    out += ", \"object\": " + number_or_null(f.object);
    out += ", \"nav_point\": " + number_or_null(f.nav_point);
    // Links are numbered 1 to 4 here, as the editor numbers them.
    out += ", \"link\": " + number_or_null(f.link >= 0 ? link_number(f.link) : -1);
    return out + "}";
}

std::string json_report(const std::string& path, const std::vector<file_finding>& problems, bool loaded, int errors,
                        int warnings) {
    std::string out = "{\n  \"file\": " + json_string(path) + ",\n";
    out += std::string("  \"loaded\": ") + (loaded ? "true" : "false") + ",\n";
    out += "  \"errors\": " + std::to_string(errors) + ",\n";
    out += "  \"warnings\": " + std::to_string(warnings) + ",\n";
    out += "  \"findings\": [";
    for (size_t i = 0; i < problems.size(); i++)
        out += std::string(i ? ",\n" : "\n") + "    " + json_finding(path, problems[i]);
    // No findings give "[]"; otherwise the closing bracket goes on its own indented line.
    out += problems.empty() ? "]\n" : "\n  ]\n";
    return out + "}\n";
}

}  // namespace

std::string check_report(report_format format, const std::string& path, const std::vector<file_finding>& problems,
                         bool loaded) {
    int errors = 0, warnings = 0;
    // Each finding counts once, as an error or a warning by its flag.
    for (const file_finding& p : problems) (p.finding.error ? errors : warnings)++;
    return format == report_format::json ? json_report(path, problems, loaded, errors, warnings)
                                         : text_report(path, problems, loaded, errors, warnings);
}
