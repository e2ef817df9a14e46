"""Every program that reads artwork, given a damaged, missing or misplaced
file: it ends at once with one line on stderr that names the file and what
is wrong, and a non-zero status (1; kzx7map keeps its 2 for an input it
cannot use). Before the artwork check, the damaged cases crashed inside
Allegro's loaders."""

import os
import sys

import kzx7e2e

args = kzx7e2e.parse_args()
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "kzx7map"))
import make_level  # noqa: E402

with open(os.path.join(args.out, "textures.dat"), "rb") as f:
    textures = f.read()
with open(os.path.join(args.out, "skin.bmp"), "rb") as f:
    skin = f.read()
huge_height_skin = skin[:25] + b"\x04" + skin[26:]


def write(name, data):
    def make(folder):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    return make


def remove(name):
    return lambda folder: os.remove(os.path.join(folder, name))


def directory(name):
    def make(folder):
        os.remove(os.path.join(folder, name))
        os.mkdir(os.path.join(folder, name))
    return make


def level(folder):
    data, _ = make_level.build("")
    with open(os.path.join(folder, "kzx7.map"), "wb") as f:
        f.write(data)


# (program, arguments, files copied from the build, change, status, line)
cut = write("textures.dat", textures[:100000])
cases = [
    ("kzx7lev", [], ["textures.dat"], cut, 1,
     'kzx7lev: "textures.dat" is damaged: the file is cut short: object 22 needs 10210 bytes'),
    ("kzx7lev", [], ["textures.dat"], remove("textures.dat"), 1,
     'kzx7lev: "textures.dat" is missing: looked in the working directory, '),
    ("kzx7lev", [], ["textures.dat"], directory("textures.dat"), 1, 'kzx7lev: "textures.dat" is a directory'),
    ("kzx7lev", [], ["textures.dat"], write("textures.dat", textures[:7]), 1,
     'kzx7lev: "textures.dat" is damaged: the file is cut short inside its header'),
    ("kzx7view", [], ["textures.dat", "skin.bmp"], cut, 1, 'kzx7view: "textures.dat" is damaged: the file is cut short'),
    ("kzx7view", [], ["textures.dat", "skin.bmp"], write("skin.bmp", huge_height_skin), 1,
     'kzx7view: "skin.bmp" is damaged: its size of 325 x 67108989 is out of range'),
    ("gui_demo", [], ["textures.dat", "skin.bmp"], cut, 1, 'gui_demo: "textures.dat" is damaged: the file is cut short'),
    ("gui_demo", [], ["textures.dat", "skin.bmp"], write("skin.bmp", skin[:20000]), 1,
     'gui_demo: "skin.bmp" is damaged: the file is cut short'),
    ("kzx7map", ["check", "kzx7.map", "--textures", "textures.dat"], ["textures.dat"], cut, 2,
     'kzx7map: "textures.dat" is damaged: the file is cut short'),
]

failures = 0
for program, words, files, change, status, line in cases:
    with kzx7e2e.Session(args, program, files=files) as s:
        level(s.workdir)
        change(s.workdir)
        s.start(words, wait_window=False)
        got = s.wait_exit(timeout=20)
        message = s.stderr().strip()
        ok = got == status and message.startswith(line) and len(message.splitlines()) == 1
        print("%-8s %-28s exit %s: %s" % (program, " ".join(words) or "-", got, message))
        if not ok:
            failures += 1
            print("  FAILED: wanted exit %d and one line starting %r" % (status, line))
if failures:
    sys.exit("damaged artwork: %d of %d cases failed" % (failures, len(cases)))
print("damaged artwork: all %d cases passed" % len(cases))
