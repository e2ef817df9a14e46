/*
 * Scatters the shared stars at random over the sky.
 */
#include "render/star_field.h"

#include <cstdlib>

#include "model/helpers.h"
#include "model/world.h"

namespace kzx7 {

vector starz[star_count];

void fill_star_field() {
    const int rows = screen_y / 2;
    for (vector& star : starz) {
        const double azimuth = std::rand() / (RAND_MAX + 1.0) * kzx7::full_turn;
        // With fewer than two screen rows, every star takes row 0, which keeps the modulo from
        // dividing by zero.
        const int row = rows > 0 ? std::rand() % rows : 0;
        star = newvector(azimuth, row, 0);
    }
}

}  // namespace kzx7
