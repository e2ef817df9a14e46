"""The overview (M) and the findings (F4, F5) in the real editor on a real
X server: the overview's click moves the view so that a paint at the
middle of the screen lands on the clicked cell (saved with F2 and compared
with the expected file), the findings ringed and listed, and F5 naming a
finding in the window title. The screenshots are the README's pictures."""

import os
import sys

import kzx7e2e
from kzx7e2e import check

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "kzx7map"))
import make_level  # noqa: E402

args = kzx7e2e.parse_args()
pal = kzx7e2e.Palette(args.out)
WHITE, YELLOW, RED, BLACK = pal.rgb(255), pal.rgb(252), pal.rgb(224), (0, 0, 0)
HERE = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(HERE, "..", "kzx7map", "fixtures", "showcase.desc")) as f:
    showcase = f.read()
# Two mistakes on the showcase level: a Shooter inside a pillar, and a
# cell walled in where no player gets.
mistakes = "object 2 15 20 tex=18\n" + "".join(
    "wall %d %d 10 259\n" % c for c in [(41, 30), (42, 30), (43, 30), (41, 31), (43, 31), (41, 32), (42, 32), (43, 32)])
level_bytes, _ = make_level.build(showcase + mistakes)
# The editor paints texture 0 at height 10 by default.
expected_bytes, _ = make_level.build(showcase + mistakes + "wall 40 10 10 256\n")
check(level_bytes != expected_bytes, "cell [40][10] starts as open floor")

LEFT, TOP, N = 95, 15, 9  # the overview's corner and its pixels per cell


def overview_cell(x, y):
    return LEFT + N * x + N // 2, TOP + N * y + N // 2


with kzx7e2e.Session(args, "kzx7lev") as s:
    path = os.path.join(s.workdir, "arena.map")
    with open(path, "wb") as f:
        f.write(level_bytes)
    s.start(["arena.map"])
    s.move(620, 460)

    # Hold M: the whole level, framed in white, the view's window in yellow.
    s.key_down("m")
    s.move(*overview_cell(34, 12))
    over = s.shot("overview")
    check(over.rgb(LEFT - 1, TOP + 100) == WHITE and over.rgb(LEFT + 450, TOP + 100) == WHITE, "the grid's frame")
    check(over.count(BLACK, LEFT, TOP, LEFT + N - 1, TOP + N - 1) == 0, "the border wall at [0][0] in its colour")
    check(over.rgb(*overview_cell(35, 45)) == BLACK, "open floor at [35][45]")
    check(over.rgb(LEFT + N * 19, TOP + N * 25) == YELLOW, "the window's left edge at column 19")
    check(over.rgb(LEFT + N * 25, TOP + N * 21) == YELLOW, "the window's top edge at row 21")
    # The click on cell [40][10] centres the view there.
    s.click(*overview_cell(40, 10))
    s.key_up("m")
    s.move(620, 460)
    back = s.shot("overview_released")
    check(back.count(WHITE, LEFT - 1, TOP - 1, LEFT - 1, TOP + 450) < 200, "the overview is gone once M is up")
    # A paint at the middle of the screen lands on [40][10]; F2 saves.
    s.click(322, 242)
    s.move(620, 460)
    kzx7e2e.editor_save(s)
    with open(path, "rb") as f:
        saved = f.read()
    check(saved == expected_bytes, "the saved level is the level with cell [40][10] painted")

    # Hold F4 over the Shooter in the pillar: its ring and the list.
    s.hold_key("F5")
    title = s.title()
    check(" - finding 1 of " in title and "[15][20] object-in-wall" in title, "F5 names the first finding: " + title)
    s.key_down("F4")
    found = s.shot("findings")
    ringed = found.count(RED, 320, 240, 369, 289) + found.count(YELLOW, 320, 240, 369, 289)
    check(ringed > 100, "the ring around the view centre's cell [15][20] (%d pixels)" % ringed)
    check(found.count(YELLOW, 0, 440, 639, 479) + found.count(RED, 0, 440, 639, 479) > 100, "the findings listed")
    s.key_up("F4")
    s.hold_key("F5")
    check("[42][31]" in s.title(), "F5 again: the walled-in cell [42][31]: " + s.title())

    s.hold_key("Escape")
    check(s.wait_exit() == 0, "Esc ends the editor")
print("held views end-to-end: all checks passed")
