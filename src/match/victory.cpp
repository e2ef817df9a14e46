/*
 * Decides whether a match is won and shows the winner. scan_for_victory sends team styles (above
 * 4) to scan_teams and the rest to scan_single. Either scan plays the sound before the victory
 * screen, because that screen blocks in wait_for_esc until Esc. Both scans read exactly match_size
 * combatants.
 */
#include "match/victory.h"

#include <allegro.h>

#include "match/game_tables.h"
#include "match/match_io.h"
#include "model/datafile_items.h"
#include "screen/text_output.h"
#include "model/world.h"

namespace kzx7 {

namespace {

// The players array must hold at least this many entries.
constexpr int match_size = 8;

void wait_for_esc() {
    for (;;) {
        poll_match_keys();
        if (key[KEY_ESC]) return;
    }
}

void victory_sound(bool local_side_won) {
    // With sounds_on false nothing plays, but the screen still shows.
    if (sounds_on) play_match_sound(local_side_won ? sound_win_item : sound_lose_item);
}

bool reached_finish(const swarden& p, const object* list) {
    for (int j = 0; j < numofobjs; j++) {
        const object& o = list[j];
        if (o.kind != kind_finishline) continue;
        // The combatant must be within distance 1 of a Finishline whose amount is no more than
        // their checkpoint: a line with amount 3 needs checkpoint 3 or above.
        if ((p.pos - o.pos).v_mag() < 1 && o.amount <= p.checkpoint) return true;
    }
    return false;
}

int scan_single(const swarden* players, const object* list, const DATAFILE* datafile, int local) {
    const int s = style_of_play;
    int alive = 0;
    for (int i = 0; i < match_size; i++)
        if (players[i].life > 0) alive++;

    for (int i = 0; i < match_size; i++) {
        const swarden& p = players[i];
        // Combatants are tested in index order and the first winner is taken. Styles 0, 3 and 4
        // win by kills reaching killstowin, style 2 by reaching a Finishline and style 1 by being
        // the only one alive. Any other style never wins here.
        bool won = ((s == 0 || s == 3 || s == 4) && p.kills >= killstowin) ||
                   (s == 2 && reached_finish(p, list)) ||
                   (s == 1 && alive == 1 && p.life > 0);
        if (!won) continue;
        // A local index outside 0..7 never equals i, so it always hears the losing sound.
        victory_sound(i == local);
        do_victory(datafile, players, i);
        return i;
    }
    return -1;
}

int scan_teams(const swarden* players, const DATAFILE* datafile, int local) {
    int total[2] = {0, 0};
    for (int i = 0; i < match_size; i++) {
        const int t = players[i].team;
        // Team values other than 0 and 1 add to neither total.
        if (t == 0 || t == 1) total[t] += players[i].kills;
    }
    // A local index that names no combatant belongs to neither team.
    const int local_team = (local >= 0 && local < match_size) ? players[local].team : -1;
    // When both totals reach killstowin in the same scan, red is announced.
    for (int t = 0; t < 2; t++) {  // red before blue
        if (total[t] < killstowin) continue;
        victory_sound(local_team == t);
        do_victory_team(datafile, t);
        return t;
    }
    return -1;
}

}  // namespace

int scan_for_victory(const swarden* players, const object* list, const DATAFILE* datafile, int local) {
    return style_of_play > 4 ? scan_teams(players, datafile, local)
                             : scan_single(players, list, datafile, local);
}

void do_victory(const DATAFILE* datafile, const swarden* players, int winner) {
    BITMAP* scr = match_display();
    const int c = players[winner].character;
    const int cx = screen_x / 2, cy = screen_y / 2;
    clear_to_color(scr, 0);
    // A character outside the tables gets no picture; character_name then also gives nullptr, so
    // only the heading shows.
    if (c >= 0 && c < character_count) {
        if (RLE_SPRITE* pic = item_picture(datafile, winner_picture_item(c)))
            draw_rle_sprite(scr, pic, cx - 200, cy - 50);
    }
    text_at(scr, "THE WINNER IS:", cx - 50, cy - 50, Cyellow);
    if (const char* name = character_name(c)) text_at(scr, name, cx - 50, cy - 40, Cyellow);
    wait_for_esc();
}

void do_victory_team(const DATAFILE* datafile, int team) {
    BITMAP* scr = match_display();
    const int cx = screen_x / 2, cy = screen_y / 2;
    clear_to_color(scr, 0);
    text_at(scr, "THE WINNER IS:", cx - 50, cy - 50, Cyellow);
    const bool red = team == 0;
    if (RLE_SPRITE* pic = item_picture(datafile, red ? red_team_victory_item : blue_team_victory_item))
        draw_rle_sprite(scr, pic, cx - 200, cy - 50);
    text_at(scr, red ? "The Red Team" : "The Blue Team", cx - 50, cy - 40, red ? Cred : Cblue);
    wait_for_esc();
}

}  // namespace kzx7
