// Reads the level file's lines out of its text, held whole in memory, for
// the loader: field by field in the order of a line's table, each field
// with the limit and the conversion of its type, counting lines. It stops
// at the first field that cannot be taken (the text ended before its
// separator, it broke its reader's limit, a count is out of range); after
// a failure every further read fails too. Fields that are taken but look
// wrong leave notes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "levelfile/field_reader.h"
#include "levelfile/field_seen.h"
#include "levelfile/level_file_layout.h"
#include "levelfile/load_report.h"
#include "levelfile/internal/record_text.h"

namespace kzx7 {

class field_cursor {
public:
    struct whole_number {
        bool minus;
        int digits;  // their value
    };

    // `seen`, when given, receives every field taken.
    explicit field_cursor(std::string_view text, std::vector<field_seen>* seen = nullptr)
        : at_(text.data()), end_(text.data() + text.size()), seen_(seen) {}

    // Reads one line into `record` by its table of fields (a line_table);
    // false once anything failed.
    template <class Table, class Record>
    bool read_record(record_kind kind, int index, Table table, Record& record);

    bool failed() const { return failed_; }
    const load_note& problem() const { return problem_; }
    std::vector<load_note>& notes() { return notes_; }
    int notes_left_out() const { return notes_left_out_; }

private:
    template <bool roomy>
    bool take_whole(const char*& p, whole_number& number, field_type type, char expected) const;
    template <class Table, class Record, std::size_t... K>
    bool take_plain_line(Record& record, std::index_sequence<K...>);
    template <class Record, class Fields>
    bool take_fields(record_kind kind, int index, const Fields& fields, Record& record);
    // The next field's text, which should end with `expected`.
    bool take(std::string_view& text, field_type type, char expected, record_kind kind, int index,
              const char* name);
    // The field that could not be taken: the text ended, or the field is too long.
    bool cannot_take(size_t limit, record_kind kind, int index, const char* name);
    // Notes on a field taken that ended with the other separator or is no plain number.
    void note_odd_field(int line, std::string_view text, bool plain, char separator, char expected,
                        record_kind kind, int index, const char* name);
    void fail(int line, std::string message);
    void note(int line, std::string message, note_kind kind);
    // False once load_report::max_notes notes are kept (the rest are only
    // counted), so that a badly broken file costs no more than a good one.
    bool keeps_notes() const { return notes_.size() < static_cast<size_t>(load_report::max_notes); }

    const char* at_;
    const char* end_;
    std::vector<field_seen>* seen_;
    int line_ = 1;
    bool started_ = false;  // a field was taken before
    bool failed_ = false;
    load_note problem_{0, ""};
    std::vector<load_note> notes_;
    int notes_left_out_ = 0;
};

inline bool plain_number_character(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// One pass over the field's characters finds its end and whether it is a
// plain number; what is unusual is left to functions out of line.
inline bool field_cursor::take(std::string_view& text, field_type type, char expected, record_kind kind, int index,
                               const char* name) {
    if (failed_) return false;
    // The reader takes at most `limit` characters, separator included.
    const size_t limit = static_cast<size_t>(field_limit(type));
    const size_t left = static_cast<size_t>(end_ - at_);
    const char* const stop = at_ + (left < limit ? left : limit);
    const char* p = at_;
    bool plain = true;
    for (; p != stop; p++) {
        const char c = *p;
        if (c == ',' || c == '\n') break;
        plain &= plain_number_character(c);
    }
    if (p == stop) return cannot_take(limit, kind, index, name);
    started_ = true;
    const int line = line_;
    const char separator = *p;
    text = std::string_view(at_, static_cast<size_t>(p - at_));
    at_ = p + 1;
    if (separator == '\n') {
        line_++;
        // Files written where lines end in CR LF keep the CR before each line feed.
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
            plain = true;
            for (char c : text) plain &= plain_number_character(c);
        }
    }
    if (separator != expected || (type != field_type::text && !plain))
        note_odd_field(line, text, type == field_type::text || plain, separator, expected, kind, index, name);
    return true;
}

// The usual field, taken at once from `p`: an optional "-" and at most
// nine digits for an int, seven for a real (their weighing is then their
// plain value, exactly), ended by the expected separator (a CR before a
// line feed is taken too) within the reader's limit. False for any other.
template <bool roomy>
__attribute__((always_inline)) inline bool field_cursor::take_whole(const char*& p, whole_number& number,
                                                                    field_type type, char expected) const {
    // Roomy: the text goes on for at least a whole line at its longest, so
    // no field can run into its end.
    auto more = [this](const char* at) { return roomy || at != end_; };
    const char* const start = p;
    number.minus = more(p) && *p == '-';
    if (number.minus) p++;
    const char* const digits = p;
    const long most_digits = type == field_type::integer ? 9 : 7;
    const char* const stop = !roomy && end_ - p < most_digits ? end_ : p + most_digits;
    int v = 0;
    for (; p != stop; p++) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned('0');
        if (digit > 9) break;
        v = v * 10 + static_cast<int>(digit);
    }
    // Within the limit before a CR is looked at, so that a roomy line's
    // last field reads no further than the line's longest end.
    if (p == digits || !more(p) || p - start >= field_limit(type)) return false;
    if (expected == '\n' && *p == '\r' && more(p + 1) && p[1] == '\n') p++;
    if (*p != expected || p - start >= field_limit(type)) return false;
    number.digits = v;
    p++;
    return true;
}

template <class Table, std::size_t K>
__attribute__((always_inline)) inline bool within_range(const field_cursor::whole_number& n) {
    constexpr const auto& f = Table::fields[K];
    if constexpr (f.has_range()) {
        const int v = n.minus ? -n.digits : n.digits;
        return v >= f.least && v <= f.most;
    } else {
        return true;
    }
}

template <class Table, std::size_t K, class Record>
__attribute__((always_inline)) inline void store_whole(Record& record, const field_cursor::whole_number& n) {
    constexpr const record_field<Record>& f = Table::fields[K];
    if constexpr (f.type == field_type::integer) {
        constexpr auto place = f.integer;
        *place(record) = n.minus ? -n.digits : n.digits;
    } else {
        constexpr auto place = f.real;
        const float v = static_cast<float>(n.digits);
        *place(record) = n.minus ? -v : v;  // "-0" reads as -0
    }
}

// The usual line, taken at once: every field a whole number taken by
// take_whole, each count within its range. False, with nothing taken, for
// any other line.
template <class Table, class Record, std::size_t... K>
__attribute__((always_inline)) inline bool field_cursor::take_plain_line(Record& record,
                                                                         std::index_sequence<K...>) {
    constexpr const auto& fields = Table::fields;
    constexpr std::size_t count = sizeof...(K);
    if constexpr (((fields[K].type == field_type::text) || ...)) {
        return false;
    } else {
        const char* p = at_;
        whole_number number[count];
        if (static_cast<std::size_t>(end_ - at_) > longest_line(fields)) {
            if (!(take_whole<true>(p, number[K], fields[K].type, K + 1 < count ? ',' : '\n') && ...)) return false;
        } else {
            if (!(take_whole<false>(p, number[K], fields[K].type, K + 1 < count ? ',' : '\n') && ...)) return false;
        }
        if (!(within_range<Table, K>(number[K]) && ...)) return false;
        (store_whole<Table, K>(record, number[K]), ...);
        at_ = p;
        line_++;
        started_ = true;
        return true;
    }
}

template <class Table, class Record>
__attribute__((always_inline)) inline bool field_cursor::read_record(record_kind kind, int index, Table,
                                                                     Record& record) {
    constexpr std::size_t count = std::size(Table::fields);
    if (!seen_ && !failed_ && take_plain_line<Table>(record, std::make_index_sequence<count>{})) return true;
    return take_fields(kind, index, Table::fields, record);
}

template <class Record, class Fields>
bool field_cursor::take_fields(record_kind kind, int index, const Fields& fields, Record& record) {
    const size_t count = std::size(fields);
    for (size_t k = 0; k < count; k++) {
        const record_field<Record>& f = fields[k];
        const int line = line_;
        std::string_view text;
        if (!take(text, f.type, k + 1 < count ? ',' : '\n', kind, index, f.name)) return false;
        if (seen_) seen_->push_back({line, kind, index, f.name, f.type, std::string(text)});
        if (f.kept > 0 && text.size() > static_cast<size_t>(f.kept)) {
            note(line, field_title(kind, index, f.name) + " has " + std::to_string(text.size()) +
                           " characters; cut to " + std::to_string(f.kept),
                 note_kind::name_cut);
            text = text.substr(0, f.kept);
        }
        store_field(f, record, text);
        if (f.has_range() && (*f.integer(record) < f.least || *f.integer(record) > f.most)) {
            fail(line, field_title(kind, index, f.name) + " " + std::to_string(*f.integer(record)) +
                           " is outside " + std::to_string(f.least) + ".." + std::to_string(f.most));
            return false;
        }
    }
    return true;
}

}  // namespace kzx7
