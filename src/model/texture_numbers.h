// What the texture numbers of "textures.dat" show when they are not walls:
// the one map that the artwork tools draw from and the editor names uses
// by. Texture number k is datafile item first_texture_item + k.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/datafile_items.h>
#include <kzx7/model/object.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int texture_total = 177;  // texture numbers 0..176 as the tools draw them

constexpr int sun_texture = 16;  // a new level's sun
constexpr int moon_texture = 26;
// Kinds kind_warp_in to kind_warp_point have their pictures at 16 + kind.
constexpr int object_picture_texture(int kind) { return 16 + kind; }

// Projectiles, as the weapon table names them.
constexpr int thrown_saber_texture = 11;
constexpr int cheese_mine_texture = 33;
constexpr int nuke_texture = 44;
constexpr int paper_plane_texture = 56;
constexpr int paper_star_texture = 57;
constexpr int electric_ball_texture = 58;
constexpr int cheese_blob_texture = 59;
constexpr int cheese_flak_texture = 60;
constexpr int rocket_texture = 61;
constexpr int spit_ball_texture = 62;
constexpr int cheesefire_texture = 63;

constexpr int blue_team_victory_texture = blue_team_victory_item - first_texture_item;
constexpr int red_team_victory_texture = red_team_victory_item - first_texture_item;

constexpr int winner_portrait_count = 8;  // one per character
constexpr int winner_portrait_texture(int character) { return winner_picture_item(character) - first_texture_item; }
// The character whose winner portrait texture k is, or -1.
constexpr int winner_portrait_of_texture(int k) {
    for (int c = 0; c < winner_portrait_count; c++)
        if (winner_portrait_texture(c) == k) return c;
    return -1;
}

// Every number above but the portraits, with the artwork's name for it.
struct named_texture {
    int texture;
    const char* name;
};
constexpr named_texture named_textures[] = {
    {thrown_saber_texture, "thrown saber"},
    {sun_texture, "sun"},
    {object_picture_texture(kind_warp_in), "warp-in"},
    {object_picture_texture(kind_shooter), "shooter"},
    {object_picture_texture(kind_checkpoint), "checkpoint"},
    {object_picture_texture(kind_finishline), "finish line"},
    {object_picture_texture(kind_hillspot), "hill spot"},
    {object_picture_texture(kind_ball), "ball"},
    {object_picture_texture(kind_red_flag), "red flag"},
    {object_picture_texture(kind_blue_flag), "blue flag"},
    {object_picture_texture(kind_warp_point), "warp point"},
    {moon_texture, "moon"},
    {cheese_mine_texture, "cheese mine"},
    {nuke_texture, "nuke"},
    {paper_plane_texture, "paper plane"},
    {paper_star_texture, "paper star"},
    {electric_ball_texture, "electric ball"},
    {cheese_blob_texture, "cheese blob"},
    {cheese_flak_texture, "cheese flak"},
    {rocket_texture, "rocket"},
    {spit_ball_texture, "spit ball"},
    {cheesefire_texture, "cheesefire"},
    {blue_team_victory_texture, "blue team victory"},
    {red_team_victory_texture, "red team victory"},
};

}  // namespace kzx7
KZX7_PUBLIC_END
