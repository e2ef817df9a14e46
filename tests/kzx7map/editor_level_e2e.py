"""From the real editor to kzx7map: a level made with real clicks and keys
on a real X server and saved with F2 is checked and drawn by kzx7map, and
its picture from above matches what the editor showed, pixel for pixel. The
level has the mistakes the play checks look for; their JSON form is read
back with Python's json and their picture from above is kept to look at."""

import json
import os
import subprocess
import sys

import kzx7e2e
from kzx7e2e import check, editor_cell_centre

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from map_testing import Bmp  # noqa: E402

args = kzx7e2e.parse_args()
kzx7map = os.path.join(args.out, "kzx7map")


def run(workdir, *words):
    p = subprocess.run([kzx7map] + list(words), cwd=workdir, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       text=True, timeout=60)
    return p.returncode, p.stdout, p.stderr


with kzx7e2e.Session(args, "kzx7lev") as s:
    s.start()
    # Map mode: three walls of texture 0, height 10, beside the preset ones,
    # and a box of walls round the cell [20][25].
    for x in (20, 21, 22):
        s.click(*editor_cell_centre(x, 22))
    for x, y in ((19, 24), (20, 24), (21, 24), (19, 25), (21, 25), (19, 26), (20, 26), (21, 26)):
        s.click(*editor_cell_centre(x, y))
    # Object mode: a Warp In on (24, 24), then Shooters of weapon row 3 on
    # (26, 24) and on the wall [21][22], a Checkpoint in the walled box, and
    # a Warp Point on (23, 26) whose end is the wall [22][22].
    s.tap("2")
    s.tap("comma")
    s.click(*editor_cell_centre(24, 24))
    s.tap("comma")
    s.tap("Prior", times=3)
    s.click(*editor_cell_centre(26, 24))
    s.click(*editor_cell_centre(21, 22))
    s.tap("comma")
    s.click(*editor_cell_centre(20, 25))
    s.tap("comma", times=6)
    s.click(*editor_cell_centre(23, 26))
    s.click(*editor_cell_centre(22, 22))
    # Back to the first links, then Nav point mode: a chain of three points,
    # each linking back to the one before, a fourth on the preset wall
    # [28][25] and a fifth on (21, 21), whose links to the fourth pass the
    # wall [22][22].
    # (Both stop at 0, so a spare press does no harm.)
    s.tap("Next", times=4)
    s.tap("period", times=10)
    s.tap("3")
    for x in (20, 22, 24):
        s.click(*editor_cell_centre(x, 27))
    s.click(*editor_cell_centre(28, 25))
    s.click(*editor_cell_centre(21, 21))
    s.move(5, 470)
    screen = s.shot("kzx7map_editor_level")
    kzx7e2e.editor_save(s)
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor ends with Esc")
    work = s.workdir

check(os.path.exists(os.path.join(work, "kzx7.map")), "F2 wrote kzx7.map")

# check: every mistake put in, on its own line, with the level's numbers.
code, out, err = run(work, "check", "kzx7.map")
expected = """\
kzx7.map:3: warning: open floor reaches the grid's edge at cell [0][0]: a player can walk off the level there
kzx7.map:1028: warning: 1 open cell cannot be reached from any Warp In (the first is cell [20][25])
kzx7.map:2506: warning: object 2 (Shooter) at (21, 22) stands inside the wall of cell [21][22]
kzx7.map:2507: warning: object 3 (Checkpoint) at (20, 25) cannot be reached from any Warp In
kzx7.map:2508: error: object 4 (Warp Point) leads into the wall of cell [22][22]
kzx7.map:2513: warning: navigation point 3 stands inside the wall of cell [28][25]
kzx7.map:2514: warning: navigation point 4 is reached from no other point
kzx7.map:2514: warning: navigation point 4 link 1 to point 3 runs through the wall of cell [22][22]
kzx7.map:2514: warning: navigation point 4 link 2 to point 3 runs through the wall of cell [22][22]
kzx7.map: 1 error, 8 warnings
"""
print(out)
check(code == 1 and out == expected and err == "", "check of the editor's level: %d %r %r" % (code, out, err))

code, out, err = run(work, "check", "kzx7.map", "--format", "json")
print(out)
doc = json.loads(out)
check(code == 1 and err == "" and doc["file"] == "kzx7.map" and doc["loaded"] and (doc["errors"], doc["warnings"]) == (1, 8),
      "the JSON document's head: %s" % {k: doc[k] for k in ("file", "loaded", "errors", "warnings")})
check([(f["line"], f["code"], f["cell"], f["object"], f["nav_point"], f["link"]) for f in doc["findings"]] == [
    (3, "open-edge", [0, 0], None, None, None),
    (1028, "cells-unreachable", [20, 25], None, None, None),
    (2506, "object-in-wall", [21, 22], 2, None, None),
    (2507, "object-unreachable", [20, 25], 3, None, None),
    (2508, "warp-end-in-wall", [22, 22], 4, None, None),
    (2513, "nav-in-wall", [28, 25], None, 3, None),
    (2514, "nav-unlinked", [21, 21], None, 4, None),
    (2514, "nav-link-through-wall", [22, 22], None, 4, 1),
    (2514, "nav-link-through-wall", [22, 22], None, 4, 2),
], "the JSON findings with what they are about")

code, out, err = run(work, "info", "kzx7.map")
check(code == 0 and "Walls: 15\n" in out and "  Warp In: 1\n  Shooter: 2\n  Checkpoint: 1\n" in out
      and "Navigation points: 5, links: 8\n" in out, "info of the editor's level:\n" + out)

# The findings from above: rings and the hatched box, kept to look at.
code, out, err = run(work, "render", "kzx7.map", "problems.png", "--top", "--problems")
check(code == 0 and err == "", "render --problems: %d %r" % (code, err))
subprocess.run(["convert", os.path.join(work, "problems.png"), "-crop", "650x450+925+1025",
                os.path.join(args.shots, "kzx7map_editor_problems.png")], check=True)

# render from above: the editor's window of cells 19..30 x 21..28 starts at
# (20, 40) on screen and at (950, 1050) in the picture. Compare the part
# that no status text, help line, preview box or cursor covers.
code, out, err = run(work, "render", "kzx7.map", "top.bmp")
check(code == 0 and err == "", "render from above: %d %r" % (code, err))
top = Bmp(os.path.join(work, "top.bmp"))
mismatched = 0
for y in range(120, 440):
    for x in range(250, 620):
        if screen.rgb(x, y) != top.palette[top.index(x + 930, y + 1010)]:
            mismatched += 1
check(mismatched == 0, "the picture from above equals the editor's screen (%d pixels differ)" % mismatched)

# render in first person, from the Warp In towards the new walls.
code, out, err = run(work, "render", "kzx7.map", "eye.png", "--eye", "24,25", "--angle", "-2.2")
check(code == 0 and err == "", "render in first person: %d %r" % (code, err))
eye_bmp = os.path.join(work, "eye.bmp")
run(work, "render", "kzx7.map", "eye.bmp", "--eye", "24,25", "--angle", "-2.2")
eye = Bmp(eye_bmp)
middle = [eye.index(x, y) for y in range(200, 280) for x in range(240, 400)]
check(middle.count(10) < len(middle) // 4, "walls stand in the middle of the first-person view")
for name in ("top.bmp", "eye.png"):
    subprocess.run(["convert", os.path.join(work, name), os.path.join(args.shots, "kzx7map_editor_" +
                   name.replace(".bmp", ".png"))], check=True)
check(sorted(f for f in os.listdir(work) if not f.startswith(".")) == ["eye.bmp", "eye.png", "kzx7.map", "problems.png",
                                                                      "textures.dat", "top.bmp"],
      "kzx7map wrote only the pictures: %s" % sorted(os.listdir(work)))
print("kzx7map end-to-end: all checks passed")
