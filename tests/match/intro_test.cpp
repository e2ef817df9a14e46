/*
 * Runs do_intro against a memory display with scripted key frames, using a five-page test picture
 * whose pages each have one solid colour. A probe, called at each turn of the intro's waiting
 * loop, reports which page is on screen. The tests cover pictures that fail to load, paging with
 * Enter and Esc, the picture's palette, a short last page, the project's own artwork and a picture
 * at a given path. Each test sets the match display before the intro and unsets it after, and
 * removes intro.bmp from the working folder at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "headless.h"
#include "match/intro.h"
#include "match/match_io.h"
#include "scripted_keys.h"

using namespace kzx7;

namespace {

// Page i of the test picture is filled with colour page_colour[i].
const int page_colour[5] = {40, 70, 100, 130, 160};
// blank fills the display beforehand, so pixels the intro never draws keep this colour.
const int blank = 7;

void write_test_intro() {
    start_headless_allegro();
    // Five 640x480 pages are stacked vertically in one bitmap, with page i starting at row 480·i.
    BITMAP* pages = make_bitmap(640, 480 * 5);
    for (int i = 0; i < 5; i++) rectfill(pages, 0, 480 * i, 639, 480 * i + 479, page_colour[i]);
    PALETTE pal;
    // Entry i gets red i/4, green 5 and blue 63 − i/4, so the later palette check has known
    // values.
    for (int i = 0; i < 256; i++) pal[i] = RGB{static_cast<unsigned char>(i / 4), 5, static_cast<unsigned char>(63 - i / 4), 0};
    ASSERT_EQ(save_bitmap("intro.bmp", pages, pal), 0);
    destroy_bitmap(pages);
}

// The intro run on a memory display; `pages` is the page shown at each turn
// of the waiting loop (-1 for anything else).
struct intro_run {
    bool result;
    std::vector<int> pages;
    BITMAP* display;
    // The run owns the display, and the bitmap is destroyed with it.
    ~intro_run() { destroy_bitmap(display); }
};

std::unique_ptr<intro_run> run_intro(std::vector<scripted_keys::frame> frames) {
    auto r = std::make_unique<intro_run>();
    r->display = make_bitmap();
    clear_to_color(r->display, blank);
    BITMAP* d = r->display;
    set_match_display(d);
    {
        // The probe counts a page only when the centre and both opposite corners show its colour,
        // so a mixed screen reports -1.
        scripted_keys keys(std::move(frames), [d] {
            int c = getpixel(d, 320, 240);
            for (int i = 0; i < 5; i++)
                if (c == page_colour[i] && getpixel(d, 0, 0) == c && getpixel(d, 639, 479) == c) return i;
            return -1;
        });
        // keys lives only inside this block, so its frames drive this call alone, and seen() is
        // copied out before keys goes.
        r->result = do_intro();
        r->pages = keys.seen();
    }
    set_match_display(nullptr);
    return r;
}

// True when every pixel of b has colour c.
bool all_colour(BITMAP* b, int c) { return count_colour(b, 0, 0, b->w - 1, b->h - 1, c) == b->w * b->h; }

const int E = KEY_ENTER;

}  // namespace

TEST(Intro, NoPictureOrADamagedOneShowsNothing) {
    write_test_intro();
    std::string good;
    {
        std::ifstream in("intro.bmp", std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // In a BMP header the height is a little-endian 32-bit value at offset 22. Byte 25 is its top
    // byte, so 0x04 there makes the height enormous.
    std::string huge_height = good;
    huge_height[25] = 0x04;  // Allegro's BMP loader crashed on this one
    struct picture_case {
        const char* label;
        const char* bytes;  // nullptr: no file at all
        std::size_t size;
    };
    const picture_case cases[] = {
        {"no picture", nullptr, 0},
        {"not a picture", "this is not a picture", 21},
        {"cut short", good.data(), 100000},
        {"a huge height", huge_height.data(), huge_height.size()},
    };
    for (const picture_case& c : cases) {
        std::remove("intro.bmp");
        // Each case starts with no file, and a case with bytes writes exactly size of them.
        if (c.bytes) std::ofstream("intro.bmp", std::ios::binary).write(c.bytes, static_cast<std::streamsize>(c.size));
        auto r = run_intro({});
        EXPECT_FALSE(r->result) << c.label;
        // A picture that fails to load gives no turns of the waiting loop and draws nothing.
        EXPECT_TRUE(r->pages.empty()) << c.label;
        EXPECT_TRUE(all_colour(r->display, blank)) << c.label;
    }
    std::remove("intro.bmp");
}

TEST(Intro, PagingWithEnterAndEsc) {
    write_test_intro();
    struct paging_case {
        const char* label;
        std::vector<scripted_keys::frame> keys;
        std::vector<int> pages;  // shown at each turn
    };
    // Each frame is one turn, and the probe sees the page before that turn's keys act. Enter moves
    // on only when first pressed, so holding it moves one page. The Enter on page 4 ends the
    // intro, and Esc ends it at once, even alongside Enter.
    const paging_case cases[] = {
        {"one page per press", {{E}, {}, {E}, {}, {E}, {}, {E}, {}, {E}}, {0, 1, 1, 2, 2, 3, 3, 4, 4}},
        {"Enter held at start", {{E}, {E}, {E}, {}, {E}, {KEY_ESC}}, {0, 1, 1, 1, 1, 2}},
        {"Esc on page 2", {{E}, {}, {E}, {}, {}, {KEY_ESC}}, {0, 1, 1, 2, 2, 2}},
        {"Esc with Enter on page 0", {{E, KEY_ESC}, {}}, {0}},
        {"Esc at once", {{KEY_ESC}}, {0}},
    };
    for (const paging_case& c : cases) {
        auto r = run_intro(c.keys);
        EXPECT_TRUE(r->result) << c.label;
        EXPECT_EQ(r->pages, c.pages) << c.label;
        EXPECT_TRUE(all_colour(r->display, 0)) << c.label << ": the screen is cleared at the end";
    }
    std::remove("intro.bmp");
}

TEST(Intro, PaletteOfThePictureStaysCurrent) {
    write_test_intro();
    auto r = run_intro({{KEY_ESC}});
    ASSERT_TRUE(r->result);
    PALETTE now;
    get_palette(now);
    // Entry 200 of the test palette has red 200/4 = 50 and blue 63 − 50 = 13, and every entry has
    // green 5. The picture's palette is therefore still set after do_intro returns.
    EXPECT_EQ(now[200].r, 50);
    EXPECT_EQ(now[200].b, 13);
    EXPECT_EQ(now[17].g, 5);
    std::remove("intro.bmp");
}

TEST(Intro, ShortPictureLeavesThePreviousPageBelowIt) {
    start_headless_allegro();
    // Page 0 fills the first 480 rows, and page 1 has only the 100 rows below them.
    BITMAP* pages = make_bitmap(640, 480 + 100);
    clear_to_color(pages, page_colour[0]);
    rectfill(pages, 0, 480, 639, 579, page_colour[1]);
    PALETTE pal;
    get_palette(pal);
    ASSERT_EQ(save_bitmap("intro.bmp", pages, pal), 0);
    destroy_bitmap(pages);
    // Page 1 has only 100 rows of picture: they are copied, the rows below
    // keep page 0, and nothing is read past the picture.
    BITMAP* display = make_bitmap();
    clear_to_color(display, blank);
    set_match_display(display);
    std::vector<std::pair<int, int>> shown;  // the display's rows 50 and 300 at each turn
    bool result = false;
    {
        // Row 50 lies inside page 1's 100 rows and row 300 below them. The probe's result is
        // unused here, so it returns 0.
        scripted_keys keys({{E}, {}, {KEY_ESC}}, [display, &shown] {
            shown.emplace_back(getpixel(display, 320, 50), getpixel(display, 320, 300));
            return 0;
        });
        result = do_intro();
    }
    set_match_display(nullptr);
    EXPECT_TRUE(result);
    // Turn 1 shows page 0 in both rows. After Enter, row 50 shows page 1 while row 300 still holds
    // page 0, and it stays so until Esc.
    const std::vector<std::pair<int, int>> expected = {{page_colour[0], page_colour[0]},
                                                       {page_colour[1], page_colour[0]},
                                                       {page_colour[1], page_colour[0]}};
    EXPECT_EQ(shown, expected);
    // The screen is cleared to 0 when the intro ends.
    EXPECT_EQ(getpixel(display, 0, 0), 0);
    destroy_bitmap(display);
    std::remove("intro.bmp");
}

TEST(Intro, ProjectIntroPages) {
    start_headless_allegro();
    BITMAP* copy = nullptr;
    {
        // The build's own intro.bmp, shown from the test's folder.
        std::FILE* in = std::fopen(artwork_path("intro.bmp").c_str(), "rb");
        ASSERT_NE(in, nullptr);
        std::FILE* out = std::fopen("intro.bmp", "wb");
        int ch;
        while ((ch = std::fgetc(in)) != EOF) std::fputc(ch, out);
        std::fclose(in);
        std::fclose(out);
    }
    BITMAP* display = make_bitmap();
    set_match_display(display);
    std::vector<unsigned long long> hashes;
    {
        scripted_keys keys({{E}, {}, {E}, {}, {E}, {}, {E}, {}, {E}}, [&] {
            // A hash is stored only when the screen has changed since the last one, so a page
            // shown over several turns counts once.
            if (hashes.empty() || hashes.back() != pixel_hash(display)) {
                hashes.push_back(pixel_hash(display));
                // The first page is kept in an 8-bit bitmap, to be saved once the run is over.
                if (hashes.size() == 1) copy = create_bitmap_ex(8, 640, 480), blit(display, copy, 0, 0, 0, 0, 640, 480);
            }
            return 0;
        });
        EXPECT_TRUE(do_intro());
    }
    set_match_display(nullptr);
    // Nine frames with Enter on every other one must walk through five distinct pages.
    EXPECT_EQ(hashes.size(), 5u) << "five different pages";
    ASSERT_NE(copy, nullptr);
    save_for_review(copy, "intro_page_1");
    destroy_bitmap(copy);
    destroy_bitmap(display);
    std::remove("intro.bmp");
}

namespace {

// The picture at a path the caller gives, with no intro.bmp in the working folder.
TEST(Intro, PictureAtAGivenPath) {
    write_test_intro();
    std::filesystem::create_directories("given");
    // Moving the picture leaves no intro.bmp in the working folder.
    std::filesystem::rename("intro.bmp", "given/intro.bmp");
    BITMAP* display = make_bitmap();
    clear_to_color(display, blank);
    set_match_display(display);
    {
        scripted_keys keys({{E}, {}, {KEY_ESC}}, [display] {
            for (int i = 0; i < 5; i++)
                if (getpixel(display, 320, 240) == page_colour[i]) return i;
            return -1;
        });
        EXPECT_FALSE(do_intro()) << "no intro.bmp in the working folder";
        EXPECT_FALSE(do_intro("no-such-folder/intro.bmp"));
        EXPECT_TRUE(do_intro("given/intro.bmp"));
        // The two failed calls ran no turns, so all the frames went to the third call. It showed
        // 0, then 1 after Enter, then 1 again when Esc ended it.
        EXPECT_EQ(keys.seen(), (std::vector<int>{0, 1, 1})) << "the given picture's pages";
    }
    set_match_display(nullptr);
    destroy_bitmap(display);
    std::filesystem::remove_all("given");
}

}  // namespace
