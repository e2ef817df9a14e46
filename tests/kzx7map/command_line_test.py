"""kzx7map as a person runs it with wrong input: every case ends with a
clear message on stderr and a non-zero status, never a crash, and leaves no
file behind but the one a render was asked for."""

import glob
import os
import shutil
import stat

import map_testing as t

args = t.parse_args()
folder = t.workdir()
good, _ = t.write_fixture("good", folder)
cut, _ = t.write_fixture("truncated", folder)
os.mkdir(os.path.join(folder, "adir"))
t.write_fixture("good", folder, "level.png")
with open(os.path.join(folder, "empty.map"), "wb"):
    pass
with open(os.path.join(folder, "noise.map"), "wb") as f:
    f.write(bytes((i * 7919 + 13) % 256 for i in range(20000)))
with open(good, "rb") as f:
    good_bytes = f.read()
os.mkfifo(os.path.join(folder, "fifo.map"))
# A good level followed by a gigabyte of NUL bytes (a sparse file: no disk
# space used) reads as the good level alone.
with open(os.path.join(folder, "padded.map"), "wb") as f:
    f.write(good_bytes)
    f.truncate(len(good_bytes) + (1 << 30))
TEX = ["--textures", args.textures]


def files():
    return sorted(os.listdir(folder))


before = files()
# (words, status, a text stderr must hold)
cases = [
    ([], 2, "no command given"),
    (["frobnicate", "good.map"], 2, 'unknown command "frobnicate"'),
    (["check"], 2, "check wants one level file"),
    (["check", "good.map", "other.map"], 2, "check wants one level file"),
    (["check", "good.map", "--top"], 2, "unknown option --top for check"),
    (["check", "missing.map"], 2, 'cannot open "missing.map": No such file or directory'),
    (["check", "adir"], 2, '"adir" is a directory, not a level or data file'),
    (["check", "good.map", "--textures", "nothere.dat"], 2, '"nothere.dat" is missing'),
    (["check", "good.map", "--textures", "good.map"], 2, '"good.map" is not an Allegro datafile'),
    (["check", "good.map", "--textures"], 2, "--textures needs a value"),
    (["check", "good.map", "--format", "xml"], 2, '--format wants text or json, got "xml"'),
    (["check", "good.map", "--format"], 2, "--format needs a value"),
    (["info", "good.map", "--format", "json"], 2, "unknown option --format for info"),
    (["check", "fifo.map"], 2, '"fifo.map" is a FIFO (named pipe), not a level or data file'),
    (["info", "fifo.map"], 2, "is a FIFO"),
    (["render", "fifo.map", "out.png"] + TEX, 2, "is a FIFO"),
    (["info", "missing.map"], 2, 'cannot open "missing.map"'),
    (["info", "truncated.map"], 1, "truncated.map:1001: the file ends inside cell [19][48] height"),
    (["render", "good.map"], 2, "render wants a level file and a picture file"),
    (["render", "good.map", "out.jpg"] + TEX, 2, "out.jpg: cannot tell the picture format"),
    (["render", "good.map", "good.map"] + TEX, 2, "cannot tell the picture format"),
    (["render", "truncated.map", "out.png"] + TEX, 1, "truncated.map:1001: the file ends inside"),
    (["render", "missing.map", "out.png"] + TEX, 2, 'cannot open "missing.map"'),
    (["render", "good.map", "out.png", "--eye", "5"] + TEX, 2, '--eye wants X,Y or X,Y,Z in world units, got "5"'),
    (["render", "good.map", "out.png", "--eye", "5,x"] + TEX, 2, "--eye wants X,Y or X,Y,Z"),
    (["render", "good.map", "out.png", "--eye", "5,5,1,2"] + TEX, 2, "--eye wants X,Y or X,Y,Z"),
    (["render", "good.map", "out.png", "--eye", "nan,5"] + TEX, 2, "--eye wants X,Y or X,Y,Z"),
    (["render", "good.map", "out.png", "--eye", "5,5", "--angle", "1e999"] + TEX, 2, "--angle wants a number"),
    (["render", "good.map", "out.png", "--angle", "1"] + TEX, 2, "--angle needs --eye"),
    (["render", "good.map", "out.png", "--style", "2"] + TEX, 2, "--style needs --eye"),
    (["render", "good.map", "out.png", "--top", "--eye", "5,5"] + TEX, 2, "--top and --eye do not go together"),
    (["render", "good.map", "out.png", "--scale", "0"] + TEX, 2, "--scale wants pixels per cell from 1 to 100"),
    (["render", "good.map", "out.png", "--scale", "101"] + TEX, 2, "--scale wants pixels per cell"),
    (["render", "good.map", "out.png", "--eye", "5,5", "--scale", "10"] + TEX, 2, "--scale is for the view from above"),
    (["render", "good.map", "out.png", "--eye", "5,5", "--problems"] + TEX, 2,
     "--problems marks the view from above, not the one from --eye"),
    (["render", "good.map", "out.png", "--format", "json"] + TEX, 2, "unknown option --format for render"),
    (["render", "good.map", "nodir/out.png"] + TEX, 2, "nodir/out.png: cannot write beside it"),
    (["render", "level.png", "level.png"] + TEX, 2, "level.png: that is the level file itself; not overwritten"),
    (["render", "level.png", "./level.png"] + TEX, 2, "that is the level file itself"),
]
for words, status, message in cases:
    code, out, err = t.run(args, *words, cwd=folder)
    t.check(code == status, "%s: exit %d, wanted %d (stderr %r)" % (words, code, status, err))
    t.check(message in err, "%s: stderr %r does not say %r" % (words, err, message))
    t.check(out == "", "%s: nothing on stdout, got %r" % (words, out))
    t.check(files() == before, "%s: the folder changed: %s" % (words, files()))
with open(good, "rb") as f:
    t.check(f.read() == good_bytes, "the level file is untouched")

# Files that are not levels: one error line naming the line, status 1.
for name, line in (("empty.map", "empty.map:1: error: the file is empty"),
                   ("noise.map", "noise.map:")):
    code, out, err = t.run(args, "check", name, *TEX, cwd=folder)
    t.check(code == 1 and out.startswith(line) and "error:" in out, "check %s: %d %r" % (name, code, out))
    code, out, err = t.run(args, "render", name, "x.bmp", *TEX, cwd=folder)
    t.check(code == 1 and not os.path.exists(os.path.join(folder, "x.bmp")), "render %s: %d" % (name, code))

# A picture replaces an old file of that name and leaves no scratch file.
target = os.path.join(folder, "old.png")
with open(target, "w") as f:
    f.write("old")
code, out, err = t.run(args, "render", "good.map", "old.png", "--scale", "4", *TEX, cwd=folder)
t.check(code == 0 and err == "", "render over an old file: %d %r" % (code, err))
with open(target, "rb") as f:
    t.check(f.read(8) == b"\x89PNG\r\n\x1a\n", "old.png now holds a PNG")
t.check(files() == sorted(before + ["old.png"]), "only old.png was written: %s" % files())
mode = stat.S_IMODE(os.stat(target).st_mode)
umask = os.umask(0)
os.umask(umask)
t.check(mode == 0o666 & ~umask, "the picture has the usual permissions (mode %o)" % mode)

# Bytes after the level are ignored, not held: the padded file checks like
# the good one and the program stays small (without the read limit it held
# the whole gigabyte).
import resource
code, out, err = t.run(args, "check", "padded.map", *TEX, cwd=folder)
code_good, out_good, _ = t.run(args, "check", "good.map", *TEX, cwd=folder)
t.check((code, out.replace("padded.map", "good.map")) == (code_good, out_good),
        "a level with a gigabyte after it checks like the level: %d %r" % (code, out))
peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
t.check(peak_kb < 200 * 1024, "kzx7map stayed under 200 MB (peak %d KB)" % peak_kb)

# --help is not an error.
code, out, err = t.run(args, "--help", cwd=folder)
t.check(code == 0 and out.startswith("usage: kzx7map check"), "--help prints the usage")

# Without any textures.dat: a note on stderr, the level still checked, and
# texture numbers left alone (a copy of the program away from its datafile).
# A shared build's program takes its libraries along: they are found in
# the library folder beside its own.
alone_root = t.workdir()
alone = os.path.join(alone_root, "bin")
os.makedirs(alone)
shutil.copy(args.kzx7map, alone)
for lib_dir in glob.glob(os.path.join(os.path.dirname(args.kzx7map), "..", "lib*")):
    if glob.glob(os.path.join(lib_dir, "**", "libkzx7_*.so*"), recursive=True):
        shutil.copytree(lib_dir, os.path.join(alone_root, os.path.basename(lib_dir)), symlinks=True)
tex_level, _ = t.write_fixture("textures", alone)
lone = t.argparse.Namespace(kzx7map=os.path.join(alone, "kzx7map"))
code, out, err = t.run(lone, "check", "textures.map", cwd=alone)
t.check(code == 0, "without a datafile no texture is an error: exit %d" % code)
t.check('"textures.dat" is missing: looked in the working directory, ' in err
        and alone + " (beside the program)" in err and "not checked" in err,
        "says that textures are not checked: %r" % err)
t.check(out == "textures.map: 0 errors, 0 warnings\n", "no texture problems reported: %r" % out)
code, out, err = t.run(lone, "render", "textures.map", "a.png", cwd=alone)
t.check(code == 2 and '"textures.dat" is missing' in err and not os.path.exists(os.path.join(alone, "a.png")),
        "render without a datafile fails cleanly: %d %r" % (code, err))

# info: the good fixture's summary.
code, out, err = t.run(args, "info", "good.map", cwd=folder)
expected = """Name: Paper Arena
Header value: 0
Settings: topcolor 10, bottomcolor 0, moon_sun 16, ceiling_height 2, gravconst 5, skyboxtype 1
Walls: 199
  texture 0: 1
  texture 1: 196
  texture 6: 2
Objects: 6
  Warp In: 1
  Shooter: 1
  Checkpoint: 2
  Finishline: 1
  Warp Point: 1
Navigation points: 4, links: 5
  normal: 2
  guard point: 1
  return route start: 1
"""
t.check(code == 0 and out == expected and err == "", "info good.map:\n%s" % out)
# Text from the level and its file name cannot drive the terminal: control
# characters and bytes that are not UTF-8 come out as visible escapes, in
# the summary, in the check report and on stderr; JSON keeps its own escaping.
EVIL = b"\x1b]0;owned\x07Evil\x1b[2J\xff\xc2\x9b"
evil_name = "evil\x1b[31m.map"
with open(os.path.join(folder, evil_name), "wb") as f:
    f.write(EVIL + good_bytes[good_bytes.index(b","):])
with open(os.path.join(folder, "cut\x1b[31m.map"), "wb") as f:
    f.write(good_bytes[:3000])
code, out, err = t.run(args, "info", evil_name, cwd=folder)
t.check(code == 0 and out.startswith("Name: \\x1B]0;owned\\x07Evil\\x1B[2J\\xFF\\xC2\\x9B\n"),
        "info shows the name's control bytes as escapes: %r" % out[:80])
for words in (["check", evil_name, *TEX], ["check", "cut\x1b[31m.map", *TEX], ["info", "cut\x1b[31m.map"]):
    code, out, err = t.run(args, *words, cwd=folder)
    raw = [c for c in out + err if (ord(c) < 32 and c != "\n") or 0x7F <= ord(c) < 0xA0]
    t.check(raw == [] and "\\x1B[31m.map" in out + err, "%s: no raw control byte, the name escaped: %r %r"
            % (words[:2], out[:200], err[:200]))
code, out, err = t.run(args, "check", evil_name, "--format", "json", *TEX, cwd=folder)
t.check('"file": "evil\\u001b[31m.map"' in out, "JSON keeps its own escaping: %r" % out[:120])
t.finish("kzx7map command line")
