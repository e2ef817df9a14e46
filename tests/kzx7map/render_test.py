"""`kzx7map render` on fixed fixture levels: the picture from above lines up
with the editor's 50-pixel cells across the tiles it is drawn in, the first
person view is the game's, PNG holds the same pixels as BMP, and the
pictures of fixed inputs keep their hashes (look at them with --save)."""

import hashlib
import os
import shutil
import subprocess

import map_testing as t

args = t.parse_args()
folder = t.workdir()
t.write_fixture("good", folder)
TEX = ["--textures", args.textures]
BLACK, BLUE, GREEN, RED, YELLOW, WHITE = 0, 3, 28, 224, 252, 255


def render(out, *words):
    code, _, err = t.run(args, "render", "good.map", out, *words, *TEX, cwd=folder)
    t.check(code == 0 and err == "", "render %s %s: exit %d %r" % (out, words, code, err))
    if args.save:
        os.makedirs(args.save, exist_ok=True)
        shutil.copy(os.path.join(folder, out), os.path.join(args.save, out))
    return os.path.join(folder, out)


def sha(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()[:16]


# From above at the editor's own scale.
top = t.Bmp(render("top.bmp", "--top"))
t.check((top.width, top.height) == (2500, 2500), "50 x 50 cells of 50 pixels: %dx%d" % (top.width, top.height))


def square(x, y):
    return 50 * x, 50 * y, 50 * x + 49, 50 * y + 49


# Walls show their picture and their "h:" label in white; empty cells stay black.
for cell in ((0, 0), (49, 0), (0, 49), (49, 49), (24, 0), (12, 0), (0, 8), (20, 20), (20, 21), (30, 30), (0, 31)):
    x0, y0, x1, y1 = square(*cell)
    t.check(top.count(BLACK, x0, y0 + 8, x1, y1) < 500, "wall %s shows its picture" % (cell,))
    t.check(top.count(WHITE, x0, y0, x0 + 31, y0 + 7) > 20, "wall %s has its height label" % (cell,))
for cell in ((35, 10), (11, 7), (12, 7), (11, 8), (30, 31), (47, 47)):
    t.check(top.colours(*square(*cell)) == {BLACK}, "empty cell %s is black" % (cell,))
# Objects cover their cell's square with their opaque picture.
for cell in ((5, 5), (10, 40), (25, 10), (40, 25), (44, 44), (8, 30)):
    x0, y0, x1, y1 = square(*cell)
    t.check(top.count(BLACK, x0, y0, x1, y1) < 1000, "object at %s fills its square" % (cell,))
# The first combatant's blue ring in the middle of cell [25][25].
t.check(top.index(1285, 1275) == BLUE and top.index(1265, 1275) == BLUE and top.index(1275, 1265) == BLUE,
        "combatant ring of radius 10 around (1275, 1275)")
# Navigation points: rings by type, and links that cross tile edges whole
# (tiles are 600 x 400 pixels: x = 600 and y = 400 are seams).
t.check(top.index(275, 515) == RED, "point 0, normal: red ring")
t.check(top.index(785, 525) == YELLOW, "point 1, guard point: yellow ring")
t.check(top.index(785, 1025) == BLUE, "point 2, return route start: blue ring")
t.check(top.count(GREEN, 290, 525, 760, 525) == 471, "link 0 -> 1 runs unbroken across x = 600")
t.check(top.count(GREEN, 775, 540, 775, 1010) == 471, "link 1 -> 2 runs unbroken across y = 800")
t.check(top.count(RED, 276, 526, 299, 533) > 10, "label N:0 at (276, 526)")

# A smaller scale is the same picture stretched.
small = t.Bmp(render("top10.bmp", "--top", "--scale", "10"))
t.check((small.width, small.height) == (500, 500), "scale 10: 500 x 500")
for x, y in ((0, 0), (205, 205), (305, 305), (52, 52), (352, 102)):
    t.check(small.index(x, y) == top.index(5 * x, 5 * y), "scale 10 pixel (%d, %d) is full-scale (%d, %d)"
            % (x, y, 5 * x, 5 * y))

# First person, from inside the arena towards the pillar at [20][20..21].
eye = t.Bmp(render("eye.bmp", "--eye", "12,12", "--angle", "0.7853981633974483"))
t.check((eye.width, eye.height) == (640, 480), "first person: 640 x 480")
t.check(eye.count(10, 0, 0, 639, 20) > 600, "sky filled with topcolor 10 (skyboxtype 1)")
t.check(eye.count(BLACK, 300, 200, 340, 260) < 200, "the pillar straight ahead fills the middle")
t.check(eye.colours(0, 400, 639, 479) == {BLACK}, "bottomcolor 0 leaves the ground unfilled")
# The same view in sky style 4: no full fills, sky and ground around each slice.
eye4 = t.Bmp(render("eye4.bmp", "--eye", "12,12", "--angle", "0.7853981633974483", "--style", "4"))
t.check(eye4.pixels != eye.pixels, "--style changes the picture")

# The same picture in every format.
png = render("eye.png", "--eye", "12,12", "--angle", "0.7853981633974483")
pcx = render("eye.pcx", "--eye", "12,12", "--angle", "0.7853981633974483")
for other in (png, pcx):
    diff = subprocess.run(["compare", "-metric", "AE", other, os.path.join(folder, "eye.bmp"), "null:"],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    t.check(diff.stderr.strip() == "0", "%s holds the BMP's pixels (%s)" % (other, diff.stderr.strip()))

# Fixed inputs give fixed pictures.
hashes = {
    "top10.bmp": "07d6066841892761",
    "eye.bmp": "630873cae4b5b417",
    "eye4.bmp": "89a828741017afd9",
}
for name, want in hashes.items():
    got = sha(os.path.join(folder, name))
    print("%s %s" % (name, got))
    t.check(got == want, "%s hash %s, wanted %s" % (name, got, want))

# Every fixture that loads renders both ways, bad texture numbers and
# positions off the grid included.
for name in ("textures", "off_grid", "warp_points", "navs", "flat_colour", "numbers"):
    t.write_fixture(name, folder)
    for words in (["--top", "--scale", "5"], ["--eye", "1,1", "--angle", "0.5", "--style", "2"],
                  ["--eye", "-30,20,1", "--angle", "-3"], ["--eye", "1e300,-1e300,1e300", "--angle", "1e300"],
                  ["--eye", "25,25,-50", "--angle", "0.1", "--style", "-7"], ["--eye", "5,5", "--style", "99"]):
        code, _, err = t.run(args, "render", name + ".map", name + ".png", *words, *TEX, cwd=folder)
        t.check(code == 0 and err == "", "render %s %s: %d %r" % (name, words, code, err))

# The check's findings from above (--problems): a ring in the error colour
# at a Warp In inside a wall, in the warning colour at each other finding's
# cell, hatching over the floor of the room no player reaches; every other
# cell stays as it was.
GREY = 182


def render_level(name, out, *words):
    t.write_fixture(name, folder)
    code, _, err = t.run(args, "render", name + ".map", out, *words, *TEX, cwd=folder)
    t.check(code == 0 and err == "", "render %s %s: %d %r" % (name, words, code, err))
    if args.save:
        shutil.copy(os.path.join(folder, out), os.path.join(args.save, out))
    return t.Bmp(os.path.join(folder, out)) if out.endswith(".bmp") else None


def changed_cells(a, b, scale):
    cells = set()
    for y in range(a.height):
        for x in range(a.width):
            if a.index(x, y) != b.index(x, y):
                cells.add((x // scale, y // scale))
    return cells


for name, marked_cells in (("object_in_wall", {(30, 30), (20, 20)}),
                           ("unreachable", {(x, y) for x in range(31, 36) for y in range(31, 36)})):
    plain = render_level(name, name + "_top.bmp", "--top", "--scale", "20")
    marked = render_level(name, name + "_problems.bmp", "--top", "--scale", "20", "--problems")
    got = changed_cells(plain, marked, 20)
    t.check(got == marked_cells, "%s: --problems changes exactly the cells %s, got %s"
            % (name, sorted(marked_cells), sorted(got)))
    render_level(name, name + "_problems.png", "--top", "--problems")  # full scale, for looking at

# Ring bands 9 pixels from the centre of a 20-pixel cell, black around them.
oiw = t.Bmp(os.path.join(folder, "object_in_wall_problems.bmp"))
t.check(oiw.index(610 + 8, 610) == RED and oiw.index(610, 610 - 8) == RED, "error ring at the Warp In's [30][30]")
t.check(oiw.index(410 + 8, 410) == YELLOW and oiw.index(410 - 8, 410) == YELLOW, "warning ring at [20][20]")
t.check(oiw.index(410 + 10, 410) == BLACK and oiw.index(410 + 6, 410) == BLACK, "black edges on the band")
unr = t.Bmp(os.path.join(folder, "unreachable_problems.bmp"))
t.check(unr.count(GREY, 700, 640, 719, 659) > 40, "cell [35][32] hatched")
t.check(unr.count(GREY, 0, 0, 599, 599) == 0, "no hatching where players go")
t.check(unr.index(670, 670) != YELLOW and unr.index(670 + 8, 670) == YELLOW, "the Checkpoint's cell [33][33] ringed")
# Too small for a ring: the cell's square in the finding's colour.
tiny = render_level("object_in_wall", "object_in_wall_tiny.bmp", "--top", "--scale", "4", "--problems")
t.check(tiny.colours(120, 120, 123, 123) == {RED} and tiny.colours(80, 80, 83, 83) == {YELLOW},
        "scale 4: whole squares")
t.finish("kzx7map render")
