// A game that says `using namespace std;` before the module's headers, as
// a precompiled header often does: every public header still compiles, and
// vector, left and right stay std's in the game's code. Allegro's own
// headers come first: its `fixed` meets std::fixed.
#include <allegro.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>
using namespace std;

#include "all_headers.h"

int main() {
    vector<double> sides{3, 4};
    const kzx7::vector v = kzx7::newvector(sides[0], sides[1], 0);
    cout << left << "length " << v.v_mag() << "\n";
    return v.v_mag() == 5.0 ? 0 : 1;
}
