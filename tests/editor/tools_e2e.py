"""The editor's held-key tools on a real X server with real keys: a
rectangle, a fill, a copy and paste and a move, saved with F2 and compared
with the expected file; each preview seen while its key is held and gone
once it is let go."""

import os
import time

import kzx7e2e
from kzx7e2e import check, editor_cell_centre, read_text

args = kzx7e2e.parse_args()
NOTICE = "Level made with the KZX7 Level Editor"
PRESETS = {(28, 25): "10,256", (28, 26): "10,256", (28, 28): "30,257", (28, 29): "30,257"}
SETTINGS = "10,0,16,2,5,1"
HOLD = 0.4  # long enough for a frame of a busy machine to see it
PARK = (600, 420)


def level_file(cells, objects):
    """The text of a level with these cells ({(x, y): "height,code"}) and object lines, no points."""
    lines = ["None,0", SETTINGS]
    lines += [cells.get((x, y), "0,0") for x in range(50) for y in range(50)]
    return "\n".join(lines + [str(len(objects))] + objects + ["0", NOTICE])


def checkpoint(x, y):
    """An object line: a Checkpoint (kind 3) of amount 3 with picture 18."""
    return "%d,%d,0,0,0,0,1,0,0,3,18,3" % (x, y)


def differences(got, want):
    g, w = got.split("\n"), want.split("\n")
    diff = [(i + 1, a, b) for i, (a, b) in enumerate(zip(g, w)) if a != b]
    return "%d lines against %d; first differences (line, got, want): %r" % (len(g), len(w), diff[:5])


def with_tool(s, key, points, name):
    """Holds the tool's key, presses the left button at the first cell, moves
    through the others, takes a screenshot of the preview, releases the
    button and then the key. Returns the preview and the frames before and
    after (the pointer parked)."""
    s.move(*PARK)
    before = s.shot(name + "_before")
    s.move(*editor_cell_centre(*points[0]))
    time.sleep(HOLD)
    s.key_down(key)
    s.button_down(1)
    time.sleep(HOLD)
    for p in points[1:]:
        s.move(*editor_cell_centre(*p))
        time.sleep(HOLD)
    preview = s.shot(name)
    s.button_up(1)
    time.sleep(HOLD)
    s.key_up(key)
    time.sleep(HOLD)
    s.move(*PARK)
    return before, preview, s.shot(name + "_after")


with kzx7e2e.Session(args, "kzx7lev") as s:
    with open(os.path.join(s.workdir, "kzx7.map"), "w", newline="") as f:
        f.write(level_file(PRESETS, [checkpoint(21, 27)]))
    s.start(args=("kzx7.map",))

    # Rectangle: texture 2 over cells [20..22][22..23].
    s.tap("Insert", times=2)
    before, preview, after = with_tool(s, "r", [(20, 22), (21, 23), (22, 23)], "tools_rectangle")
    check(preview.data != before.data, "the rectangle's outline shows while R is held")
    check(after.data != before.data, "the rectangle painted")

    # Fill: texture 3 over the rectangle's cells, the region alike to the clicked one.
    s.tap("Insert")
    _, preview, filled = with_tool(s, "f", [(21, 22)], "tools_fill")
    check(preview.data != after.data, "the fill's region shows while F is held")
    check(filled.data != after.data, "the fill painted")

    # Copy [20..21][26..27] with its object, paste it at [23][22].
    with_tool(s, "c", [(20, 26), (21, 27)], "tools_copy")
    check("Copied 2 x 2 cells, 1 object" in s.title(), "the title tells the copy: %r" % s.title())
    before, preview, pasted = with_tool(s, "v", [(23, 22)], "tools_paste")
    check(preview.data != before.data, "the copy shows under the mouse while V is held")
    check("Pasted 2 x 2 cells, 1 object" in s.title(), "the title tells the paste: %r" % s.title())

    # Move the first object from [21][27] to [26][27].
    before, preview, moved = with_tool(s, "g", [(21, 27), (24, 27), (26, 27)], "tools_move")
    check(preview.data != before.data, "the move's line shows while G is held")

    # Remove: hold X over the pasted object, look, let go without a click.
    s.move(*editor_cell_centre(24, 23))
    time.sleep(HOLD)
    plain = s.shot("tools_remove_before")
    s.key_down("x")
    cross = s.shot("tools_remove")
    s.key_up("x")
    time.sleep(HOLD)
    check(cross.data != plain.data, "a cross over what X would remove")
    check(s.shot("tools_remove_after").data == plain.data, "letting X go brings the frame back exactly")

    s.tap("F2")
    s.tap("Escape")
    check(s.wait_exit() == 0, "Esc ends the editor with status 0")
    cells = dict(PRESETS)
    cells.update({(x, y): "10,259" for x in range(20, 23) for y in (22, 23)})
    expected = level_file(cells, [checkpoint(26, 27), checkpoint(24, 23)])
    saved = read_text(os.path.join(s.workdir, "kzx7.map"))
    check(saved == expected, "the saved file holds the rectangle, the fill, the paste and the move: " +
          differences(saved, expected))

# Regions: Shift+C cuts a room with its object and V puts it down elsewhere;
# X dragged over the moved room removes it all, and Ctrl+Z brings it back.
with kzx7e2e.Session(args, "kzx7lev") as s:
    room = {(x, y): "10,259" for x in (20, 21) for y in (26, 27)}
    with open(os.path.join(s.workdir, "kzx7.map"), "w", newline="") as f:
        f.write(level_file({**PRESETS, **room}, [checkpoint(21, 27)]))
    s.start(args=("kzx7.map",))
    s.key_down("Shift_L")
    _, cut_preview, _ = with_tool(s, "c", [(20, 26), (21, 27)], "tools_cut")
    s.key_up("Shift_L")
    time.sleep(HOLD)
    check("Cut 2 x 2 cells, 1 object" in s.title(), "the title tells the cut: %r" % s.title())
    with_tool(s, "v", [(23, 22)], "tools_cut_paste")
    check("Pasted 2 x 2 cells, 1 object" in s.title(), "the title tells the paste: %r" % s.title())
    moved_room = {(x, y): "10,259" for x in (23, 24) for y in (22, 23)}
    moved = level_file({**PRESETS, **moved_room}, [checkpoint(24, 23)])
    before, removing, removed = with_tool(s, "x", [(23, 22), (24, 23)], "tools_remove_region")
    check(removing.data != before.data, "the region X would remove shows while it is dragged")
    check("Removed 2 x 2 cells, 1 object, 0 points" in s.title(), "the title tells the removal: %r" % s.title())
    s.tap("F2")
    time.sleep(HOLD)
    saved = read_text(os.path.join(s.workdir, "kzx7.map"))
    emptied = level_file(PRESETS, [])
    check(saved == emptied, "X dragged removed the room and its object: " + differences(saved, emptied))
    s.tap("Control_L", "z")
    time.sleep(HOLD)
    check(s.shot("tools_remove_region_undone").data == before.data, "Ctrl+Z brings the room back on screen")
    s.tap("F2")
    s.tap("Escape")
    check(s.wait_exit() == 0, "Esc ends the editor with status 0")
    saved = read_text(os.path.join(s.workdir, "kzx7.map"))
    check(saved == moved, "the cut room stands where V put it, with its object: " + differences(saved, moved))
print("editor tools end-to-end: all checks passed")
