// The level file and kzx7map's numbers under a comma-decimal locale. The
// process takes the user's locale the way Allegro's X11 keyboard start-up
// does (setlocale(LC_ALL, "")), from a de_DE.UTF-8 that the set-up
// generates into the build folder.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "command_line.h"
#include "example_level.h"
#include "level_compare.h"
#include "level_summary.h"
#include "levelfile/level_loader.h"
#include "levelfile/level_writer.h"
#include "levelfile/real_text.h"

using namespace kzx7;

namespace {

// Every test in this fixture runs with the whole process in de_DE.UTF-8, so any formatting or
// parsing that goes through the C library's locale would see a comma as the decimal point.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // LOCPATH makes glibc look for the locale in the build's locale folder, so it need not be
        // installed on the machine; LC_ALL in the environment is what setlocale(LC_ALL, "") then
        // picks up.
        setenv("LOCPATH", KZX7_LOCALE_DIR, 1);
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr)
            << "no de_DE.UTF-8 in " KZX7_LOCALE_DIR " (scripts/setup.sh generates it)";
        // Proves the switch took effect; if the locale were missing and the process stayed in "C",
        // every test below would pass without testing anything.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override {
        // "C" is restored before the variables go, so later tests in the same process, such as
        // RealText below, which asserts a point, start from the C locale.
        std::setlocale(LC_ALL, "C");
        unsetenv("LC_ALL");
        unsetenv("LOCPATH");
    }
};

TEST_F(CommaLocale, RealsAreWrittenWithAPoint) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{2.5, "2.5"}, {0.75, "0.75"}, {1e-05, "1e-05"}, {-1.57, "-1.57"}, {1234567, "1.23457e+06"}};
    // real_text must match %g in the C locale whatever the process locale is: six significant
    // digits, so 1234567 becomes 1.23457e+06, and 1e-05 keeps a two-digit exponent.
    for (const auto& c : cases) EXPECT_EQ(real_text(c.value), c.text);
    char printed[40];
    // The same %g through snprintf does give "2,5", which shows the locale really is active and
    // real_text formats independently of it.
    std::snprintf(printed, sizeof printed, "%g", 2.5);
    EXPECT_STREQ(printed, "2,5") << "the locale is in effect for printf";
}

TEST_F(CommaLocale, ExampleFileByteForByteAndRealsRoundTrip) {
    ASSERT_TRUE(save_level_file(level_file_name, *example_level(), default_settings()).ok);
    EXPECT_EQ(file_bytes(level_file_name), example_file());

    auto saved = example_level();
    saved->objects[0].pos = vector(30.5, 20.75, 0);
    saved->objects[0].factor = 0.75;
    saved->navs[0].pos = vector(12.25, 7.5, 0);
    // The reals 2.5 and 0.75 would come out as "2,5" and "0,75" under the locale, adding commas
    // that would split the comma-separated fields of these lines.
    const level_settings st{10, 0, 16, 2.5, 0.75, 1};
    ASSERT_TRUE(save_level_file(level_file_name, *saved, st).ok);
    const std::string text = file_bytes(level_file_name);
    EXPECT_NE(text.find("\n10,0,16,2.5,0.75,1\n"), std::string::npos);
    EXPECT_NE(text.find("\n30.5,20.75,0,0,0,0,0.75,0,-1,0,0,0\n"), std::string::npos);
    EXPECT_NE(text.find("\n-1,-1,-1,-1,12.25,7.5,0\n"), std::string::npos);

    auto loaded = std::make_unique<level>();
    level_settings got = default_settings();
    const load_report r = load_level_file(level_file_name, *loaded, got);
    ASSERT_TRUE(r.ok) << r.describe(level_file_name);
    EXPECT_EQ(every_setting(got), every_setting(st));
    // Loaded objects come back with home equal to their position, so the expected level copies pos
    // into home before the field-by-field comparison.
    saved->objects[0].home = saved->objects[0].pos;
    EXPECT_EQ(every_field(*loaded), every_field(*saved));
}

TEST_F(CommaLocale, KzxMapReadsAndPrintsNumbersWithAPoint) {
    map_options o;
    std::string why;
    // A locale-aware conversion would stop at the point in "25.5" and "-1.57", so these exact
    // values show the parser reads points.
    ASSERT_TRUE(parse_command_line({"render", "a.map", "a.png", "--eye", "25.5,30.25", "--angle", "-1.57"}, o, why))
        << why;
    EXPECT_EQ(o.eye.x, 25.5);
    EXPECT_EQ(o.eye.y, 30.25);
    EXPECT_EQ(o.angle, -1.57);
    const std::string summary = level_summary(*start_up_level(), {10, 0, 16, 2.5, 0.75, 1});
    EXPECT_NE(summary.find("ceiling_height 2.5, gravconst 0.75,"), std::string::npos) << summary;
}

// The writer's reals are printf's %g of the C locale, character for
// character, for values of every size.
TEST(RealText, MatchesPercentGInTheCLocale) {
    // Not in the fixture, so the C locale must already be in place here; that makes snprintf's %g
    // the reference for every value.
    ASSERT_STREQ(std::localeconv()->decimal_point, ".");
    std::mt19937_64 random(7);
    char printed[64];
    for (int i = 0; i < 200000; i++) {
        double v;
        // Even iterations use all 64 random bits as a double, which reaches NaNs, infinities,
        // subnormals and huge exponents.
        const std::uint64_t bits = random();
        std::memcpy(&v, &bits, sizeof v);
        // Odd iterations instead take a multiple of 1/64 between -1562.5 and 1562.5: (bits %
        // 200001) - 100000 lies in -100000..100000, and the float division by 64 is exact, so
        // short decimal outputs are covered too.
        if (i % 2) v = static_cast<double>(static_cast<float>(static_cast<int>(bits % 200001) - 100000) / 64);
        std::snprintf(printed, sizeof printed, "%g", v);
        // The bits are printed so a failing value can be rebuilt.
        ASSERT_EQ(real_text(v), printed) << "bits " << bits;
    }
}

}  // namespace
