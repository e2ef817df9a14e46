"""Writes level files in the editor's text format, for the viewer's tests:
name line, settings line, 2500 cell lines (x outer, y inner; height first),
object lines of 12 fields, navigation lines, and a closing notice."""


def object_line(x, y, tex, kind, amount=0, z=0):
    # pos, vel, factor, param, ival, amount, tex, kind
    return "%g,%g,%g,0,0,0,1,0,-1,%d,%d,%d" % (x, y, z, amount, tex, kind)


def write_level(path, name="Test", top=10, bottom=0, moon_sun=16, sky=1, walls=None, objects=()):
    """walls: {(x, y): (height, code)}; objects: lines from object_line."""
    walls = walls or {}
    lines = ["%s,0" % name, "%d,%d,%d,2,5,%d" % (top, bottom, moon_sun, sky)]
    for x in range(50):
        for y in range(50):
            h, c = walls.get((x, y), (0, 0))
            lines.append("%d,%d" % (h, c))
    lines.append(str(len(objects)))
    lines.extend(objects)
    lines.append("0")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\nMade for the viewer's tests")


def box_walls(x0, y0, x1, y1, height=10, code=256):
    """The outline of the rectangle of cells [x0..x1] x [y0..y1]."""
    walls = {}
    for x in range(x0, x1 + 1):
        walls[(x, y0)] = walls[(x, y1)] = (height, code)
    for y in range(y0, y1 + 1):
        walls[(x0, y)] = walls[(x1, y)] = (height, code)
    return walls
