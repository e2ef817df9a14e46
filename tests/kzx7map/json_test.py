"""`kzx7map check --format json` read back with Python's json: on every
fixture it holds the same findings as the text output, in the same order,
with the cell, object, point and link they are about; odd bytes in paths
and fields come out as valid JSON; a level that cannot be read still gives
one document."""

import glob
import json
import os
import re
import subprocess

import map_testing as t

args = t.parse_args()
folder = t.workdir()
TEX = ["--textures", args.textures]
KEYS = ["file", "line", "severity", "code", "message", "cell", "object", "nav_point", "link"]


def check_json(path, *extra):
    code, out, err = t.run(args, "check", path, "--format", "json", *extra, cwd=folder)
    try:
        doc = json.loads(out)
    except ValueError as e:
        t.check(False, "%s: not JSON (%s):\n%s" % (path, e, out))
        return code, None
    return code, doc


text_line = re.compile(r"^(.*):(\d+): (error|warning): (.*)$")
for desc in sorted(glob.glob(os.path.join(t.FIXTURES, "*.desc"))):
    name = os.path.basename(desc)[:-5]
    path, status = t.write_fixture(name, folder)
    base = os.path.basename(path)
    code, text, _ = t.run(args, "check", base, *TEX, cwd=folder)
    jcode, doc = check_json(base, *TEX)
    if doc is None:
        continue
    t.check(jcode == code, "%s: the same exit status in both forms (%d, %d)" % (name, code, jcode))
    *found_lines, summary = text.splitlines()
    lines = [text_line.match(l).groups() for l in found_lines]
    found = [(f["file"], str(f["line"]), f["severity"], f["message"]) for f in doc["findings"]]
    t.check(found == lines, "%s: the JSON findings are the text's:\n%s\n%s" % (name, found, lines))
    t.check(all(list(f) == KEYS for f in doc["findings"]), "%s: every finding has the keys %s" % (name, KEYS))
    t.check(all(re.fullmatch(r"[a-z]+(-[a-z]+)*", f["code"]) for f in doc["findings"]), "%s: codes" % name)
    loaded = "cannot be loaded" not in summary
    t.check(doc["file"] == base and doc["loaded"] == loaded, "%s: file and loaded: %r %r" % (name, doc["file"],
                                                                                          doc["loaded"]))
    errors = sum(f["severity"] == "error" for f in doc["findings"])
    t.check((doc["errors"], doc["warnings"]) == (errors, len(doc["findings"]) - errors), "%s: counts" % name)

# What each new finding is about. (fixture, code, line, cell, object, nav_point, link)
about = [
    ("object_in_wall", "object-in-wall", 2505, [30, 30], 1, None, None),
    ("object_in_wall", "object-in-wall", 2507, [20, 20], 3, None, None),
    ("warp_end_in_wall", "warp-end-in-wall", 2505, [30, 30], 1, None, None),
    ("link_through_wall", "nav-link-through-wall", 2513, [40, 9], None, 7, 1),
    ("link_through_wall", "nav-in-wall", 2514, [10, 20], None, 8, None),
    ("unreachable", "cells-unreachable", 1584, [31, 31], None, None, None),
    ("unreachable", "object-unreachable", 2507, [33, 33], 3, None, None),
    ("unreachable", "nav-unreachable", 2510, [34, 34], None, 1, None),
    ("open_edge", "open-edge", 10, [0, 7], None, None, None),
    ("off_grid", "object-off-grid", 2505, None, 1, None, None),
    ("no_warp_in", "no-warp-in", 2503, None, None, None, None),
]
for name, code, line, cell, obj, nav, link in about:
    _, doc = check_json(name + ".map", *TEX)
    hits = [f for f in doc["findings"] if f["code"] == code and f["line"] == line]
    t.check(len(hits) == 1, "%s: one %s on line %d: %s" % (name, code, line, doc["findings"]))
    if hits:
        f = hits[0]
        t.check((f["cell"], f["object"], f["nav_point"], f["link"]) == (cell, obj, nav, link),
                "%s %s: about %s" % (name, code, (f["cell"], f["object"], f["nav_point"], f["link"])))

# Odd bytes: a file name with a line feed, a tab and a byte that is not
# UTF-8, and a number field holding a quote, a backslash, a control
# character, a stray byte and a valid two-byte sequence (e with acute).
odd_name = b"odd\n\t\xff level.map"
with open(os.path.join(t.FIXTURES, "good.desc")) as f:
    data, _ = t.make_level.build(f.read())
lines = data.split(b"\n")
lines[512] = b'10,2"\\\x01\xe9\xc3\xa96'  # cell [10][10], line 513
with open(os.path.join(folder.encode(), odd_name), "wb") as f:
    f.write(b"\n".join(lines))
p = subprocess.run([args.kzx7map, "check", odd_name, "--format", "json", *TEX], cwd=folder,
                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
try:
    text = p.stdout.decode("utf-8", "strict")
    doc = json.loads(text)
except ValueError as e:
    doc = None
    t.check(False, "odd bytes: not UTF-8 JSON (%s): %r" % (e, p.stdout))
if doc:
    print(text)
    t.check(doc["file"] == "odd\n\t\u00ff level.map", "the name's stray byte reads as Latin-1: %r" % doc["file"])
    t.check("\\u00ff" in text and "\\n" in text and "\\t" in text, "escapes in the document: %r" % text[:120])
    msgs = [f["message"] for f in doc["findings"] if f["code"] == "number-not-plain" and f["line"] == 513]
    t.check(len(msgs) == 1 and 'code "2"\\\x01\u00e9\u00e96"' in msgs[0],
            "the field's bytes: quote, backslash, control, Latin-1 e, UTF-8 e: %r" % msgs)
    t.check("\\u0001" in text and "\\u00e9" in text and "\u00e9" in text, "control and stray bytes escaped")

# A level that cannot be loaded, and one that cannot be read at all.
code, doc = check_json("truncated.map", *TEX)
t.check(code == 1 and doc and not doc["loaded"] and doc["findings"][0]["code"] == "load-failed"
        and doc["findings"][0]["line"] == 1001, "a file cut short: %s" % doc)
code, doc = check_json("missing.map", *TEX)
t.check(code == 2 and doc and not doc["loaded"] and doc["findings"][0]["line"] is None
        and doc["findings"][0]["code"] == "unreadable" and "No such file" in doc["findings"][0]["message"],
        "a missing file: %s" % doc)
t.finish("kzx7map JSON")
