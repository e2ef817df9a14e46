"""The viewer on a real X server with a level made in the real editor:
walls painted and objects placed with real clicks and keys, saved with F2;
then kzx7view walks, shows shooters' projectiles, changes the sky style and
colour through its settings window with real clicks, and reads the level
file again after it changed. The viewer must never write the file."""

import os
import sys
import time

import kzx7e2e
from kzx7e2e import check, editor_cell_centre
from level_files import box_walls, object_line, write_level

args = kzx7e2e.parse_args()
pal = kzx7e2e.Palette(args.out)
WHITE, BLACK = pal.rgb(255), (0, 0, 0)
work = kzx7e2e.temporary_folder("kzx7view-e2e-")


# --- the level, made in the editor ----------------------------------------
# A corridor along +x between wall rows 23 and 28, closed at x = 19 behind
# a Warp In at (21, 26); the editor's preset walls stand at x = 28. Two
# Shooters and a flag in the corridor.
with kzx7e2e.Session(args, "kzx7lev", workdir=work) as s:
    s.start()
    s.tap("Insert", times=2)                     # texture 2, height 10
    s.drag([editor_cell_centre(x, 23) for x in range(20, 28)])
    s.tap("Insert", times=3)                     # texture 5 ...
    s.tap("Home")                                # ... height 20
    s.drag([editor_cell_centre(x, 28) for x in range(20, 28)])
    s.drag([editor_cell_centre(19, y) for y in range(23, 29)])
    s.move(600, 20)
    s.shot("kzx7view_editor_walls")

    s.tap("2")                                   # Object mode
    s.tap("Shift_R", "Insert")                   # texture 15
    s.tap("Insert", times=2)                     # 17: the Warp In picture
    s.tap("comma")                               # kind 1, Warp In
    s.click(*editor_cell_centre(21, 26))
    s.tap("Insert")                              # 18: the Shooter picture
    s.tap("comma")                               # kind 2, Shooter
    s.tap("Prior")                               # amount 1: Paper Plane Launcher
    s.click(*editor_cell_centre(25, 26))
    s.tap("Prior", times=3)                      # amount 4: Cheese Gun
    s.click(*editor_cell_centre(24, 24))
    s.tap("Insert", times=5)                     # 23: the red flag picture
    s.tap("comma", times=5)                      # kind 7, Red Flag
    s.click(*editor_cell_centre(27, 27))
    s.move(600, 20)
    s.shot("kzx7view_editor_objects")
    kzx7e2e.editor_save(s)
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "the editor ends with status 0")

level_path = os.path.join(work, "kzx7.map")
check(os.path.exists(level_path), "the editor saved kzx7.map")
with open(level_path) as f:
    lines = f.read().split("\n")
check(lines[2 + 50 * 20 + 23] == "10,258", "row 23 painted with texture 2: %r" % lines[2 + 50 * 20 + 23])
count = int(lines[2502])
check(count == 4, "four objects saved, got %d" % count)
objects = [l.split(",") for l in lines[2503:2503 + count]]
check([o[11] for o in objects] == ["1", "2", "2", "7"], "kinds Warp In, Shooter, Shooter, Red Flag")


def top_of_wall(img, x, sky):
    """The first row below the HUD in column x whose colour is not the sky."""
    for y in range(32, 240):
        if img.rgb(x, y) != sky:
            return y
    return 240


def most_common(img, x0, y0, x1, y1):
    counts = {}
    for y in range(y0, y1 + 1, 2):
        for x in range(x0, x1 + 1, 2):
            c = img.rgb(x, y)
            counts[c] = counts.get(c, 0) + 1
    return max(counts, key=counts.get)


# --- the viewer -------------------------------------------------------------
with open(level_path, "rb") as f:
    saved_by_editor = f.read()
with kzx7e2e.Session(args, "kzx7view", files=("textures.dat", "skin.bmp"), workdir=work) as s:
    s.start()
    s.move(639, 479)
    start = s.shot("kzx7view_start", settle=1.0)
    sky = pal.rgb(10)
    check(most_common(start, 0, 40, 639, 150) == sky, "the level's sky colour 10 fills the upper half")
    check(start.count(WHITE, 0, 466, 639, 479) > 300, "the key help line at the bottom")
    check(start.count(WHITE, 0, 0, 100, 16) > 20, "the frame counter at the top left")
    # Looking along +x from (21, 26): the first Shooter stands 4 cells
    # ahead, in the middle of the view, in front of the preset wall at x 28.
    check(start.rgb(320, 290) not in (sky, BLACK), "the Shooter's sprite stands at the centre")

    # Projectiles: the view keeps changing while the level's Shooters fire.
    frames = [s.shot("kzx7view_shots_%d" % i, settle=0.35) for i in range(6)]
    changed = any(any(a.rgb(x, y) != b.rgb(x, y) for x in range(0, 640, 4) for y in range(150, 300, 4))
                  for a, b in zip(frames, frames[1:]))
    check(changed, "projectiles move through the view")

    # Walk: the wall ahead grows.
    before = top_of_wall(start, 200, sky)
    s.hold_key("Up", hold=0.6)
    walked = s.shot("kzx7view_walked")
    after = top_of_wall(walked, 200, sky)
    check(after < before - 5, "walking forward brings the wall nearer (top row %d -> %d)" % (before, after))
    # Walking into the preset wall stops there: the eye never enters it.
    s.hold_key("Up", hold=3.0)
    blocked = s.shot("kzx7view_at_wall")
    check(most_common(blocked, 100, 100, 540, 380) not in (sky, BLACK), "the wall fills the view, not the void")
    s.hold_key("Down", hold=1.2)
    s.hold_key("Left", hold=0.25)
    turned = s.shot("kzx7view_turned")
    check(top_of_wall(turned, 100, sky) < top_of_wall(blocked, 100, sky) - 5 or
          turned.rgb(100, 300) != blocked.rgb(100, 300), "turning left changes the view")

    # The settings window, with real clicks.
    s.hold_key("s")
    s.move(200, 400)
    opened = s.shot("kzx7view_settings")
    skin = kzx7e2e.Image(os.path.join(args.out, "skin.bmp"))
    paper = skin.rgb(212, 87)  # the window's interior cell
    check(opened.count(paper, 300, 70, 624, 344) > 20000, "the settings window is open at (300, 70)")
    s.click(450, 114 + 2 * 8 + 4)                # style list, row 2: "2 Stars above"
    # The stars stand at random places round the whole turn, an eighth of a
    # turn either side of the view showing: the window closed, the whole sky
    # band is looked at, against the same view before (the window changes
    # no view), so that what comes in is the stars. About 9 stars fall there.
    s.hold_key("s")
    starry = s.shot("kzx7view_style2")
    new_white = sum(1 for y in range(32, 120) for x in range(640)
                    if starry.rgb(x, y) == WHITE and turned.rgb(x, y) == sky)
    check(new_white > 0, "style 2 draws stars in the sky (%d new white pixels)" % new_white)
    s.hold_key("s")
    s.move(200, 400)
    check(s.shot("kzx7view_settings_again").count(paper, 300, 70, 624, 344) > 20000, "S opens the window again")
    s.click(535, 197)                            # sky slider near its right end: colour 255
    s.move(200, 400)
    white_sky = s.shot("kzx7view_sky_255")
    check(most_common(white_sky, 0, 40, 290, 150) == pal.rgb(255), "the sky is colour 255 at once")
    # The title holds the whole line that keeps the settings, past the
    # 127 characters of the library's own title.
    keep = s.title()
    check(len(keep) > 127 and " - keep with: kzx7map set " in keep and "topcolor=255 " in keep and
          keep.endswith(" gravconst=5 skyboxtype=2"), "the whole kzx7map set line in the title: %r" % keep)
    s.click(612, 82)                             # the close box
    s.move(639, 479)
    closed = s.shot("kzx7view_settings_closed")
    check(closed.count(paper, 300, 70, 624, 344) < 2000, "the close box closes the window")
    with open(level_path, "rb") as f:
        check(f.read() == saved_by_editor, "the window's changes are not written to the level file")

    # The designer saves a changed level: a green ground, stars, a new wall
    # in the corridor. R reads it again.
    lines[1] = "10,20,16,2,5,2"
    lines[2 + 50 * 23 + 24] = "10,257"
    changed_text = "\n".join(lines)
    with open(level_path, "w") as f:
        f.write(changed_text)
    s.hold_key("r")
    reloaded = s.shot("kzx7view_reloaded", settle=0.2)
    check(reloaded.count(WHITE, 200, 50, 440, 57) > 30, "the message line says the level was reloaded")
    check(most_common(reloaded, 0, 40, 639, 120) == sky, "the file's sky colour is back")
    check(most_common(reloaded, 0, 400, 639, 460) == pal.rgb(20), "the ground is the file's new colour 20")
    time.sleep(2.5)
    later = s.shot("kzx7view_message_gone")
    check(later.count(WHITE, 200, 50, 440, 57) < reloaded.count(WHITE, 200, 50, 440, 57),
          "the message times out")

    s.hold_key("Escape")
    check(s.wait_exit() == 0, "Esc ends the viewer with status 0")
    check(s.stderr() == "", "nothing on stderr: %r" % s.stderr())

with open(level_path) as f:
    check(f.read() == changed_text, "the viewer never writes the level file")

# Without a level file the viewer still opens, says so, and Esc leaves.
empty = kzx7e2e.temporary_folder("kzx7view-nolevel-")
with kzx7e2e.Session(args, "kzx7view", files=("textures.dat", "skin.bmp"), workdir=empty) as s:
    s.start()
    shot = s.shot("kzx7view_no_level")
    check(shot.count(WHITE, 0, 466, 639, 479) > 300, "the viewer runs without a level")
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "Esc ends it")
    check("kzx7.map" in s.stderr(), "stderr names the missing file: %r" % s.stderr())
    check(not os.path.exists(os.path.join(empty, "kzx7.map")), "and does not create one")

# A night courtyard written straight to the file: stars and the moon over a
# dark sky, walls of several textures, pillars, Shooters, flags and a ball.
show = kzx7e2e.temporary_folder("kzx7view-show-")
walls = box_walls(12, 18, 32, 32, 20, 256 + 46)
for y in range(18, 33):
    walls[(32, y)] = (20, 256 + 12)
for x in range(12, 33):
    walls[(x, 32)] = (20, 256 + 31)
walls[(24, 23)] = (20, 256 + 7)
walls[(25, 28)] = (30, 256 + 1)
# Seen from the Warp In at (16, 25) looking a little right of +x.
things = [
    object_line(16, 25, 17, 1, z=2),
    object_line(20, 25, 18, 2, amount=1),
    object_line(23, 27, 18, 2, amount=4),
    object_line(27, 24, 18, 2, amount=3),
    object_line(29, 26, 23, 7),
    object_line(29, 23, 24, 8),
    object_line(19, 26, 22, 6),
    object_line(22, 24, 21, 5),
]
write_level(os.path.join(show, "kzx7.map"), "Courtyard", top=2, bottom=17, moon_sun=26, sky=2,
            walls=walls, objects=things)
with kzx7e2e.Session(args, "kzx7view", files=("textures.dat", "skin.bmp"), workdir=show) as s:
    s.start()
    s.move(639, 479)
    s.hold_key("Right", hold=0.05)  # frame times are measured from the first frame on
    night = None
    for i in range(8):
        night = s.shot("kzx7view_showcase_%d" % i, settle=0.25)
    check(most_common(night, 0, 32, 639, 60) == pal.rgb(2), "the level's dark sky")
    check(night.count(WHITE, 0, 32, 639, 120) > 5, "stars above")
    check(most_common(night, 0, 420, 639, 460) == pal.rgb(17), "the level's ground colour")
    s.hold_key("Escape")
    check(s.wait_exit() == 0, "Esc ends the viewer")

print("kzx7view end-to-end: all checks passed")
