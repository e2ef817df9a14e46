"""kzx7map set run by root on a level in a sticky folder anyone may write to,
while the level's owner, another user, swaps it again and again between a
regular file and a link to a file only root may read. What root's saves
decide must hold for the very file they read and write: no byte of the
private file may ever reach a file the other user can read, and every save
is either whole or refused."""

import atexit
import os
import stat
import subprocess
import sys

import map_testing as t

ATTACKER = 65534
SECRET = b"RootsPrivateLevel"
SAVES = 300

args = t.parse_args()
if os.geteuid() != 0:
    print("swap_race_test: needs root (to save as root beside another user); skipped")
    sys.exit(0)

folder = t.workdir()
os.chmod(folder, 0o755)
private, _ = t.write_fixture("good", folder, "private.map")
status, _, err = t.run(args, "set", "private.map", "name=" + SECRET.decode(), cwd=folder)
t.check(status == 0, "the private level is named: %s" % err)
for name in os.listdir(folder):
    if name != "private.map":
        os.remove(os.path.join(folder, name))
os.chmod(private, 0o600)
with open(private, "rb") as f:
    private_bytes = f.read()
t.check(SECRET in private_bytes, "the private level holds its name")

shared = os.path.join(folder, "shared")
os.mkdir(shared)
os.chmod(shared, 0o1777)
level = os.path.join(shared, "level.map")
own, _ = t.write_fixture("good", folder, "own.map")
with open(own, "rb") as f:
    own_bytes = f.read()
os.remove(own)

# The other user's side: its own level, then swap after swap until told to
# stop, each swap one rename (as a user would do it to win a race).
swapper = r'''
import ctypes, os, sys
shared, private, own = sys.argv[1], sys.argv[2], sys.argv[3]
level = os.path.join(shared, "level.map")
other = os.path.join(shared, ".swap-other")
with open(own, "rb") as f:
    data = f.read()
with open(level, "wb") as f:
    f.write(data)
os.chmod(level, 0o666)
os.symlink(private, other)
libc = ctypes.CDLL(None, use_errno=True)
AT_FDCWD, RENAME_EXCHANGE = -100, 2
print("ready", flush=True)
# The file and the link change places in one step, as fast as it goes.
while not os.path.exists(os.path.join(shared, ".stop")):
    for _ in range(1000):
        if libc.renameat2(AT_FDCWD, level.encode(), AT_FDCWD, other.encode(), RENAME_EXCHANGE) != 0:
            # A save renamed its new file over the level: a new file to swap with.
            if not os.path.lexists(other):
                os.symlink(private, other)
'''
own_copy = os.path.join(shared, ".own-level")
with open(own_copy, "wb") as f:
    f.write(own_bytes)
os.chown(own_copy, ATTACKER, ATTACKER)
other = subprocess.Popen(["setpriv", "--reuid=%d" % ATTACKER, "--regid=%d" % ATTACKER, "--clear-groups",
                          "/usr/bin/python3", "-c", swapper, shared, private, own_copy],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
# However this test ends, the swapper ends with it: it would spin forever.
atexit.register(lambda: other.poll() is None and other.kill())
t.check(other.stdout.readline().strip() == b"ready", "the other user's swapper runs")


def leaked_files():
    """The regular files in the shared folder that hold the private level."""
    found = []
    for name in sorted(os.listdir(shared)):
        path = os.path.join(shared, name)
        # Opened without following a link, as root: the swapper may put
        # its link at any name at any moment.
        try:
            fd = os.open(path, os.O_RDONLY | os.O_NOFOLLOW | os.O_NONBLOCK)
        except OSError:
            continue  # a link now, or swapped away meanwhile
        with os.fdopen(fd, "rb") as f:
            if SECRET in f.read():
                found.append(name)
    return found


outcomes = {"saved": 0, "refused": 0}
leaks = set()
for k in range(SAVES):
    status, _, err = t.run(args, "set", "shared/level.map", "topcolor=%d" % (k % 200), cwd=folder)
    if status == 0:
        outcomes["saved"] += 1
    else:
        outcomes["refused"] += 1
        t.check(err.strip() != "", "save %d was refused with a line saying why" % k)
        if outcomes["refused"] <= 3:
            print("refused: " + err.strip())
    # A leak may be saved over by the next save: looked for after each one.
    leaks.update(leaked_files())
with open(os.path.join(shared, ".stop"), "w"):
    pass
other.wait(timeout=30)
t.check(other.returncode == 0, "the swapper ended cleanly: %s" % other.stderr.read().decode("latin-1"))
print("saves: %(saved)d went through, %(refused)d were refused" % outcomes)
t.check(not leaks, "no file the other user can read ever held the private level: %s" % sorted(leaks))

# Nothing root may read alone reached a file the other user can read: the
# folder is theirs to read, and so is every file in it.
with open(private, "rb") as f:
    t.check(f.read() == private_bytes, "the private level is unchanged")
t.check(stat.S_IMODE(os.stat(private).st_mode) == 0o600, "the private level is still root's alone")
for name in leaked_files():
    t.check(False, "%s holds none of the private level" % name)
# Every save was whole: each level and backup there loads.
for name in sorted(os.listdir(shared)):
    if name.startswith("level.map") and not os.path.islink(os.path.join(shared, name)):
        status, _, err = t.run(args, "info", "shared/" + name, cwd=folder)
        t.check(status == 0, "%s is a whole level: %s" % (name, err))
t.finish("swap_race_test")
