// Cost of one frame of a full window (frame, title, every kind of control,
// drawn and run) against the baseline of a full-frame clear and blit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "gui/rere.h"
#include "baseline_benchmark.h"
#include "headless.h"

using namespace kzx7;

namespace {

// The skin is loaded once, after headless Allegro has started, and is shared by every run of the
// benchmark. A failed load leaves it null, so the next call tries again.
BITMAP* real_skin() {
    static BITMAP* skin = nullptr;
    if (!skin) {
        start_headless_allegro();
        skin = load_bitmap(artwork_path("skin.bmp").c_str(), nullptr);
    }
    return skin;
}

BENCHMARK(BM_BareClearAndBlit);

void full_window_frame(benchmark::State& state) {
    BITMAP* skin = real_skin();
    BITMAP* back = make_bitmap();
    // Every list row gets text, so the list and drop list draw real rows.
    for (int r = 0; r < GUI_LIST_ROWS; r++) std::snprintf(thebiglist[r], GUI_LIST_ROW_SIZE, "Row %d", r);
    GUI_window windows[GUI_WINDOW_SLOTS];
    GUI_window& w = windows[0];
    w.x = 20;
    w.y = 20;
    w.width = 600;
    w.height = 440;
    w.open = true;
    std::strcpy(w.title, "All controls");
    // The ten kinds fill two columns at x 80 and 340, 80 pixels apart from y 40, so the last
    // control sits at y 200.
    const int kinds[] = {GUI_LABEL,  GUI_BUTTON,  GUI_CHECKBOX, GUI_SCROLLBAR, GUI_TEXTFIELD,
                         GUI_TEXTBOX, GUI_SLIDER, GUI_LISTBOX,  GUI_DROPLIST,  GUI_PICTURE};
    for (int i = 0; i < 10; i++) {
        GUI_object& c = w.objects[i];
        c.kind = kinds[i];
        c.x = 80 + (i % 2) * 260;
        c.y = 40 + (i / 2) * 80;
        c.width = 150;
        c.height = 75;
        c.maxval = 30;
        c.value = 5;
        // The drop list starts open, so its rows and bar are drawn and run too.
        c.state = kinds[i] == GUI_DROPLIST ? 1 : 0;
        std::strcpy(c.text, "Label");
        std::strcpy(c.input, "some typed words that wrap over lines");
    }
    reset_input(300, 300);
    for (auto _ : state) {
        clear_to_color(back, 10);
        do_multi_windows(back, skin, windows);
        run_rere(back, skin);
        clear_vkeybuf();
        // Reading a pixel through DoNotOptimize keeps the compiler from dropping the frame's
        // drawing.
        benchmark::DoNotOptimize(back->line[0][0]);
    }
    // Only the back buffer is freed; the skin stays for later runs.
    destroy_bitmap(back);
}
BENCHMARK(full_window_frame);

}  // namespace
