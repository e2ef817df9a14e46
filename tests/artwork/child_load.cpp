/*
 * Runs Allegro's own loader on bytes in a forked child and turns the way the child ends into a
 * child_outcome, so a loader crash ends only the child. Each public loader passes a lambda to
 * in_child. The child runs it and exits with its return value, which the parent maps back: 0 is
 * loaded as checked, exit_not_loaded and exit_differs keep their meaning, and a signal or any
 * other status counts as crashed. Datafiles are compared item by item with the types the check
 * recorded, and every RLE sprite is drawn; pictures are compared by size and blitted.
 */
#include "child_load.h"

#include <allegro.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "artwork/artwork_loading.h"

using namespace kzx7;

namespace {

// These codes must differ from 0 and from each other. Any status the parent does not know is
// reported as crashed.
constexpr int exit_not_loaded = 3;
constexpr int exit_differs = 4;

// Draws the sprite at the origin, half off the top-left corner, and near the bottom-right edge of
// a 64 by 48 bitmap, so clipped runs are drawn too. It then draws the sprite whole into a bitmap
// of exactly its size.
void draw_rle_everywhere(RLE_SPRITE* s) {
    BITMAP* small = create_bitmap_ex(8, 64, 48);
    draw_rle_sprite(small, s, 0, 0);
    draw_rle_sprite(small, s, -s->w / 2, -s->h / 2);
    draw_rle_sprite(small, s, 60, 40);
    destroy_bitmap(small);
    BITMAP* exact = create_bitmap_ex(8, s->w, s->h);
    // The exact-size bitmap is drawn into only when it could be made.
    if (exact) {
        draw_rle_sprite(exact, s, 0, 0);
        destroy_bitmap(exact);
    }
}

// Walks one item array up to its DAT_END and recurses into each nested datafile, so sprites at any
// depth are drawn.
void draw_items(const DATAFILE* d) {
    for (int i = 0; d[i].type != DAT_END; i++) {
        if (d[i].type == DAT_FILE) draw_items(static_cast<const DATAFILE*>(d[i].dat));
        if (d[i].type == DAT_RLE_SPRITE) draw_rle_everywhere(static_cast<RLE_SPRITE*>(d[i].dat));
    }
}

child_outcome in_child(const std::function<int()>& work) {
    std::fflush(nullptr);  // or the child's copy of unwritten output may appear twice
    const pid_t pid = fork();
    // _exit ends the child with the work's return value and skips the exit handlers and
    // destructors copied from the test process.
    if (pid == 0) _exit(work());
    int status = 0;
    // A failed fork, or a wait that does not return this child, is reported as crashed because no
    // result is known.
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return child_outcome::crashed;
    if (WIFSIGNALED(status)) return child_outcome::crashed;
    switch (WEXITSTATUS(status)) {
        case 0: return child_outcome::loaded_as_checked;
        case exit_not_loaded: return child_outcome::not_loaded;
        case exit_differs: return child_outcome::differs;
        default: return child_outcome::crashed;
    }
}

}  // namespace

const char* outcome_name(child_outcome o) {
    switch (o) {
        case child_outcome::loaded_as_checked: return "loaded as checked";
        case child_outcome::not_loaded: return "not loaded";
        case child_outcome::differs: return "loaded differently";
        case child_outcome::crashed: return "crashed";
    }
    // Reached only for a value outside the four listed outcomes.
    return "?";
}

child_outcome load_datafile_in_child(const std::vector<unsigned char>& bytes, const artwork_verdict& v) {
    return in_child([&] {
        DATAFILE* d = load_datafile_bytes(bytes.data(), bytes.size());
        if (!d) return exit_not_loaded;
        // Each item must have the type the check recorded at the same index and non-null data. For
        // example, if the check read 3 types and Allegro gives a fourth item, n reaches 3, which
        // is at least the size, and the result is differs.
        std::size_t n = 0;
        for (; d[n].type != DAT_END; n++)
            if (n >= v.item_types.size() || d[n].type != v.item_types[n] || !d[n].dat) return exit_differs;
        // Fewer items than the check read also counts as differs.
        if (n != v.item_types.size()) return exit_differs;
        // Sprites are drawn only after the item list matches, so a mismatch is reported as differs
        // rather than a crash.
        draw_items(d);
        unload_datafile(d);
        return 0;
    });
}

child_outcome load_bmp_in_child(const std::vector<unsigned char>& bytes, int w, int h) {
    return in_child([&] {
        PALETTE pal;
        BITMAP* b = load_bmp_bytes(bytes.data(), bytes.size(), pal);
        if (!b) return exit_not_loaded;
        // The picture must have the size the caller expects before it is blitted into the small 64
        // by 48 bitmap.
        if (b->w != w || b->h != h) return exit_differs;
        BITMAP* small = create_bitmap_ex(8, 64, 48);
        blit(b, small, 0, 0, 0, 0, b->w, b->h);
        destroy_bitmap(small);
        destroy_bitmap(b);
        return 0;
    });
}
