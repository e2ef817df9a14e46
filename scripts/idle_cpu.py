#!/usr/bin/env python3
"""Idle CPU of the editor, the viewer and the GUI demo, and of the X server
that shows them: each program is started alone on its own Xvfb (1280 x 1024,
24-bit), the pointer is parked over its window, and after a settling time
the CPU time that the program and the Xvfb process used over the measuring
time is read from /proc/PID/stat. A measurement, not a test.

    scripts/idle_cpu.py --out build/out [--seconds 10] [--programs kzx7lev kzx7view gui_demo]
                        [--level FILE]

With --level, FILE is copied into each program's working folder as
kzx7.map (the file the editor's F3 and the viewer read).

Prints one line per program: its CPU and the X server's, in % of one core,
and the share of the program's own threads (the main loop first; Allegro's
input thread wakes every millisecond and polls the X server every 10 ms
whatever the program does).
"""

import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import kzx7e2e  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
FILES = {"kzx7lev": ("textures.dat",), "kzx7view": ("textures.dat", "skin.bmp"),
         "gui_demo": ("textures.dat", "skin.bmp")}


def cpu_seconds(pid):
    """User plus system time of the process so far."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def thread_seconds(pid):
    """CPU time of each thread of the process, by thread id."""
    times = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/stat" % (pid, tid)) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            times[int(tid)] = (int(fields[11]) + int(fields[12])) / TICKS
        except OSError:
            pass
    return times


def measure(args, program):
    shots = tempfile.mkdtemp(prefix="kzx7-idle-")
    session_args = argparse.Namespace(out=args.out, shots=shots)
    with kzx7e2e.Session(session_args, program, files=FILES[program], screen="1280x1024x24") as s:
        # Before the programs opened windows, their full-screen window was
        # the display's size: wait for it by time, not by its size.
        if args.level:
            shutil.copy(args.level, os.path.join(s.workdir, "kzx7.map"))
        s.start(wait_window=False)
        time.sleep(args.settle)
        s.move(300, 200)
        time.sleep(args.settle)
        pids = (s.proc.pid, s.xvfb.pid)
        before = [cpu_seconds(p) for p in pids]
        threads_before = thread_seconds(s.proc.pid)
        start = time.monotonic()
        time.sleep(args.seconds)
        after = [cpu_seconds(p) for p in pids]
        threads_after = thread_seconds(s.proc.pid)
        elapsed = time.monotonic() - start
        per_thread = [100.0 * (threads_after[t] - threads_before.get(t, 0)) / elapsed
                      for t in sorted(threads_after)]
        return [100.0 * (a - b) / elapsed for a, b in zip(after, before)] + [per_thread]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--out", required=True, help="the build's out folder")
    p.add_argument("--seconds", type=float, default=10.0)
    p.add_argument("--settle", type=float, default=2.0)
    p.add_argument("--level", help="a level file to start with, as kzx7.map")
    p.add_argument("--programs", nargs="+", default=["kzx7lev", "kzx7view", "gui_demo"])
    args = p.parse_args()
    args.out = os.path.abspath(args.out)
    for program in args.programs:
        mine, server, threads = measure(args, program)
        print("%-9s idle over %.0f s: program %5.1f %% of a core (threads: %s), Xvfb %5.1f %%" %
              (program, args.seconds, mine, " ".join("%.1f" % t for t in threads), server), flush=True)


if __name__ == "__main__":
    main()
