"""The real editor on a real X server: start-up screen, scrolling, painting
with a drag, the preview box, Esc, and a missing "textures.dat"."""

import os
import subprocess

import kzx7e2e
from kzx7e2e import check

args = kzx7e2e.parse_args()
pal = kzx7e2e.Palette(args.out)
WHITE, TEAL, BLACK = pal.rgb(255), pal.rgb(31), (0, 0, 0)


def cell_square(img, left, top):
    """The pixels of a 50 x 50 square below its label row."""
    return [img.rgb(x, y) for y in range(top + 10, top + 50) for x in range(left, left + 50)]


with kzx7e2e.Session(args, "kzx7lev") as s:
    s.start()
    s.move(200, 300)
    start = s.shot("editor_start")
    # Title in teal, help line in white, the cursor circle around the mouse.
    check(start.count(TEAL, 500, 10, 636, 17) > 100, "title in teal at (500, 10)")
    check(start.count(WHITE, 10, 105, 242, 112) > 100, "help line in white at (10, 105)")
    check(start.rgb(220, 300) == WHITE and start.rgb(180, 300) == WHITE, "cursor circle of radius 20")
    check(start.rgb(200, 280) == WHITE and start.rgb(200, 320) == WHITE, "cursor circle of radius 20")
    # The preset walls in column 28: squares from x 470, rows 25, 26 and 28
    # (row 29 lies below the window of rows 21 to 28).
    for top in (240, 290, 390):
        check(start.count(BLACK, 470, top + 10, 519, top + 39) < 50 * 30, "preset wall at (470, %d)" % top)
    check(start.count(BLACK, 470, 340, 519, 389) == 50 * 50, "cell [28][27] is empty")
    preset = cell_square(start, 470, 240)

    # Holding Right for half a second scrolls exactly one cell.
    s.hold_key("Right", hold=0.5)
    s.move(200, 300)
    moved = s.shot("editor_scrolled")
    check(cell_square(moved, 420, 240) == preset, "column 28 moved one cell left")
    check(moved.count(BLACK, 470, 250, 519, 289) == 50 * 40, "and no further")
    s.hold_key("Left")

    # Pick texture 5 (cheese) and height 20, then drag across five cells of row 22.
    for _ in range(5):
        s.hold_key("Insert")
    s.hold_key("Home")
    s.drag([(120 + 50 * i + 25, 115) for i in range(5)], button=1)
    s.move(600, 420)
    painted = s.shot("editor_painted")
    for i in range(5):
        left = 120 + 50 * i
        check(painted.count(BLACK, left, 100, left + 49, 139) < 200, "painted cell %d of the trail" % i)
        check(painted.count(WHITE, left, 90, left + 31, 97) > 10, "label h:20 on cell %d" % i)
    check(painted.count(BLACK, 370, 100, 419, 139) > 40 * 40, "the trail stops after five cells")
    # The preview box shows texture 5 inside a white outline.
    check(painted.rgb(100, 50) == WHITE and painted.rgb(50, 100) == WHITE, "preview box outline")
    check(painted.count(BLACK, 1, 10, 99, 99) < 500, "preview box filled with the texture")

    # Clear one of them with the right button.
    s.click(120 + 50 * 2 + 25, 115, button=3)
    s.move(600, 420)
    cleared = s.shot("editor_cleared")
    check(cleared.count(BLACK, 220, 114, 269, 139) == 50 * 26, "right button cleared the cell")  # below the help line

    s.hold_key("Escape")
    status = s.wait_exit()
    check(status == 0, "Esc ends the editor with status 0 (got %s)" % status)

# Without "textures.dat": one clear line on stderr and a non-zero status.
empty = kzx7e2e.temporary_folder("kzx7-empty-")
with kzx7e2e.Session(args, "kzx7lev", files=(), workdir=empty) as s:
    s.start(wait_window=False)
    status = s.wait_exit(timeout=15)
    message = s.stderr().strip()
    check(status != 0, "a missing textures.dat gives a non-zero status")
    check("textures.dat" in message and len(message.splitlines()) == 1,
          "one line naming textures.dat on stderr, got %r" % message)
print("editor end-to-end: all checks passed")
