"""Shared pieces of the kzx7map tests: arguments, fresh working folders,
running the real program, fixture levels and reading 8-bit BMP pictures."""

import argparse
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import make_level  # noqa: E402
from kzx7e2e import temporary_folder  # noqa: E402

FIXTURES = os.path.join(HERE, "fixtures")
failures = []


def parse_args():
    p = argparse.ArgumentParser()
    p.add_argument("--out", required=True, help="the build's out folder (kzx7map and textures.dat)")
    p.add_argument("--save", help="folder to keep the pictures in, for looking at")
    args = p.parse_args()
    args.kzx7map = os.path.join(args.out, "kzx7map")
    args.textures = os.path.join(args.out, "textures.dat")
    return args


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what)


def finish(name):
    if failures:
        sys.exit("%s: %d check(s) failed" % (name, len(failures)))
    print(name + ": all checks passed")


def workdir():
    """A new folder, removed with all in it when the test ends."""
    return temporary_folder("kzx7map-")


def run(args, *words, cwd):
    p = subprocess.run([args.kzx7map] + list(words), cwd=cwd, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, timeout=60)
    return p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1")


def write_fixture(name, folder, file_name=None):
    """Writes fixture `name` as a level file into folder; gives its path and expected status."""
    with open(os.path.join(FIXTURES, name + ".desc")) as f:
        data, status = make_level.build(f.read())
    path = os.path.join(folder, file_name or name + ".map")
    with open(path, "wb") as f:
        f.write(data)
    return path, status


def write_level(description, path):
    data, _ = make_level.build(description)
    with open(path, "wb") as f:
        f.write(data)


class Bmp:
    """An 8-bit BMP as Allegro writes it: index(x, y) and the palette."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        assert data[:2] == b"BM", path + " is not a BMP"
        offset = struct.unpack_from("<I", data, 10)[0]
        self.width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
        assert bits == 8, "%s has %d bits per pixel" % (path, bits)
        self.bottom_up = height > 0
        self.height = abs(height)
        self.stride = (self.width + 3) & ~3
        self.pixels = data[offset:offset + self.stride * self.height]
        self.palette = [tuple(data[54 + 4 * i:54 + 4 * i + 3][::-1]) for i in range(256)]

    def index(self, x, y):
        row = self.height - 1 - y if self.bottom_up else y
        return self.pixels[row * self.stride + x]

    def count(self, colour, x0, y0, x1, y1):
        return sum(1 for y in range(y0, y1 + 1) for x in range(x0, x1 + 1) if self.index(x, y) == colour)

    def colours(self, x0, y0, x1, y1):
        return {self.index(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}
