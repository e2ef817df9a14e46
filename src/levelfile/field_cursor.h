// Reads the level file's fields in order for the loader and for
// object::f_load, keeping the line number, and stops at the first field
// that cannot be taken: the stream ended before its separator, or it broke
// its reader's limit. After a failure every further read fails too.
#pragma once

#include <iosfwd>
#include <string>

#include "levelfile/load_report.h"

// How a field is named in messages: printf text with up to two %d.
struct field_name {
    const char* text;
    int a = 0;
    int b = 0;
};

class field_cursor {
public:
    explicit field_cursor(std::istream& in) : in_(in) {}

    // Each reads the next field, which should end with `expected` ("," or
    // "\n"); false once anything failed.
    bool int_field(int& out, field_name name, char expected);
    bool real_field(float& out, field_name name, char expected);
    bool text_field(std::string& out, field_name name, char expected);

    bool failed() const { return failed_; }
    // The line the next field starts on (1-based).
    int line() const { return line_; }
    const load_note& problem() const { return problem_; }
    std::vector<load_note>& notes() { return notes_; }
    int notes_left_out() const { return notes_left_out_; }

    // Records a failure found by the caller (a count out of range).
    void fail(int line, std::string message);
    void note(int line, std::string message, note_kind kind = note_kind::other);
    // False once load_report::max_notes notes are kept (the rest are only
    // counted), so that a badly broken file costs no more than a good one.
    bool keeps_notes() const;

private:
    bool take(std::string& out, int limit, field_name name, char expected, bool numeric);

    std::istream& in_;
    int line_ = 1;
    bool started_ = false;  // a field was read before
    bool failed_ = false;
    load_note problem_{0, ""};
    std::vector<load_note> notes_;
    int notes_left_out_ = 0;
};

std::string field_name_text(field_name name);
