"""End-to-end harness: a real program of the build on its own Xvfb, driven
with real input events through xdotool, checked by screenshots.

Use from a test script registered with kzx7_e2e_test(NAME script.py):

    import kzx7e2e
    args = kzx7e2e.parse_args()
    pal = kzx7e2e.Palette(args.out)          # pal.rgb(255) -> (255, 255, 255)
    with kzx7e2e.Session(args, "kzx7lev") as s:   # copies textures.dat into a fresh folder
        s.start()                             # runs out/kzx7lev there, waits for its window
        s.hold_key("Right")                   # down ~100 ms, up
        s.tap("comma", times=3)               # three counted presses, slowly enough for a busy machine
        s.hold_keys(["Shift_R", "Insert"])    # all down, ~100 ms, all up (reverse order)
        s.key_down("F1"); s.shot("help"); s.key_up("F1")   # a screenshot while a key is held
        s.click(320, 240, button=1)           # move there, press ~100 ms, release
        s.drag([(300, 240), (350, 240)], button=1)
        img = s.shot("after_click")           # PNG in the shots folder; img.rgb(x, y)
        s.hold_key("Escape")
        assert s.wait_exit() == 0
    # s.workdir is the program's working folder (files it wrote are there);
    # s.stderr() is what it printed on stderr.

Session(args, program, files=("textures.dat",), workdir=None, env=None,
        screen="640x480x24", share=None):
files are copied from the build's out folder into the working folder;
pass workdir to reuse a folder (it is not emptied). `screen` is the virtual
display's size. With `share=other_session` a second program runs on the
other session's display (and finds its own window among the two); only
the session that started Xvfb stops it. Xvfb is always stopped, and the
program killed, when the with-block ends.
s.title() is the window's title; s.move_window(x, y) places the window.
"""

import argparse
import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time

HOLD = 0.15  # seconds a key or button stays down: the loop is unpaced
# Runs a program as the unprivileged user "nobody" (root ignores file
# permissions); Xvfb started without -auth accepts its connection.
UNPRIVILEGED = ("setpriv", "--reuid=65534", "--regid=65534", "--clear-groups")

_temporary_folders = []


def temporary_folder(prefix="kzx7-e2e-"):
    """A new folder that is removed, with all in it, when the test ends
    (passed or failed: the screenshots keep what a failure showed)."""
    folder = tempfile.mkdtemp(prefix=prefix)
    _temporary_folders.append(folder)
    return folder


@atexit.register
def _remove_temporary_folders():
    for folder in _temporary_folders:
        shutil.rmtree(folder, ignore_errors=True)


def parse_args():
    p = argparse.ArgumentParser()
    p.add_argument("--out", required=True, help="the build's out folder (programs and artwork)")
    p.add_argument("--shots", required=True, help="where screenshots are written")
    args = p.parse_args()
    os.makedirs(args.shots, exist_ok=True)
    return args


def _run(cmd, env, check=True, timeout=20):
    return subprocess.run(cmd, env=env, check=check, timeout=timeout,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


class Image:
    """An RGB screenshot: rgb(x, y) gives the 8-bit colour of a pixel."""

    def __init__(self, path):
        self.path = path
        raw = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                             stdout=subprocess.PIPE).stdout
        # P6 header: magic, width, height, maxval, each followed by white space.
        fields, pos = [], 0
        while len(fields) < 4:
            while raw[pos:pos + 1].isspace():
                pos += 1
            if raw[pos:pos + 1] == b"#":
                while raw[pos:pos + 1] != b"\n":
                    pos += 1
                continue
            start = pos
            while not raw[pos:pos + 1].isspace():
                pos += 1
            fields.append(raw[start:pos])
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = raw[pos + 1:]

    def rgb(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def count(self, colour, x0, y0, x1, y1):
        """Pixels of `colour` in the rectangle, both corners included."""
        return sum(1 for y in range(y0, y1 + 1) for x in range(x0, x1 + 1) if self.rgb(x, y) == colour)


class Palette:
    """The project palette (out/palette.bmp) as it appears on a 24-bit screen."""

    def __init__(self, out):
        with open(os.path.join(out, "palette.bmp"), "rb") as f:
            data = f.read()
        header_size = int.from_bytes(data[14:18], "little")
        table = 14 + header_size
        self.colours = []
        for i in range(256):
            b, g, r = data[table + 4 * i: table + 4 * i + 3]
            self.colours.append((r, g, b))

    def rgb(self, index):
        return self.colours[index]


def _close_window(display_name, window):
    import ctypes
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("l", ctypes.c_long * 5), ("pad", ctypes.c_char * 96)]

    display = x11.XOpenDisplay(display_name.encode())
    if not display:
        raise RuntimeError("cannot open " + display_name)
    event = ClientMessage()
    event.type = 33  # ClientMessage
    event.window = window
    event.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.format = 32
    event.l[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


class Session:
    def __init__(self, args, program, files=("textures.dat",), workdir=None, env=None,
                 screen="640x480x24", share=None):
        self.args = args
        self.screen = screen
        self.share = share
        self.program = os.path.join(args.out, program)
        self.files = files
        self.workdir = workdir or temporary_folder()
        self.extra_env = env or {}
        self.xvfb = None
        self.proc = None
        self.window = None
        self._stderr_path = None

    # --- set-up and tear-down -------------------------------------------
    def __enter__(self):
        for name in self.files:
            shutil.copy(os.path.join(self.args.out, name), self.workdir)
        if self.share:
            self.display = self.share.display
            self.env = dict(os.environ, DISPLAY=self.display, **self.extra_env)
            return self
        # Xvfb picks a free display itself and writes its number to a pipe,
        # so sessions started side by side never race for one. Without
        # -noreset the server resets whenever its last client leaves (a
        # program killed or ended), and a program started during the reset
        # finds no display.
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
                                      "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.__exit__(None, None, None)
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display, **self.extra_env)
        deadline = time.time() + 15
        while time.time() < deadline:
            if _run(["xdpyinfo"], self.env, check=False).returncode == 0:
                return self
            time.sleep(0.1)
        self.__exit__(None, None, None)
        raise RuntimeError("Xvfb did not start on " + self.display)

    def __exit__(self, *exc):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if self.xvfb:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
        return False

    def start(self, args=(), wait_window=True, prefix=(), window_size="640x480"):
        """Runs the program in the working folder; waits for its window,
        `window_size` large (a program with --scale opens a larger one).
        `prefix` comes before the program, for example UNPRIVILEGED."""
        self.window_size = window_size
        name = ".stderr" if not self.share else ".stderr-" + os.path.basename(self.program)
        self._stderr_path = os.path.join(self.workdir, name)
        self._stderr_file = open(self._stderr_path, "w")
        self.proc = subprocess.Popen([*prefix, self.program, *args], cwd=self.workdir, env=self.env,
                                     stdout=subprocess.DEVNULL, stderr=self._stderr_file)
        if not wait_window:
            return
        deadline = time.time() + 15
        while time.time() < deadline:
            if self.proc.poll() is not None:
                raise RuntimeError("%s ended at start (status %s): %s" %
                                   (self.program, self.proc.returncode, self.stderr()))
            window = self._program_window()
            if window:
                self.window = window
                time.sleep(0.5)  # let the first frames reach the screen
                width, height = (int(v) for v in window_size.split("x"))
                self.move(width // 2, height // 2)
                return
            time.sleep(0.1)
        raise RuntimeError("no window appeared for " + self.program)

    def _program_window(self):
        """The program's mapped window of window_size at (0, 0); not the window of
        the session it shares the display with."""
        taken = self.share.window if self.share else None
        taken_indent = None  # while set: the lines of the taken window and its children
        r = _run(["xwininfo", "-root", "-tree"], self.env, check=False)
        for line in r.stdout.splitlines():
            words = line.split()
            indent = len(line) - len(line.lstrip())
            if taken_indent is not None and indent > taken_indent:
                continue
            taken_indent = None
            if words and words[0] == taken:
                taken_indent = indent
                continue
            if words and words[0].startswith("0x") and self.window_size + "+0+0" in line:
                state = _run(["xwininfo", "-id", words[0]], self.env, check=False).stdout
                if "IsViewable" in state:
                    return words[0]
        return None

    def title(self):
        return _run(["xdotool", "getwindowname", self.window], self.env).stdout.rstrip("\n")

    def geometry(self):
        """(x, y, width, height) of the window on the display."""
        info = _run(["xwininfo", "-id", self.window], self.env).stdout
        value = {}
        for line in info.splitlines():
            name, _, rest = line.strip().partition(":")
            value[name] = rest.strip()
        return (int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"]),
                int(value["Width"]), int(value["Height"]))

    def press_close_button(self):
        """Sends the window what a window manager sends when its close button
        is pressed (WM_DELETE_WINDOW); Xvfb has no window manager, and xdotool
        only destroys windows or kills their clients."""
        _close_window(self.display, int(self.window, 16))
        time.sleep(0.1)

    def move_window(self, x, y):
        self._xdo("windowmove", self.window, x, y)
        time.sleep(0.2)

    def stderr(self):
        if not self._stderr_path:
            return ""
        self._stderr_file.flush()
        with open(self._stderr_path) as f:
            return f.read()

    def wait_exit(self, timeout=10):
        """The program's exit status; kills it and fails after `timeout` seconds."""
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            raise AssertionError("%s did not exit within %s s" % (self.program, timeout))

    def running(self):
        return self.proc is not None and self.proc.poll() is None

    # --- input -----------------------------------------------------------
    def _xdo(self, *words):
        _run(["xdotool", *map(str, words)], self.env)

    def move(self, x, y):
        """Moves the pointer to window pixel (x, y); the program sees mouse_x, mouse_y = x, y."""
        if self.window:
            self._xdo("mousemove", "--window", self.window, x, y)
        else:
            self._xdo("mousemove", x, y)
        time.sleep(0.05)

    def hold_keys(self, names, hold=HOLD):
        for n in names:
            self._xdo("keydown", n)
        time.sleep(hold)
        for n in reversed(names):
            self._xdo("keyup", n)
        time.sleep(0.05)

    def hold_key(self, name, hold=HOLD):
        self.hold_keys([name], hold)

    def tap(self, *names, times=1):
        """Presses the keys together `times` times, for keys whose presses
        are counted through a latch: each press is held long enough for a
        frame of a busy machine to see it, and followed by a pause long
        enough for a frame to see all keys up, which opens the latch again."""
        for _ in range(times):
            self.hold_keys(list(names), hold=0.4)
            time.sleep(0.3)

    def key_down(self, name, settle=HOLD):
        """Presses a key and leaves it down (for a screenshot while it is held),
        then waits `settle` seconds."""
        self._xdo("keydown", name)
        time.sleep(settle)

    def kill(self, held_keys=()):
        """Kills the program (SIGKILL) and releases keys it left held down.
        xdotool may fail while the killed window's focus moves on, so each
        release is tried again for up to two seconds."""
        self.proc.kill()
        self.proc.wait()
        for name in held_keys:
            for _ in range(20):
                if _run(["xdotool", "keyup", name], self.env, check=False).returncode == 0:
                    break
                time.sleep(0.1)
            else:
                raise AssertionError("could not release %s after the kill" % name)

    def key_up(self, name):
        self._xdo("keyup", name)
        time.sleep(0.05)

    def type_text(self, text, hold=HOLD):
        """Each character as its own held key (letters, digits, space, full stop)."""
        names = {" ": "space", ".": "period"}
        for ch in text:
            if ch.isupper():
                self.hold_keys(["Shift_L", ch.lower()], hold)
            else:
                self.hold_key(names.get(ch, ch), hold)

    def button_down(self, button=1):
        self._xdo("mousedown", button)

    def button_up(self, button=1):
        self._xdo("mouseup", button)

    def click(self, x, y, button=1, hold=HOLD):
        self.move(x, y)
        self.button_down(button)
        time.sleep(hold)
        self.button_up(button)
        time.sleep(0.05)

    def drag(self, points, button=1, step_pause=HOLD):
        """Presses at the first point, moves through the others, releases at the last."""
        self.move(*points[0])
        self.button_down(button)
        time.sleep(step_pause)
        for p in points[1:]:
            self.move(*p)
            time.sleep(step_pause)
        self.button_up(button)
        time.sleep(0.05)

    # --- output ----------------------------------------------------------
    def shot(self, name, settle=0.3):
        """Screenshot of the whole virtual screen, saved as <shots>/<name>.png."""
        time.sleep(settle)
        path = os.path.join(self.args.shots, name + ".png")
        _run(["import", "-display", self.display, "-window", "root", path], self.env, timeout=30)
        return Image(path)


def check(condition, message):
    """Fails the test with a message (and exit status 1) when condition is false."""
    if not condition:
        print("FAILED: " + message, file=sys.stderr)
        raise AssertionError(message)


def wait_until(condition, timeout=10.0):
    """Polls `condition` until it holds or `timeout` seconds have passed;
    returns whether it held. A test waits for the state it needs this way
    instead of sleeping for a time that a busy machine may exceed."""
    end = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > end:
            return False
        time.sleep(0.05)
    return True


def wait_title(s, expected, timeout=5.0):
    """The window title once it is `expected`, or the last one seen."""
    deadline = time.time() + timeout
    title = s.title()
    while title != expected and time.time() < deadline:
        time.sleep(0.1)
        title = s.title()
    return title


def check_title(s, expected):
    title = wait_title(s, expected)
    check(title == expected, "title %r, expected %r" % (title, expected))


def editor_unsaved(s):
    """The editor's title counts its level unsaved: a * after the file name."""
    return "*" in s.title().split(" - ")[1]


def editor_edit_click(s, x, y, what):
    """A click at (x, y) that changes the level: the pointer there well
    before the button goes down, the button held long enough for a frame of
    a busy machine to see it, and the level then seen unsaved in the title."""
    s.move(x, y)
    time.sleep(0.3)
    s.click(x, y, hold=0.4)
    check(wait_until(lambda: editor_unsaved(s)), "%s: %r" % (what, s.title()))


def editor_save(s, hold=0.4):
    """F2, held long enough for a frame of a busy machine to see it. When
    the level was unsaved, returns only once the title counts it saved: the
    file is then written, and a test reads it without racing the save."""
    was_unsaved = editor_unsaved(s)
    s.hold_key("F2", hold=hold)
    if was_unsaved:
        check(wait_until(lambda: not editor_unsaved(s)), "F2 saved the level: %r" % s.title())


def editor_cell_centre(x, y, view=(25, 25)):
    """The window pixel at the middle of cell (x, y) as the editor draws the
    grid for a view centre (the start-up centre is (25, 25))."""
    return 320 + 50 * (x - view[0]) + 25, 240 + 50 * (y - view[1]) + 25


def read_text(path):
    """A file's bytes as text, one character per byte (level files may hold any byte)."""
    with open(path, "rb") as f:
        return f.read().decode("latin-1")
