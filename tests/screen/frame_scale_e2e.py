"""The window scaled for a large display, as a designer meets it: on a
1280 x 1024 display the programs keep their 640 x 480 window unless asked;
`--scale 2` opens a 1280 x 960 window in which every frame pixel is a 2 x 2
square, clicks land on the cells they land on at 1x (the saved levels are
the same bytes) and the screenshot sampled every second pixel is the 1x
frame. On a 2560 x 1440 display the editor takes scale 2 by itself, beside
the viewer at --scale 2; the GUI toolkit reads the pointer in frame pixels."""

import os

import kzx7e2e
from kzx7e2e import check, check_title

args = kzx7e2e.parse_args()
pal = kzx7e2e.Palette(args.out)


def frame_of(image, n, width=640, height=480):
    """The frame's pixels read from every n-th screen pixel, as bytes."""
    rows = []
    for y in range(height):
        start = 3 * (n * y * image.width)
        row = image.data[start:start + 3 * n * width]
        rows.append(b"".join(row[3 * n * x:3 * n * x + 3] for x in range(width)) if n > 1 else row)
    return b"".join(rows)


def squares_whole(image, n, width=640, height=480, step=7):
    """Whether each sampled frame pixel fills its n x n square."""
    for y in range(0, height, step):
        for x in range(0, width, step):
            first = image.rgb(n * x, n * y)
            for dy in range(n):
                for dx in range(n):
                    if image.rgb(n * x + dx, n * y + dy) != first:
                        return False
    return True


# Cells [x][y] painted and a rectangle of cells, in frame pixels (view
# centred on (25, 25)); each gesture is given at frame pixels and an offset
# inside the screen pixel's square, so that every part of a square counts.
def edit_level(s, n, shot_name):
    def at(x, y, part=0):
        return n * x + (part % n), n * y + (part % n)

    s.move(*at(320 + 5 * 50 + 10, 240 - 2 * 50 + 10, 1))          # cell [30][23]
    check_title(s, "kzx7lev - scaled.map - Map - [30][23]")
    s.click(*at(320 + 5 * 50 + 10, 240 - 2 * 50 + 10, 1))
    s.click(*at(320 - 1, 240 - 1, 1))                               # the last pixel of [24][24]
    s.click(*at(320 - 6 * 50, 240 + 3 * 50 + 49, 1))                # the first column, last row: [19][28]
    s.tap("2")                                                       # Object mode: one object on [27][26]
    s.click(*at(320 + 2 * 50 + 25, 240 + 50 + 25, 1))
    s.tap("1")
    s.move(*at(200, 300, 1))
    check_title(s, "kzx7lev - scaled.map* - Map - [22][26]")
    shot = s.shot(shot_name)
    kzx7e2e.editor_save(s)
    with open(os.path.join(s.workdir, "scaled.map"), "rb") as f:
        saved = f.read()
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor ends with status 0")
    return shot, saved


with kzx7e2e.Session(args, "kzx7lev", screen="1280x1024x24") as s:
    s.start(["scaled.map"])
    check(s.geometry() == (0, 0, 640, 480), "1280 x 1024 keeps the 640 x 480 window: %s" % (s.geometry(),))
    one, saved_one = edit_level(s, 1, "scale_editor_1x")

with kzx7e2e.Session(args, "kzx7lev", screen="1280x1024x24") as s:
    s.start(["--scale", "2", "scaled.map"], window_size="1280x960")
    check(s.geometry() == (0, 0, 1280, 960), "--scale 2 opens 1280 x 960: %s" % (s.geometry(),))
    two, saved_two = edit_level(s, 2, "scale_editor_2x")

check(saved_two == saved_one, "the clicks at scale 2 edit the cells and objects they edit at 1x")
check(frame_of(two, 2) == frame_of(one, 1), "every second pixel at scale 2 is the 1x frame")
check(squares_whole(two, 2), "each frame pixel is a whole 2 x 2 square")

# A display of today: the editor chooses scale 2 itself (2560 x 1440), the
# viewer asked for it sits beside it.
with kzx7e2e.Session(args, "kzx7lev", screen="2560x1440x24") as s:
    s.start(window_size="1280x960")
    check(s.geometry() == (0, 0, 1280, 960), "2560 x 1440 gives the editor scale 2: %s" % (s.geometry(),))
    s.move(2 * 345, 2 * 265)
    check_title(s, "kzx7lev - kzx7.map - Map - [25][25]")
    s.hold_key("F2")  # the start-up level, for the viewer to walk through
    with kzx7e2e.Session(args, "kzx7view", files=("textures.dat", "skin.bmp"), workdir=s.workdir,
                         share=s) as v:
        v.start(["--scale", "2", "kzx7.map"], window_size="1280x960")
        v.move_window(1280, 0)
        check(v.geometry() == (1280, 0, 1280, 960), "the viewer at --scale 2 beside it: %s" % (v.geometry(),))
        v.move(640, 480)
        side = s.shot("scale_editor_beside_viewer")
        check(side.width == 2560 and squares_whole(side, 2), "both windows show 2 x 2 squares")
        v.hold_key("Escape")
        check(v.wait_exit() == 0, "the viewer ends with status 0")
    s.move(640, 480)
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor ends with status 0")

# The GUI toolkit: the demo's check box ticks under a click at scale 3.
with kzx7e2e.Session(args, "gui_demo", files=("textures.dat", "skin.bmp"), screen="2560x1440x24") as s:
    s.start(["--scale", "3"], window_size="1920x1440")
    red = pal.rgb(224)
    s.move(3 * 600, 3 * 470)
    before = s.shot("scale_gui_demo_before")
    check(before.count(red, 3 * 35, 3 * 125, 3 * 60, 3 * 150) == 0, "the check box starts unticked")
    s.click(3 * 47 + 2, 3 * 137 + 2)
    s.move(3 * 600, 3 * 470)
    after = s.shot("scale_gui_demo_ticked")
    check(after.count(red, 3 * 35, 3 * 125, 3 * 60, 3 * 150) > 90, "a click at scale 3 ticks it")
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the demo ends with status 0")

# A scale out of range is refused before any window opens.
for bad in (["--scale", "5"], ["--scale=0"], ["--scale"]):
    with kzx7e2e.Session(args, "kzx7lev") as s:
        s.start(bad, wait_window=False)
        check(s.wait_exit() == 2, "%s ends with status 2" % bad)
        check("--scale" in s.stderr(), "and says why: %r" % s.stderr())
