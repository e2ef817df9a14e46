"""The manual pages: each renders with `man -l` without a warning from
groff, names every option and command its program's --help names, is dated
from the release its program's --version names, and the
editor's page lists the editor's keys row for row as README.md's key table
(which a test of the editor holds to the key table) does."""

import argparse
import os
import re
import subprocess
import sys

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what)
    return ok


def plain(roff):
    """A roff argument or text line as words."""
    return re.sub(r"\\&", "", roff).replace("\\-", "-").replace("\\e", "\\")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--source", required=True)
    p.add_argument("--build", required=True)
    args = p.parse_args()
    pages = {"kzx7lev": os.path.join(args.build, "man", "kzx7lev.1"),
             "kzx7view": os.path.join(args.source, "docs", "man", "kzx7view.1"),
             "kzx7map": os.path.join(args.source, "docs", "man", "kzx7map.1")}
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8", MAN_KEEP_FORMATTING="0")
    for program, page in pages.items():
        r = subprocess.run(["man", "--warnings", "-l", page], env=env, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, text=True)
        check(r.returncode == 0 and r.stderr.strip() == "",
              "%s(1) renders without warnings: %s" % (program, r.stderr.strip()))
        text = re.sub(r".\x08", "", r.stdout)
        check(re.search(r"^NAME\n\s+%s - " % program, text, re.M), "%s(1) names its program" % program)
        helped = subprocess.run([os.path.join(args.build, "out", program), "--help"], stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True).stdout
        words = set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", helped)) | {"--help"}
        if program == "kzx7map":
            words |= set(re.findall(r"^(?:usage:)?\s+kzx7map (\w+)", helped, re.M))
        check(len(words) >= 2, "%s --help names options (%s)" % (program, sorted(words)))
        for w in sorted(words):
            check(re.search(r"(?<![\w-])%s(?![\w-])" % re.escape(w), text), "%s(1) names %s" % (program, w))

    # Each page is dated from the release it documents: the date of the
    # project's version in the changelog.
    version = re.search(r"^project\(kzx7 VERSION (\S+)", open(os.path.join(args.source, "CMakeLists.txt")).read(),
                        re.M).group(1)
    released = re.search(r"^## \[%s\] - (\d{4}-\d\d-\d\d)$" % re.escape(version),
                         open(os.path.join(args.source, "CHANGELOG.md")).read(), re.M)
    if check(released, "CHANGELOG.md has an entry for %s with its date" % version):
        for program, page in pages.items():
            th = open(page).readline()
            check(th.startswith('.TH %s 1 "%s" "KZX7 %s" ' % (program.upper(), released.group(1), version)),
                  "%s(1) is dated %s and names version %s: %s" % (program, released.group(1), version, th.strip()))
        for program in pages:
            out = subprocess.run([os.path.join(args.build, "out", program), "--version"], stdout=subprocess.PIPE,
                                 text=True).stdout
            check(out == "%s %s\n" % (program, version), "%s --version: %r" % (program, out))

    # The editor's keys: the rows under KEYS AND BUTTONS, by mode, against README.md's table.
    with open(pages["kzx7lev"]) as f:
        source = f.read()
    keys_part = source.split(".SH KEYS AND BUTTONS", 1)[1].split("\n.SH ", 1)[0]
    page_rows, mode = [], None
    lines = keys_part.splitlines()
    for i, line in enumerate(lines):
        if line.startswith(".SS "):
            heading = plain(line[4:])
            mode = "every mode" if heading == "In every mode" else re.sub(r"^In (.*) mode$", r"\1", heading)
        elif line == ".TP" and i + 2 < len(lines) and lines[i + 1].startswith(".B "):
            page_rows.append((plain(lines[i + 1][3:]), mode, plain(lines[i + 2])))
    with open(os.path.join(args.source, "README.md")) as f:
        readme = f.read()
    table = readme.split("| Keys and buttons | Mode | What they do |", 1)[1].split("\n\n", 1)[0]
    readme_rows = [tuple(c.strip() for c in row.strip().strip("|").split(" | "))
                   for row in table.strip().splitlines()[1:]]
    check(len(page_rows) >= 20, "kzx7lev(1) lists the editor's keys (%d rows)" % len(page_rows))
    check(page_rows == readme_rows, "kzx7lev(1) lists the rows of README.md's key table, in order:\n%s\n%s"
          % (page_rows, readme_rows))

    if failures:
        sys.exit("%d check(s) failed" % len(failures))
    print("man pages: all checks passed")


main()
