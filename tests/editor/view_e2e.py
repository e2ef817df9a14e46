"""The editor's view as a designer uses it on a 1280 x 1024 display: at
each zoom (50, 25 and 9 pixels a cell, with - and Ctrl+wheel) the cell the
title names under the pointer is the cell a click paints and a rectangle
covers (saved with F2 and compared); the wheel and Shift+wheel move the
named cell, a middle-button drag moves the level with the pointer; L on and off (off gives back the frame exactly); K's list
chooses a kind and its picture for the next object. Screenshots: the whole
level at 9 pixels a cell with the aids on, and K's list."""

import os
import re
import time

import kzx7e2e
from kzx7e2e import check, read_text, wait_until

args = kzx7e2e.parse_args()
HOLD = 0.4
PARK = (630, 470)
PRESETS = {(28, 25): "10,256", (28, 26): "10,256", (28, 28): "30,257", (28, 29): "30,257"}


def title_cell(s, timeout=5.0):
    """The cell the title names, once it names one."""
    deadline = time.time() + timeout
    while True:
        m = re.search(r" - \[(\d+)\]\[(\d+)\]", s.title())
        if m or time.time() > deadline:
            check(m, "the title names a cell: %r" % s.title())
            return int(m.group(1)), int(m.group(2))
        time.sleep(0.1)


def wait_title_cell(s, expected, timeout=5.0):
    deadline = time.time() + timeout
    cell = title_cell(s)
    while cell != expected and time.time() < deadline:
        time.sleep(0.1)
        cell = title_cell(s)
    check(cell == expected, "the title names %s, expected %s" % (cell, expected))


def cell_at(zoom, x, y, view=(25, 25)):
    """The cell under window pixel (x, y) by the editor's rule: (pixel - half
    screen) / zoom + centre, truncated toward zero."""
    return int((x - 320) / zoom + view[0]), int((y - 240) / zoom + view[1])


def named_cell_at(s, zoom, x, y):
    """Moves the pointer to (x, y) and waits for the title to name the cell
    the rule gives there."""
    s.move(x, y)
    cell = cell_at(zoom, x, y)
    wait_title_cell(s, cell)
    return cell


def cells_of(path):
    """{(x, y): "height,code"} of the walls in a saved level."""
    lines = read_text(path).split("\n")
    return {(x, y): lines[2 + 50 * x + y] for x in range(50) for y in range(50) if lines[2 + 50 * x + y] != "0,0"}


def objects_of(path):
    lines = read_text(path).split("\n")
    count = int(lines[2502])
    return [lines[2503 + i].split(",") for i in range(count)]


def wheel(s, button, times=1):
    for _ in range(times):
        s._xdo("click", button)
        time.sleep(0.2)


with kzx7e2e.Session(args, "kzx7lev", screen="1280x1024x24") as s:
    s.start(["zoom.map"])
    level = os.path.join(s.workdir, "zoom.map")
    painted = dict(PRESETS)

    # At each zoom: a click where the title names a cell paints that cell,
    # and a rectangle dragged between two named cells covers them all.
    # Pixels are picked near cell edges, where a wrong rule lands beside.
    spots = {50: [(371, 289), (118, 402)], 25: [(344, 240), (12, 471)], 9: [(95, 15), (544, 464), (300, 301)]}
    rectangles = {50: ((70, 60), (170, 110)), 25: ((420, 60), (470, 130)), 9: ((130, 300), (160, 330))}
    for zoom in (50, 25, 9):
        if zoom == 25:
            s.tap("minus")
        if zoom == 9:  # Ctrl+wheel down with the pointer at the centre, which stays
            s.move(320, 240)
            s.key_down("Control_L", settle=0.2)
            wheel(s, 5)
            s.key_up("Control_L")
        for x, y in spots[zoom]:
            cell = named_cell_at(s, zoom, x, y)
            s.click(x, y, hold=HOLD)
            painted[cell] = "10,256"
        (ax, ay), (bx, by) = rectangles[zoom]
        b = named_cell_at(s, zoom, bx, by)
        a = named_cell_at(s, zoom, ax, ay)
        # Each step held long enough for a frame of a busy machine to see it.
        s.key_down("r", settle=HOLD)
        s.button_down(1)
        time.sleep(HOLD)
        s.move(bx, by)
        time.sleep(HOLD)
        s.button_up(1)
        time.sleep(HOLD)
        s.key_up("r")
        time.sleep(HOLD)
        for x in range(min(a[0], b[0]), max(a[0], b[0]) + 1):
            for y in range(min(a[1], b[1]), max(a[1], b[1]) + 1):
                painted[(x, y)] = "10,256"
        s.move(*PARK)
        s.shot("view_zoom_%d" % zoom)
    kzx7e2e.editor_save(s)
    got = cells_of(level)
    check(got == painted, "the saved walls are the cells the title named: extra %s, missing %s" %
          (sorted(set(got) - set(painted)), sorted(set(painted) - set(got))))
    check(any(x in (0, 49) or y in (0, 49) for x, y in got), "at 9 pixels the grid's edge cells were reached")

    # The whole level at 9 pixels with the layout aids on; off again gives
    # back the frame exactly.
    s.move(*PARK)
    plain = s.shot("view_aids_off")
    s.tap("l")
    aids = s.shot("view_whole_level_9px_aids_on")
    check(aids.data != plain.data, "L draws the aids")
    outside = kzx7e2e.Palette(args.out).rgb(34)
    check(aids.rgb(50, 200) == outside and plain.rgb(50, 200) == (0, 0, 0), "the outside of the grid is drawn apart")
    s.tap("l")
    check(s.shot("view_aids_off_again").data == plain.data, "L again gives back the frame exactly")

    # The wheel scrolls the named cell a cell a notch, Shift+wheel sideways.
    s.tap("equal")
    s.tap("equal")
    s.move(345, 265)
    start = title_cell(s)
    wheel(s, 4)  # up: the view moves up a cell, the pointer is over the cell above
    wait_title_cell(s, (start[0], start[1] - 1))
    wheel(s, 5, times=2)
    wait_title_cell(s, (start[0], start[1] + 1))
    s.key_down("Shift_L", settle=0.2)
    wheel(s, 4)
    s.key_up("Shift_L")
    wait_title_cell(s, (start[0] - 1, start[1] + 1))

    # A middle-button drag: the level follows the pointer, so the cell under
    # it stays; back where the drag began the pointer is two cells further left.
    s.move(345, 265)
    held_cell = title_cell(s)
    s.drag([(345, 265), (395, 265), (446, 265)], button=2, step_pause=HOLD)
    wait_title_cell(s, held_cell)
    s.move(345, 265)
    wait_title_cell(s, (held_cell[0] - 2, held_cell[1]))

    # K's list: a click on the Red Flag chooses it and its picture; the next
    # object placed is one.
    s.move(160, 320)
    s.key_down("k")
    listed = s.shot("view_kind_list")
    check(listed.rgb(68, 200) == (255, 255, 255), "the list's frame shows while K is held")
    s.click(400, 320)  # the Red Flag's tile: row 3, right column
    s.key_up("k")
    time.sleep(HOLD)
    s.tap("2")
    check(wait_until(lambda: s.title().split(" - ")[2] == "Object"), "2 chose Object mode: %r" % s.title())
    kzx7e2e.editor_edit_click(s, 345, 265, "the click placed an object")
    s.tap("1")
    kzx7e2e.editor_save(s)
    objects = objects_of(level)
    check(len(objects) == 1 and objects[0][11] == "7" and objects[0][10] == "23",
          "one Red Flag (kind 7) with its picture (texture 23): %r" % objects)
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor ends with status 0")
