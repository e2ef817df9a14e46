// A game with global names of its own like the module's: its vector starts
// at (7, 7, 7), its object, sign, screen_x and left are its own. Built
// without optimisation, nothing of the game's may take the place of the
// module's, nor the other way round.
//   own_names [LEVEL]
#include <cstdio>
#include <memory>

class vector {
public:
    double x, y, z;
    vector() : x(7), y(7), z(7) {}
    double sum() const { return x + y + z; }
};
struct object {
    int id = 42;
};
inline double sign(double) { return 7.0; }
int screen_x = 320;
int left = 5;

#include <kzx7/levelfile/level_loader.h>
#include <kzx7/model/helpers.h>
#include <kzx7/model/level.h>
#include <kzx7/model/object.h>
#include <kzx7/model/vector.h>
#include <kzx7/model/world.h>

int main(int argc, char** argv) {
    int faults = 0;
    const auto expect = [&faults](bool ok, const char* what) {
        std::printf("%s: %s\n", ok ? "right" : "WRONG", what);
        faults += !ok;
    };
    auto lvl = std::make_unique<kzx7::level>();
    const kzx7::vector& first = lvl->objects[0].pos;
    expect(first.x == 0 && first.y == 0 && first.z == 0, "an empty level's objects are at the origin");
    expect(kzx7::newvector(3, 4, 0).v_mag() == 5.0, "the module's vector measures (3, 4, 0) as 5");
    expect(kzx7::sign(-2.0) == -1.0 && sign(-2.0) == 7.0, "each sign is its own");
    expect(kzx7::screen_x == 640 && screen_x == 320, "each screen_x is its own");
    char* head = kzx7::right("level", 3);
    expect(head[0] == 'l' && head[3] == 0 && left == 5, "the module's right and the game's left");
    delete[] head;
    expect(vector().sum() == 21.0 && object().id == 42, "the game's vector and object are the game's");
    if (argc > 1) {
        kzx7::level_settings settings;
        const bool loaded = kzx7::load_level_file(argv[1], *lvl, settings).ok;
        expect(loaded && lvl->objects[0].pos.x != 7.0, "the level loads with the module's types");
    }
    std::printf("own names: %d wrong\n", faults);
    return faults != 0;
}
