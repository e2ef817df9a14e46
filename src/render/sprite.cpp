#include "render/sprite.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace kzx7 {

void clear_sprites(sprite list[], int count) {
    for (int i = 0; i < count; i++) list[i].tex = -1;
}

void make_sprite(sprite list[], vector pos, int tex, double size, int count) {
    for (int i = 0; i < count; i++) {
        if (list[i].tex < 0) {
            list[i].tex = tex;
            list[i].pos = pos;
            list[i].size = size;
            return;
        }
    }
}

void swap_sprites(sprite& a, sprite& b) {
    const sprite held = a;
    a = b;
    b = held;
}

void order_sprites(sprite list[], int count) {
    // Insertion sort: a record nearer than the one after it lets that one
    // sink towards the front. Strict comparisons keep equal distances in
    // their order. The distances are worked out once and travel with their records.
    std::vector<double> distance(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (int i = 0; i < count; i++) distance[static_cast<std::size_t>(i)] = list[i].pos.v_mag();
    for (int i = 0; i + 1 < count; i++) {
        if (distance[static_cast<std::size_t>(i)] < distance[static_cast<std::size_t>(i) + 1]) {
            for (int n = i; n >= 0; n--) {
                const std::size_t at = static_cast<std::size_t>(n);
                if (distance[at] < distance[at + 1]) {
                    swap_sprites(list[n + 1], list[n]);
                    std::swap(distance[at], distance[at + 1]);
                }
            }
        }
    }
}

}  // namespace kzx7
