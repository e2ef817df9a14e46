// The level file's records and fields as data: for each field its name,
// its type (which picks its reader, its writer and its length limit), the
// limits its value must keep, and where its value lives. The writer, the
// loader, the object line of object::f_save and f_load, the loader's field
// positions (kzx7map check) and the tests all work from these tables, and
// walk_level_file is the one place that gives the order of the records.
// level_file_format.h shows the same layout as a page of text.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include <kzx7/kzx7_export.h>
#include <kzx7/levelfile/field_reader.h>
#include <kzx7/levelfile/field_seen.h>
#include <kzx7/model/level.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Characters a field's reader takes at most, separator included.
constexpr int field_limit(field_type type) {
    return type == field_type::text ? str_field_limit
                                    : type == field_type::integer ? int_field_limit : float_field_limit;
}

// One field of a record of type Record. Exactly one pair of places is set,
// by the type of the member the field stands for.
template <class Record>
struct record_field {
    const char* name;  // in messages, after the record's title: "pos x"
    field_type type;
    // A number outside least..most fails the load (a count of slots);
    // most < least: any value. A text longer than `kept` is cut to it.
    int least = 0;
    int most = -1;
    int kept = 0;

    int* (*integer)(Record&) = nullptr;
    const int* (*integer_of)(const Record&) = nullptr;
    double* (*real)(Record&) = nullptr;
    const double* (*real_of)(const Record&) = nullptr;
    std::string* (*text)(Record&) = nullptr;
    const std::string* (*text_of)(const Record&) = nullptr;

    constexpr bool has_range() const { return least <= most; }
};

// A field whose value `place` finds in a record: a lambda written as
// [](auto& r) { return &r.member; }, so that it serves both for reading
// into a record and for writing from a const one.
template <class Record, class Place>
constexpr record_field<Record> field(const char* name, field_type type, Place place) {
    record_field<Record> f{name, type};
    using value = std::remove_pointer_t<decltype(place(std::declval<Record&>()))>;
    if constexpr (std::is_same_v<value, int>) {
        f.integer = place;
        f.integer_of = place;
    } else if constexpr (std::is_same_v<value, double>) {
        f.real = place;
        f.real_of = place;
    } else {
        static_assert(std::is_same_v<value, std::string>, "a field holds an int, a double or a text");
        f.text = place;
        f.text_of = place;
    }
    return f;
}

template <class Record, class Place>
constexpr record_field<Record> text_field(const char* name, int kept, Place place) {
    record_field<Record> f = field<Record>(name, field_type::text, place);
    f.kept = kept;
    return f;
}

template <class Record, class Place>
constexpr record_field<Record> count_field(const char* name, int most, Place place) {
    record_field<Record> f = field<Record>(name, field_type::integer, place);
    f.most = most;
    return f;
}

// Line 1: the level's name (cut to level_name_max characters) and
// header_value.
inline constexpr record_field<level> name_line_fields[] = {
    text_field<level>("the level name", level_name_max, [](auto& l) { return &l.name; }),
    field<level>("header_value", field_type::integer, [](auto& l) { return &l.header_value; }),
};

// Line 2: the saved world settings, in the order of their table.
template <std::size_t K>
constexpr record_field<level_settings> setting_field() {
    if constexpr (saved_settings[K].whole)
        return field<level_settings>(saved_settings[K].name, field_type::integer,
                                     [](auto& s) { return &s.integer[K]; });
    else
        return field<level_settings>(saved_settings[K].name, field_type::real,
                                     [](auto& s) { return &s.real[K]; });
}
template <std::size_t... K>
constexpr std::array<record_field<level_settings>, sizeof...(K)> setting_fields(std::index_sequence<K...>) {
    return {setting_field<K>()...};
}
inline constexpr auto settings_line_fields = setting_fields(std::make_index_sequence<saved_setting_count>{});

// One line per cell, height first (the reverse of mappart's order).
inline constexpr record_field<mappart> cell_fields[] = {
    field<mappart>("height", field_type::integer, [](auto& c) { return &c.height; }),
    field<mappart>("code", field_type::integer, [](auto& c) { return &c.code; }),
};

inline constexpr record_field<level> object_count_fields[] = {
    count_field<level>("object count", level_object_slots, [](auto& l) { return &l.object_count; }),
};

// The object line, also object::f_save's and f_load's.
inline constexpr record_field<object> object_fields[] = {
    field<object>("pos x", field_type::single_real, [](auto& o) { return &o.pos.x; }),
    field<object>("pos y", field_type::single_real, [](auto& o) { return &o.pos.y; }),
    field<object>("pos z", field_type::single_real, [](auto& o) { return &o.pos.z; }),
    field<object>("vel x", field_type::single_real, [](auto& o) { return &o.vel.x; }),
    field<object>("vel y", field_type::single_real, [](auto& o) { return &o.vel.y; }),
    field<object>("vel z", field_type::single_real, [](auto& o) { return &o.vel.z; }),
    field<object>("factor", field_type::single_real, [](auto& o) { return &o.factor; }),
    field<object>("param", field_type::integer, [](auto& o) { return &o.param; }),
    field<object>("ival", field_type::integer, [](auto& o) { return &o.ival; }),
    field<object>("amount", field_type::integer, [](auto& o) { return &o.amount; }),
    field<object>("tex", field_type::integer, [](auto& o) { return &o.tex; }),
    field<object>("kind", field_type::integer, [](auto& o) { return &o.kind; }),
};

inline constexpr record_field<level> nav_count_fields[] = {
    count_field<level>("navigation count", nav_block_size, [](auto& l) { return &l.nav_count; }),
};

// The navigation line; pos z is not stored.
inline constexpr record_field<Nav_point> nav_fields[] = {
    field<Nav_point>("link 0", field_type::integer, [](auto& n) { return &n.next[0]; }),
    field<Nav_point>("link 1", field_type::integer, [](auto& n) { return &n.next[1]; }),
    field<Nav_point>("link 2", field_type::integer, [](auto& n) { return &n.next[2]; }),
    field<Nav_point>("link 3", field_type::integer, [](auto& n) { return &n.next[3]; }),
    field<Nav_point>("pos x", field_type::single_real, [](auto& n) { return &n.pos.x; }),
    field<Nav_point>("pos y", field_type::single_real, [](auto& n) { return &n.pos.y; }),
    field<Nav_point>("type", field_type::integer, [](auto& n) { return &n.type; }),
};

// A line's table of fields as a type: code made for one line knows its
// fields when it is compiled (line_table<cell_fields>::fields).
template <const auto& Fields>
struct line_table {
    static constexpr const auto& fields = Fields;
};

// Calls visit(kind, index, table, record) for every line of the file in
// order, `table` being the line's line_table and the record the level's
// part the line is read into or written from; stops at the first call
// that returns false. The notice that ends the file is no record. The
// number of object and navigation lines is what the level's count holds
// at that point, within its slots.
template <class Level, class Settings, class Visit>
constexpr bool walk_level_file(Level& lvl, Settings& settings, Visit&& visit) {
    if (!visit(record_kind::name_line, 0, line_table<name_line_fields>{}, lvl)) return false;
    if (!visit(record_kind::settings_line, 0, line_table<settings_line_fields>{}, settings)) return false;
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++)
            if (!visit(record_kind::cell, grid_size * x + y, line_table<cell_fields>{}, lvl.grid[x][y]))
                return false;
    if (!visit(record_kind::object_count, 0, line_table<object_count_fields>{}, lvl)) return false;
    for (int i = 0; i < lvl.object_count && i < level_object_slots; i++)
        if (!visit(record_kind::object, i, line_table<object_fields>{}, lvl.objects[i])) return false;
    if (!visit(record_kind::nav_count, 0, line_table<nav_count_fields>{}, lvl)) return false;
    for (int i = 0; i < lvl.nav_count && i < nav_block_size; i++)
        if (!visit(record_kind::nav, i, line_table<nav_fields>{}, lvl.navs[i])) return false;
    return true;
}

// The most characters a line of a table can hold: every field at its
// reader's limit, separators included.
template <class Fields>
constexpr std::size_t longest_line(const Fields& fields) {
    std::size_t total = 0;
    for (const auto& f : fields) total += static_cast<std::size_t>(field_limit(f.type));
    return total;
}

// The most bytes a complete level can take before its notice: every line
// at its longest and every slot used (about 80 KB).
constexpr std::size_t longest_level_file() {
    struct line {};
    struct every_slot_used {
        line grid[grid_size][grid_size];
        line objects[level_object_slots];
        int object_count = level_object_slots;
        line navs[nav_block_size];
        int nav_count = nav_block_size;
    };
    every_slot_used level_shape{};
    std::size_t total = 0;
    walk_level_file(level_shape, level_shape, [&total](record_kind, int, auto table, auto&) {
        total += longest_line(table.fields);
        return true;
    });
    return total;
}

}  // namespace kzx7
KZX7_PUBLIC_END
