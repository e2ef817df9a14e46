/*
 * Draws the head-up score board and the cheese power icon. display_killz writes a header at row
 * 70, then one row per combatant; it picks each row's colour from the local index and, in team
 * styles, the team, which also feeds the red and blue totals. The status column comes from
 * status_text. drawcheesep counts down a timer the caller owns.
 */
#include "match/score_board.h"

#include <allegro.h>

#include "match/game_tables.h"
#include "model/datafile_items.h"
#include "screen/text_output.h"
#include "model/world.h"

namespace kzx7 {

namespace {

bool team_style(int style) { return style > 4; }

// The status column's text for this style, or nullptr when it shows none.
const char* status_text(const swarden& p, int style, char* buf, int size) {
    // Only styles 1, 2, 4 and 6 have a status; buf is written only for style 2, whose returned
    // pointer then points into the caller's buffer.
    switch (style) {
    case 1: return p.life > 0 ? "Alive!" : "Dead!";
    case 2: snprintf(buf, size, "Chk pt: %d", p.checkpoint); return buf;
    case 4: return p.holding ? "Has Ball!" : nullptr;
    case 6: return p.holding ? "Has FLAG!" : nullptr;
    default: return nullptr;
    }
}

}  // namespace

void display_killz(BITMAP* target, const swarden* players, int count, int local) {
    const int s = style_of_play;
    const int name_x = 50, rank_x = screen_x / 2 - 80, kills_x = screen_x - 200;
    const int status_x = screen_x - 100;

    text_at(target, "Name", name_x, 70, Cwhite);
    text_at(target, "Rank", rank_x, 70, Cwhite);
    text_at(target, "Kills", kills_x, 70, Cwhite);

    int red_total = 0, blue_total = 0;
    for (int i = 0; i < count; i++) {
        const swarden& p = players[i];
        // Row i sits at 90 + 15 * i: combatant 0 at 90, combatant 7 at 195.
        const int y = 90 + 15 * i;
        int colour = i == local ? Cgreen : Cwhite;
        // Only the two teams colour a row; any other team value is counted
        // for neither and keeps the plain colour.
        if (team_style(s) && p.team == 0) {
            colour = Cred;
            red_total += p.kills;
        } else if (team_style(s) && p.team == 1) {
            colour = Cblue;
            blue_total += p.kills;
        }

        // A character number with no name leaves that row's name column empty.
        if (const char* name = character_name(p.character)) text_at(target, name, name_x, y, colour);
        text_at(target, cheeseranknames[p.my_rank()], rank_x, y, colour);
        textf_at(target, kills_x, y, colour, "%d", p.kills);
        char buf[32];
        if (const char* status = status_text(p, s, buf, sizeof buf))
            text_at(target, status, status_x, y, colour);
    }

    if (team_style(s)) {
        textf_at(target, status_x, 320, Cred, "Red: %d", red_total);
        textf_at(target, status_x, 330, Cblue, "Blue: %d", blue_total);
    }
}

bool drawcheesep(BITMAP* target, double& countdown, int item, const DATAFILE* datafile, double dt) {
    if (!(countdown > 0)) return false;
    // The countdown drops before the icon is looked up, so a missing icon still counts down and
    // returns true.
    countdown -= dt;
    if (RLE_SPRITE* icon = item_picture(datafile, item))
        draw_rle_sprite(target, icon, screen_x / 2 - 25, screen_y - 60);
    return true;
}

}  // namespace kzx7
