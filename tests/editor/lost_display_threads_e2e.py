"""A lost connection to the X server, found by the graphics library's own
input thread while the frame loop is painting cell after cell: the editor
built with ThreadSanitizer must report no data race, end with status 1 and
leave a recovery file that loads whole.

The ThreadSanitizer build of the editor is made here, in its own folder of
the build tree (clang, only what the editor needs)."""

import argparse
import os
import shutil
import subprocess
import sys
import time

import kzx7e2e

p = argparse.ArgumentParser()
p.add_argument("--out", required=True, help="the normal build's out folder (artwork, kzx7map)")
p.add_argument("--shots", required=True)
p.add_argument("--source", required=True)
p.add_argument("--tree", required=True, help="where the ThreadSanitizer build goes")
p.add_argument("--jobs", default=str(os.cpu_count() or 2))
args = p.parse_args()

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what)


subprocess.run(["cmake", "-S", args.source, "-B", args.tree, "-G", "Ninja", "-DCMAKE_CXX_COMPILER=clang++",
                "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DKZX7_SANITIZE_THREAD=ON", "-DKZX7_TESTS=OFF",
                "-DKZX7_BENCHMARKS=OFF", "-DKZX7_E2E=OFF", "-DKZX7_INSTALL=OFF"],
               check=True, stdout=subprocess.DEVNULL)
subprocess.run(["cmake", "--build", args.tree, "-j", args.jobs, "--target", "kzx7lev"], check=True,
               stdout=subprocess.DEVNULL)
tsan_out = os.path.join(args.tree, "out")
shutil.copy(os.path.join(args.out, "textures.dat"), tsan_out)

session_args = argparse.Namespace(out=tsan_out, shots=args.shots)
os.makedirs(args.shots, exist_ok=True)
with kzx7e2e.Session(session_args, "kzx7lev",
                     env={"TSAN_OPTIONS": "halt_on_error=0 report_signal_unsafe=0"}) as s:
    s.start()
    # Map mode paints the cell under the pointer in every frame the left
    # button is down: the level changes frame after frame while the
    # connection goes.
    s.move(200, 150)
    time.sleep(0.3)
    s.button_down(1)
    for step in range(6):
        s.move(200 + 50 * step, 150 + 30 * (step % 2))
        time.sleep(0.1)
    s.xvfb.terminate()
    status = s.wait_exit()
    err = s.stderr()
    check("ThreadSanitizer" not in err, "no data race reported:\n" + err[:4000])
    check(status == 1, "a lost display ends the editor with status 1 (got %s)" % status)
    recovery = os.path.join(s.workdir, "kzx7.map.recover")
    check(os.path.exists(recovery), "the recovery was written: %r" % err)
    if os.path.exists(recovery):
        r = subprocess.run([os.path.join(args.out, "kzx7map"), "info", recovery], stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, text=True)
        check(r.returncode == 0, "the recovery loads whole: %s" % r.stderr)

if failures:
    sys.exit("lost_display_threads_e2e: %d check(s) failed" % len(failures))
print("lost_display_threads_e2e: all checks passed")
