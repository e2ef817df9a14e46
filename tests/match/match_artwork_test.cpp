/*
 * Checks that the shipped artwork matches what the game code expects of it. The sound datafile
 * must hold only two samples up to item 52, at items 51 and 52, and their pitch must move in
 * opposite directions. The intro bitmap must be five 640x480 pages stacked vertically that share
 * the palette of the project textures. Pitch is estimated by counting upward zero crossings in the
 * raw sample data, which may be 8 or 16 bits wide.
 */
#include <gtest/gtest.h>

#include <allegro.h>

#include <vector>

#include "headless.h"
#include "match/match_io.h"
#include "model/datafile_items.h"

using namespace kzx7;

namespace {

// Sample values centred on 0, whatever the sample's width.
std::vector<int> centred_values(const SAMPLE* s) {
    std::vector<int> v(s->len);
    // Allegro stores sample values unsigned, so subtracting the midpoint (128 for 8 bits, 32768
    // otherwise) puts silence at 0. Any width other than 8 is read as 16-bit.
    for (unsigned long i = 0; i < s->len; i++)
        v[i] = s->bits == 8 ? static_cast<const unsigned char*>(s->data)[i] - 128
                            : static_cast<const unsigned short*>(s->data)[i] - 32768;
    return v;
}

// Upward zero crossings per second in [from, to) of the sample: its pitch.
double pitch(const SAMPLE* s, double from, double to) {
    std::vector<int> v = centred_values(s);
    // from and to are fractions of the sample's length: 0.85 to 1.0 of a 1000-value sample covers
    // values 850 to 999.
    size_t a = static_cast<size_t>(from * v.size()), b = static_cast<size_t>(to * v.size());
    int crossings = 0;
    for (size_t i = a + 1; i < b; i++) crossings += v[i - 1] < 0 && v[i] >= 0;
    // Crossings divided by the span's duration in seconds: 50 crossings over 2205 values at 22050
    // Hz give 50 * 22050 / 2205 = 500 per second.
    return crossings * double(s->freq) / double(b - a);
}

}  // namespace

TEST(SoundDatafile, WinningJingleRisesAndLosingOneFalls) {
    start_headless_allegro();
    DATAFILE* sounds = load_datafile(artwork_path("sounds.dat").c_str());
    ASSERT_NE(sounds, nullptr);
    SAMPLE* lose = item_sample(sounds, 51);
    SAMPLE* win = item_sample(sounds, 52);
    ASSERT_NE(lose, nullptr);
    ASSERT_NE(win, nullptr);
    // Items below 51 must not be samples, so the two jingles are the only samples in that range.
    for (int i = 0; i < 51; i++) EXPECT_EQ(item_sample(sounds, i), nullptr) << i;

    for (SAMPLE* s : {win, lose}) {
        double seconds = double(s->len) / s->freq;
        EXPECT_GT(seconds, 0.3);
        EXPECT_LT(seconds, 1.5);
    }
    // The winning jingle's last 15% must be more than 1.6 times the pitch of its first 20%, and
    // the losing one's last 20% must fall below 0.6 times its start.
    EXPECT_GT(pitch(win, 0.85, 1.0), 1.6 * pitch(win, 0.0, 0.2));
    EXPECT_LT(pitch(lose, 0.8, 1.0), 0.6 * pitch(lose, 0.0, 0.2));

    // The game's path through soundsd, without a sound driver: a sample item
    // and an item that is none both return quietly.
    soundsd = sounds;
    play_sound_item(52);
    play_sound_item(10);
    play_sound_item(400);
    // With soundsd null the call must also return without using any datafile.
    soundsd = nullptr;
    play_sound_item(52);
    unload_datafile(sounds);
}

TEST(IntroPicture, FivePagesWithTheProjectPalette) {
    start_headless_allegro();
    PALETTE pal;
    BITMAP* pages = load_bitmap(artwork_path("intro.bmp").c_str(), pal);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->w, 640);
    EXPECT_EQ(pages->h, 480 * 5);
    EXPECT_EQ(bitmap_color_depth(pages), 8);
    // The intro's palette must equal the project palette entry for entry, or the intro would show
    // wrong colours once the game sets that palette.
    const RGB* project = datafile_palette(project_textures());
    for (int i = 0; i < 256; i++) {
        EXPECT_EQ(pal[i].r, project[i].r) << i;
        EXPECT_EQ(pal[i].g, project[i].g) << i;
        EXPECT_EQ(pal[i].b, project[i].b) << i;
    }
    destroy_bitmap(pages);
}
