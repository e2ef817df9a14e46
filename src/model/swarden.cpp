/*
 * Derives a combatant's rank from rank_kills: 12 kills is below 20, so the rank is 2.
 */
#include "model/swarden.h"

namespace kzx7 {

int swarden::my_rank() const {
    for (int i = 0; i < 4; i++)
        if (rank_kills < killstorank[i]) return i;
    return 4;
}

}  // namespace kzx7
