#include "render/internal/sprite_pass.h"

#include <allegro.h>

#include "model/helpers.h"
#include "model/world.h"
#include "pictures/picture_cache.h"
#include "render/internal/fast_pixels.h"
#include "render/internal/screen_math.h"

namespace kzx7 {

using render_math::pixel_limit;
using render_math::trunc_wide;

namespace {
constexpr double eighth_turn = 0.39269908169872414;      // pi / 8
constexpr double columns_per_radian = 203.71832715762605;  // 640 / pi: 160 columns over pi/4
}  // namespace

void draw_sprites(BITMAP* target, const sprite* list, double angle, const double* depth, picture_cache& pictures) {
    for (int i = 0; i < sprite_list_size; i++) {
        const sprite& sp = list[i];
        if (sp.tex < 0) continue;
        const double flat = sp.pos.v_mag2();
        // A sprite straight above or below the eye has no place on screen.
        if (!(flat > 0)) continue;
        const double turn = angdiffsign(angle, sp.pos.v_dir());
        const double col = (turn + eighth_turn) * columns_per_radian;
        const double s = (1 / flat) * 0.5 * screen_y * sp.size;
        const long long lift = trunc_wide(sp.pos.z * s);
        if (!(col > 0) || trunc_wide(col) > 159) continue;
        // Judged whole at its centre column against the wall seen there.
        if (!(sp.pos.v_mag() < depth[static_cast<int>(col)])) continue;
        BITMAP* square = square_picture(pictures, sp.tex);
        if (!square) continue;

        const long long half = trunc_wide(s);
        const long long side = trunc_wide(s + s);
        // Squares too large for Allegro's fixed-point stretch are left out.
        if (side <= 0 || side > pixel_limit) continue;
        const int source = spritesize < textsize ? spritesize : textsize;
        if (source <= 0) continue;
        const long long x = trunc_wide(s_movelen * col) - half;
        const long long y = screen_y / 2 - half - lift;
        if (y < -pixel_limit || y > pixel_limit) continue;
        stretch_pixels(square, target, 0, 0, source, source, static_cast<int>(x), static_cast<int>(y),
                       static_cast<int>(side), static_cast<int>(side), true);
    }
}

}  // namespace kzx7
