"""run-editor's copy of the artwork into run/ (scripts/copy_artwork.sh): a
file is replaced only when it is missing or still a copy the script made;
whatever the user changed or put there stays, with a note."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "copy_artwork.sh")
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from kzx7e2e import temporary_folder  # noqa: E402
failures = []


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def copy(built, run):
    p = subprocess.run(["bash", SCRIPT, built, run, "textures.dat"], stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, timeout=60)
    return p.returncode, p.stderr.decode()


# Each case: how run/textures.dat is prepared (given the folders, after an
# optional first copy of generated artwork "v1"), then the build makes "v2".
# `expect` is what run/textures.dat holds afterwards; `note` whether the
# script says it kept something.
def nothing(run):
    pass


def user_edit(run):
    write(os.path.join(run, "textures.dat"), b"painted by hand")


def same_as_new(run):
    write(os.path.join(run, "textures.dat"), b"v2")


def link_to_own(run):
    write(os.path.join(run, "mine.dat"), b"my own")
    os.symlink("mine.dat", os.path.join(run, "textures.dat"))


def folder(run):
    os.mkdir(os.path.join(run, "textures.dat"))


CASES = [
    # name,                                      first copy of v1, then,       expect,           note
    ("missing: copied",                          False, nothing,     b"v2",            False),
    ("an earlier copy left alone: updated",      True,  nothing,     b"v2",            False),
    ("changed by the user: kept",                False, user_edit,   b"painted by hand", True),
    ("changed after a copy: kept",               True,  user_edit,   b"painted by hand", True),
    ("already the new one: left",                False, same_as_new, b"v2",            False),
    ("a link to the user's file: kept",          False, link_to_own, b"my own",        True),
    ("a folder of that name: kept",              False, folder,      None,             True),
]

for name, first, then, expect, note in CASES:
    top = temporary_folder("copy-artwork-")
    built, run = os.path.join(top, "out"), os.path.join(top, "run")
    os.mkdir(built)
    target = os.path.join(run, "textures.dat")
    if first:
        write(os.path.join(built, "textures.dat"), b"v1")
        status, _ = copy(built, run)
        if status != 0 or read(target) != b"v1":
            failures.append(name + ": the first copy did not arrive")
    else:
        os.mkdir(run)
    then(run)
    write(os.path.join(built, "textures.dat"), b"v2")
    status, err = copy(built, run)
    held = read(target) if os.path.isfile(target) else None
    problems = []
    if status != 0:
        problems.append("exit %d: %s" % (status, err))
    if held != expect:
        problems.append("run/textures.dat holds %r, wanted %r" % (held, expect))
    if bool(err.strip()) != note:
        problems.append("note on stderr: %r" % err)
    if [f for f in os.listdir(run) if f.endswith(".new")]:
        problems.append("a temporary file was left behind")
    print("%-40s %s" % (name, "; ".join(problems) or "ok"))
    failures += [name + ": " + p for p in problems]

# A file kept once is still the user's when the build changes again.
top = temporary_folder("copy-artwork-")
built, run = os.path.join(top, "out"), os.path.join(top, "run")
os.makedirs(built)
os.makedirs(run)
user_edit(run)
for version in (b"v2", b"v3"):
    write(os.path.join(built, "textures.dat"), version)
    copy(built, run)
if read(os.path.join(run, "textures.dat")) != b"painted by hand":
    failures.append("a kept file was overwritten by a later build")

if failures:
    sys.exit("FAILED:\n" + "\n".join(failures))
print("copy_artwork: all cases passed")
