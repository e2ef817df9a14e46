#include "model/swarden.h"

int swarden::my_rank() const {
    for (int i = 0; i < 4; i++)
        if (rank_kills < killstorank[i]) return i;
    return 4;
}
