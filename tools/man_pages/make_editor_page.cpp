// Writes the editor's manual page: the template with the line @EDITOR_KEYS@
// replaced by the editor's key table (editor/key_table.h), one subsection
// per group of modes, in the order the F1 help lists the rows, so the page
// always names the keys the editor reads.
//   kzx7_make_editor_page TEMPLATE OUT
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/key_table.h"

using namespace kzx7;

namespace {

// Text as roff reads it: a backslash written out, a line that would start
// with a control character (. or ') made plain, hyphens as hyphens.
std::string roff_text(const std::string& text) {
    std::string out = (text.empty() || text[0] == '.' || text[0] == '\'') ? "\\&" : "";
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return out;
}

std::string key_section() {
    std::string out;
    unsigned group = 0;
    for (const key_row& r : key_rows()) {
        if (r.modes != group) {
            group = r.modes;
            const std::string where = key_modes_words(group);
            out += ".SS " + roff_text(where == "every mode" ? "In every mode" : "In " + where + " mode") + "\n";
        }
        out += ".TP\n.B " + roff_text(r.keys) + "\n" + roff_text(manual_words(r)) + "\n";
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kzx7_make_editor_page TEMPLATE OUT\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "kzx7_make_editor_page: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream page;
    std::string line;
    int marks = 0;
    while (std::getline(in, line)) {
        if (line == "@EDITOR_KEYS@") {
            page << key_section();
            marks++;
        } else {
            page << line << '\n';
        }
    }
    if (marks != 1) {
        std::fprintf(stderr, "kzx7_make_editor_page: %s holds @EDITOR_KEYS@ %d times, not once\n", argv[1], marks);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << page.str();
    out.close();
    if (!out) {
        std::fprintf(stderr, "kzx7_make_editor_page: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
