#include "levelfile/field_cursor.h"

#include <cstdio>
#include <istream>

#include "levelfile/field_reader.h"

std::string field_name_text(field_name name) {
    char buf[160];
    std::snprintf(buf, sizeof buf, name.text, name.a, name.b);
    return buf;
}

void field_cursor::fail(int line, std::string message) {
    if (failed_) return;
    failed_ = true;
    problem_ = {line, std::move(message)};
}

bool field_cursor::keeps_notes() const { return notes_.size() < static_cast<size_t>(load_report::max_notes); }

void field_cursor::note(int line, std::string message, note_kind kind) {
    if (keeps_notes())
        notes_.push_back({line, std::move(message), kind});
    else
        notes_left_out_++;
}

namespace {

bool plain_number(const std::string& text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
    return true;
}

const char* separator_name(char c) { return c == ',' ? "\",\"" : "a line feed"; }

}  // namespace

bool field_cursor::take(std::string& out, int limit, field_name name, char expected, bool numeric) {
    if (failed_) return false;
    const int line = line_;
    const bool first = !started_;
    started_ = true;
    field_text f = read_field(in_, limit);
    if (f.separator == '\n') line_++;
    if (f.end == field_end::stream) {
        if (in_.bad())
            fail(line, "the file could not be read at " + field_name_text(name));
        else if (first && f.text.empty())
            fail(line, "the file is empty");
        else
            fail(line, "the file ends inside " + field_name_text(name));
        return false;
    }
    if (f.end == field_end::too_long) {
        fail(line, field_name_text(name) + " is longer than " + std::to_string(limit - 1) + " characters");
        return false;
    }
    // Files written where lines end in CR LF keep the CR before each line feed.
    if (f.separator == '\n' && !f.text.empty() && f.text.back() == '\r') f.text.pop_back();
    if (f.separator != expected && !keeps_notes())
        notes_left_out_++;
    else if (f.separator != expected)
        note(line, field_name_text(name) + " ends with " + separator_name(f.separator) + " where " +
                       separator_name(expected) + " was expected",
             note_kind::wrong_separator);
    if (numeric && !plain_number(f.text) && !keeps_notes())
        notes_left_out_++;
    else if (numeric && !plain_number(f.text))
        note(line, field_name_text(name) + " \"" + f.text + "\" is not a plain number", note_kind::not_plain_number);
    out = std::move(f.text);
    return true;
}

bool field_cursor::int_field(int& out, field_name name, char expected) {
    std::string text;
    if (!take(text, int_field_limit, name, expected, true)) return false;
    out = str_to_int(text.c_str());
    return true;
}

bool field_cursor::real_field(float& out, field_name name, char expected) {
    std::string text;
    if (!take(text, float_field_limit, name, expected, true)) return false;
    out = str_to_float(text.c_str());
    return true;
}

bool field_cursor::text_field(std::string& out, field_name name, char expected) {
    return take(out, str_field_limit, name, expected, false);
}
