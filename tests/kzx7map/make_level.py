"""Writes level files from short descriptions, so that the fixtures stay a
few lines each although a level file has 2504 lines and more.

A description is a text of one instruction per line ("#" starts a comment):

    name TEXT                      the level's name (default None)
    settings T,B,M,C,G,S           the settings line (default 10,0,16,2,5,1)
    border HEIGHT CODE             walls all around the grid's edge
    wall X Y HEIGHT CODE           one cell
    object KIND X Y [field=value]  fields: tex (0), amount (0), param (0),
                                   ival (-1), z (2 for a Warp In, else 0), factor (1)
    nav X Y TYPE [L0 L1 L2 L3]     a navigation point with up to four links
    line N TEXT                    after building, line N becomes TEXT
    cut N                          the file ends after line N
    crlf                           lines end with CR LF
    exit N                         the status `kzx7map check` must end with

Usage: make_level.py DESCRIPTION OUT.map
"""

import sys

NOTICE = "Level made with the KZX7 Level Editor"


def build(description):
    """The file's bytes and the expected exit status for a description text."""
    name, header, settings = "None", "0", "10,0,16,2,5,1"
    grid = {}
    objects, navs, edits = [], [], []
    cut, crlf, status = None, False, 0
    for raw in description.splitlines():
        line = raw.split("#", 1)[0].rstrip() if not raw.startswith("line ") else raw
        if not line.strip():
            continue
        word, _, rest = line.partition(" ")
        args = rest.split()
        if word == "name":
            name = rest
        elif word == "settings":
            settings = rest
        elif word == "border":
            h, c = args
            for i in range(50):
                for cell in ((i, 0), (i, 49), (0, i), (49, i)):
                    grid[cell] = (h, c)
        elif word == "wall":
            x, y, h, c = args
            grid[(int(x), int(y))] = (h, c)
        elif word == "object":
            kind, x, y = args[:3]
            f = {"tex": "0", "amount": "0", "param": "0", "ival": "-1",
                 "z": "2" if kind == "1" else "0", "factor": "1"}
            for pair in args[3:]:
                k, v = pair.split("=", 1)
                f[k] = v
            objects.append(",".join([x, y, f["z"], "0", "0", "0", f["factor"], f["param"], f["ival"],
                                     f["amount"], f["tex"], kind]))
        elif word == "nav":
            x, y, t = args[:3]
            links = (args[3:] + ["-1"] * 4)[:4]
            navs.append(",".join(links + [x, y, t]))
        elif word == "line":
            n, _, text = rest.partition(" ")
            edits.append((int(n), text))
        elif word == "cut":
            cut = int(args[0])
        elif word == "crlf":
            crlf = True
        elif word == "exit":
            status = int(args[0])
        else:
            raise ValueError("unknown instruction: " + raw)

    lines = [name + "," + header, settings]
    for x in range(50):
        for y in range(50):
            h, c = grid.get((x, y), ("0", "0"))
            lines.append("%s,%s" % (h, c))
    lines.append(str(len(objects)))
    lines += objects
    lines.append(str(len(navs)))
    lines += navs
    for n, text in edits:
        lines[n - 1] = text
    end = "\r\n" if crlf else "\n"
    if cut is not None:
        body = end.join(lines[:cut]) + end
    else:
        body = end.join(lines) + end + NOTICE
    return body.encode("latin-1"), status


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1]) as f:
        data, _ = build(f.read())
    with open(sys.argv[2], "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
