"""The level's file, settings and recoveries from inside the real editor:
`kzx7map set` while the editor holds the level, then F2 (asks, writes
nothing) and F2 again (replaces; .bak1 holds the outside version); no
notice when nothing changed; F6's name and a setting, saved and undone;
Ctrl+O a second file and F2 into it; Ctrl+Shift+S; Ctrl+R with a recovery
present, then F2; a 150-character file name whole in the title."""

import os
import shutil
import subprocess
import time

import kzx7e2e
from kzx7e2e import check, read_text

args = kzx7e2e.parse_args()
pal = kzx7e2e.Palette(args.out)
YELLOW = pal.rgb(252)
FILES = ("textures.dat", "skin.bmp")
KZX7MAP = os.path.join(args.out, "kzx7map")


def first_lines(path, n=2):
    return read_text(path).split("\n")[:n]


def wait_for(what, test, timeout=5.0):
    deadline = time.time() + timeout
    while not test() and time.time() < deadline:
        time.sleep(0.1)
    check(test(), what)


def notice_pixels(img):
    """Yellow pixels of the notice lines at the bottom of the screen."""
    return img.count(YELLOW, 0, 430, 639, 479)


def type_into(s, text):
    """Each character as a held key, with the names xdotool gives them."""
    names = {" ": "space", ".": "period", "-": "minus", "/": "slash"}
    for ch in text:
        if ch == "_":
            s.hold_keys(["Shift_L", "minus"])
        elif ch.isupper():
            s.hold_keys(["Shift_L", ch.lower()])
        else:
            s.hold_key(names.get(ch, ch))


def over_cell(x, y):
    return 320 + 50 * (x - 25) + 25, 240 + 50 * (y - 25) + 25


def paint(s, x, y):
    """A click that paints cell (x, y): the pointer there well before the
    button goes down, the button held long enough for a frame of a busy
    machine to see it, and the level then seen unsaved in the title."""
    kzx7e2e.editor_edit_click(s, *over_cell(x, y), "the click on (%d, %d) painted a wall" % (x, y))


with kzx7e2e.Session(args, "kzx7lev", files=FILES) as s:
    folder = s.workdir
    level = os.path.join(folder, "arena.map")
    s.start(["arena.map"])
    paint(s, 20, 22)
    s.hold_key("F2", hold=0.4)
    wait_for("F2 made the level file", lambda: os.path.exists(level))

    # Nothing changed on disk: F2 writes at once and shows no notice.
    paint(s, 21, 22)
    s.hold_key("F2", hold=0.4)
    wait_for("the second save went through", lambda: not kzx7e2e.editor_unsaved(s))
    check(not os.path.exists(level + ".bak1") or read_text(level + ".bak1") != read_text(level), "a real save")
    s.move(600, 300)
    quiet = s.shot("disk_no_notice")
    check(notice_pixels(quiet) == 0, "no notice after a save over an unchanged file")

    # kzx7map set while the editor holds the level: the first F2 asks and
    # writes nothing, a new press replaces, .bak1 keeps the outside version.
    subprocess.run([KZX7MAP, "set", level, "name=Outside", "topcolor=40"], check=True)
    outside = read_text(level)
    paint(s, 22, 22)
    s.hold_key("F2", hold=0.4)
    asked = s.shot("disk_changed_on_disk_notice")
    check(read_text(level) == outside, "the first F2 over the changed file writes nothing")
    check(notice_pixels(asked) > 0, "a notice says the file changed on disk")
    check(kzx7e2e.editor_unsaved(s), "the level is still unsaved")
    s.hold_key("F2", hold=0.4)
    wait_for("the second F2 replaces the file", lambda: read_text(level) != outside)
    check(first_lines(level)[0] == "None,0", "the editor's level is in the file: %r" % first_lines(level))
    check(read_text(level + ".bak1") == outside, ".bak1 holds the outside version")

    # F6: a name and a setting, applied (the title's "*"), saved, undone.
    s.move(600, 440)
    s.tap("F6")
    s.move(60, 440)
    settings_shot = s.shot("disk_settings_window")
    type_into(s, "Hall_1")
    s.tap("Tab")
    type_into(s, "-3")
    s.tap("Return")
    wait_for("the settings applied make the level unsaved", lambda: kzx7e2e.editor_unsaved(s))
    s.hold_key("F2", hold=0.4)
    wait_for("F2 saves them", lambda: first_lines(level)[0] == "Hall_1,0")
    check(first_lines(level)[1].startswith("-3,"), "topcolor -3 saved: %r" % first_lines(level))
    s.tap("Control_L", "z")
    wait_for("undone, the level differs from the file", lambda: kzx7e2e.editor_unsaved(s))
    s.hold_key("F2", hold=0.4)
    wait_for("saved again after the undo", lambda: first_lines(level)[0] == "None,0")
    check(first_lines(level)[1].startswith("10,"), "the setting back as it was: %r" % first_lines(level))

    # Ctrl+O: a second file, newest first in the list; Enter opens it and
    # F2 writes into it.
    second = os.path.join(folder, "second.map")
    shutil.copy(level, second)
    subprocess.run([KZX7MAP, "set", second, "name=Second"], check=True)
    os.utime(level, (1000, 1000))
    s.tap("Control_L", "o")
    s.move(600, 440)
    listed = s.shot("disk_open_list")
    s.tap("Return")
    wait_for("Ctrl+O opened second.map", lambda: s.title().startswith("kzx7lev - second.map"))
    paint(s, 23, 23)
    s.hold_key("F2", hold=0.4)
    wait_for("F2 writes into second.map", lambda: not kzx7e2e.editor_unsaved(s))
    check(first_lines(second)[0] == "Second,0", "second.map keeps its name: %r" % first_lines(second))
    check(read_text(second).split("\n")[2 + 23 * 50 + 23] != "0,0", "and has the new wall")

    # Ctrl+Shift+S: the level under a typed name, and editing goes on there.
    s.tap("Control_L", "Shift_L", "s")
    s.move(600, 440)
    s.shot("disk_save_as")
    s.tap("Delete")
    type_into(s, "copy-2.map")
    s.tap("Return")
    copy = os.path.join(folder, "copy-2.map")
    wait_for("Ctrl+Shift+S wrote copy-2.map", lambda: os.path.exists(copy))
    wait_for("the title follows", lambda: s.title().startswith("kzx7lev - copy-2.map"))
    check(read_text(copy) == read_text(second), "the same level")
    s.hold_key("Escape", hold=0.4)
    check(s.wait_exit() == 0, "the editor ends with status 0")

# Ctrl+R with a recovery present: the start-up notice names it, Ctrl+R
# takes it as unsaved changes, F2 saves it and removes the recovery.
with kzx7e2e.Session(args, "kzx7lev", files=FILES, workdir=folder) as s:
    shutil.copy(level, level + ".recover")
    subprocess.run([KZX7MAP, "set", level + ".recover", "name=Recovered"], check=True)
    before = read_text(level)
    s.start(["arena.map"])
    s.move(600, 300)
    notice = s.shot("disk_recovery_notice_at_start")
    check(notice_pixels(notice) > 0, "the start-up notice names the recovery")
    check(not kzx7e2e.editor_unsaved(s), "nothing taken yet")
    s.tap("Control_L", "r")
    wait_for("Ctrl+R takes the recovery as unsaved changes", lambda: kzx7e2e.editor_unsaved(s))
    s.hold_key("F2", hold=0.4)
    wait_for("F2 saves it", lambda: first_lines(level)[0] == "Recovered,0")
    check(read_text(level + ".bak1") == before, "the old level in .bak1")
    wait_for("the recovery file is gone", lambda: not os.path.exists(level + ".recover"))
    s.hold_key("Escape", hold=0.4)
    check(s.wait_exit() == 0, "the editor ends with status 0")

# A 150-character file name shows whole in the title.
with kzx7e2e.Session(args, "kzx7lev", files=FILES, workdir=folder, screen="1280x1024x24") as s:
    name = "a" * 146 + ".map"
    s.start([name])
    s.move(600, 460)
    wait_for("the whole name in the title: %r" % s.title(),
             lambda: s.title().startswith("kzx7lev - " + name + " - Map"))
    s.hold_key("Escape", hold=0.4)
    check(s.wait_exit() == 0, "the editor ends with status 0")
print("ok")
