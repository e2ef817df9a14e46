"""The level file with the real editor on a real X server: the example level
made with real clicks and saved with F2, a hand-written file loaded with F3
and saved again with F2 (both under a comma-decimal locale), F2 pressed
before F3 over a saved level, a load that fails leaving the level on
screen, and the editor killed while it saves."""

import os
import random
import subprocess
import sys

import kzx7e2e
from kzx7e2e import check, editor_cell_centre, read_text

args = kzx7e2e.parse_args()
pal = kzx7e2e.Palette(args.out)
WHITE, RED, BLACK = pal.rgb(255), pal.rgb(224), (0, 0, 0)
NOTICE = "Level made with the KZX7 Level Editor"

# The editor takes the user's locale (Allegro's X11 keyboard start-up sets
# it); a German one writes 2.5 as "2,5" through printf.
COMMA = {"LOCPATH": os.environ.get("KZX7_LOCALE_DIR", ""), "LC_ALL": "de_DE.UTF-8"}
point = subprocess.run([sys.executable, "-c", "import locale; locale.setlocale(locale.LC_ALL, ''); "
                        "print(locale.localeconv()['decimal_point'])"],
                       env=dict(os.environ, **COMMA), stdout=subprocess.PIPE, text=True).stdout.strip()
check(point == ",", "the comma-decimal locale from the set-up is there (%r in %r)" % (point, COMMA["LOCPATH"]))


def cells(special):
    lines = []
    for x in range(50):
        for y in range(50):
            lines.append(special.get((x, y), "0,0"))
    return lines


PRESETS = {(28, 25): "10,256", (28, 26): "10,256", (28, 28): "30,257", (28, 29): "30,257"}
EXAMPLE = "\n".join(["None,0", "10,0,16,2,5,1"] + cells(PRESETS) +
                    ["1", "30,20,0,0,0,0,1,0,-1,0,0,0", "1", "-1,-1,-1,-1,12,7,0", ""])


# 1. The example: one object on (30, 20), one navigation point on (12, 7),
#    both with the start-up selection, then F2, under the comma locale.
with kzx7e2e.Session(args, "kzx7lev", env=COMMA) as s:
    s.start()
    s.hold_key("2")
    s.click(*editor_cell_centre(30, 20, (25, 25)))
    s.move(300, 460)
    object_placed = s.shot("levelfile_example_object")
    check(object_placed.count(BLACK, 570, 20, 619, 39) < 50 * 20 // 2, "the object is drawn on (30, 20)")
    # Scroll so that (12, 7) is on screen: ten cells left, fifteen up.
    for _ in range(10):
        s.hold_key("Left")
    for _ in range(15):
        s.hold_key("Up")
    s.hold_key("3")
    s.click(*editor_cell_centre(12, 7, (15, 10)))
    s.move(600, 460)
    placed = s.shot("levelfile_example_placed")
    x, y = editor_cell_centre(12, 7, (15, 10))
    check(placed.count(RED, x - 25, y - 25, x + 24, y + 24) > 20, "the point's red ring is drawn on (12, 7)")
    kzx7e2e.editor_save(s)
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor ends with Esc")
    saved = read_text(os.path.join(s.workdir, "kzx7.map"))
    check(saved[:len(EXAMPLE)] == EXAMPLE, "the example file, line for line: %r" % [l for l in saved.split("\n") if l not in ("0,0",)][:12])
    check(saved == EXAMPLE + NOTICE, "the notice ends the file, no line feed after it")

# 2. A hand-written file with reals: loaded with F3, saved with F2 under the
#    comma locale, it comes back the same but for the notice.
walls = dict(PRESETS)
walls.update({(24, 24): "20,260", (25, 23): "10,3", (26, 25): "40,265", (49, 49): "10,300"})
HAND = "\n".join(["Paper Yard,7", "12,3,26,2.5,4.5,2"] + cells(walls) +
                 ["3",
                  "24,22,2,0,0,0,0.75,0,-1,2,4,1",
                  "26,24,0,0,0,0,1,0,0,5,2,2",
                  "23,26,0,0,0,0,1,27,1,27,6,9",
                  "2",
                  "1,-1,-1,-1,22,22,0",
                  "0,-1,3,-1,27.25,27.5,1",
                  "written by hand"])
with kzx7e2e.Session(args, "kzx7lev", env=COMMA) as s:
    with open(os.path.join(s.workdir, "kzx7.map"), "w", newline="") as f:
        f.write(HAND)
    s.start()
    s.move(600, 460)
    before = s.shot("levelfile_hand_before_load")
    s.hold_key("F3")
    s.move(600, 460)
    loaded = s.shot("levelfile_hand_loaded")
    # The wall of cell (24, 24) and the object on (26, 24) appear.
    check(before.count(BLACK, 270, 200, 319, 239) == 50 * 40, "cell (24, 24) empty before loading")
    check(loaded.count(BLACK, 270, 200, 319, 239) < 50 * 40 // 2, "cell (24, 24) is a wall after loading")
    check(loaded.count(BLACK, 370, 190, 419, 239) < before.count(BLACK, 370, 190, 419, 239),
          "the shooter drawn on (26, 24)")
    os.remove(os.path.join(s.workdir, "kzx7.map"))
    s.hold_key("F2")
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor ends with Esc")
    again = read_text(os.path.join(s.workdir, "kzx7.map"))
    check(again == HAND[:HAND.rindex("\n") + 1] + NOTICE, "the hand-written file comes back but for the notice")

# 3. F2 before F3: the start-up level replaces a saved level, whose bytes
#    are kept beside it as kzx7.map.bak1; holding F2 on makes no more backups.
START = EXAMPLE.split("1\n30,20")[0] + "0\n0\n" + NOTICE
with kzx7e2e.Session(args, "kzx7lev") as s:
    level = os.path.join(s.workdir, "kzx7.map")
    with open(level, "w", newline="") as f:
        f.write(HAND)
    s.start()
    s.hold_key("F2")
    s.hold_key("F2", hold=0.5)
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor ends with Esc")
    check(read_text(level) == START, "F2 wrote the start-up level")
    check(read_text(level + ".bak1") == HAND, "the saved level is kept byte for byte in kzx7.map.bak1")
    names = sorted(n for n in os.listdir(s.workdir) if n.startswith("kzx7.map"))
    check(names == ["kzx7.map", "kzx7.map.bak1"], "one backup, no other file: %s" % names)

# 4. A truncated file: F3 changes nothing on screen, says why on stderr, and
#    the level saved afterwards is still the start-up level.
with kzx7e2e.Session(args, "kzx7lev") as s:
    with open(os.path.join(s.workdir, "kzx7.map"), "w") as f:
        f.write(HAND[:5000])
    s.start()
    s.move(600, 460)
    before = s.shot("levelfile_truncated_before")
    s.hold_key("F3")
    s.move(600, 460)
    after = s.shot("levelfile_truncated_after")
    # The level is drawn as before; only the notice line at the bottom is new.
    check(before.count(BLACK, 0, 0, 639, 459) == after.count(BLACK, 0, 0, 639, 459), "the level on screen is unchanged")
    check(after.count(pal.rgb(252), 10, 466, 400, 473) > 50, "a yellow notice says the load failed")
    s.hold_key("F2")
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor ends with Esc")
    check(read_text(os.path.join(s.workdir, "kzx7.map")) == START,
          "the start-up level was kept and saved")
    err = s.stderr()
    check("load failed, the level was not changed: kzx7.map:" in err, "the failure is reported: %r" % err)
    check(err.count("load failed") == 1, "once, although F3 was held for many frames")

# 5. The editor killed while it saves: each round loads the level, paints a
#    cell, presses F2 and is killed (SIGKILL) up to 20 ms later. After
#    every kill kzx7.map is a whole level, the old one or the new one, and
#    the folder holds nothing but the level and its backups, and at most a
#    temporary name of the killed process (a kill between a save's steps
#    leaves one) that holds a whole level; the next save removes it.
rng = random.Random(7)
ROUNDS = 8
KZX7MAP = os.path.join(args.out, "kzx7map")
with kzx7e2e.Session(args, "kzx7lev") as s:
    level = os.path.join(s.workdir, "kzx7.map")
    with open(level, "w", newline="") as f:
        f.write(HAND)
    saved = 0
    for round in range(ROUNDS):
        old = read_text(level)
        s.start()
        s.hold_key("F3")
        s.click(*editor_cell_centre(19 + round, 22, (25, 25)))
        delay = rng.uniform(0.0, 0.02)
        s.key_down("F2", settle=delay)
        killed = s.proc.pid
        s.kill(held_keys=["F2"])
        now = read_text(level)
        loads = subprocess.run([KZX7MAP, "info", level], stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
        check(loads.returncode == 0, "round %d (killed %.3f s after F2): the level loads: %s"
              % (round, delay, loads.stderr))
        check(now == old or now.endswith(NOTICE), "round %d: the old level or a whole new one" % round)
        saved += now != old
        extra = sorted(n for n in os.listdir(s.workdir)
                       if n not in ("kzx7.map", "kzx7.map.bak1", "kzx7.map.bak2", "kzx7.map.bak3",
                                    "textures.dat", ".stderr")
                       and not (n.startswith(".kzx7-%d-" % killed)
                                and read_text(os.path.join(s.workdir, n)).endswith(NOTICE)))
        check(extra == [], "round %d: no stray file: %s" % (round, extra))
    print("killed while saving: %d of %d rounds saved before the kill" % (saved, ROUNDS))
    # One more round saves for good: the new level and three backups.
    s.start()
    s.hold_key("F3")
    s.click(*editor_cell_centre(25, 21, (25, 25)))
    before = read_text(level)
    kzx7e2e.editor_save(s)
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor ends with Esc")
    check(read_text(level) != before and read_text(level).endswith(NOTICE), "the last save wrote the new level")
    check(read_text(level + ".bak1") == before, "the level before it is kzx7.map.bak1")
    names = sorted(n for n in os.listdir(s.workdir) if n.startswith("kzx7.map"))
    check(names == ["kzx7.map", "kzx7.map.bak1", "kzx7.map.bak2", "kzx7.map.bak3"], "backups: %s" % names)
    left = sorted(n for n in os.listdir(s.workdir) if n.startswith(".kzx7-"))
    check(left == [], "the last save removed what the killed saves left: %s" % left)

print("level file end-to-end: all checks passed")
