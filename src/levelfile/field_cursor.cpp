/*
 * Records failures and notes for field_cursor. Only the first failure is kept; later calls to fail
 * are ignored. Notes are kept until keeps_notes turns false and are only counted after that.
 */
#include "levelfile/internal/field_cursor.h"

namespace kzx7 {

namespace {

// Any separator but a comma is named a line feed.
const char* separator_name(char c) { return c == ',' ? "\",\"" : "a line feed"; }

}  // namespace

void field_cursor::fail(int line, std::string message) {
    if (failed_) return;
    failed_ = true;
    problem_ = {line, std::move(message)};
}

void field_cursor::note(int line, std::string message, note_kind kind) {
    if (keeps_notes())
        notes_.push_back({line, std::move(message), kind});
    else
        notes_left_out_++;
}

// The message depends on what is left: at least limit bytes means the field is too long (limit 12
// reports "longer than 11 characters"), nothing left before any field means an empty file,
// anything else a field cut short. It returns false in every case.
bool field_cursor::cannot_take(size_t limit, record_kind kind, int index, const char* name) {
    const size_t left = static_cast<size_t>(end_ - at_);
    if (left >= limit)
        fail(line_, field_title(kind, index, name) + " is longer than " + std::to_string(limit - 1) + " characters");
    else if (!started_ && left == 0)
        fail(line_, "the file is empty");
    else
        fail(line_, "the file ends inside " + field_title(kind, index, name));
    started_ = true;
    return false;
}

// keeps_notes is checked before any message is built, so past the limit no string is made; a field
// can add two notes, one for its separator and one for its number.
void field_cursor::note_odd_field(int line, std::string_view text, bool plain, char separator, char expected,
                                  record_kind kind, int index, const char* name) {
    if (separator != expected) {
        if (keeps_notes())
            note(line,
                 field_title(kind, index, name) + " ends with " + separator_name(separator) + " where " +
                     separator_name(expected) + " was expected",
                 note_kind::wrong_separator);
        else
            notes_left_out_++;
    }
    if (!plain) {
        if (keeps_notes())
            note(line, field_title(kind, index, name) + " \"" + std::string(text) + "\" is not a plain number",
                 note_kind::not_plain_number);
        else
            notes_left_out_++;
    }
}

}  // namespace kzx7
