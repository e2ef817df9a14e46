/*
 * Resets a block of navigation points: each becomes free, sits at the origin and has all four
 * links set to -1.
 */
#include "model/nav_point.h"

namespace kzx7 {

void clear_navs(Nav_point* block, int count) {
    for (int i = 0; i < count; i++) {
        block[i].type = nav_free;
        block[i].pos = newvector(0, 0, 0);
        for (int k = 0; k < 4; k++) block[i].next[k] = -1;
    }
}

}  // namespace kzx7
