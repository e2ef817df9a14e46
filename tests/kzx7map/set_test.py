"""kzx7map set as a person runs it: each setting changes only its own line
of the file (the rest as the editor wrote it), info shows the new value, the
old file is kept as .bak1, and a value the loader would not read back is
refused with the file and its backups untouched."""

import os

import map_testing as t

args = t.parse_args()
folder = t.workdir()
path, _ = t.write_fixture("good", folder)
with open(path, "rb") as f:
    original = f.read()
lines = original.split(b"\n")
settings = lines[1].split(b",")


def reset():
    with open(path, "wb") as f:
        f.write(original)
    for name in os.listdir(folder):
        if name.startswith("good.map.bak"):
            os.remove(os.path.join(folder, name))


def contents(p):
    with open(p, "rb") as f:
        return f.read()


# (assignment, the line it changes, that line's expected text, what info shows)
names = ["topcolor", "bottomcolor", "moon_sun", "ceiling_height", "gravconst", "skyboxtype"]
values = ["200", "3", "0", "3.25", "9.5", "4"]
cases = [("name=Two Rooms", 0, b"Two Rooms,0", "Name: Two Rooms")]
for k, (name, value) in enumerate(zip(names, values)):
    line = list(settings)
    line[k] = value.encode()
    cases.append(("%s=%s" % (name, value), 1, b",".join(line), "%s %s" % (name, value)))

for assignment, changed, expected_line, shown in cases:
    reset()
    status, _, err = t.run(args, "set", "good.map", assignment, cwd=folder)
    t.check(status == 0, "%s: status %d, %s" % (assignment, status, err))
    want = list(lines)
    want[changed] = expected_line
    t.check(contents(path) == b"\n".join(want), "%s: only line %d changes" % (assignment, changed + 1))
    t.check(contents(path + ".bak1") == original, "%s: the old file is kept as .bak1" % assignment)
    _, out, _ = t.run(args, "info", "good.map", cwd=folder)
    t.check(shown in out, "%s: info shows %r:\n%s" % (assignment, shown, out))

# Several at once, and the same again: equal bytes make no second backup.
reset()
every = ["name=Arena"] + ["%s=%s" % nv for nv in zip(names, values)]
status, _, err = t.run(args, "set", "good.map", *every, cwd=folder)
t.check(status == 0, "all settings at once: " + err)
after = contents(path)
t.check(after.split(b"\n")[:2] == [b"Arena,0", b"200,3,0,3.25,9.5,4"], "all settings at once")
t.run(args, "set", "good.map", *every, cwd=folder)
t.check(not os.path.exists(path + ".bak2") and contents(path) == after, "the same settings again write nothing")

# Refusals: status 2, the reason on stderr, nothing written.
refused = [
    (["topcolor=1000000000"], "at most 9 characters"),
    (["gravconst=1e30"], "cannot read back"),
    (["ceiling_height=nan"], "wants a finite number"),
    (["skyboxtype=2.5"], "wants a whole number"),
    (["name=" + "x" * 40], "at most 39 characters"),
    (["name=a,b"], 'cannot hold ","'),
    (["gravity=1"], 'no setting is called "gravity"'),
    (["topcolor=5", "moon_sun=x"], "moon_sun wants a whole number"),
    (["topcolor"], "is not NAME=VALUE"),
    ([], "set wants a level file and at least one NAME=VALUE"),
]
for words, message in refused:
    reset()
    status, _, err = t.run(args, "set", "good.map", *words, cwd=folder)
    t.check(status == 2 and message in err, "%s: status %d, %s" % (words, status, err))
    t.check(contents(path) == original and not os.path.exists(path + ".bak1"), "%s: file untouched" % words)

# A file that does not load is not rewritten.
broken, _ = t.write_fixture("truncated", folder)
before = contents(broken)
status, _, err = t.run(args, "set", "truncated.map", "topcolor=1", cwd=folder)
t.check(status == 2 and "not changed" in err and contents(broken) == before, "a broken level is left alone: " + err)

t.finish("kzx7map set")
