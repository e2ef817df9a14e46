// Sprites built from the viewer's objects: placed relative to the eye,
// nearest first into the 50 records, ordered far to near, and drawn by
// draw_map where a thing standing on the floor or a shot at eye height
// belongs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "headless.h"
#include "kzx7view/object_sprites.h"
#include "kzx7view/viewer_objects.h"
#include "model/datafile_items.h"
#include "model/level.h"
#include "render/ray_view.h"

using namespace kzx7;

namespace {

object thing(double x, double y, int tex, int kind = kind_checkpoint) {
    object o;
    o.pos = vector(x, y, 0);
    o.tex = tex;
    o.kind = kind;
    return o;
}

object shot(double x, double y, int tex) {
    object o = thing(x, y, tex, kind_none);
    o.source = -1;
    o.vel = vector(5, 0, 0);
    return o;
}

std::vector<sprite> used(const sprite* list) {
    std::vector<sprite> out;
    for (int i = 0; i < sprite_list_size; i++)
        if (list[i].tex >= 0) out.push_back(list[i]);
    return out;
}

class ObjectSprites : public ::testing::Test {
protected:
    void SetUp() override { start_headless_allegro(); }
    object objects[numofobjs];
    sprite list[sprite_list_size];
};

TEST_F(ObjectSprites, PlacedRelativeToTheEyeAndOrderedFarToNear) {
    // Stale records from an earlier frame must not survive.
    for (sprite& s : list) {
        s.tex = 3;
        s.pos = vector(40, 0, 0);
    }
    const vector eye(10, 10, 0);
    objects[0] = thing(13, 10, 17);
    objects[1] = shot(10, 15, 56);
    objects[2] = thing(10.1, 10.1, 17);  // at the eye: not shown
    objects[3] = thing(12, 12, 5000);    // names no picture: skipped
    objects[4] = thing(20, 20, -1);      // free slot
    build_object_sprites(list, objects, eye, project_textures());

    const std::vector<sprite> s = used(list);
    ASSERT_EQ(s.size(), 2u);
    // The shot is 5 away, the checkpoint 3 (and lower: z = -1).
    EXPECT_EQ(s[0].tex, 56);
    EXPECT_DOUBLE_EQ(s[0].pos.x, 0);
    EXPECT_DOUBLE_EQ(s[0].pos.y, 5);
    EXPECT_DOUBLE_EQ(s[0].pos.z, 0) << "shots fly at eye height";
    EXPECT_EQ(s[0].size, projectile_sprite_size);
    EXPECT_EQ(s[1].tex, 17);
    EXPECT_DOUBLE_EQ(s[1].pos.x, 3);
    EXPECT_DOUBLE_EQ(s[1].pos.y, 0);
    EXPECT_DOUBLE_EQ(s[1].pos.z, sprite_height(object_sprite_size / 2, object_sprite_size, 0));
    EXPECT_EQ(s[1].size, object_sprite_size);
}

TEST_F(ObjectSprites, WithMoreObjectsThanRecordsTheNearestAreKept) {
    const vector eye(0, 0, 0);
    std::vector<double> distances;
    for (int i = 0; i < 80; i++) {
        // Spread over the grid in an order unrelated to distance.
        const int x = (i * 37) % 49 + 1, y = (i * 11) % 40 + 1;
        objects[i] = thing(x, y, 17);
        distances.push_back(std::sqrt(double(x) * x + double(y) * y));
    }
    build_object_sprites(list, objects, eye, project_textures());
    std::sort(distances.begin(), distances.end());

    const std::vector<sprite> s = used(list);
    ASSERT_EQ(s.size(), static_cast<size_t>(sprite_list_size));
    for (const sprite& sp : s) EXPECT_LE(sp.pos.v_mag2(), distances[sprite_list_size - 1] + 1e-9);
    for (size_t i = 1; i < s.size(); i++) EXPECT_GE(s[i - 1].pos.v_mag(), s[i].pos.v_mag()) << i;
}

TEST_F(ObjectSprites, DrawnStandingOnTheFloorOrAtEyeHeight) {
    // Eye at (10, 10) looking along +x; the thing 2 cells ahead. At distance
    // 2 the floor meets the screen at row 240 + 0.5 * 480 / 2 = 360.
    struct placement {
        const char* what;
        object o;
        int top, bottom;  // rows of the drawn square, both included
    };
    const placement cases[] = {
        // size 0.5: side 2 * 60 = 120 rows, ending on the floor row 359.
        {"level object", thing(12, 10, 0), 240, 359},
        // size 0.3: side 72, centred on the horizon row 240.
        {"projectile", shot(12, 10, 0), 204, 275},
    };
    const int sky = 2, ground = 1;
    auto lvl = std::make_unique<level>();
    for (const placement& c : cases) {
        topcolor = sky;
        bottomcolor = ground;
        skyboxtype = 1;
        moon_sun = 0;
        for (object& o : objects) o = object();
        objects[0] = c.o;
        BITMAP* target = make_bitmap();
        build_object_sprites(list, objects, vector(10, 10, 0), project_textures());
        draw_map(target, lvl->grid, vector(10, 10, 0), 0.0, project_pictures(), list);
        save_for_review(target, std::string("kzx7view_sprite_") + (c.o.kind == kind_none ? "shot" : "object"));

        const int x = 320;  // the centre column of the view
        EXPECT_NE(getpixel(target, x, c.top), c.top < 240 ? sky : ground) << c.what;
        EXPECT_NE(getpixel(target, x, c.bottom), ground) << c.what;
        EXPECT_EQ(getpixel(target, x, c.top - 1), c.top - 1 < 240 ? sky : ground) << c.what;
        EXPECT_EQ(getpixel(target, x, c.bottom + 1), ground) << c.what;
        const int half = (c.bottom - c.top + 1) / 2;
        EXPECT_EQ(count_colour(target, x - half + 2, c.top, x + half - 2, c.bottom, ground), 0) << c.what;
        EXPECT_EQ(count_colour(target, x - half + 2, c.top, x + half - 2, c.bottom, sky), 0) << c.what;
        destroy_bitmap(target);
    }
}

}  // namespace
