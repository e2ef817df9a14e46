"""No program loads a library planted in the folder it is started in.

Each program of the build tree and of an installed tree is started (with
--help, which is enough: libraries load before any code of the program
runs) in a folder holding a liballeg.so.4.4 and a libloadpng.so.4.4 whose
load-time code would leave a mark. The mark must never appear, the dynamic
loader (LD_DEBUG=libs) must never even try a file by a relative name, and
`readelf -d` must show no run path entry that is empty or relative (either
one names the working folder). A control run with LD_LIBRARY_PATH=. shows
that the loader's own account does show such a search."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

PROGRAMS = ["kzx7lev", "kzx7map", "kzx7view", "gui_demo"]
PLANTED = ["liballeg.so.4.4", "libloadpng.so.4.4"]

PLANT_SOURCE = r"""
#include <fcntl.h>
#include <unistd.h>
extern "C" __attribute__((constructor)) void kzx7_test_leave_mark(void) {
    int fd = open("PLANTED_CODE_RAN", O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) { write(fd, NAME "\n", sizeof NAME); close(fd); }
}
"""

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what)


def relative_tries(program, folder, env):
    """Runs the program in `folder` and gives the files the dynamic loader
    tried by a name that is not absolute: each is the working folder."""
    p = subprocess.run([program, "--help"], cwd=folder, env={**env, "LD_DEBUG": "libs"},
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=60)
    tries = []
    for line in p.stderr.decode("latin-1").splitlines():
        if "trying file=" in line:
            tried = line.split("trying file=", 1)[1].strip()
            if not tried.startswith("/"):
                tries.append(tried)
    return tries


def plant(folder, cc):
    """Libraries with the system's names that leave a mark."""
    source = os.path.join(folder, "plant.cpp")
    with open(source, "w") as f:
        f.write(PLANT_SOURCE)
    for name in PLANTED:
        subprocess.run([cc, "-shared", "-fPIC", "-DNAME=\"%s\"" % name, "-o", os.path.join(folder, name),
                        "-Wl,-soname," + name, source], check=True)
    os.remove(source)


def run_paths(program):
    out = subprocess.run(["readelf", "-d", program], stdout=subprocess.PIPE, text=True, check=True).stdout
    entries = []
    for line in out.splitlines():
        if "(RUNPATH)" in line or "(RPATH)" in line:
            entries += line.split("[", 1)[1].rsplit("]", 1)[0].split(":")
    return entries, out


def clean_environment():
    env = {k: v for k, v in os.environ.items() if k not in ("LD_LIBRARY_PATH", "LD_PRELOAD", "DISPLAY")}
    return env


def check_program(program, folder, where):
    name = os.path.basename(program)
    entries, dynamic = run_paths(program)
    print("%s %s: run path %s" % (where, name, ":".join(entries) if entries else "(none)"))
    for e in entries:
        check(e.startswith("/") or e.startswith("$ORIGIN"),
              "%s %s: run path entry %r is not absolute (an empty or relative one is the working folder)" %
              (where, name, e))
    mark = os.path.join(folder, "PLANTED_CODE_RAN")
    tries = relative_tries(program, folder, clean_environment())
    check(not tries, "%s %s: the loader looked in the working folder: %s" % (where, name, tries[:3]))
    check(not os.path.exists(mark), "%s %s: the planted library's code ran" % (where, name))
    if os.path.exists(mark):
        os.remove(mark)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--build", required=True, help="the build folder")
    p.add_argument("--cc", default="c++")
    args = p.parse_args()
    work = tempfile.mkdtemp(prefix="kzx7-planted-")
    try:
        folder = os.path.join(work, "level-folder")
        os.mkdir(folder)
        plant(folder, args.cc)

        # The control: a search of the working folder asked for on purpose
        # shows in the loader's account.
        control = relative_tries(os.path.join(args.build, "out", "kzx7map"), folder,
                                 {**clean_environment(), "LD_LIBRARY_PATH": "."})
        check(any(t.endswith("/" + PLANTED[0]) or t == PLANTED[0] for t in control),
              "control: a search of the working folder shows: %s" % control[:3])
        mark = os.path.join(folder, "PLANTED_CODE_RAN")
        if os.path.exists(mark):
            os.remove(mark)

        for name in PROGRAMS:
            check_program(os.path.join(args.build, "out", name), folder, "build tree")

        prefix = os.path.join(work, "prefix")
        subprocess.run(["cmake", "--install", args.build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        installed = [os.path.join(prefix, "bin", n) for n in os.listdir(os.path.join(prefix, "bin"))]
        check(len(installed) > 0, "the installed tree has programs")
        for program in sorted(installed):
            check_program(program, folder, "installed")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        sys.exit("planted_library_test: %d check(s) failed" % len(failures))
    print("planted_library_test: all checks passed")


main()
