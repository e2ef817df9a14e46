// Draws the desktop icons of the editor and the viewer, 48 x 48 PNG with a
// transparent background: a sheet of squared paper with the level's walls
// drawn in, and, for the viewer, a corridor in perspective on it.
//   kzx7_make_icon editor|viewer OUT.png
#include <allegro.h>
#include <loadpng.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int size = 48;

int rgba(int r, int g, int b, int a = 255) { return makeacol32(r, g, b, a); }

// The paper sheet with a turned corner and a blue grid of 6-pixel squares.
void paper(BITMAP* b) {
    clear_to_color(b, rgba(0, 0, 0, 0));
    const int paper_colour = rgba(250, 246, 232);
    rectfill(b, 4, 2, 43, 45, paper_colour);
    for (int x = 4; x <= 43; x += 6) vline(b, x, 2, 45, rgba(170, 200, 235));
    for (int y = 2; y <= 45; y += 6) hline(b, 4, y, 43, rgba(170, 200, 235));
    rect(b, 4, 2, 43, 45, rgba(90, 80, 70));
    const int fold[] = {35, 45, 43, 37, 43, 45};
    polygon(b, 3, fold, rgba(0, 0, 0, 0));
    const int flap[] = {35, 45, 35, 37, 43, 37};
    polygon(b, 3, flap, rgba(215, 205, 185));
    line(b, 35, 45, 43, 37, rgba(90, 80, 70));
}

// A room seen from above, as the editor's grid shows it, and a pencil.
void editor_icon(BITMAP* b) {
    paper(b);
    const int wall = rgba(150, 60, 40);
    rectfill(b, 10, 8, 33, 10, wall);
    rectfill(b, 10, 8, 12, 33, wall);
    rectfill(b, 10, 31, 22, 33, wall);
    rectfill(b, 31, 8, 33, 22, wall);
    circlefill(b, 22, 20, 3, rgba(60, 150, 70));
    // The pencil, lying from the lower right towards the room.
    const int body[] = {44, 30, 47, 33, 30, 47, 27, 44};
    polygon(b, 4, body, rgba(240, 190, 40));
    const int tip[] = {27, 44, 30, 47, 24, 47};
    polygon(b, 3, tip, rgba(90, 60, 40));
}

// A corridor in perspective: the first-person view.
void viewer_icon(BITMAP* b) {
    paper(b);
    const int far_l = 19, far_r = 28, far_t = 18, far_b = 27;
    const int left_wall[] = {6, 5, far_l, far_t, far_l, far_b, 6, 40};
    polygon(b, 4, left_wall, rgba(150, 60, 40));
    const int right_wall[] = {41, 5, far_r, far_t, far_r, far_b, 41, 40};
    polygon(b, 4, right_wall, rgba(120, 45, 30));
    rectfill(b, far_l, far_t, far_r, far_b, rgba(60, 60, 70));
    const int floor_part[] = {6, 40, far_l, far_b, far_r, far_b, 41, 40};
    polygon(b, 4, floor_part, rgba(110, 100, 90));
    circlefill(b, 23, 24, 2, rgba(60, 150, 70));
}

}  // namespace

int main(int argc, char** argv) {
    const bool editor = argc == 3 && std::strcmp(argv[1], "editor") == 0;
    const bool viewer = argc == 3 && std::strcmp(argv[1], "viewer") == 0;
    if (!editor && !viewer) {
        std::fprintf(stderr, "usage: kzx7_make_icon editor|viewer OUT.png\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return 1;
    set_color_depth(32);
    BITMAP* b = create_bitmap_ex(32, size, size);
    if (editor)
        editor_icon(b);
    else
        viewer_icon(b);
    if (save_png(argv[2], b, nullptr) != 0) {
        std::fprintf(stderr, "kzx7_make_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    destroy_bitmap(b);
    return 0;
}
END_OF_MAIN()
