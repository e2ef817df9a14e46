"""The Debian package as a user gets it: `cpack -G DEB` in this build folder
(which installs what the build made, building nothing that is up to date),
the package's dependencies, and its programs run from the package unpacked
into an empty folder with `dpkg-deb -x`: kzx7map checks and draws the
sample level with the package's own artwork, and the editor and the viewer
open their windows on a virtual display (Xvfb) from an empty working
folder, so that everything they read comes from the unpacked share/kzx7."""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import kzx7e2e  # noqa: E402

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what)
    return ok


def run(words, cwd=None, timeout=900):
    print("$ " + " ".join(words), flush=True)
    p = subprocess.run(words, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
    out = p.stdout.decode("utf-8", "replace")
    return p.returncode, out


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--build", required=True, help="this project's build folder, already built")
    p.add_argument("--work", required=True, help="a scratch folder, emptied first")
    p.add_argument("--shots", required=True)
    args = p.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    os.makedirs(args.shots, exist_ok=True)

    status, out = run(["cpack", "-G", "DEB", "-B", args.work], cwd=args.build)
    print(out)
    debs = glob.glob(os.path.join(args.work, "*.deb"))
    if not check(status == 0 and len(debs) == 1, "cpack -G DEB made one .deb"):
        sys.exit("no package")
    deb = debs[0]
    _, listing = run(["dpkg-deb", "-c", deb])
    print(listing)
    for wanted in ["./usr/bin/kzx7lev", "./usr/bin/kzx7view", "./usr/bin/kzx7map", "./usr/share/kzx7/textures.dat",
                   "./usr/share/kzx7/skin.bmp", "./usr/share/kzx7/sample.map", "./usr/share/man/man1/kzx7lev.1",
                   "./usr/share/man/man1/kzx7view.1", "./usr/share/man/man1/kzx7map.1",
                   "./usr/share/applications/kzx7lev.desktop", "./usr/share/applications/kzx7view.desktop",
                   "./usr/share/icons/hicolor/48x48/apps/kzx7lev.png",
                   "./usr/share/icons/hicolor/48x48/apps/kzx7view.png", "./usr/share/doc/kzx7/README.md",
                   "./usr/share/doc/kzx7/shared-module.md", "./usr/include/kzx7/kzx7_version.h"]:
        check(re.search(r"\s%s$" % re.escape(wanted), listing, re.M), "the package holds " + wanted)
    _, depends = run(["dpkg-deb", "-f", deb, "Depends"])
    print("Depends: " + depends)
    for library in ["liballegro4.4", "libloadpng4.4", "libstdc++6", "libc6"]:
        check(re.search(r"\b%s\b" % re.escape(library), depends), "the package depends on " + library)

    root = os.path.join(args.work, "unpacked")
    os.makedirs(root)
    status, out = run(["dpkg-deb", "-x", deb, root])
    check(status == 0, "dpkg-deb -x unpacks the package")
    bin_dir = os.path.join(root, "usr", "bin")
    sample = os.path.join(root, "usr", "share", "kzx7", "sample.map")

    # kzx7map from an empty folder: textures.dat comes from the package.
    empty = os.path.join(args.work, "empty")
    os.makedirs(empty)
    status, out = run([os.path.join(bin_dir, "kzx7map"), "check", sample], cwd=empty)
    print(out)
    check(status == 0 and "0 errors, 0 warnings" in out, "the unpacked kzx7map checks the sample level clean")
    status, out = run([os.path.join(bin_dir, "kzx7map"), "render", sample, "eye.png", "--eye", "15,15",
                       "--angle", "0.785"], cwd=empty)
    print(out)
    if check(status == 0 and os.path.exists(os.path.join(empty, "eye.png")),
             "the unpacked kzx7map draws the sample level with the package's textures"):
        _, colours = run(["identify", "-format", "%k", os.path.join(empty, "eye.png")])
        check(int(colours.strip()) >= 12, "the view from the sample level is textured (%s colours)" % colours.strip())

    # The editor and the viewer, each from an empty working folder.
    runner = argparse.Namespace(out=bin_dir, shots=args.shots)
    for program, keys in [("kzx7lev", "Escape"), ("kzx7view", "Escape")]:
        with kzx7e2e.Session(runner, program, files=()) as s:
            s.start([sample])
            shot = s.shot("deb_" + program)
            colours = len({shot.rgb(x, y) for x in range(0, 640, 7) for y in range(0, 480, 7)})
            check(colours >= 8, "%s from the package shows its window with the level (%d colours)"
                  % (program, colours))
            check(not os.listdir(s.workdir) or os.listdir(s.workdir) == [".stderr"],
                  "%s from the package needs nothing in its working folder" % program)
            s.hold_key(keys)
            code = s.wait_exit()
            check(code == 0, "%s from the package ends with Esc (status %s; stderr: %s)"
                  % (program, code, s.stderr()))

    if failures:
        sys.exit("%d check(s) failed" % len(failures))
    print("deb: all checks passed")


main()
