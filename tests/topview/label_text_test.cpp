// The top view's labels against textout_ex drawn into a second bitmap.
#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "screen/text_output.h"
#include "topview/internal/label_text.h"

using namespace kzx7;

namespace {

TEST(LabelText, SameAsTextout) {
    BITMAP* ours = make_bitmap(120, 60);
    BITMAP* theirs = make_bitmap(120, 60);
    std::string every;
    for (char c = 32; c <= 126; c++) every += c;
    const struct {
        const char* text;
        int x, y;
    } cases[] = {
        {"h:10", 5, 5},   {"N:49", -3, 50},  {"h:-70", 100, -4}, {"", 10, 10},     {"N:0", 119, 59},
        {"h:2147483647", -40, 20}, {every.c_str(), -300, 30}, {"N:7", 200, 10}, {"h:1", 3, -20},
    };
    for (int clip : {0, 1})
        for (int colour : {255, 224, 1})
            for (const auto& c : cases) {
                // Resetting the text mode to -1 on each pass matches the -1 background passed to
                // textout_ex below, so both sides draw the glyphs without a background box.
                set_text_mode(-1);
                // A clip rectangle set here is never reset, so it also applies to every later case
                // and colour of the clipped pass.
                if (clip) {
                    set_clip_rect(ours, 10, 8, 90, 40);
                    set_clip_rect(theirs, 10, 8, 90, 40);
                }
                // Both bitmaps start as colour 77 so that any pixel one side touches and the other
                // does not makes same_pixels fail.
                clear_to_color(ours, 77);
                clear_to_color(theirs, 77);
                draw_label(ours, c.text, c.x, c.y, colour);
                textout_ex(theirs, font, c.text, c.x, c.y, colour, -1);
                EXPECT_TRUE(same_pixels(ours, theirs)) << c.text << " at " << c.x << "," << c.y << " colour " << colour;
            }
    // Numbers with a prefix, and an opaque text mode.
    for (int mode : {-1, 3})
        for (int number : {0, 7, -45, 1000000, -2147483647 - 1}) {
            // Mode 3 gives textout_ex an opaque background, so draw_number_label must paint the
            // same background box under "N:" and the digits.
            set_text_mode(mode);
            clear_to_color(ours, 77);
            clear_to_color(theirs, 77);
            // The lowest int is included: std::to_string gives "-2147483648", so the label's own
            // digit formatting must handle the one value that cannot be negated.
            draw_number_label(ours, "N:", number, 2, 30, 9);
            textout_ex(theirs, font, ("N:" + std::to_string(number)).c_str(), 2, 30, 9, mode);
            EXPECT_TRUE(same_pixels(ours, theirs)) << number << " mode " << mode;
        }
    // Restores the transparent mode so the global text mode does not carry into later tests.
    set_text_mode(-1);
    destroy_bitmap(ours);
    destroy_bitmap(theirs);
}

}  // namespace
