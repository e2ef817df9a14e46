"""From the real editor to kzx7map: a level made with real clicks and keys
on a real X server and saved with F2 is checked and drawn by kzx7map, and
its picture from above matches what the editor showed, pixel for pixel."""

import os
import subprocess
import sys

import kzx7e2e
from kzx7e2e import check

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from map_testing import Bmp  # noqa: E402

args = kzx7e2e.parse_args()
kzx7map = os.path.join(args.out, "kzx7map")


def cell_centre(x, y):
    """Window pixel at the middle of cell (x, y) with the start-up view centre (25, 25)."""
    return 320 + 50 * (x - 25) + 25, 240 + 50 * (y - 25) + 25


def run(workdir, *words):
    p = subprocess.run([kzx7map] + list(words), cwd=workdir, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       text=True, timeout=60)
    return p.returncode, p.stdout, p.stderr


with kzx7e2e.Session(args, "kzx7lev") as s:
    s.start()
    # Map mode: three walls of texture 0, height 10, beside the preset ones.
    for x in (20, 21, 22):
        s.click(*cell_centre(x, 22))
    # Object mode: a Warp In on (24, 24), then a Shooter of weapon row 3 on (26, 24).
    s.hold_key("2")
    s.hold_key("comma")
    s.click(*cell_centre(24, 24))
    s.hold_key("comma")
    for _ in range(3):
        s.hold_key("Prior")
    s.click(*cell_centre(26, 24))
    # Back to the first links, then Nav point mode: a chain of three points,
    # each linking back to the one before, and a fourth on the preset wall [28][25].
    for _ in range(3):
        s.hold_key("Next")
    for _ in range(2):
        s.hold_key("period")
    s.hold_key("3")
    for x in (20, 22, 24):
        s.click(*cell_centre(x, 27))
    s.click(*cell_centre(28, 25))
    s.move(5, 470)
    screen = s.shot("kzx7map_editor_level")
    s.hold_key("F2")
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor ends with Esc")
    work = s.workdir

check(os.path.exists(os.path.join(work, "kzx7.map")), "F2 wrote kzx7.map")

# check: the only problems are the point on the wall and the point nobody reaches.
code, out, err = run(work, "check", "kzx7.map")
expected = ("kzx7.map:2510: warning: navigation point 3 stands inside the wall of cell [28][25]\n"
            "kzx7.map:2510: warning: navigation point 3 is reached from no other point\n"
            "kzx7.map: 0 errors, 2 warnings\n")
print(out)
check(code == 0 and out == expected and err == "", "check of the editor's level: %d %r %r" % (code, out, err))

code, out, err = run(work, "info", "kzx7.map")
check(code == 0 and "Walls: 7\n" in out and "  Warp In: 1\n  Shooter: 1\n" in out
      and "Navigation points: 4, links: 6\n" in out, "info of the editor's level:\n" + out)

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
check(sorted(f for f in os.listdir(work) if not f.startswith(".")) == ["eye.bmp", "eye.png", "kzx7.map", "textures.dat", "top.bmp"],
      "kzx7map wrote only the pictures: %s" % sorted(os.listdir(work)))
print("kzx7map end-to-end: all checks passed")
