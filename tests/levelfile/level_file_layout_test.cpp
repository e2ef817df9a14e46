// The tables of level_file_layout.h against what the loader does with
// every field, and the loader's quick way with the usual lines against
// its field-by-field way.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "level_compare.h"
#include "levelfile/level_file_format.h"
#include "levelfile/level_file_layout.h"
#include "levelfile/level_loader.h"
#include "levelfile/level_writer.h"

using namespace kzx7;

namespace {

// Whole numbers only, so that every line is one the loader takes at once.
const level_settings some_settings{12, 3, 26, 3, 4, 2};

// Two objects and two points, every stored field set.
std::unique_ptr<level> small_level() {
    auto l = std::make_unique<level>();
    l->name = "Layout";
    l->header_value = 4;
    l->grid[28][25] = {256, 10};
    l->object_count = 2;
    for (int i = 0; i < 2; i++) {
        object& o = l->objects[i];
        o.pos = vector(10 + i, 20, 2);
        o.vel = vector(1, -1, 0);
        o.factor = 3;
        o.param = 5;
        o.ival = 6;
        o.amount = 7;
        o.tex = 8 + i;
        o.kind = 9;
    }
    l->nav_count = 2;
    for (int i = 0; i < 2; i++) {
        l->navs[i].type = i;
        l->navs[i].pos = vector(5, 6 + i, 0);
        l->navs[i].next[0] = 1 - i;
    }
    return l;
}

// The file's fields as the loader saw them.
std::vector<field_seen> fields_of(const std::string& text) {
    auto l = std::make_unique<level>();
    level_settings st;
    load_report r = load_level_text(text, *l, st, true);
    EXPECT_TRUE(r.ok) << r.describe("text");
    return r.fields;
}

// The offset of field number `n` of the text (separators counted).
size_t field_start(const std::string& text, size_t n) {
    size_t at = 0;
    for (size_t i = 0; i < n; i++) at = text.find_first_of(",\n", at) + 1;
    return at;
}

TEST(LevelFileLayout, FieldsAreKeptWithTheirLineNameTypeAndText) {
    const std::string text = level_text(*small_level(), some_settings);
    const std::vector<field_seen> fields = fields_of(text);
    // 2 + 6 + 2 per cell + 1 + 12 per object + 1 + 7 per point.
    ASSERT_EQ(fields.size(), 2u + saved_setting_count + 2 * grid_size * grid_size + 1 + 24 + 1 + 14);
    const struct {
        size_t at;
        int line;
        const char* title;
        field_type type;
        const char* text;
    } cases[] = {
        {0, 1, "the level name", field_type::text, "Layout"},
        {5, 2, "ceiling_height", field_type::real, "3"},
        {8 + 2 * (50 * 28 + 25) + 1, 3 + 50 * 28 + 25, "cell [28][25] code", field_type::integer, "256"},
        {5008, 2503, "object count", field_type::integer, "2"},
        {5009 + 12 + 2, 2505, "object 1 pos z", field_type::single_real, "2"},
        {5009 + 24 + 1 + 7 + 5, 2508, "navigation point 1 pos y", field_type::single_real, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const field_seen& f = fields[c.at];
        EXPECT_EQ(f.line, c.line);
        EXPECT_EQ(field_title(f.record, f.index, f.name), c.title);
        EXPECT_EQ(f.type, c.type);
        EXPECT_EQ(f.text, c.text);
    }
}

// Every field, made one character longer than its reader takes, fails the
// load on its own line and by its own name: each table entry has the type
// and the name the file's layout gives it.
TEST(LevelFileLayout, EveryFieldTooLongFailsByItsName) {
    const std::string text = level_text(*small_level(), some_settings);
    const std::vector<field_seen> fields = fields_of(text);
    for (size_t n = 0; n < fields.size(); n++) {
        const field_seen& f = fields[n];
        const std::string title = field_title(f.record, f.index, f.name);
        SCOPED_TRACE(title);
        std::string spoilt = text;
        const size_t at = field_start(text, n);
        spoilt.replace(at, f.text.size(), std::string(field_limit(f.type), '1'));
        auto l = small_level();
        level_settings st = some_settings;
        const load_report r = load_level_text(spoilt, *l, st);
        ASSERT_FALSE(r.ok);
        EXPECT_EQ(r.problem.line, f.line);
        EXPECT_EQ(r.problem.message,
                  title + " is longer than " + std::to_string(field_limit(f.type) - 1) + " characters");
    }
}

// The loader takes a line of whole numbers at once, and any other line
// field by field; when asked to keep every field it always goes field by
// field. Both ways must read every text the same.
TEST(LevelFileLayout, QuickAndFieldByFieldReadingAgree) {
    const std::string texts[] = {"0",       "-0",        "007",      "9999999",   "12345678", "123456789",
                                 "-12345678", "-123456789", "1-2",    "",          "-",        "1.5",
                                 "2.",      ".5",        "1e5",      " 1",        "1\r",      "99999999"};
    const std::string good = level_text(*small_level(), some_settings);
    const std::vector<field_seen> fields = fields_of(good);
    // A cell's two fields, an object's real, int and last field, a count,
    // and an int and a real setting.
    const size_t places[] = {8 + 2 * 7, 8 + 2 * 7 + 1, 5009 + 3, 5009 + 8, 5009 + 11, 5008, 4, 5};
    for (size_t place : places)
        for (const std::string& t : texts) {
            SCOPED_TRACE(field_title(fields[place].record, fields[place].index, fields[place].name) + " = \"" + t +
                         "\"");
            std::string text = good;
            text.replace(field_start(good, place), fields[place].text.size(), t);
            auto quick = small_level(), slow = small_level();
            level_settings quick_st = some_settings, slow_st = some_settings;
            const load_report q = load_level_text(text, *quick, quick_st);
            const load_report s = load_level_text(text, *slow, slow_st, true);
            ASSERT_EQ(q.ok, s.ok);
            EXPECT_EQ(q.describe("f"), s.describe("f"));
            EXPECT_EQ(q.notes.size(), s.notes.size());
            EXPECT_EQ(every_field(*quick), every_field(*slow));
            EXPECT_EQ(every_setting(quick_st), every_setting(slow_st));
        }
}

// A file cut anywhere fails the same way both ways and is never read past
// its end: the text lies in a buffer of its exact size, so that the
// sanitizer build catches any read beyond it.
TEST(LevelFileLayout, CutFilesAreNotReadPastTheirEnd) {
    auto full = small_level();
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) full->grid[x][y] = {-12345678, 123456789};
    const std::string text = level_text(*full, some_settings);
    std::vector<size_t> cuts;
    for (size_t n = 0; n < 200; n++) cuts.push_back(n);
    for (size_t n = text.size() - 400; n < text.size(); n++) cuts.push_back(n);
    for (size_t n : cuts) {
        SCOPED_TRACE(n);
        std::unique_ptr<char[]> exact(new char[n]);
        std::copy(text.begin(), text.begin() + n, exact.get());
        const std::string_view cut(exact.get(), n);
        auto quick = small_level(), slow = small_level();
        level_settings quick_st = some_settings, slow_st = some_settings;
        const load_report q = load_level_text(cut, *quick, quick_st);
        const load_report s = load_level_text(cut, *slow, slow_st, true);
        EXPECT_EQ(q.ok, s.ok);
        EXPECT_EQ(q.describe("f"), s.describe("f"));
        EXPECT_FALSE(q.ok && n < text.size() - std::string(level_file_notice).size());
    }
}

TEST(LevelSettings, EachTableEntryTravelsBetweenTheGlobalsAndALevel) {
    const level_settings saved = level_settings::from_globals();
    for (size_t k = 0; k < saved_setting_count; k++) {
        SCOPED_TRACE(saved_settings[k].name);
        level_settings st = saved;
        if (saved_settings[k].whole) {
            st.integer[k] = 123;
            st.apply_to_globals();
            EXPECT_EQ(*saved_settings[k].integer, 123);
            EXPECT_EQ(level_settings::from_globals().of(*saved_settings[k].integer), 123);
        } else {
            st.real[k] = 0.25;
            st.apply_to_globals();
            EXPECT_EQ(*saved_settings[k].real, 0.25);
            EXPECT_EQ(level_settings::from_globals().of(*saved_settings[k].real), 0.25);
        }
        // The file carries it on line 2, under its own name.
        const std::string text = level_text(level(), st);
        const std::vector<field_seen> fields = fields_of(text);
        EXPECT_EQ(fields[2 + k].line, 2);
        EXPECT_STREQ(fields[2 + k].name, saved_settings[k].name);
        EXPECT_EQ(fields[2 + k].text, saved_settings[k].whole ? "123" : "0.25");
        saved.apply_to_globals();
    }
}

}  // namespace
