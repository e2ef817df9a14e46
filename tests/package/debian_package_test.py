"""The Debian packages as a maintainer builds them and a user installs them.

The tracked files of this checkout as they stand (what a clean clone of them
holds: no build folders, nothing untracked) are built with
`dpkg-buildpackage -us -uc -b`, which runs the headless tests in
dh_auto_test (unless DEB_BUILD_OPTIONS says nocheck, which is passed on). lintian on the .changes, pedantic and with info tags, says
nothing. Each package's contents are listed and checked, no packaged
program or library carries a run path, and each library package states its
SONAME in shlibs and runs ldconfig by trigger, with no maintainer script. The packages are installed with
`apt-get install ./*.deb`; each program runs from an empty folder
(`--version`; kzx7map checks and draws the installed sample level); a game
is built with pkg-config against the shared libraries in a folder of its
own, outside any prefix, and run from an empty folder, where it finds the
installed artwork; every installed header compiles included as
<kzx7/...> with no include folder given. Last, the packages are purged and
nothing of them is left.

Needs root (or sudo without a password) for apt-get and dpkg."""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
failures = []
PROGRAMS = ["kzx7lev", "kzx7map", "kzx7view"]
LIBRARIES = []  # every library the build declares that has code: main() reads them


def declared_libraries(source):
    with open(os.path.join(source, "CMakeLists.txt")) as f:
        names = re.findall(r"^kzx7_subsystem\((\w+)", f.read(), re.M)
    return [n for n in names if glob.glob(os.path.join(source, "src", n, "*.cpp"))]


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what)
    return ok


def run(words, cwd=None, env=None, may_fail=False, timeout=1500):
    print("$ " + " ".join(words), flush=True)
    p = subprocess.run(words, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
    out = p.stdout.decode("utf-8", "replace")
    if p.returncode != 0 and not may_fail:
        print(out)
        sys.exit("FAILED (exit %d): %s" % (p.returncode, " ".join(words)))
    return (p.returncode, out) if may_fail else out


def as_root(words):
    return words if os.geteuid() == 0 else ["sudo", "-n"] + words


def installed_packages():
    out = run(["dpkg-query", "-W", "-f", "${Package} ${db:Status-Status}\\n"])
    return sorted(line.split()[0] for line in out.splitlines()
                  if re.match(r"(kzx7|kzx7-data|libkzx7-[a-z]+1|libkzx7-dev)\s", line)
                  and not line.endswith(" not-installed"))


def purge(packages):
    if packages:
        run(as_root(["apt-get", "purge", "-y", "-qq"] + packages),
            env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def clean_tree(source, tree):
    """The tracked files of `source` as they are in its working tree."""
    names = run(["git", "-C", source, "ls-files", "-z"]).split("\0")
    for name in filter(None, names):
        path = os.path.join(source, name)
        if not os.path.lexists(path):
            continue  # deleted and not yet committed
        target = os.path.join(tree, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if os.path.islink(path):
            os.symlink(os.readlink(path), target)
        else:
            shutil.copy2(path, target)


def build(args):
    tree = os.path.join(args.work, "kzx7")
    clean_tree(args.source, tree)
    # The packages carry the project's version (a native package: no revision).
    packaged = run(["dpkg-parsechangelog", "-l", os.path.join(tree, "debian", "changelog"), "-S", "Version"]).strip()
    check(packaged == args.version, "debian/changelog is at the project's version %s: %s" % (args.version, packaged))
    # No display: the display-driven tests are left out, as on a build daemon.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "KZX7_DATA_DIR", "MAKEFLAGS")}
    # The caller's DEB_BUILD_OPTIONS are kept, as dpkg-buildpackage's own
    # users pass them (nocheck: no tests in the package build).
    given = [o for o in os.environ.get("DEB_BUILD_OPTIONS", "").split() if not o.startswith("parallel=")]
    env["DEB_BUILD_OPTIONS"] = " ".join(given + ["parallel=%d" % args.jobs])
    checked = "nocheck" not in given
    started = time.monotonic()
    status, out = run(["dpkg-buildpackage", "-us", "-uc", "-b"], cwd=tree, env=env, may_fail=True)
    print("dpkg-buildpackage took %.0f s" % (time.monotonic() - started))
    tests = re.search(r"^\d+% tests passed, \d+ tests failed out of (\d+)$", out, re.M)
    if status != 0:
        print(out[-20000:])
        sys.exit("FAILED: dpkg-buildpackage (exit %d)" % status)
    print(tests.group(0) if tests else "no test summary")
    if checked:
        check(tests and int(tests.group(1)) > 100, "dh_auto_test ran the headless tests")
    else:
        print("DEB_BUILD_OPTIONS=nocheck: the package build ran no tests")
    check(re.search(r"-fstack-protector-strong .*-D_FORTIFY_SOURCE=2|-D_FORTIFY_SOURCE=2 .*-fstack-protector-strong",
                    out) and "-Wl,-z,now" in out, "the build used the distribution's hardening flags")
    return glob.glob(os.path.join(args.work, "kzx7_*.changes"))[0]


def lint(changes):
    status, out = run(["lintian", "--pedantic", "-I", "--tag-display-limit", "0", changes], may_fail=True)
    tags = [line for line in out.splitlines() if re.match(r"[EWIPX]: ", line)]
    print("\n".join(tags) or "lintian: nothing to say")
    check(status == 0 and not tags, "lintian (pedantic, info) says nothing about the packages")


def contents(debs):
    """Each package's list of files, printed, and the files each must hold."""
    listing = {}
    for deb in debs:
        name = run(["dpkg-deb", "-f", deb, "Package"]).strip()
        listing[name] = run(["dpkg-deb", "-c", deb])
        print("== %s\n%s" % (name, listing[name]))
    multiarch = run(["dpkg-architecture", "-qDEB_HOST_MULTIARCH"]).strip()
    wanted = {
        "kzx7": ["usr/bin/%s" % p for p in PROGRAMS] + ["usr/share/man/man1/%s.1.gz" % p for p in PROGRAMS] +
                ["usr/share/applications/kzx7lev.desktop", "usr/share/icons/hicolor/48x48/apps/kzx7view.png",
                 "usr/share/doc/kzx7/copyright", "usr/share/doc/kzx7/changelog.gz"],
        "kzx7-data": ["usr/share/kzx7/%s" % f for f in ["textures.dat", "skin.bmp", "intro.bmp", "sounds.dat",
                                                        "sample.map"]],
        "libkzx7-dev": ["usr/include/kzx7/model/level.h", "usr/include/kzx7/kzx7_version.h",
                        "usr/include/kzx7/kzx7_export.h", "usr/lib/%s/pkgconfig/kzx7.pc" % multiarch,
                        "usr/lib/%s/cmake/kzx7/kzx7Config.cmake" % multiarch,
                        "usr/lib/%s/libkzx7_model.so" % multiarch, "usr/share/doc/libkzx7-dev/shared-module.md.gz",
                        "usr/share/doc/libkzx7-dev/examples/walk/main.cpp"],
    }
    for lib in LIBRARIES:
        wanted["libkzx7-%s1" % lib] = ["usr/lib/%s/libkzx7_%s.so.1.0.0" % (multiarch, lib),
                                       "usr/lib/%s/libkzx7_%s.so.1" % (multiarch, lib)]
    check(sorted(listing) == sorted(wanted), "the packages are %s (made: %s)" % (sorted(wanted), sorted(listing)))
    for package, files in wanted.items():
        for f in files:
            check(re.search(r"\s\./%s( -> .*)?$" % re.escape(f), listing.get(package, ""), re.M),
                  "%s holds /%s" % (package, f))
    for package, text in listing.items():
        check(not re.search(r"\./usr/(bin|lib/%s)/.*gui_demo|\.a$|/internal/" % multiarch, text, re.M),
              "%s holds no demo program, static library or internal header" % package)
    return listing


def run_paths(args, debs):
    """No packaged program or library carries RUNPATH or RPATH."""
    root = os.path.join(args.work, "unpacked")
    for deb in debs:
        run(["dpkg-deb", "-x", deb, root])
    elves = [p for p in glob.glob(os.path.join(root, "usr", "bin", "*")) +
             glob.glob(os.path.join(root, "usr", "lib", "*", "libkzx7_*.so.1.0.0"))]
    check(len(elves) == len(PROGRAMS) + len(LIBRARIES), "programs and libraries unpacked (%d)" % len(elves))
    for elf in elves:
        dynamic = run(["readelf", "-d", elf])
        paths = [line for line in dynamic.splitlines() if "RUNPATH" in line or "RPATH" in line]
        check(not paths, "%s carries no run path (%s)" % (os.path.relpath(elf, root), paths))


def library_control(args, debs):
    """Each library package: its shlibs line, the ldconfig trigger, no maintainer script."""
    for deb in debs:
        name = run(["dpkg-deb", "-f", deb, "Package"]).strip()
        m = re.match(r"libkzx7-(\w+)1$", name)
        if not m:
            continue
        control = os.path.join(args.work, "control", name)
        os.makedirs(os.path.dirname(control), exist_ok=True)
        run(["dpkg-deb", "-e", deb, control])
        files = sorted(os.listdir(control))
        shlibs = open(os.path.join(control, "shlibs")).read() if "shlibs" in files else ""
        triggers = open(os.path.join(control, "triggers")).read() if "triggers" in files else ""
        check("libkzx7_%s 1 %s (>= %s)" % (m.group(1), name, args.version) in shlibs,
              "%s states its SONAME and the release in shlibs: %r" % (name, shlibs))
        check(re.search(r"^activate-noawait ldconfig$", triggers, re.M), "%s runs ldconfig by trigger" % name)
        check(not set(files) & {"preinst", "postinst", "prerm", "postrm"},
              "%s has no maintainer scripts (%s)" % (name, files))


def install(debs):
    run(as_root(["apt-get", "install", "-y", "-qq", "--no-install-recommends"] +
                [os.path.abspath(d) for d in debs]), env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def installed_programs(args):
    empty = os.path.join(args.work, "empty")
    os.makedirs(empty)
    env = {k: v for k, v in os.environ.items() if k != "KZX7_DATA_DIR"}
    for program in PROGRAMS:
        status, out = run([program, "--version"], cwd=empty, env=env, may_fail=True)
        check(status == 0 and out == "%s %s\n" % (program, args.version),
              "%s --version from an empty folder: %r" % (program, out))
    status, out = run(["kzx7map", "check", "/usr/share/kzx7/sample.map"], cwd=empty, env=env, may_fail=True)
    check(status == 0 and out.strip() == "/usr/share/kzx7/sample.map: 0 errors, 0 warnings",
          "the installed kzx7map checks the installed sample level clean, textures included: %r" % out)
    status, out = run(["kzx7map", "render", "/usr/share/kzx7/sample.map", "eye.png", "--eye", "15,15"],
                      cwd=empty, env=env, may_fail=True)
    check(status == 0 and os.path.exists(os.path.join(empty, "eye.png")),
          "the installed kzx7map draws the sample level with the installed textures: %s" % out)
    check(sorted(os.listdir(empty)) == ["eye.png"], "the programs wrote nothing else in the working folder")


def consumer(args):
    """A game built with pkg-config in a folder of its own, run from an empty one."""
    game = os.path.join(args.work, "game")
    shutil.copytree(os.path.join(args.source, "examples", "walk"), game)
    flags = run(["pkg-config", "--cflags", "--libs", "kzx7", "loadpng"]).split()
    check("-lkzx7_render" in flags and "-lkzx7_model" in flags, "pkg-config lists the shared libraries: %s" % flags)
    run(["c++", "-std=c++17", os.path.join(game, "main.cpp"), os.path.join(game, "walk.cpp"), "-o",
         os.path.join(game, "kzx7_walk")] + flags)
    needed = run(["readelf", "-d", os.path.join(game, "kzx7_walk")])
    check("libkzx7_render.so.1" in needed, "the game links the shared libraries")
    here = os.path.join(args.work, "game-run")
    os.makedirs(here)
    env = {k: v for k, v in os.environ.items() if k != "KZX7_DATA_DIR"}
    status, out = run([os.path.join(game, "kzx7_walk"), "--screenshot", "walk.png"], cwd=here, env=env,
                      may_fail=True)
    print(out)
    check(status == 0 and '"Sample courtyard": 4 objects, 8 navigation points' in out
          and os.path.exists(os.path.join(here, "walk.png")),
          "the game finds the installed artwork and sample level from an empty folder")

    # Every installed header, included as <kzx7/...> and nothing else on the
    # include path: the headers reach each other so too.
    headers = sorted(os.path.relpath(os.path.join(d, f), "/usr/include")
                     for d, _, fs in os.walk("/usr/include/kzx7") for f in fs if f.endswith(".h"))
    probe = os.path.join(args.work, "all_headers.cpp")
    with open(probe, "w") as f:
        f.write("".join("#include <%s>\n" % h for h in headers if not h.endswith("model/global_names.h")))
        f.write("int main() { return kzx7::version()[0] == '%s' ? 0 : 1; }\n" % args.version[0])
    status, out = run(["c++", "-std=c++17", probe, "-o", probe[:-4]] +
                      run(["pkg-config", "--libs", "kzx7"]).split(), may_fail=True)
    check(status == 0, "every installed header compiles as <kzx7/...> without an include folder: %s" % out[:3000])
    if status == 0:
        check(run([probe[:-4]], may_fail=True)[0] == 0, "kzx7::version() from the installed libraries")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--source", required=True)
    p.add_argument("--work", required=True, help="a scratch folder, emptied first")
    p.add_argument("--version", required=True, help="the project's version")
    p.add_argument("--jobs", type=int, default=min(8, len(os.sched_getaffinity(0))), help="parallel jobs of the build")
    args = p.parse_args()
    LIBRARIES[:] = declared_libraries(args.source)
    check(len(LIBRARIES) >= 10, "the build's libraries: %s" % LIBRARIES)
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)

    # Installed packages of an earlier run would be found by the build's tests.
    purge(installed_packages())
    changes = build(args)
    lint(changes)
    debs = sorted(d for d in glob.glob(os.path.join(args.work, "*.deb")) if "-dbgsym_" not in d)
    contents(debs)
    run_paths(args, debs)
    library_control(args, debs)

    install(debs)
    packages = installed_packages()
    files = set()
    for package in packages:
        files |= {f for f in run(["dpkg-query", "-L", package]).splitlines()
                  if os.path.isfile(f) or os.path.islink(f)}
    try:
        installed_programs(args)
        consumer(args)
    finally:
        purge(packages)
    check(not installed_packages(), "the packages are purged: %s" % installed_packages())
    left = sorted(f for f in files if os.path.lexists(f))
    check(not left and not os.path.exists("/usr/share/kzx7") and not os.path.exists("/usr/include/kzx7"),
          "nothing of the packages is left after the purge: %s" % left[:10])

    if failures:
        sys.exit("%d check(s) failed" % len(failures))
    print("debian packages: all checks passed")


main()
