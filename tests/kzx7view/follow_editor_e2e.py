"""The viewer beside the editor, each on its own X server and in the same
folder: a save made in the real editor with F2 shows in the running viewer
by itself, without R, within a second of the file being written."""

import ctypes
import ctypes.util
import os
import time

import kzx7e2e
from kzx7e2e import check, editor_cell_centre

args = kzx7e2e.parse_args()
pal = kzx7e2e.Palette(args.out)
WHITE = pal.rgb(255)
work = kzx7e2e.temporary_folder("kzx7view-follow-")
level_path = os.path.join(work, "kzx7.map")


class ScreenReader:
    """Pixels read straight from the X server with XGetImage: milliseconds,
    where a whole screenshot with `import` takes seconds on a busy machine,
    too coarse to time a reload. The virtual screen is 24-bit TrueColor."""

    def __init__(self, display):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XGetImage.restype = ctypes.c_void_p
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XGetPixel.restype = ctypes.c_ulong
        x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.dpy = x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        self.root = x11.XDefaultRootWindow(self.dpy)

    def rect(self, x, y, w, h):
        """Rows of (r, g, b)."""
        all_planes, z_pixmap = 0xFFFFFFFF, 2
        image = self.x11.XGetImage(self.dpy, self.root, x, y, w, h, all_planes, z_pixmap)
        rows = []
        for j in range(h):
            row = []
            for i in range(w):
                p = self.x11.XGetPixel(image, i, j)
                row.append(((p >> 16) & 255, (p >> 8) & 255, p & 255))
            rows.append(row)
        self.x11.XDestroyImage(image)
        return rows

    def close(self):
        self.x11.XCloseDisplay(self.dpy)


def top_of_wall(screen, x, sky):
    """The first row below the HUD in column x whose colour is not the sky."""
    column = screen.rect(x, 32, 1, 208)
    for j, row in enumerate(column):
        if row[0] != sky:
            return 32 + j
    return 240


def cell_line(cx, cy):
    """The level file's line of a cell (0-based)."""
    with open(level_path) as f:
        return f.read().split("\n")[2 + 50 * cx + cy]


def message_pixels(screen):
    """White pixels of the message line."""
    return sum(p == WHITE for row in screen.rect(200, 50, 241, 8) for p in row)


with kzx7e2e.Session(args, "kzx7lev", workdir=work) as editor:
    editor.start()
    # A Warp In on (22, 25): the viewer starts there looking along +x, at
    # the editor's preset wall [28][25] six cells ahead.
    editor.tap("2")
    editor.tap("comma")
    editor.click(*editor_cell_centre(22, 25))
    kzx7e2e.editor_save(editor)
    check(os.path.exists(level_path), "the editor saved kzx7.map")
    with open(level_path) as f:
        check(f.read().split("\n")[2503].startswith("22,25,2,"), "the Warp In on (22, 25) is saved")

    with kzx7e2e.Session(args, "kzx7view", files=("textures.dat", "skin.bmp"), workdir=work) as viewer:
        viewer.start()
        viewer.move(639, 479)
        viewer.shot("kzx7view_follow_before", settle=0.5)
        screen = ScreenReader(viewer.display)
        sky = pal.rgb(10)
        far = top_of_wall(screen, 320, sky)

        # In the editor: a wall two cells ahead of the viewer's eye, saved.
        editor.tap("1")
        editor.click(*editor_cell_centre(24, 25))
        kzx7e2e.editor_save(editor)
        saved_at = os.stat(level_path).st_mtime  # the last save while F2 was down
        check(cell_line(24, 25) == "10,256", "the new wall is saved: %r" % cell_line(24, 25))
        seen, reads = None, 0
        while time.time() < saved_at + 5:
            reads += 1
            if top_of_wall(screen, 320, sky) < far - 20:
                seen = time.time()
                break
            time.sleep(0.01)
        check(seen is not None, "the viewer shows the new wall without R (wall top row %d before)" % far)
        delay = seen - saved_at
        print("the new wall showed %.3f s after the save (%d reads of the screen)" % (delay, reads))
        check(delay <= 1.0, "shown within a second of the save: %.3f s" % delay)
        check(message_pixels(screen) > 30, "the message line says the level was reloaded")
        screen.close()
        viewer.shot("kzx7view_follow_after", settle=0)
        check(viewer.stderr() == "", "nothing on stderr: %r" % viewer.stderr())
        viewer.hold_key("Escape")
        check(viewer.wait_exit() == 0, "Esc ends the viewer")
    editor.hold_key("Escape")
    check(editor.wait_exit() == 0, "Esc ends the editor")

print("kzx7view follows the editor: all checks passed")
