#include "render/sprite.h"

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
    // their order.
    for (int i = 0; i + 1 < count; i++) {
        if (list[i].pos.v_mag() < list[i + 1].pos.v_mag()) {
            for (int n = i; n >= 0; n--) {
                if (list[n].pos.v_mag() < list[n + 1].pos.v_mag()) swap_sprites(list[n + 1], list[n]);
            }
        }
    }
}
