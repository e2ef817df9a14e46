"""The editor and the viewer as a designer uses them on a desktop larger than
their windows (1280 x 1024): `kzx7lev FILE` opens FILE, F2 right away leaves
it byte for byte with no backup; the title tells the file, the unsaved mark,
the mode and the cell under the mouse; editor and viewer are two 640 x 480
windows side by side, each taking the keys while the pointer is over it;
the close button and SIGTERM leave as Esc does, unsaved changes kept."""

import os
import signal

import kzx7e2e
from kzx7e2e import check, check_title, editor_cell_centre

SCREEN = "1280x1024x24"
args = kzx7e2e.parse_args()
pal = kzx7e2e.Palette(args.out)
BLACK = (0, 0, 0)


def read(path):
    with open(path, "rb") as f:
        return f.read()


# A level file that does not exist yet: the start-up level, a paint marks
# it unsaved, F2 makes the file and takes the mark away.
with kzx7e2e.Session(args, "kzx7lev", screen=SCREEN) as s:
    s.start(["arena.map"])
    folder = s.workdir
    level = os.path.join(folder, "arena.map")
    check(s.geometry() == (0, 0, 640, 480), "a 640 x 480 window, not the whole display: %s" % (s.geometry(),))
    s.move(*editor_cell_centre(20, 22))
    check_title(s, "kzx7lev - arena.map - Map - [20][22]")
    s.click(*editor_cell_centre(20, 22))
    check_title(s, "kzx7lev - arena.map* - Map - [20][22]")
    s.hold_key("F2")
    check_title(s, "kzx7lev - arena.map - Map - [20][22]")
    saved = read(level)
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor ends with status 0")
    check(not os.path.exists(level + ".recover"), "nothing unsaved, no recovery file")

# The file named on the command line opens at start: the painted cell shows,
# nothing is unsaved, and F2 at once rewrites the same bytes with no backup.
with kzx7e2e.Session(args, "kzx7lev", screen=SCREEN, workdir=folder) as s:
    s.start(["arena.map"])
    s.move(*editor_cell_centre(30, 28))
    check_title(s, "kzx7lev - arena.map - Map - [30][28]")
    opened = s.shot("window_named_level_opened")
    left, top = 320 + 50 * (20 - 25), 240 + 50 * (22 - 25)
    check(opened.count(BLACK, left, top + 10, left + 49, top + 49) < 50 * 40 // 2,
          "the painted cell [20][22] shows at once")
    s.hold_key("F2")
    check(read(level) == saved, "F2 right after opening leaves the file byte for byte")
    check(not os.path.exists(level + ".bak1"), "and makes no backup")
    s.tap("3")
    check_title(s, "kzx7lev - arena.map - Nav point - [30][28]")
    s.tap("1")

    # The viewer beside it: two 640 x 480 windows, each taking the keys
    # while the pointer is over it.
    with kzx7e2e.Session(args, "kzx7view", files=("textures.dat", "skin.bmp"), workdir=folder,
                         share=s) as v:
        v.start(["arena.map"])
        v.move_window(640, 0)
        check(s.geometry() == (0, 0, 640, 480), "the editor stays at (0, 0): %s" % (s.geometry(),))
        check(v.geometry() == (640, 0, 640, 480), "the viewer sits beside it: %s" % (v.geometry(),))
        eye_start = kzx7e2e.wait_title(v, "kzx7view - arena.map - [25][25]")
        check(eye_start == "kzx7view - arena.map - [25][25]", "the viewer's title: %r" % eye_start)

        s.move(*editor_cell_centre(25, 25))
        check_title(s, "kzx7lev - arena.map - Map - [25][25]")
        s.hold_key("Right")  # the editor scrolls one cell: the cell under the pointer moves on
        check_title(s, "kzx7lev - arena.map - Map - [26][25]")
        check(v.title() == eye_start, "the viewer did not take the editor's key")

        v.move(320, 240)
        v.hold_key("Up", hold=1.0)  # the eye walks
        eye_moved = v.title()
        check(eye_moved != eye_start, "the viewer walked: %r" % eye_moved)
        check(s.title() == "kzx7lev - arena.map - Map - [26][25]", "the editor did not take the viewer's key")
        shot = s.shot("window_side_by_side")
        check(shot.width == 1280, "the whole display in the screenshot")
        # The window's close button leaves as Esc does.
        v.press_close_button()
        check(v.wait_exit() == 0, "the close button ends the viewer with status 0")

    # SIGTERM leaves as Esc does: the unsaved change goes to FILE.recover.
    # (The view is one cell further right now: the pointer is over [22][22].)
    s.click(*editor_cell_centre(21, 22))
    check_title(s, "kzx7lev - arena.map* - Map - [22][22]")
    s.proc.send_signal(signal.SIGTERM)
    check(s.wait_exit() == 0, "SIGTERM ends the editor with status 0")
    check(read(level) == saved, "FILE is left as it was")
    check(os.path.exists(level + ".recover"), "the unsaved change is in FILE.recover")
    check("arena.map.recover" in s.stderr(), "and the editor says so: %r" % s.stderr())
