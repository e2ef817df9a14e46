"""Nav point mode on a real X server: a small patrol route laid out with real
clicks and keys, a point removed again, checked by screenshots."""

import kzx7e2e
from kzx7e2e import check, editor_cell_centre

args = kzx7e2e.parse_args()
pal = kzx7e2e.Palette(args.out)
WHITE, RED, YELLOW, BLUE, GREEN, BLACK = (pal.rgb(c) for c in (255, 224, 252, 3, 28, 0))


def glyph(img, x, y):
    return tuple(img.rgb(x + i, y + j) == WHITE for j in range(8) for i in range(8))


def next_pt_value_box(k):
    """Where the value of "Next pt k:%d" starts (x 1, y 21 + 10 (k - 1), ten characters in)."""
    return 1 + 10 * 8, 21 + 10 * (k - 1)


def shows_digit(img, x, y, d):
    # The labels "Next pt 1:" .. "Next pt 4:" show the digits 1 to 4 themselves.
    source = glyph(img, 1 + 8 * 8, 21 + 10 * (d - 1))
    return any(source) and glyph(img, x, y) == source


def place(s, x, y, button=1):
    s.click(*editor_cell_centre(x, y), button=button)


def park(s):
    s.move(600, 440)


with kzx7e2e.Session(args, "kzx7lev") as s:
    s.start()
    s.hold_key("3")                 # Nav point mode
    place(s, 22, 23)                # point 0, normal
    place(s, 24, 23)                # point 1, linked to 0
    s.hold_key("Home")              # height 20: guard point
    place(s, 24, 27)                # point 2, linked to 1
    s.hold_key("Home")              # height 30: return route start
    s.hold_key("p")                 # third link: point 0
    place(s, 22, 27)                # point 3, linked to 2 and 0
    park(s)
    route = s.shot("nav_mode_route")

    for colour, (x, y), side in ((RED, (22, 23), -10), (RED, (24, 23), 10),
                                 (YELLOW, (24, 27), 10), (BLUE, (22, 27), -10)):
        mx, my = editor_cell_centre(x, y)
        check(route.rgb(mx + side, my) == colour, "ring of the point on (%d, %d)" % (x, y))
    links = (((22, 23), (24, 23)), ((24, 23), (24, 27)), ((24, 27), (22, 27)), ((22, 27), (22, 23)))
    for a, b in links:
        (ax, ay), (bx, by) = editor_cell_centre(*a), editor_cell_centre(*b)
        check(route.rgb((ax + bx) // 2, (ay + by) // 2) == GREEN, "link between %s and %s" % (a, b))
    for k, label in enumerate(("N:0", "N:1", "N:2", "N:3")):
        mx, my = editor_cell_centre(*((22, 23), (24, 23), (24, 27), (22, 27))[k])
        check(route.count(RED, mx + 1, my + 1, mx + 24, my + 8) > 10, "label " + label)
    check(route.count(WHITE, 1 + 19 * 8, 1, 1 + 20 * 8 - 1, 8) > 0, "\"T:Return Route Start\" is shown")
    check(shows_digit(route, 1 + 7 * 8, 11, 4), "Number:4")
    check(shows_digit(route, *next_pt_value_box(1), 3), "Next pt 1:3")
    check(shows_digit(route, *next_pt_value_box(2), 3), "Next pt 2:3")
    x4, y4 = next_pt_value_box(4)
    check(shows_digit(route, x4 + 8, y4, 1) and any(glyph(route, x4, y4)), "Next pt 4:-1")
    check(route.rgb(50, 100) != WHITE and route.rgb(100, 50) != WHITE, "no preview box in Nav point mode")

    place(s, 20, 25)                # point 4, linked to 3
    park(s)
    added = s.shot("nav_mode_fifth_point")
    mx, my = editor_cell_centre(20, 25)
    check(added.rgb(mx - 10, my) == BLUE, "the fifth point's ring")
    check(added.count(GREEN, mx + 11, my + 11, mx + 39, my + 39) > 0, "its link to point 3")
    s.click(600, 60, button=3)      # removes the last point wherever the mouse is
    park(s)
    final = s.shot("nav_mode_after_removal")
    check(final.rgb(mx - 10, my) == BLACK, "the removed point's ring is gone")
    check(final.count(GREEN, mx + 11, my + 11, mx + 39, my + 39) == 0, "and its link")
    check(shows_digit(final, 1 + 7 * 8, 11, 4), "Number:4 again")
    check(shows_digit(final, *next_pt_value_box(1), 3), "Next pt 1:3 again")

    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor leaves on Esc")
print("nav point mode end-to-end: ok")
