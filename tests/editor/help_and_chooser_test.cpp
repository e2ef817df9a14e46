// The key help (F1 held) and the texture chooser (Tab held): drawn only
// while their key is held, what the help says, what each texture number's
// picture is used for, and choosing a texture with a click.
#include <gtest/gtest.h>

#include <string>

#include "editor/key_help.h"
#include "editor/texture_chooser.h"
#include "editor/texture_use.h"
#include "editor_fixture.h"
#include "level_compare.h"

using namespace kzx7;

namespace {

TEST_F(EditorTest, HelpAndChooserDrawOnlyWhileTheirKeyIsHeld) {
    s->doc.lvl.grid[24][24] = {260, 20};  // something of each kind on screen
    s->doc.lvl.object_count = 1;
    s->doc.lvl.objects[0].pos = vector(26, 24, 0);
    s->doc.lvl.objects[0].tex = 18;
    s->doc.lvl.nav_count = 1;
    s->doc.lvl.navs[0].pos = vector(23, 26, 0);
    s->doc.lvl.navs[0].type = 0;
    mouse_x = 300;
    mouse_y = 200;
    for (int mode : {KEY_1, KEY_2, KEY_3})
        for (int held : {KEY_F1, KEY_TAB}) {
            SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(held));
            tap({mode});
            frame();
            const unsigned long long before = pixel_hash(shown);
            const std::string level_before = every_field(s->doc.lvl);
            press(held);
            frame();
            frame();
            EXPECT_NE(pixel_hash(shown), before);
            if (mode == KEY_2) save_for_review(shown, held == KEY_F1 ? "key_help_object_mode" : "texture_chooser");
            release(held);
            frame();
            EXPECT_EQ(pixel_hash(shown), before);
            EXPECT_EQ(every_field(s->doc.lvl), level_before);
        }
}

// Every line of the help and the panel's frame round them stay on the
// screen in every mode, however many rows the key table has.
TEST_F(EditorTest, HelpFitsTheScreenInEveryMode) {
    for (int mode : {mode_map, mode_object, mode_nav}) {
        s->view.mode = mode;
        BITMAP* target = make_bitmap();
        draw_key_help(*s, target);
        // The frame's bottom edge: the lowest row white from side to side.
        int frame_bottom = -1;
        for (int y = 479; y > 20 && frame_bottom < 0; y--)
            if (count_colour(target, 20, y, 619, y, Cwhite) == 600) frame_bottom = y;
        EXPECT_GT(frame_bottom, 20 + 12 * 20) << "mode " << mode << ": the frame's bottom edge is on the screen";
        destroy_bitmap(target);
    }
}

TEST(TextureUse, NamesWhatEachPictureIsFor) {
    const struct {
        int texture;
        const char* use;
    } cases[] = {
        {16, "sun"},
        {26, "moon"},
        {17, "object picture of the Warp In"},
        {21, "object picture of the Hillspot"},
        {25, "object picture of the Warp Point"},
        {11, "projectile of the Saber Throw"},
        {56, "projectile of the Paper Plane Launcher"},
        {63, "projectile of the Cheesefire"},
        {72, "blue team victory picture"},
        {73, "red team victory picture"},
        {113, "winner portrait of Newspaper Man"},
        {176, "winner portrait of The Anti-one"},
        {0, "wall"},
        {15, "wall"},
        {27, "wall"},
        {114, "wall"},
        {177, "wall"},
    };
    for (const auto& c : cases) EXPECT_EQ(texture_use(c.texture), c.use) << c.texture;
}

// Every line of the panel as one text.
std::string help_text(const editor_state& s) {
    std::string all;
    for (const help_line& l : key_help_lines(s)) all += l.left + " " + l.right + "\n";
    return all;
}

TEST_F(EditorTest, HelpDescribesTheModeTheSelectionAndTheFile) {
    s->selection.cur_texture = 23;
    s->selection.cur_height = 20;
    s->selection.sel1 = 3;
    s->selection.sel2 = kind_shooter;
    s->selection.sel3 = 0;
    s->selection.sel4 = 9;
    std::string text = help_text(*s);
    const char* const want[] = {
        "Keys and buttons in Map mode",
        "Texture 23: object picture of the Red Flag",
        "Height 20: object i value 0, point type Guardpt",
        "Amount 3",
        "Object kind 2: Shooter",
        "1 point 2 (unplaced), 2 point 1 (unplaced)",
        "3 none, 4 point 8 (unplaced)",
        "kzx7.map: no unsaved changes",
        "Steps to undo: 0, to redo: 0",
        "Ctrl+Y, Ctrl+Shift+Z",
    };
    for (const char* w : want) EXPECT_NE(text.find(w), std::string::npos) << w << "\nin\n" << text;

    tap({KEY_3});
    ed.click(20, 20);
    ed.click(21, 20);
    tap({KEY_LCONTROL, KEY_Z});  // one point left; the links moved on twice and back once
    text = help_text(*s);
    for (const char* w : {"Keys and buttons in Nav point mode", "1 point 3 (unplaced), 2 point 2 (unplaced)",
                          "kzx7.map: unsaved changes", "Steps to undo: 1, to redo: 1", "P, O"})
        EXPECT_NE(text.find(w), std::string::npos) << w << "\nin\n" << text;
    s->selection.sel1 = 1;  // names the placed point 0
    s->doc.warp_end_pending = true;
    text = help_text(*s);
    EXPECT_NE(text.find("1 point 0,"), std::string::npos) << text;
    EXPECT_NE(text.find("a Warp Point waits for its end cell"), std::string::npos) << text;
}

TEST_F(EditorTest, ChooserFitsEveryTextureAndAClickChoosesWithoutPainting) {
    const chooser_grid g = chooser_layout(s->res.texture_total);
    ASSERT_EQ(s->res.texture_total, 177);
    EXPECT_GE(g.columns * ((480 - 12) / g.cell), 177);
    // Texture 17 in its cell: picture under its number.
    const int k = 17;
    const int x = g.left + (k % g.columns) * g.cell + g.cell / 2, y = (k / g.columns) * g.cell + g.cell / 2;
    EXPECT_EQ(chooser_texture_at(g, x, y), k);
    EXPECT_EQ(chooser_texture_at(g, g.left - 1, y), -1);
    EXPECT_EQ(chooser_texture_at(g, x, 470), -1);  // the naming line

    const std::string level_before = every_field(s->doc.lvl);
    mouse_x = x;
    mouse_y = y;
    press(KEY_TAB);
    frame();
    // Each picture under its number (away from the cursor circle).
    for (int n : {0, 100, 176})
        EXPECT_TRUE(ed.shows(std::to_string(n), g.left + (n % g.columns) * g.cell + 2, (n / g.columns) * g.cell + 2));
    mouse_b = 1;
    frame();
    EXPECT_EQ(s->selection.cur_texture, k);
    // Tab released with the button still down: the click stays the chooser's.
    release(KEY_TAB);
    frame();
    frame();
    mouse_b = 0;
    frame();
    EXPECT_EQ(every_field(s->doc.lvl), level_before);
    EXPECT_EQ(undo_count(s->doc.history), 0u);
    // A button already down when Tab is pressed chooses nothing.
    mouse_b = 1;
    frame();  // paints the cell under the mouse with texture 17
    press(KEY_TAB);
    mouse_x += g.cell;
    frame();
    EXPECT_EQ(s->selection.cur_texture, k);
    release(KEY_TAB);
    mouse_b = 0;
    frame();
    EXPECT_EQ(undo_count(s->doc.history), 1u);
}

}  // namespace

// The help's panel closes above the screen's bottom in every mode: its
// left edge stops short of the last row, and the last line (the undo
// counts) is drawn.
TEST_F(EditorTest, HelpPanelClosesAboveTheScreensBottomInEveryMode) {
    for (int mode : {mode_map, mode_object, mode_nav}) {
        s->view.mode = mode;
        BITMAP* target = make_bitmap();
        clear_to_color(target, 0);
        draw_key_help(*s, target);
        EXPECT_EQ(getpixel(target, 20, 60), Cwhite) << mode;
        EXPECT_NE(getpixel(target, 20, screen_y - 1), Cwhite) << "mode " << mode << " runs off the screen";
        destroy_bitmap(target);
    }
}
