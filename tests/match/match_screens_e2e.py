"""The match screens on a real X server: the intro paged with real Enter
presses and left with Esc, frames with the score board and the frame
counter driven by the installed timer, and the team and single winner's
victory screens held until Esc."""

import os
import re
import struct
import time

import kzx7e2e
from kzx7e2e import check


class IntroPicture:
    """The build's intro.bmp (8-bit, bottom-up rows) with its palette."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        self.offset = struct.unpack_from("<I", data, 10)[0]
        header = struct.unpack_from("<I", data, 14)[0]
        self.w, self.h = struct.unpack_from("<ii", data, 18)
        self.stride = (self.w + 3) & ~3
        table = 14 + header
        self.pal = [tuple(reversed(data[table + 4 * i: table + 4 * i + 3])) for i in range(256)]
        self.data = data

    def rgb(self, page, x, y):
        row = self.h - 1 - (480 * page + y)
        return self.pal[self.data[self.offset + row * self.stride + x]]


def matches_page(img, intro, page):
    points = [(x, y) for y in range(5, 480, 23) for x in range(3, 640, 29)]
    same = sum(1 for x, y in points if img.rgb(x, y) == intro.rgb(page, x, y))
    return same / len(points)


def main():
    args = kzx7e2e.parse_args()
    pal = kzx7e2e.Palette(args.out)
    intro = IntroPicture(os.path.join(args.out, "intro.bmp"))
    white, red, blue, yellow = pal.rgb(255), pal.rgb(224), pal.rgb(3), pal.rgb(252)
    files = ("textures.dat", "sounds.dat", "intro.bmp")
    with kzx7e2e.Session(args, "match_screens_check", files=files) as s:
        s.start()
        img = s.shot("match_intro_page1")
        check(matches_page(img, intro, 0) > 0.97, "the first intro page is on the screen")
        s.hold_key("Return")
        img = s.shot("match_intro_page2")
        check(matches_page(img, intro, 1) > 0.97, "Enter shows the second page")
        s.hold_key("Return")
        img = s.shot("match_intro_page3")
        check(matches_page(img, intro, 2) > 0.97, "a second press shows the third page")
        s.hold_key("Escape")

        time.sleep(2.5)  # let the frame counter's timer run twice
        img = s.shot("match_score_board_teams")
        check(img.count(white, 50, 70, 81, 77) > 20, "heading 'Name' in white")
        check(img.count(red, 50, 90, 200, 97) > 20, "row 0 (red team) in red")
        check(img.count(blue, 50, 105, 200, 112) > 20, "row 1 (blue team) in blue")
        check(img.count(red, 540, 320, 639, 327) > 20, "red total")
        check(img.count(blue, 540, 330, 639, 337) > 20, "blue total")
        check(img.count(white, 200, 50, 440, 57) > 20, "the message line")
        check(img.count(yellow, 10, 10, 90, 17) > 20, "the frame counter")

        s.hold_key("v")
        img = s.shot("match_victory_team")
        check(img.count(yellow, 270, 190, 381, 197) > 20, "THE WINNER IS:")
        check(img.count(blue, 270, 200, 381, 207) > 20, "The Blue Team")
        time.sleep(0.5)
        check(s.running(), "the victory screen waits for Esc")
        s.hold_key("Escape")

        img = s.shot("match_victory_single")
        check(img.count(yellow, 270, 200, 381, 207) > 20, "the winner's name")
        s.hold_key("Escape")
        check(s.wait_exit() == 0, "the program ends normally")
        err = s.stderr()
        print(err)

    check("fps after install: 30" in err, "gameFPS is 30 right after install")
    check("intro: 1" in err, "do_intro returns true")
    rates = [int(n) for n in re.findall(r"fps now: (\d+)", err)]
    check(len(rates) >= 2 and 20 <= rates[-1] <= 150, "the timer measured the frame rate: %s" % rates)
    check("team winner: 1" in err, "blue wins on team kills")
    check("winner: 7" in err, "combatant 7 wins on kills")


if __name__ == "__main__":
    main()
