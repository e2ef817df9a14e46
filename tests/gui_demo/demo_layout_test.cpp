// The GUI demo's windows as laid out: every label, with the values its
// controls can reach at their largest, shows whole inside its window and
// clear of every other control.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "demo_windows.h"
#include "headless.h"

using namespace kzx7;

namespace {

struct box {
    int left, top, right, bottom;  // right and bottom excluded
};

bool overlap(const box& a, const box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(GuiDemoLayout, LabelsShowWholeAtTheirLargestValues) {
    start_headless_allegro();
    auto demo = std::make_unique<demo_state>();
    build_demo(*demo);
    for (GUI_window& w : demo->windows)
        for (GUI_object& c : w.objects)
            if (c.kind == GUI_SLIDER || c.kind == GUI_SCROLLBAR) c.value = c.maxval;
    update_demo(*demo);

    for (const GUI_window& w : demo->windows) {
        if (w.tag == 0) continue;
        for (const GUI_object& label : w.objects) {
            if (label.kind != GUI_LABEL || label.text[0] == 0) continue;
            SCOPED_TRACE(std::string(w.title) + ": \"" + label.text + "\"");
            const box text{label.x, label.y, label.x + text_length(font, label.text),
                           label.y + text_height(font)};
            EXPECT_LE(text.right, w.width);
            EXPECT_LE(text.bottom, w.height);
            for (const GUI_object& other : w.objects) {
                if (other.kind == GUI_EMPTY || other.kind == GUI_LABEL) continue;
                EXPECT_FALSE(overlap(text, {other.x, other.y, other.x + other.width, other.y + other.height}))
                    << "covered by the control at (" << other.x << ", " << other.y << ")";
            }
        }
    }
}

}  // namespace
