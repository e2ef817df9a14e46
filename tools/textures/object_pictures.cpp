// Pictures that are not walls: the sun and moon, the editor's object
// pictures, the projectiles of the weapon table, the team victory banners
// and the eight winner portraits. Colour 0 is see-through in all of them.
#include <cmath>
#include <cstdio>

#include "model/texture_numbers.h"
#include "palette.h"
#include "pictures.h"

using namespace kzx7;

namespace artwork {
namespace {

void sun(BITMAP* b) {
    // Sixteen rays at 22.5-degree steps, 46 pixels long; the discs drawn next cover their inner
    // parts.
    for (int i = 0; i < 16; i++) {
        double a = i * M_PI / 8;
        line(b, 50, 50, 50 + int(46 * std::cos(a)), 50 + int(46 * std::sin(a)), cheeses.at(0.6));
    }
    circlefill(b, 50, 50, 30, cheeses.at(0.9));
    circlefill(b, 50, 50, 24, Cyellow);
    circlefill(b, 40, 44, 3, oranges.at(0.3));
    circlefill(b, 60, 44, 3, oranges.at(0.3));
    arc(b, 50, 50, itofix(20), itofix(108), 14, oranges.at(0.3));
}

void moon(BITMAP* b) {
    circlefill(b, 50, 50, 36, greys.at(0.9));
    // A disc of index 0, the see-through colour, cuts the crescent out of the first disc.
    circlefill(b, 64, 42, 34, 0);
    circlefill(b, 30, 55, 4, greys.at(0.7));
    circlefill(b, 38, 72, 3, greys.at(0.7));
}

void warp_in(BITMAP* b) {
    // Rings are drawn at radii 44, 36, 28, 20 and 12, with the ramp position rising with the
    // radius; r = 12 gives 0.3 + 0.2 = 0.5.
    for (int r = 44; r > 4; r -= 8) circle(b, 50, 50, r, greens.at(0.3 + r / 60.0));
    // The triangle head at the bottom and the shaft above it form an arrow pointing down.
    triangle(b, 50, 80, 30, 50, 70, 50, greens.at(0.95));
    rectfill(b, 43, 20, 57, 50, greens.at(0.95));
}

void shooter(BITMAP* b) {
    rectfill(b, 25, 45, 75, 90, cardboards.at(0.6));  // a box turret
    rect(b, 25, 45, 75, 90, cardboards.at(0.2));
    rectfill(b, 44, 10, 56, 50, greys.at(0.6));  // a rolled paper tube
    rect(b, 44, 10, 56, 50, greys.at(0.3));
    circlefill(b, 50, 62, 8, reds.at(0.6));
}

void checkpoint(BITMAP* b) {
    vline(b, 30, 10, 95, cardboards.at(0.3));
    vline(b, 31, 10, 95, cardboards.at(0.3));
    rectfill(b, 32, 12, 82, 45, papers.at(0.95));
    line(b, 42, 28, 52, 38, Cgreen);
    line(b, 52, 38, 72, 16, Cgreen);
    line(b, 43, 28, 53, 38, Cgreen);
    line(b, 53, 38, 73, 16, Cgreen);
}

void finish_line(BITMAP* b) {
    // Four rows of ten 10-pixel squares cover y = 20 to 59; (i + j) % 2 alternates the colours
    // along both rows and columns.
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 10; i++)
            rectfill(b, i * 10, 20 + j * 10, i * 10 + 9, 29 + j * 10, (i + j) % 2 ? ink : Cwhite);
    vline(b, 0, 10, 99, greys.at(0.4));
    vline(b, 99, 10, 99, greys.at(0.4));
}

void hill_spot(BITMAP* b) {
    triangle(b, 50, 15, 10, 90, 90, 90, greens.at(0.55));
    triangle(b, 50, 15, 50, 90, 90, 90, greens.at(0.35));
    rectfill(b, 48, 5, 52, 20, cardboards.at(0.3));
    rectfill(b, 52, 5, 66, 12, cheeses.at(0.8));
}

void ball(BITMAP* b, noise& r) {
    circlefill(b, 50, 50, 38, papers.at(0.9));
    for (int i = 0; i < 12; i++) {
        // Each of the twelve creases starts near the centre and runs a random short way. All
        // values come from rnd, so the ball depends on the texture's seed.
        int x = 50 + r.below(50) - 25, y = 50 + r.below(50) - 25;
        int dx = r.below(20) - 10;
        int dy = r.below(20) - 10;
        line(b, x, y, x + dx, y + dy, papers.at(0.5));
    }
    circle(b, 50, 50, 38, papers.at(0.4));
}

void flag(BITMAP* b, int colour) {
    rectfill(b, 20, 8, 24, 95, cardboards.at(0.3));
    triangle(b, 25, 10, 85, 28, 25, 48, colour);
    line(b, 25, 20, 60, 28, papers.at(0.9));
}

void warp_point(BITMAP* b) {
    // Radii run from 44 down to 11 in steps of 3, coloured at r / 44, so the outer ring sits at
    // 1.0 and the innermost at 0.25.
    for (int r = 44; r > 10; r -= 3) circle(b, 50, 50, r, violets.at(r / 44.0));
    circlefill(b, 50, 50, 10, violets.at(0.95));
}

void paper_plane(BITMAP* b) {
    // Two triangles share the edge from (10, 50) to (90, 30) to make the two wings, the lower one
    // darker; the line marks the fold.
    triangle(b, 10, 50, 90, 30, 45, 60, papers.at(0.95));
    triangle(b, 10, 50, 90, 30, 55, 75, papers.at(0.75));
    line(b, 10, 50, 90, 30, greys.at(0.4));
}

void paper_star(BITMAP* b) {
    for (int i = 0; i < 5; i++) {
        // a starts at -90 degrees, so the first point is straight up, since y grows downward. Each
        // point is a triangle from radius 40 at a to radius 16 at a ± 36 degrees.
        double a = -M_PI / 2 + i * 2 * M_PI / 5, a2 = a + M_PI / 5, a0 = a - M_PI / 5;
        triangle(b, 50 + int(40 * std::cos(a)), 50 + int(40 * std::sin(a)), 50 + int(16 * std::cos(a2)),
                 50 + int(16 * std::sin(a2)), 50 + int(16 * std::cos(a0)), 50 + int(16 * std::sin(a0)),
                 greys.at(0.85));
    }
    // The centre disc fills the gap between the bases of the five triangles.
    circlefill(b, 50, 50, 16, greys.at(0.7));
}

// The dark spots scale with r1: r1 = 26 gives radii 6 and 5, and r1 = 18 gives 4 and 3.
void blob(BITMAP* b, int r1, int colour, int dark) {
    circlefill(b, 50, 50, r1, colour);
    circlefill(b, 42, 44, r1 / 4, dark);
    circlefill(b, 58, 58, r1 / 5, dark);
}

void rocket(BITMAP* b) {
    rectfill(b, 20, 42, 75, 58, greys.at(0.8));
    // The nose points right; the fins and flame are on the left.
    triangle(b, 75, 42, 95, 50, 75, 58, reds.at(0.6));
    triangle(b, 20, 42, 8, 32, 30, 42, reds.at(0.6));
    triangle(b, 20, 58, 8, 68, 30, 58, reds.at(0.6));
    circlefill(b, 14, 50, 6, oranges.at(0.9));
}

void nuke(BITMAP* b) {
    circlefill(b, 50, 55, 32, cheeses.at(0.85));
    for (int i = 0; i < 3; i++) {
        // Three blades sit 120 degrees apart, the first pointing up, each spanning ±0.5 radians at
        // radius 28.
        double a = i * 2 * M_PI / 3 - M_PI / 2;
        triangle(b, 50, 55, 50 + int(28 * std::cos(a - 0.5)), 55 + int(28 * std::sin(a - 0.5)),
                 50 + int(28 * std::cos(a + 0.5)), 55 + int(28 * std::sin(a + 0.5)), ink);
    }
    // A yellow disc and then an ink centre cover the inner tips of the blades.
    circlefill(b, 50, 55, 6, cheeses.at(0.85));
    circlefill(b, 50, 55, 4, ink);
}

void electric_ball(BITMAP* b, noise& r) {
    circlefill(b, 50, 50, 22, sky_blues.at(0.9));
    for (int i = 0; i < 8; i++) {
        double a = i * M_PI / 4;
        int x = 50, y = 50;
        for (int s = 1; s <= 4; s++) {
            // Each of the eight bolts moves out 10 pixels per step to radius 40, jittered by rnd,
            // and each new point is joined to the last one.
            int nx = 50 + int(s * 10 * std::cos(a)) + r.below(7) - 3;
            int ny = 50 + int(s * 10 * std::sin(a)) + r.below(7) - 3;
            line(b, x, y, nx, ny, Cwhite);
            x = nx;
            y = ny;
        }
    }
}

void flame(BITMAP* b) {
    triangle(b, 50, 8, 20, 80, 80, 80, reds.at(0.7));
    circlefill(b, 50, 72, 28, reds.at(0.7));
    triangle(b, 50, 30, 32, 80, 68, 80, oranges.at(0.9));
    circlefill(b, 50, 76, 18, cheeses.at(0.9));
}

void saber(BITMAP* b) {
    // Six lines shifted one pixel apart give the blade its width.
    for (int i = 0; i < 6; i++) line(b, 15 + i, 85, 80 + i, 20, cheeses.at(0.9));
    rectfill(b, 10, 80, 24, 94, greys.at(0.4));
}

void team_banner(BITMAP* b, int colour, int dark, const char* word) {
    rectfill(b, 5, 5, 94, 94, colour);
    rect(b, 5, 5, 94, 94, dark);
    rect(b, 8, 8, 91, 91, Cwhite);
    big_text_centre(b, word, 50, 24, 3, Cwhite);
    big_text_centre(b, "TEAM", 50, 56, 3, Cwhite);
}

// A paper character's portrait: a body in the character's material and a face.
void portrait(BITMAP* b, int c, noise& r) {
    // The background fills the whole 100 x 100 picture before the body is drawn.
    rectfill(b, 0, 0, 99, 99, sky_blues.at(0.75));
    switch (c) {
        case 0:  // newspaper
            rectfill(b, 25, 20, 75, 95, greys.at(0.9));
            for (int y = 45; y < 92; y += 5) hline(b, 28, y, 72, greys.at(0.4));
            break;
        case 1:  // box
            rectfill(b, 20, 25, 80, 95, cardboards.at(0.6));
            line(b, 20, 25, 80, 95, cardboards.at(0.35));
            break;
        case 2:  // paper plate
            circlefill(b, 50, 55, 40, papers.at(0.98));
            circle(b, 50, 55, 30, papers.at(0.7));
            break;
        case 3:  // toilet paper roll
            rectfill(b, 28, 20, 72, 95, Cwhite);
            ellipsefill(b, 50, 20, 22, 7, greys.at(0.8));
            ellipsefill(b, 50, 20, 7, 3, cardboards.at(0.4));
            for (int i = 0; i < 5; i++) {
                // Only the roll case draws from rnd, so the other portraits ignore the seed.
                int x = 30 + r.below(40);
                int y = 30 + r.below(60);
                putpixel(b, x, y, cardboards.at(0.6));
            }
            break;
        case 4:  // paper plane
            triangle(b, 10, 60, 90, 30, 50, 95, papers.at(0.95));
            break;
        case 5:  // paper towel
            rectfill(b, 25, 20, 75, 95, papers.at(0.99));
            for (int i = 20; i < 95; i += 10) hline(b, 25, i, 75, sky_blues.at(0.6));
            break;
        case 6:  // milk carton
            rectfill(b, 28, 35, 72, 95, Cwhite);
            triangle(b, 28, 35, 72, 35, 50, 15, sky_blues.at(0.5));
            rectfill(b, 34, 70, 66, 88, sky_blues.at(0.4));
            break;
        default:  // the anti-one: a black paper cut-out
            rectfill(b, 28, 20, 72, 95, greys.at(0.05));
            break;
    }
    // Only c == 7 gets red eyes; any other value that reaches default keeps ink eyes.
    int eye = c == 7 ? Cred : ink;
    circlefill(b, 42, 50, 4, eye);
    circlefill(b, 58, 50, 4, eye);
    arc(b, 50, 58, itofix(24), itofix(104), 10, ink);
}

}  // namespace

// Maps a texture number to its drawing and returns true, or returns false so that the caller draws
// a wall instead. The caller's rnd is passed only to pictures with random detail.
bool draw_special(BITMAP* b, int k, noise& rnd) {
    switch (k) {
        case thrown_saber_texture: saber(b); return true;
        case sun_texture: sun(b); return true;
        case object_picture_texture(kind_warp_in): warp_in(b); return true;
        case object_picture_texture(kind_shooter): shooter(b); return true;
        case object_picture_texture(kind_checkpoint): checkpoint(b); return true;
        case object_picture_texture(kind_finishline): finish_line(b); return true;
        case object_picture_texture(kind_hillspot): hill_spot(b); return true;
        case object_picture_texture(kind_ball): ball(b, rnd); return true;
        case object_picture_texture(kind_red_flag): flag(b, Cred); return true;
        case object_picture_texture(kind_blue_flag): flag(b, Cblue); return true;
        case object_picture_texture(kind_warp_point): warp_point(b); return true;
        case moon_texture: moon(b); return true;
        case cheese_mine_texture: blob(b, 26, cheeses.at(0.6), ink); return true;
        case nuke_texture: nuke(b); return true;
        case paper_plane_texture: paper_plane(b); return true;
        case paper_star_texture: paper_star(b); return true;
        case electric_ball_texture: electric_ball(b, rnd); return true;
        case cheese_blob_texture: blob(b, 18, cheeses.at(0.85), cheeses.at(0.3)); return true;
        case cheese_flak_texture:
            // Six discs at random places, drawn from the caller's rnd, make the flak pieces.
            for (int i = 0; i < 6; i++) {
                int x = 20 + rnd.below(60);
                int y = 20 + rnd.below(60);
                circlefill(b, x, y, 7, cheeses.at(0.7));
            }
            return true;
        case rocket_texture: rocket(b); return true;
        case spit_ball_texture: circlefill(b, 50, 50, 6, greys.at(0.3)); return true;
        case cheesefire_texture: flame(b); return true;
        case blue_team_victory_texture: team_banner(b, Cblue, sky_blues.at(0.1), "BLUE"); return true;
        case red_team_victory_texture: team_banner(b, Cred, reds.at(0.1), "RED"); return true;
        default: break;
    }
    // Portraits have no case labels. winner_portrait_of_texture gives the character number, or a
    // negative value for any other texture.
    if (const int c = winner_portrait_of_texture(k); c >= 0) {
        portrait(b, c, rnd);
        return true;
    }
    return false;
}

// Returns the name from named_textures, the shared name for any portrait, or nullptr when k
// matches neither.
const char* special_name(int k) {
    for (const named_texture& t : named_textures)
        if (t.texture == k) return t.name;
    if (winner_portrait_of_texture(k) >= 0) return "winner portrait";
    return nullptr;
}

}  // namespace artwork
