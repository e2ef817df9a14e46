"""The shared module as a game programmer uses it. `installed`: installs this
build into a scratch prefix, builds the example program against the CMake
package there (and once more from the pkg-config file) and runs it, and
links the static libraries into a game's shared library.
`subproject`: a throw-away game project takes this source tree in with
add_subdirectory (GoogleTest and Google Benchmark made unfindable, shared
libraries asked for, targets and a cache variable of its own named like the
module's old ones): its default configuration declares the artwork tools
and draws no artwork for a library that needs none, and a build that takes
this build's artwork (KZX7_PREBUILT_ARTWORK) builds and runs the example.

The example runs without a screen on a level file made here, in an empty
folder, so it must find the textures the build put beside it; with no level
it walks through the sample level. The guide's own programs (one frame, the
checks of a level, the version macros) are taken from the installed guide,
built from the pkg-config file into the prefix's bin and run from an empty
folder, so they find the artwork and the sample level in the prefix's
share/kzx7; the checks give what kzx7map check gives."""

import argparse
import os
import re
import shlex
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what)
    return ok


def run(words, cwd=None, env=None):
    print("$ " + " ".join(shlex.quote(w) for w in words), flush=True)
    p = subprocess.run(words, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=1500)
    out = p.stdout.decode("utf-8", "replace")
    if p.returncode != 0:
        print(out)
        sys.exit("FAILED (exit %d): %s" % (p.returncode, " ".join(words)))
    return out


def cmake_configure(args, source, build, *extra):
    words = ["cmake", "-S", source, "-B", build, "-G", args.generator,
             "-DCMAKE_CXX_COMPILER=" + args.cxx, "-DCMAKE_BUILD_TYPE=Debug"]
    if args.flags:
        words += ["-DCMAKE_CXX_FLAGS=" + args.flags, "-DCMAKE_EXE_LINKER_FLAGS=" + args.flags]
    run(words + list(extra))


def make_level(args, folder):
    sys.path.insert(0, os.path.join(args.source, "tests", "kzx7map"))
    import make_level
    with open(os.path.join(args.source, "tests", "kzx7map", "fixtures", "showcase.desc")) as f:
        data, _ = make_level.build(f.read())
    with open(os.path.join(folder, "level.map"), "wb") as f:
        f.write(data)


def walk(args, program, what):
    """Runs the example headless in a fresh folder and checks what it says and draws."""
    folder = os.path.join(args.work, "run-" + what)
    os.makedirs(folder)
    make_level(args, folder)
    out = run([program, "level.map", "--screenshot", "walk.png"], cwd=folder)
    print(out)
    m = re.search(r'"Paper Mill": 11 objects, 4 navigation points; 240 frames from \(4\.0, 4\.0\), '
                  r'up to (\d+) sprites in a frame; walk.png saved', out)
    if check(m, what + ": the example's report names the level, its objects and the sprites it drew"):
        check(int(m.group(1)) > 0, what + ": objects were drawn as sprites")
    shot = os.path.join(folder, "walk.png")
    if check(os.path.exists(shot), what + ": the screenshot was written"):
        size_and_colours = run(["identify", "-format", "%w %h %k", shot]).split()
        check(size_and_colours[:2] == ["640", "480"], what + ": the screenshot is 640 x 480")
        # Sky, floor and the FPS line alone give four colours, a frame that
        # failed to draw one; the walls' textures bring some thirty.
        check(int(size_and_colours[2]) >= 12, what + ": the screenshot shows a textured view (%s colours)"
              % size_and_colours[2])
    refuses_cut_textures(args, program, what)
    # No level named and no kzx7.map here: the sample level.
    folder = os.path.join(args.work, "sample-" + what)
    os.makedirs(folder)
    out = run([program, "--screenshot", "walk.png"], cwd=folder)
    check('"Sample courtyard": 4 objects, 8 navigation points' in out,
          what + ": without a level the example walks through the sample level")


def refuses_cut_textures(args, program, what):
    """A textures.dat cut short in the working folder: one line and a failure status, no crash."""
    folder = os.path.join(args.work, "cut-" + what)
    os.makedirs(folder)
    make_level(args, folder)
    with open(os.path.join(os.path.dirname(program), "textures.dat"), "rb") as f:
        whole = f.read()
    with open(os.path.join(folder, "textures.dat"), "wb") as f:
        f.write(whole[:len(whole) // 2])
    words = [program, "level.map", "--screenshot", "walk.png"]
    print("$ " + " ".join(shlex.quote(w) for w in words), flush=True)
    p = subprocess.run(words, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
    out = p.stdout.decode("utf-8", "replace")
    print(out)
    check(p.returncode > 0, what + ": a cut textures.dat ends the example with a failure status, not a signal"
          " (status %d)" % p.returncode)
    check(len(out.splitlines()) == 1 and "textures.dat" in out and "damaged" in out,
          what + ": a cut textures.dat is refused with one line that names it")
    check(not os.path.exists(os.path.join(folder, "walk.png")), what + ": no screenshot from damaged artwork")


def installed(args):
    prefix = os.path.join(args.work, "prefix")
    run(["cmake", "--install", args.build, "--prefix", prefix])
    tree = sorted(os.path.relpath(os.path.join(d, f), prefix) for d, _, fs in os.walk(prefix) for f in fs)
    print("\n".join(tree))
    # A shared build's libraries are found at run time through a run path
    # the game's own build gives, as a game outside the system folders does.
    shared = os.path.exists(os.path.join(prefix, "lib", "libkzx7_model.so"))
    args.run_path = ["-Wl,-rpath," + os.path.join(prefix, "lib")] if shared else []
    library = "lib/libkzx7_model.so.1" if shared else "lib/libkzx7_model.a"
    for wanted in ["include/kzx7/render/ray_view.h", "include/kzx7/model/vector.h", library,
                   "lib/cmake/kzx7/kzx7Config.cmake", "lib/pkgconfig/kzx7.pc", "share/kzx7/textures.dat",
                   "bin/kzx7lev", "share/kzx7/sample.map", "include/kzx7/kzx7_version.h",
                   "share/doc/kzx7/shared-module.md", "share/doc/kzx7/README.md", "share/man/man1/kzx7map.1",
                   "share/applications/kzx7view.desktop", "share/icons/hicolor/48x48/apps/kzx7lev.png"]:
        check(wanted in tree, "installed: " + wanted)

    build = os.path.join(args.work, "walk-build")
    cmake_configure(args, os.path.join(args.source, "examples", "walk"), build, "-DCMAKE_PREFIX_PATH=" + prefix)
    run(["cmake", "--build", build])
    walk(args, os.path.join(build, "kzx7_walk"), "CMake package")

    # A game's shared library that links the static libraries (they must be
    # position-independent), configured by a project whose own
    # ALLEGRO_LIBRARIES find_package must leave alone.
    probe = os.path.join(args.work, "probe")
    os.makedirs(probe)
    with open(os.path.join(probe, "CMakeLists.txt"), "w") as f:
        f.write("cmake_minimum_required(VERSION 3.21)\n"
                "project(probe LANGUAGES CXX)\n"
                "set(ALLEGRO_LIBRARIES game-own-value)\n"
                "find_package(kzx7 CONFIG REQUIRED)\n"
                "if(NOT ALLEGRO_LIBRARIES STREQUAL \"game-own-value\")\n"
                "  message(FATAL_ERROR \"find_package(kzx7) changed ALLEGRO_LIBRARIES\")\n"
                "endif()\n"
                "add_library(probe SHARED probe.cpp)\n"
                "target_link_libraries(probe PRIVATE kzx7::shared)\n")
    with open(os.path.join(probe, "probe.cpp"), "w") as f:
        f.write("#include <sstream>\n#include <kzx7/levelfile/level_loader.h>\n#include <kzx7/model/vector.h>\n"
                "double probe_length() { return kzx7::newvector(3, 4, 0).v_mag(); }\n"
                "bool probe_load(const char* text) {\n"
                "    std::istringstream in(text); kzx7::level lvl; kzx7::level_settings settings;\n"
                "    return kzx7::load_level(in, lvl, settings).ok;\n}\n")
    probe_build = os.path.join(args.work, "probe-build")
    cmake_configure(args, probe, probe_build, "-DCMAKE_PREFIX_PATH=" + prefix)
    run(["cmake", "--build", probe_build])
    library = os.path.join(probe_build, "libprobe.so")
    if check(os.path.exists(library), "installed: a game's shared library links the static libraries"):
        # Weak ones are the game's own copies of inline functions it used,
        # with the game's visibility; the module's functions are strong.
        exported = [line for line in run(["nm", "-DC", "--defined-only", library]).splitlines()
                    if "kzx7::" in line and line.split()[1] in "TDBR"]
        check(not exported, "installed: the game's shared library re-exports none of the module's names (%s)"
              % exported[:5])

    # The same program from the pkg-config file, with the artwork from the
    # folder it names.
    env = dict(os.environ, PKG_CONFIG_PATH=os.path.join(prefix, "lib", "pkgconfig"))
    flags = run(["pkg-config", "--cflags", "--libs", "kzx7", "loadpng"], env=env).split()
    artwork = run(["pkg-config", "--variable=artworkdir", "kzx7"], env=env).strip()
    pc_build = os.path.join(args.work, "pc-build")
    os.makedirs(pc_build)
    example = os.path.join(args.source, "examples", "walk")
    run([args.cxx, "-std=c++17"] + shlex.split(args.flags) + [os.path.join(example, "main.cpp"),
        os.path.join(example, "walk.cpp"), "-o", os.path.join(pc_build, "kzx7_walk")] + flags + args.run_path)
    shutil.copy(os.path.join(artwork, "textures.dat"), pc_build)
    shutil.copy(os.path.join(artwork, "sample.map"), pc_build)
    walk(args, os.path.join(pc_build, "kzx7_walk"), "pkg-config")
    guide_programs(args, prefix, env)

    # The games with names of their own, against the static libraries.
    headers = all_headers(args, os.path.join(prefix, "include", "kzx7"))
    names_build = os.path.join(args.work, "names-build")
    cmake_configure(args, os.path.join(HERE, "names"), names_build, "-DCMAKE_PREFIX_PATH=" + prefix,
                    "-DKZX7_NAMES_HEADERS=" + headers, "-DCMAKE_BUILD_TYPE=Debug")
    run(["cmake", "--build", names_build])
    names_games(names_build, os.path.join(prefix, "share", "kzx7", "sample.map"), "installed")


def all_headers(args, root):
    """A folder holding all_headers.h, which includes every public header under `root`."""
    folder = os.path.join(args.work, "names-headers")
    os.makedirs(folder, exist_ok=True)
    headers = sorted(os.path.relpath(os.path.join(d, f), root) for d, dirs, fs in os.walk(root)
                     for f in fs if f.endswith(".h"))
    # All but the editor's own (editor/, edit/) and the optional one that
    # brings the names into the global namespace.
    headers = [h for h in headers if not re.match(r"(.*/)?internal/|editor/|edit/|model/global_names\.h", h)]
    check(len(headers) > 50 and "model/vector.h" in headers, "the public headers are found (%d)" % len(headers))
    with open(os.path.join(folder, "all_headers.h"), "w") as f:
        f.write("".join('#include <kzx7/%s>\n' % h for h in headers))
    return folder


def names_games(build, level, how):
    """Runs the two games of tests/package/names built in `build`."""
    for game, words in [("own_names", [level]), ("std_first", [])]:
        program = os.path.join(build, game)
        p = subprocess.run([program] + words, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        print(p.stdout)
        check(p.returncode == 0, "%s: %s gives the module's results" % (how, game))


def exported_names(args, library_dir):
    """Only the public headers' names are exported from the shared libraries."""
    public = ""
    for d, dirs, fs in os.walk(os.path.join(args.source, "src")):
        if "/internal" in d or d.endswith(("/editor", "/edit")):
            continue
        public += "".join(open(os.path.join(d, f)).read() for f in fs if f.endswith(".h"))
    words = set(re.findall(r"\w+", public))
    libraries = sorted(f for f in os.listdir(library_dir) if re.match(r"libkzx7_\w+\.so$", f))
    check(len(libraries) >= 10, "shared libraries built (%s)" % libraries)
    exported, hidden = set(), []
    for name in libraries:
        out = run(["nm", "-DC", "--defined-only", os.path.join(library_dir, name)])
        for line in out.splitlines():
            symbol = line.split(" ", 2)[-1]
            m = re.match(r"(?:typeinfo for |typeinfo name for |vtable for )?kzx7::(\w+)", symbol)
            if m:
                exported.add(m.group(1))
                if m.group(1) not in words:
                    hidden.append("%s: %s" % (name, symbol))
    print("exported names of namespace kzx7: %d" % len(exported))
    check(not hidden, "the shared libraries export only public names (%s)" % hidden[:10])
    for wanted in ["load_level_file", "draw_map", "draw_map_2d", "level_findings", "newvector", "screen_x"]:
        check(wanted in exported, "the shared libraries export kzx7::" + wanted)


def guide_programs(args, prefix, env):
    """The programs of the installed guide, built as it says and run from an empty folder."""
    with open(os.path.join(prefix, "share", "doc", "kzx7", "shared-module.md")) as f:
        guide = f.read()
    blocks = {m.group(1): m.group(0)[len("```cpp\n"):-len("```")]
              for m in re.finditer(r"```cpp\n// (\w+)\.cpp:.*?```", guide, re.S)}
    check(sorted(blocks) == ["check_level", "one_frame"], "the guide holds its two programs (%s)" % sorted(blocks))
    flags = run(["pkg-config", "--cflags", "--libs", "kzx7"], env=env).split()
    source_dir = os.path.join(args.work, "guide")
    os.makedirs(source_dir)
    # The version macros, compared with the package's own version.
    blocks["version"] = ('#include <cstdio>\n#include <kzx7/kzx7_version.h>\n'
                         'static_assert(KZX7_VERSION_MAJOR >= 1 && KZX7_VERSION_MINOR >= 0 && KZX7_VERSION_PATCH >= 0);\n'
                         'int main() { std::printf("%d.%d.%d %s %s\\n", KZX7_VERSION_MAJOR, KZX7_VERSION_MINOR,'
                         ' KZX7_VERSION_PATCH, KZX7_VERSION, kzx7::version()); }\n')
    programs = {}
    for name, code in blocks.items():
        source = os.path.join(source_dir, name + ".cpp")
        with open(source, "w") as f:
            f.write(code)
        programs[name] = os.path.join(prefix, "bin", "guide_" + name)
        run([args.cxx, "-std=c++17"] + shlex.split(args.flags) + [source, "-o", programs[name]] + flags + args.run_path)
    here = os.path.join(args.work, "guide-run")
    os.makedirs(here)

    version = run(["pkg-config", "--modversion", "kzx7"], env=env).strip()
    check(run([programs["version"]]).strip() == "%s %s %s" % (version, version, version),
          "the version macros and kzx7::version() give the package's version " + version)

    run([programs["one_frame"]], cwd=here)
    frame = os.path.join(here, "frame.bmp")
    if check(os.path.exists(frame), "one frame: frame.bmp written"):
        size_and_colours = run(["identify", "-format", "%w %h %k", frame]).split()
        check(size_and_colours[:2] == ["640", "480"] and int(size_and_colours[2]) >= 12,
              "one frame: a textured 640 x 480 view (%s)" % size_and_colours)

    out = run([programs["check_level"]], cwd=here)
    print(out)
    check(out.strip().endswith("sample.map: 0 findings, 0 errors"), "check_level: the sample level is clean")
    # Fixture levels with findings about objects, navigation points and
    # cells: the same errors and warnings as kzx7map check, named by part.
    sys.path.insert(0, os.path.join(args.source, "tests", "kzx7map"))
    import make_level
    for fixture, about in [("object_in_wall", "object 1 (Warp In)"), ("link_through_wall", "navigation point"),
                           ("open_edge", "cell ["), ("shooters", "object")]:
        with open(os.path.join(args.source, "tests", "kzx7map", "fixtures", fixture + ".desc")) as f:
            data, _ = make_level.build(f.read())
        level = os.path.join(here, fixture + ".map")
        with open(level, "wb") as f:
            f.write(data)
        ours = subprocess.run([programs["check_level"], level], cwd=here, stdout=subprocess.PIPE, text=True).stdout
        theirs = subprocess.run([os.path.join(prefix, "bin", "kzx7map"), "check", level], cwd=here,
                                stdout=subprocess.PIPE, text=True).stdout
        print(ours + theirs)
        m = re.search(r"(\d+) findings, (\d+) errors", ours)
        n = re.search(r"(\d+) errors?, (\d+) warnings?", theirs)
        if check(m and n, fixture + ": both report counts"):
            check((int(m.group(1)), int(m.group(2))) == (int(n.group(1)) + int(n.group(2)), int(n.group(1))),
                  fixture + ": check_level finds what kzx7map check finds")
        check(about in ours, fixture + ": the findings name " + about)


def target_list(build):
    """The names of the build's targets, as Ninja ("name: phony") or Make ("... name") lists them."""
    out = run(["cmake", "--build", build, "--target", "help"])
    return set(re.findall(r"^(?:\.\.\. )?([\w.+-]+)(?=:| |$)", out, re.M))


def subproject(args):
    game = os.path.join(args.work, "game")
    os.makedirs(game)
    # The game has targets and a cache variable named as the module's
    # artwork tools once were: the module's own must not collide with them.
    with open(os.path.join(game, "CMakeLists.txt"), "w") as f:
        f.write("cmake_minimum_required(VERSION 3.21)\n"
                "project(game LANGUAGES CXX)\n"
                "foreach(t make_textures make_skin make_intro make_sounds)\n"
                "  add_custom_target(${t})\n"
                "endforeach()\n"
                "set(DAT_TOOL game-own-dat CACHE STRING \"the game's own\")\n"
                "add_subdirectory(%s kzx7)\n"
                "add_subdirectory(%s walk)\n"
                "set(KZX7_NAMES_HEADERS %s)\n"
                "add_subdirectory(%s names)\n"
                "if(NOT DAT_TOOL STREQUAL \"game-own-dat\")\n"
                "  message(FATAL_ERROR \"the module changed DAT_TOOL\")\n"
                "endif()\n"
                % (args.source, os.path.join(args.source, "examples", "walk"),
                   all_headers(args, os.path.join(args.source, "src")), os.path.join(HERE, "names")))
    no_tests = ["-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON", "-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON"]
    # By default the game's build makes the artwork with the project's tools.
    build = os.path.join(args.work, "game-build")
    # Shared libraries here (the installed test covers static ones).
    cmake_configure(args, game, build, "-DBUILD_SHARED_LIBS=ON", *no_tests)
    targets = target_list(build)
    for absent in ["kzx7lev", "kzx7view", "gui_demo", "kzx7_testsupport", "model_tests"]:
        check(absent not in targets, "subproject: no target %s by default" % absent)
    for tool in ["kzx7_make_textures", "kzx7_textures", "kzx7_artwork_files"]:
        check(tool in targets, "subproject: the artwork target %s" % tool)
    # A library that needs no artwork draws none.
    run(["cmake", "--build", build, "--target", "kzx7_model"])
    check(not os.path.exists(os.path.join(build, "kzx7", "out", "textures.dat")),
          "subproject: building kzx7_model draws no artwork")
    check(os.path.exists(os.path.join(build, "kzx7", "libkzx7_model.so.1")),
          "subproject: BUILD_SHARED_LIBS gives shared libraries with a SOVERSION")
    # The game built here takes the artwork this project's build made
    # (KZX7_PREBUILT_ARTWORK), as a game with artwork at hand may: no
    # artwork tool is built or run, and the example finds the textures.
    shared = os.path.join(args.work, "game-build-prebuilt")
    cmake_configure(args, game, shared, "-DBUILD_SHARED_LIBS=ON",
                    "-DKZX7_PREBUILT_ARTWORK=" + os.path.join(args.build, "out"), *no_tests)
    targets = target_list(shared)
    check("kzx7_make_textures" not in targets, "subproject with prebuilt artwork: no artwork tool")
    run(["cmake", "--build", shared, "--target", "kzx7_walk", "own_names", "std_first"])
    walk(args, os.path.join(shared, "walk", "kzx7_walk"), "subproject")
    names_games(os.path.join(shared, "names"), os.path.join(args.build, "out", "sample.map"), "subproject")
    exported_names(args, os.path.join(shared, "kzx7"))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("how", choices=["installed", "subproject"])
    p.add_argument("--source", required=True)
    p.add_argument("--build", required=True, help="this project's build folder")
    p.add_argument("--work", required=True, help="a scratch folder, emptied first")
    p.add_argument("--generator", required=True)
    p.add_argument("--cxx", required=True)
    p.add_argument("--flags", default="", help="extra compile and link flags (the sanitizers)")
    args = p.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    {"installed": installed, "subproject": subproject}[args.how](args)
    if failures:
        sys.exit("%d check(s) failed" % len(failures))
    print(args.how + ": all checks passed")


main()
