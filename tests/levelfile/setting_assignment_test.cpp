// `kzx7map set`'s assignments: every setting taken, every value the loader
// would not read back refused with nothing changed, and the file written
// byte for byte as the editor writes the same level.
#include "levelfile/setting_assignment.h"

#include <gtest/gtest.h>

#include "example_level.h"
#include "levelfile/level_loader.h"
#include "levelfile/level_writer.h"

using namespace kzx7;

namespace {

// One row per assignment: whether apply_setting_assignments takes it and, if not, a part of the
// refusal message it must contain.
struct assignment_case {
    const char* text;
    bool taken;
    const char* why_holds;  // taken: empty; else part of the message
};

TEST(SettingAssignment, EverySettingAndValuesTheLoaderCannotHold) {
    // long_name is one character past level_name_max, so longest_name sits exactly at the limit
    // and too_long_name just over it.
    const std::string long_name(level_name_max + 1, 'n');
    const std::string longest_name = "name=" + std::string(level_name_max, 'n');
    const std::string too_long_name = "name=" + long_name;
    const assignment_case cases[] = {
        {"name=Two rooms", true, ""},
        {"name=", true, ""},
        {longest_name.c_str(), true, ""},
        {too_long_name.c_str(), false, "at most 39 characters"},
        {"name=a,b", false, "cannot hold \",\""},
        {"name=a\nb", false, "line break"},
        {"topcolor=200", true, ""},
        {"topcolor=-5", true, ""},
        {"topcolor=+7", true, ""},
        {"topcolor=999999999", true, ""},
        {"topcolor=1000000000", false, "at most 9 characters"},
        {"topcolor=-99999999", true, ""},
        {"topcolor=-100000000", false, "at most 9 characters"},
        {"topcolor=2.5", false, "wants a whole number"},
        {"topcolor=", false, "wants a whole number"},
        {"topcolor=9999999999999", false, "wants a whole number"},
        {"bottomcolor=77", true, ""},
        {"moon_sun=0", true, ""},
        {"ceiling_height=3.25", true, ""},
        {"ceiling_height=-0.5", true, ""},
        {"ceiling_height=1e20", false, "cannot read back"},
        {"ceiling_height=1e-9", false, "cannot read back"},
        {"ceiling_height=nan", false, "finite number"},
        {"ceiling_height=inf", false, "finite number"},
        {"ceiling_height=2,5", false, "finite number"},
        {"gravconst=9.81", true, ""},
        {"gravconst=x", false, "finite number"},
        {"skyboxtype=5", true, ""},
        {"skyboxtype=two", false, "wants a whole number"},
        {"gravity=5", false, "no setting is called \"gravity\""},
        {"header_value=3", false, "no setting is called"},
        {"topcolor", false, "is not NAME=VALUE"},
    };
    // The cases follow the loader's limits. An integer takes at most 9 characters, so 999999999
    // and -99999999 pass and one more digit fails. Commas and line breaks cannot appear in a
    // value, reals must be finite and read back, and header_value belongs to the level but is not
    // a setting.
    for (const assignment_case& c : cases) {
        SCOPED_TRACE(c.text);
        auto lvl = example_level();
        level_settings settings = default_settings();
        std::string why;
        // bottomcolor=77 goes first in every run, so a refusal must undo it too and a success must
        // keep it.
        const bool taken = apply_setting_assignments({"bottomcolor=77", c.text}, *lvl, settings, why);
        ASSERT_EQ(taken, c.taken) << why;
        if (!taken) {
            EXPECT_NE(why.find(c.why_holds), std::string::npos) << why;
            // A refusal changes nothing, not even the assignments before it.
            EXPECT_EQ(level_text(*lvl, settings), example_file());
            continue;
        }
        // What was taken reads back from the file as it was given.
        level back;
        level_settings back_settings;
        // What was taken is written and loaded back, as the next load would see it.
        ASSERT_TRUE(load_level_text(level_text(*lvl, settings), back, back_settings).ok);
        EXPECT_EQ(back.name, lvl->name);
        // The earlier assignment survives beside the case's own.
        EXPECT_EQ(back_settings.of(bottomcolor), 77);
        // Reals pass through the file's text form, so they are compared to float precision rather
        // than for exact equality.
        for (std::size_t k = 0; k < saved_setting_count; k++) {
            if (saved_settings[k].whole)
                EXPECT_EQ(back_settings.integer[k], settings.integer[k]) << saved_settings[k].name;
            else
                EXPECT_FLOAT_EQ(back_settings.real[k], settings.real[k]) << saved_settings[k].name;
        }
    }
}

TEST(SettingAssignment, SetsWhatTheEditorWouldWrite) {
    // The editor's writer given the level with its new settings...
    auto edited = example_level();
    edited->name = "Arena";
    // Each of the six differs from the example's 10,0,16,2,5,1, so a setting left unset would
    // change the bytes.
    const level_settings wanted{40, 12, 3, 2.5, 7.25, 4};
    const std::string editor_bytes = level_text(*edited, wanted);

    // ... and the example file loaded, set and written again.
    level lvl;
    level_settings settings;
    // The starting point is the example file as loaded, not the example level in memory.
    ASSERT_TRUE(load_level_text(example_file(), lvl, settings).ok);
    std::string why;
    ASSERT_TRUE(apply_setting_assignments({"name=Arena", "topcolor=40", "bottomcolor=12", "moon_sun=3",
                                           "ceiling_height=2.5", "gravconst=7.25", "skyboxtype=4"},
                                          lvl, settings, why))
        << why;
    // The same bytes show that set writes the name and settings exactly as the editor's writer
    // does.
    EXPECT_EQ(level_text(lvl, settings), editor_bytes);
}

TEST(SettingAssignment, TheLineThatKeepsTheSettingsSetsThemBack) {
    const level_settings shown{200, 3, 0, 2.5, 5, 2};
    // Names come in saved order, and reals print without trailing zeros, as 5 and 2.5.
    EXPECT_EQ(setting_assignments_text(shown),
              "topcolor=200 bottomcolor=3 moon_sun=0 ceiling_height=2.5 gravconst=5 skyboxtype=2");
    // Split at the spaces as a shell would (no word needs quotes here).
    std::vector<std::string> words;
    const std::string line = setting_assignments_text(shown);
    // Words are cut at each space or at the end. at stops one past the size, so a line with no
    // spaces still yields one word.
    for (std::size_t at = 0; at <= line.size();) {
        const std::size_t space = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, space - at));
        at = space + 1;
    }
    auto lvl = example_level();
    level_settings settings = default_settings();
    std::string why;
    ASSERT_TRUE(apply_setting_assignments(words, *lvl, settings, why)) << why;
    // Applied to the example, the words give the same file as writing it with shown directly.
    EXPECT_EQ(level_text(*lvl, settings), level_text(*lvl, shown));

    EXPECT_EQ(shell_word("kzx7.map"), "kzx7.map");
    // A word with a space is wrapped in single quotes. An embedded quote closes the quotes, adds
    // an escaped quote and reopens them, and the empty word becomes two quotes, so the shell still
    // sees one argument each time.
    EXPECT_EQ(shell_word("my level.map"), "'my level.map'");
    EXPECT_EQ(shell_word("it's"), "'it'\\''s'");
    EXPECT_EQ(shell_word(""), "''");
}

}  // namespace

// The settings form takes its texts with the checks of `kzx7map set`: what
// it shows applies back unchanged, a value `set` refuses is refused with
// the same words, and a refusal leaves everything as it was.
TEST(SettingAssignment, TheFormChecksAsSetDoes) {
    auto lvl = example_level();
    level_settings settings = default_settings();
    // setting_texts_of gives the current name and settings as the texts the form shows.
    setting_texts form = setting_texts_of(*lvl, settings);
    std::string why;
    ASSERT_TRUE(apply_setting_texts(form, *lvl, settings, why)) << why;
    // Applying the unchanged texts must not alter a single byte.
    EXPECT_EQ(level_text(*lvl, settings), example_file());

    form.name = "Arena";
    form.values[setting_place(topcolor)] = "-5";
    form.values[setting_place(ceiling_height)] = "3.25";
    ASSERT_TRUE(apply_setting_texts(form, *lvl, settings, why)) << why;
    EXPECT_EQ(lvl->name, "Arena");
    EXPECT_EQ(settings.of(topcolor), -5);
    EXPECT_DOUBLE_EQ(settings.of(ceiling_height), 3.25);

    // Each value is one that set refuses for its own reason: a comma in the name, a real that
    // cannot read back, a word where a whole number is wanted, and an integer of ten characters.
    const std::string refused[] = {"name=a,b", "gravconst=1e20", "skyboxtype=two", "topcolor=1000000000"};
    for (const std::string& assignment : refused) {
        SCOPED_TRACE(assignment);
        std::string set_why;
        auto copy = example_level();
        level_settings copy_settings = default_settings();
        // Refusing on a fresh copy gives the words the form must repeat.
        ASSERT_FALSE(apply_setting_assignments({assignment}, *copy, copy_settings, set_why));

        setting_texts bad = setting_texts_of(*lvl, settings);
        const std::string name = assignment.substr(0, assignment.find('='));
        const std::string value = assignment.substr(assignment.find('=') + 1);
        // The value goes into the form field with the same name as the assignment.
        if (name == level_name_setting)
            bad.name = value;
        else
            for (std::size_t k = 0; k < saved_setting_count; k++)
                if (name == saved_settings[k].name) bad.values[k] = value;
        const std::string before = level_text(*lvl, settings);
        // why still holds whatever the earlier successful applies left in it. The refusal must
        // replace it with exactly set's message.
        EXPECT_FALSE(apply_setting_texts(bad, *lvl, settings, why));
        EXPECT_EQ(why, set_why);
        // The level and settings, already edited above, must stay as they were.
        EXPECT_EQ(level_text(*lvl, settings), before);
    }
}
