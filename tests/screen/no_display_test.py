"""The programs that open the screen, started where there is no display:
one line on stderr naming the problem and the way out, and a non-zero
status. No X server is needed for this."""

import argparse
import glob
import os
import subprocess
import sys

p = argparse.ArgumentParser()
p.add_argument("--out", required=True, help="the build's out folder")
args = p.parse_args()

# A display number with no X server behind it.
free = next(n for n in range(4711, 4800) if not glob.glob("/tmp/.X11-unix/X%d" % n))
SITUATIONS = [
    ("DISPLAY not set", None, "DISPLAY is not set"),
    ("DISPLAY set to no server", ":%d" % free, 'DISPLAY=":%d" names no X server' % free),
]

failures = []
for program in ["kzx7lev", "kzx7view", "gui_demo"]:
    for name, display, problem in SITUATIONS:
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        if display:
            env["DISPLAY"] = display
        r = subprocess.run([os.path.join(args.out, program)], cwd=args.out, env=env, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=30)
        lines = r.stderr.decode().splitlines()
        print("%s, %s: exit %d, %r" % (program, name, r.returncode, lines))
        wanted = [
            (r.returncode != 0, "a non-zero status"),
            (len(lines) == 1, "exactly one line on stderr"),
            (lines and lines[0].startswith(program + ": "), "the line starts with the program's name"),
            (lines and problem in lines[0], "the line says: " + problem),
            (lines and "./run-editor" in lines[0], "the line names ./run-editor as a way out"),
        ]
        failures += ["%s, %s: %s" % (program, name, what) for ok, what in wanted if not ok]

if failures:
    sys.exit("FAILED:\n" + "\n".join(failures))
print("no display: all checks passed")
