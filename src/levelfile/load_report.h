// What a load of a level file found: whether the level was taken, and if
// not, on which line and why. Notes are things that were accepted but look
// wrong (a name cut to 39 characters, a field where another separator was
// expected, a number field with other characters than digits, "-" and ".").
#pragma once

#include <string>
#include <vector>

struct load_note {
    int line;  // 1-based line of the file; 0 when the file could not be read at all
    std::string message;
};

struct load_report {
    bool ok = false;
    load_note problem{0, ""};  // meaningful when !ok
    std::vector<load_note> notes;  // the first max_notes of them
    int notes_left_out = 0;        // how many more there were

    static constexpr int max_notes = 50;

    // "kzx7.map:12: <message>" style text of the problem.
    std::string describe(const std::string& file_name) const;
};
