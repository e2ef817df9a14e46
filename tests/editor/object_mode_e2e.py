"""Object mode on a real X server: objects of several kinds, a warp pair and a
removal placed with real clicks, checked by screenshots."""

import kzx7e2e
from kzx7e2e import check

args = kzx7e2e.parse_args()
pal = kzx7e2e.Palette(args.out)
WHITE, BLUE, BLACK = pal.rgb(255), pal.rgb(3), pal.rgb(0)


def cell_square(x, y):
    """Top-left pixel of cell (x, y) with the view centred on (25, 25)."""
    return 320 + 50 * (x - 25), 240 + 50 * (y - 25)


def cell_middle(x, y):
    left, top = cell_square(x, y)
    return left + 25, top + 25


def glyph(img, x, y):
    """The 8 x 8 character box at (x, y) as a pattern of white pixels."""
    return tuple(img.rgb(x + i, y + j) == WHITE for j in range(8) for i in range(8))


def digit_from_help_line(img, d):
    """The help line "1) Map, 2) Object, 3) Nav pt." at (10, 105) shows the digits 1, 2 and 3."""
    return glyph(img, 10 + 8 * {"1": 0, "2": 8, "3": 19}[d], 105)


def shows_digit(img, x, y, d):
    return glyph(img, x, y) == digit_from_help_line(img, d) and any(glyph(img, x, y))


def non_black(img, x, y):
    left, top = cell_square(x, y)
    return 2500 - img.count(BLACK, left, top, left + 49, top + 49)


def place(s, x, y, button=1):
    s.click(*cell_middle(x, y), button=button)


def keys(s, name, times):
    for _ in range(times):
        s.hold_key(name)


with kzx7e2e.Session(args, "kzx7lev") as s:
    s.start()
    s.hold_key("2")                        # Object mode
    s.hold_keys(["Shift_R", "Insert"])     # texture 10
    keys(s, "Insert", 7)                   # texture 17, an object picture
    keys(s, "Prior", 2)                    # amount 2

    place(s, 22, 23)                       # kind 0, "S:None"
    s.hold_key("Insert")
    keys(s, "comma", 2)                    # kind 2, "S:Shooter"
    place(s, 23, 26)
    s.hold_key("Insert")
    keys(s, "comma", 7)                    # kind 9, "S:Warp Point"
    place(s, 26, 23)
    s.move(600, 440)
    pending = s.shot("object_mode_warp_pending")
    # "Place Warp End" is 14 characters; the kind labels are shorter than 13.
    check(pending.count(WHITE, 110 + 12 * 8, 20, 110 + 14 * 8 - 1, 27) > 0,
          "\"Place Warp End\" is shown while the warp end is pending")
    check(shows_digit(pending, 10 + 7 * 8, 115, "3"), "Number:3 after three placements")
    check(shows_digit(pending, 110 + 5 * 8, 10, "2"), "Amnt:2")

    place(s, 27, 27)                       # the warp end: no object there
    s.move(600, 440)
    ended = s.shot("object_mode_warp_set")
    check(ended.count(WHITE, 110 + 12 * 8, 20, 110 + 14 * 8 - 1, 27) == 0,
          "the kind label returns once the warp end is set")
    check(ended.count(WHITE, 110, 20, 110 + 12 * 8 - 1, 27) > 0, "\"S:Warp Point\" is shown")
    check(shows_digit(ended, 10 + 7 * 8, 115, "3"), "the warp-end click adds no object")
    check(non_black(ended, 27, 27) == 0, "nothing is drawn on the warp end cell")

    s.hold_key("Insert")
    keys(s, "period", 6)                   # kind 3, "S:Checkpoint"
    place(s, 24, 27)
    s.move(*cell_middle(24, 27))
    before_removal = s.shot("object_mode_before_removal")
    check(non_black(before_removal, 24, 27) > 200, "the checkpoint is drawn on its cell")
    s.click(60, 300, button=3)             # removes the last object wherever the mouse is
    s.move(600, 440)
    final = s.shot("object_mode_objects")

    for x, y in ((22, 23), (23, 26), (26, 23)):
        check(non_black(final, x, y) > 200, "object on cell (%d, %d) is drawn" % (x, y))
    check(non_black(final, 24, 27) == 0, "the removed object is gone")
    check(shows_digit(final, 10 + 7 * 8, 115, "3"), "Number:3 after the removal")
    # The first combatant's ring of radius 10 in the middle of cell (25, 25).
    for px, py in ((355, 265), (335, 265), (345, 255), (345, 275)):
        check(final.rgb(px, py) == BLUE, "combatant ring at (%d, %d)" % (px, py))
    check(final.rgb(345, 265) != BLUE, "the ring is an outline")

    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor leaves on Esc")
print("object mode end-to-end: ok")
