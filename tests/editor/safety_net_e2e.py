"""The editor's safety net on a real X server with real keys: a drag undone
and redone then saved, compared with the expected file; a load over edits
undone; a second level file edited by name (and the viewer on it); Esc
with changes (or SIGTERM, SIGHUP, the close button, a lost display) leaving a recovery file, in the per-user folder when not beside the level,
or staying open when nothing can keep them; the key help and the texture chooser,
and the frame after their key is released identical to the frame before."""

import ctypes
import os
import signal
import time

import kzx7e2e
from kzx7e2e import check, editor_cell_centre, read_text

args = kzx7e2e.parse_args()
pal = kzx7e2e.Palette(args.out)
WHITE, TEAL, BLACK = pal.rgb(255), pal.rgb(31), (0, 0, 0)
NOTICE = "Level made with the KZX7 Level Editor"
PRESETS = {(28, 25): "10,256", (28, 26): "10,256", (28, 28): "30,257", (28, 29): "30,257"}
START_SETTINGS = "10,0,16,2,5,1"


def level_file(cells, name="None,0", settings=START_SETTINGS, notice=NOTICE):
    """The text of a level with these cells ({(x, y): "height,code"}), no objects, no points."""
    lines = [name, settings]
    lines += [cells.get((x, y), "0,0") for x in range(50) for y in range(50)]
    return "\n".join(lines + ["0", "0", notice])


def write(path, text):
    with open(path, "w", newline="") as f:
        f.write(text)


def differences(got, want):
    """The first lines that differ, for a failure message."""
    g, w = got.split("\n"), want.split("\n")
    diff = [(i + 1, a, b) for i, (a, b) in enumerate(zip(g, w)) if a != b]
    return "%d lines against %d; first differences (line, got, want): %r" % (len(g), len(w), diff[:5])


def ctrl(*keys):
    return ["Control_L", *keys]


PARK = (600, 420)  # the cursor circle away from the cells the checks look at
# Buttons stay down as long as Session.tap holds keys: on a busy machine a
# short press can come and go between two frames.
HOLD = 0.4


def press(s, *keys):
    s.tap(*keys)


def click(s, x, y):
    """The pointer is there well before the button goes down."""
    s.move(x, y)
    time.sleep(HOLD)
    s.click(x, y, hold=HOLD)


def drag(s, points):
    s.move(*points[0])
    time.sleep(HOLD)
    s.drag(points, step_pause=HOLD)

# 1. A drag undone and redone, then saved: the file holds the drag.
with kzx7e2e.Session(args, "kzx7lev") as s:
    s.start()
    for _ in range(5):
        press(s, "Insert")  # texture 5
    press(s, "Home")        # height 20
    cells = {(x, 22): "20,261" for x in range(21, 26)}
    s.move(*PARK)
    before = s.shot("safety_before_drag")
    drag(s, [editor_cell_centre(*c) for c in cells])
    s.move(*PARK)
    painted = s.shot("safety_drag_painted")
    check(painted.data != before.data, "the drag painted")
    press(s, *ctrl("z"))
    undone = s.shot("safety_drag_undone")
    check(undone.data == before.data, "Ctrl+Z undid the whole drag: the frame is the one before it")
    press(s, *ctrl("y"))
    check(s.shot("safety_drag_redone").data == painted.data, "Ctrl+Y redid it")
    press(s, *ctrl("z"))
    press(s, *ctrl("Shift_L", "z"))
    check(s.shot("safety_drag_redone_shift").data == painted.data, "Ctrl+Shift+Z redid it too")
    press(s, "F2")
    # The save is whole on disk (written and synced) before Esc is pressed.
    check(kzx7e2e.wait_until(lambda: os.path.exists(os.path.join(s.workdir, "kzx7.map"))),
          "F2 wrote kzx7.map; beside it: %r; stderr: %r" % (sorted(os.listdir(s.workdir)), s.stderr()))
    press(s, "Escape")
    check(s.wait_exit() == 0, "Esc ends the editor with status 0")
    expected = level_file({**PRESETS, **cells})
    saved = read_text(os.path.join(s.workdir, "kzx7.map"))
    check(saved == expected, "the saved file is the start-up level with the five cells of the drag: " +
          differences(saved, expected))
    check(not os.path.exists(os.path.join(s.workdir, "kzx7.map.recover")), "nothing to recover after F2")
    check("recover" not in s.stderr(), "and nothing said about it: %r" % s.stderr())
    print("undo/redo then F2: kzx7.map is %d bytes, equal to the expected file" % len(saved))

# 2. A load over edits undone; Esc then keeps the edits in kzx7.map.recover
#    and leaves kzx7.map as it was.
OTHER = level_file({(24, 24): "40,265", (22, 22): "20,300"}, name="Other Yard,3",
                   settings="12,3,26,2.5,4.5,2", notice="written by hand")
with kzx7e2e.Session(args, "kzx7lev") as s:
    write(os.path.join(s.workdir, "kzx7.map"), OTHER)
    s.start()
    click(s, *editor_cell_centre(21, 21))  # texture 0, height 10
    s.move(*PARK)
    edited = s.shot("safety_before_load")
    press(s, "F3")
    s.move(*PARK)
    loaded = s.shot("safety_loaded")
    check(loaded.count(BLACK, 270, 200, 319, 239) < 50 * 40 // 2, "the loaded wall on (24, 24)...")
    check(edited.count(BLACK, 120, 50, 169, 89) < 50 * 40 // 2 and loaded.count(BLACK, 120, 50, 169, 89) == 50 * 40,
          "...and the painted cell (21, 21) gone")
    press(s, *ctrl("z"))
    check(s.shot("safety_load_undone").data == edited.data, "Ctrl+Z undid the load: the edited level is back")
    press(s, "Escape")
    check(s.wait_exit() == 0, "Esc with unsaved changes still ends with status 0")
    check(read_text(os.path.join(s.workdir, "kzx7.map")) == OTHER, "kzx7.map was not touched")
    recover = os.path.join(s.workdir, "kzx7.map.recover")
    check(os.path.exists(recover), "kzx7.map.recover was written")
    check(read_text(recover) == level_file({**PRESETS, (21, 21): "10,256"}),
          "it holds the edited start-up level with its settings")
    err = s.stderr()
    check(err == 'kzx7lev: the unsaved changes are in "kzx7.map.recover"; "kzx7.map" was not changed\n',
          "one line says where the changes went: %r" % err)
    work = s.workdir

# ... and the next start says how to open it.
with kzx7e2e.Session(args, "kzx7lev", workdir=work) as s:
    s.start()
    press(s, "Escape")
    check(s.wait_exit() == 0, "the editor ends")
    err = s.stderr()
    check(err.count("\n") == 1 and 'open it with "kzx7lev kzx7.map.recover"' in err,
          "one line at start says how to open the recovery file: %r" % err)

# ... and when nothing can be written beside the level (a folder the user
# may not write to), the work goes to the per-user state folder, and Esc
# ends with status 0 saying where.
with kzx7e2e.Session(args, "kzx7lev") as s:
    state = kzx7e2e.temporary_folder("kzx7-state-")
    os.chown(state, 65534, 65534)
    s.env["XDG_STATE_HOME"] = state
    os.chmod(s.workdir, 0o555)
    s.start(prefix=kzx7e2e.UNPRIVILEGED)
    click(s, *editor_cell_centre(21, 21))
    press(s, "Escape")
    status = s.wait_exit()
    err = s.stderr()
    os.chmod(s.workdir, 0o755)
    kept = os.listdir(os.path.join(state, "kzx7"))
    check(status == 0, "status 0: the changes were kept (got %s)" % status)
    check(len(kept) == 1 and kept[0] == (s.workdir + "/kzx7.map.recover").replace("/", "%"),
          "the per-user folder holds the recovery, named after the level's path: %s" % kept)
    check(read_text(os.path.join(state, "kzx7", kept[0])) == level_file({**PRESETS, (21, 21): "10,256"}),
          "it holds the edited level")
    check(err.count("\n") == 1 and "could not be kept beside the level" in err and kept[0] in err,
          "one line says where: %r" % err)
    check(sorted(os.listdir(s.workdir)) == [".stderr", "textures.dat"], "nothing was written beside the level")

# ... and that user's next start there lists it (a recovery is offered to
# its own user only).
with kzx7e2e.Session(args, "kzx7lev", workdir=s.workdir) as s2:
    s2.env["XDG_STATE_HOME"] = state
    s2.start(prefix=kzx7e2e.UNPRIVILEGED)
    press(s2, "Escape")
    check(s2.wait_exit() == 0, "the editor ends")
    check(kept[0] in s2.stderr() and "open it with" in s2.stderr(), "the start lists it: %r" % s2.stderr())

# ... and when nothing can keep the work at all, Esc leaves the editor
# open with a notice; a second Esc leaves without the work, status 3.
with kzx7e2e.Session(args, "kzx7lev") as s:
    s.env["XDG_STATE_HOME"] = s.workdir  # read-only as well
    os.chmod(s.workdir, 0o555)
    s.start(prefix=kzx7e2e.UNPRIVILEGED)
    click(s, *editor_cell_centre(21, 21))
    press(s, "Escape")
    time.sleep(1)
    check(s.running(), "the first Esc leaves the editor open")
    s.move(*PARK)
    notice = s.shot("safety_work_not_kept")
    check(notice.count(pal.rgb(252), 10, 466, 450, 473) > 100, "a notice in yellow at the bottom says so")
    press(s, "Escape")
    status = s.wait_exit()
    err = s.stderr()
    os.chmod(s.workdir, 0o755)
    check(status == 3, "the second Esc leaves with status 3 (got %s)" % status)
    check(err.count("\n") == 2 and err.startswith("kzx7lev: the unsaved changes could not be kept: ") and
          "kzx7.map.recover" in err, "each Esc says why in one line: %r" % err)
    check(sorted(os.listdir(s.workdir)) == [".stderr", "textures.dat"], "nothing was written")

# ... and SIGTERM and SIGHUP keep the work as Esc does, each run's in a
# recovery file of its own.
with kzx7e2e.Session(args, "kzx7lev") as s:
    for number, signal_number in enumerate((signal.SIGTERM, signal.SIGHUP)):
        s.start()
        click(s, *editor_cell_centre(21 + number, 21))
        s.proc.send_signal(signal_number)
        status = s.wait_exit()
        name = "kzx7.map.recover" + ("" if number == 0 else str(number + 1))
        check(status == 0, "%s: the editor ends, status 0 (got %s)" % (signal_number.name, status))
        check(read_text(os.path.join(s.workdir, name)) == level_file({**PRESETS, (21 + number, 21): "10,256"}),
              "%s: %s holds the edited level" % (signal_number.name, name))
        check(name in s.stderr(), "%s: one line says where: %r" % (signal_number.name, s.stderr()))
    check(read_text(os.path.join(s.workdir, "kzx7.map.recover")) != read_text(os.path.join(s.workdir, "kzx7.map.recover2")),
          "the second run's recovery did not replace the first's")


# ... and so do the window's close button (WM_DELETE_WINDOW, as a window
# manager sends it) and a lost connection to the X server.
def close_window(session):
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = (ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int)
    x11.XSendEvent.argtypes = (ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p)
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = (ctypes.c_void_p,)

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(session.display.encode())
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = int(session.window, 16)
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, event.xclient.window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


with kzx7e2e.Session(args, "kzx7lev") as s:
    s.start()
    click(s, *editor_cell_centre(23, 21))
    close_window(s)
    status = s.wait_exit()
    check(status == 0, "the close button ends the editor, status 0 (got %s)" % status)
    check(read_text(os.path.join(s.workdir, "kzx7.map.recover")) == level_file({**PRESETS, (23, 21): "10,256"}),
          "the close button: kzx7.map.recover holds the edited level")
    s.start()
    click(s, *editor_cell_centre(24, 21))
    s.xvfb.terminate()
    status = s.wait_exit()
    check(status == 1, "a lost display ends the editor with status 1 (got %s)" % status)
    check(read_text(os.path.join(s.workdir, "kzx7.map.recover2")) == level_file({**PRESETS, (24, 21): "10,256"}),
          "a lost display: kzx7.map.recover2 holds the edited level")
    check("the connection to the display was lost; the unsaved changes are in \"kzx7.map.recover2\"" in s.stderr(),
          "and says so: %r" % s.stderr())

# Lost in the middle of a held rectangle: the recovery is the level of the
# last whole frame, the rectangle not yet part of it.
with kzx7e2e.Session(args, "kzx7lev") as s:
    s.start()
    click(s, *editor_cell_centre(25, 21))
    s.move(*editor_cell_centre(20, 22))
    time.sleep(HOLD)
    s.key_down("r")
    s.button_down(1)
    time.sleep(HOLD)
    s.move(*editor_cell_centre(22, 23))
    time.sleep(HOLD)
    s.xvfb.terminate()
    status = s.wait_exit()
    check(status == 1, "a display lost during a rectangle ends the editor with status 1 (got %s)" % status)
    check(read_text(os.path.join(s.workdir, "kzx7.map.recover")) == level_file({**PRESETS, (25, 21): "10,256"}),
          "a display lost during a rectangle: kzx7.map.recover holds the level of the last whole frame")

# 3. A second level file edited by name; the viewer walks through it.
SECOND = level_file({(26, 24): "30,270"}, name="Second,0")
with kzx7e2e.Session(args, "kzx7lev") as s:
    write(os.path.join(s.workdir, "second.map"), SECOND)
    s.start(["second.map"])
    press(s, "F3")
    click(s, *editor_cell_centre(23, 24))
    press(s, "F2")
    press(s, "Escape")
    check(s.wait_exit() == 0, "the editor ends")
    check(read_text(os.path.join(s.workdir, "second.map")) ==
          level_file({(26, 24): "30,270", (23, 24): "10,256"}, name="Second,0"),
          "F3 read second.map and F2 wrote it with the new cell")
    check(not os.path.exists(os.path.join(s.workdir, "kzx7.map")), "kzx7.map was never written")
    second_dir = s.workdir
with kzx7e2e.Session(args, "kzx7view", files=("textures.dat", "skin.bmp"), workdir=second_dir) as s:
    s.start(["second.map"])
    s.shot("safety_viewer_second")
    press(s, "Escape")
    check(s.wait_exit() == 0, "the viewer ends")
    check("no level shown" not in s.stderr(), "the viewer read second.map: %r" % s.stderr())

# A name that cannot be a level file: one line, status 2, for both programs.
for program, extra in (("kzx7lev", ()), ("kzx7view", ("skin.bmp",))):
    folder = kzx7e2e.temporary_folder("kzx7-e2e-")
    os.mkdir(os.path.join(folder, "maps"))
    with kzx7e2e.Session(args, program, files=("textures.dat",) + extra, workdir=folder) as s:
        s.start(["maps"], wait_window=False)
        status = s.wait_exit()
        err = s.stderr()
        check(status == 2, "%s maps: status 2 (got %s)" % (program, status))
        check(err.count("\n") == 1 and "directory" in err, "%s maps: one line: %r" % (program, err))

# 4. The key help and the texture chooser, drawn only while their key is held.
with kzx7e2e.Session(args, "kzx7lev") as s:
    s.start()
    s.move(300, 200)
    before = s.shot("safety_frame_before")
    s.key_down("F1")
    help_shot = s.shot("safety_key_help")
    s.key_up("F1")
    check(help_shot.count(TEAL, 20, 20, 619, 459) > 200, "the help panel's headings in teal")
    check(help_shot.count(BLACK, 21, 21, 618, 300) > 600 * 200, "the panel covers the frame")
    check(s.shot("safety_after_help").data == before.data, "the frame after F1 is the frame before it")

    s.key_down("Tab")
    chooser = s.shot("safety_texture_chooser")
    s.key_up("Tab")
    check(chooser.data != before.data, "Tab shows the chooser")
    check(s.shot("safety_after_chooser").data == before.data, "the frame after Tab is the frame before it")

    # A click on texture 17 (the Warp In picture) chooses it and paints nothing.
    cell = next(c for c in range(100, 0, -1) if (640 // c) * ((480 - 12) // c) >= 177)
    columns = 640 // cell
    left = (640 - columns * cell) // 2
    s.key_down("Tab")
    click(s, left + (17 % columns) * cell + cell // 2, (17 // columns) * cell + cell // 2)
    s.key_up("Tab")
    s.move(300, 200)
    chosen = s.shot("safety_texture_chosen")
    below_preview = lambda img: [img.rgb(x, y) for y in range(102, 480) for x in range(0, 640)]
    check(below_preview(chosen) == below_preview(before), "the click painted nothing")
    preview = lambda img: [img.rgb(x, y) for y in range(12, 100) for x in range(1, 100)]
    check(preview(chosen) != preview(before), "the preview box shows another texture")
    press(s, "Escape")
    check(s.wait_exit() == 0, "the editor ends")
    check(not os.path.exists(os.path.join(s.workdir, "kzx7.map.recover")), "no changes, no recovery file")

print("safety net end-to-end: all checks passed")
