// What a load of a level file found: whether the level was taken, and if
// not, on which line and why. Notes are things that were accepted but look
// wrong (a name cut to 39 characters, a field where another separator was
// expected, a number field with other characters than digits, "-" and ".").
#pragma once

#include <string>
#include <vector>

#include <kzx7/fileio/regular_file.h>
#include <kzx7/levelfile/field_seen.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// What a note is about, so that callers can tell notes apart without
// reading their wording.
enum class note_kind {
    other,
    name_cut,          // the level name was longer than 39 characters
    wrong_separator,   // a field ended with "," where "\n" was expected, or the reverse
    not_plain_number,  // a number field holds characters other than digits, "-" and "."
};

struct load_note {
    int line;  // 1-based line of the file; 0 when the file could not be read at all
    std::string message;
    note_kind kind = note_kind::other;
};

struct load_report {
    bool ok = false;
    load_note problem{0, ""};  // meaningful when !ok
    std::vector<load_note> notes;  // the first max_notes of them
    int notes_left_out = 0;        // how many more there were
    std::vector<field_seen> fields;  // every field read, in order, when the loader was asked for them
    // The file a load from a file read, whatever its contents: which file
    // it was and its rights, from the descriptor that was read.
    file_identity identity;
    file_rights rights;

    static constexpr int max_notes = 50;

    // "kzx7.map:12: <message>" style text of the problem; a problem on
    // line 0 (the file could not be read) names the file itself.
    std::string describe(const std::string& file_name) const;
};

}  // namespace kzx7
KZX7_PUBLIC_END
