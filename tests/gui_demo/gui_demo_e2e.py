"""The GUI demo on a real X server, driven with real clicks, drags, typing
and Tab: each control's effect is checked on screenshots and, at the end,
in the summary the demo prints of what its controls hold."""

import time

import kzx7e2e
from kzx7e2e import check

# Palette indices the demo and the toolkit draw with.
CBLUE, CRED, CGREEN = 3, 224, 28
SLIDER_THUMB = 192 + round(0.75 * 31)  # the skin's orange slider thumb

# Where the windows start (window origin + control position).
BUTTON = (85, 90)
CHECK_BOX = (35, 125, 60, 150)
SLIDER = (75, 165)           # 150 wide, values 0..100 over 125 px
FIELD = (150, 217)
BAR_DOWN = (317, 202)
LIST_BOX = (290, 185, 465, 285)


def click_apart(s, x, y):
    """A click followed by a pause, so that two clicks on one spot stay two
    presses even when a frame of the busy program takes long."""
    s.click(x, y)
    time.sleep(0.3)


def summary(stderr):
    for line in stderr.splitlines():
        if line.startswith("gui_demo: presses="):
            return dict(word.split("=", 1) for word in line[len("gui_demo: "):].split(" ") if "=" in word)
    raise AssertionError("no summary line in: " + stderr)


def main():
    args = kzx7e2e.parse_args()
    pal = kzx7e2e.Palette(args.out)
    blue, red, green = pal.rgb(CBLUE), pal.rgb(CRED), pal.rgb(CGREEN)
    with kzx7e2e.Session(args, "gui_demo", files=("textures.dat", "skin.bmp")) as s:
        s.start()
        s.move(600, 470)
        start = s.shot("gui_demo_01_start")
        check(start.count(red, *CHECK_BOX) == 0, "the check box starts unticked")
        check(start.count(blue, 35, 65, 135, 65) > 90, "the button starts with the focus frame")

        # The button: a click, then Enter while it has the focus.
        s.click(*BUTTON)
        s.move(600, 470)
        s.hold_key("Return")

        # The check box ticks.
        s.click(47, 137)
        s.move(600, 470)
        ticked = s.shot("gui_demo_02_button_and_check_box")
        check(ticked.count(red, *CHECK_BOX) > 10, "a red tick after the click")

        # Tab twice from the check box reaches the slider; Right steps it.
        s.hold_key("Tab")
        s.hold_key("Tab")
        s.hold_key("Right")
        focused = s.shot("gui_demo_03_tab_to_slider")
        check(focused.count(blue, 76, 165, 224, 165) > 140, "the slider has the focus frame after two Tabs")

        # Dragging the slider's thumb to x + 100 sets 80.
        thumb = SLIDER[0] + 31 * 125 // 100 + 12
        s.drag([(thumb, 177), (150, 177), (175, 177)])
        s.move(600, 470)
        dragged = s.shot("gui_demo_04_slider_dragged")
        check(dragged.count(pal.rgb(SLIDER_THUMB), 175, 167, 199, 187) > 50, "the thumb sits at 80")

        # Typing into the text field, with Backspace.
        s.click(*FIELD)
        s.type_text("Ann")
        s.hold_key("BackSpace")
        s.type_text("na")
        s.move(600, 470)
        typed = s.shot("gui_demo_05_typed")
        check(typed.count(blue, 80, 213, 200, 220) > 30, "typed letters in the field")

        # The scroll bar: two steps down, then a drag on its track.
        click_apart(s, *BAR_DOWN)
        click_apart(s, *BAR_DOWN)
        s.drag([(317, 120), (317, 135), (317, 150)])

        # A press on the window behind brings it to the front.
        hidden_green = typed.count(green, *LIST_BOX)
        s.click(560, 420)
        s.move(600, 470)
        lists = s.shot("gui_demo_06_lists_in_front")
        check(lists.count(green, *LIST_BOX) > hidden_green + 100, "the whole list shows in front")

        # A row of the list, then the list's own scroll bar.
        s.click(380, 217)
        s.click(477, 272)
        # The text box: typed text and Down for its counter.
        s.click(390, 350)
        s.type_text("note")
        s.hold_key("Down")
        # The drop button opens the drop list; a row is chosen in it.
        s.click(540, 197)
        s.move(600, 470)
        dropped = s.shot("gui_demo_07_list_box_and_drop_list")
        check(dropped.count(red, 505, 215, 580, 265) > 20, "the drop list is open")
        band = dropped.count(green, 294, 205, 460, 212)
        check(band > 300, "row 3 highlighted in the second band once scrolled by one (%d)" % band)
        s.click(540, 239)

        # The stamp window comes forward on the first press, counts the second.
        click_apart(s, 450, 80)
        click_apart(s, 450, 80)
        s.move(600, 470)
        stamped = s.shot("gui_demo_08_stamp_in_front")
        check(stamped.rgb(400, 60) == blue, "the stamp pad changed colour")

        # The cursor turns while the mouse stays still.
        s.move(560, 300)
        first = s.shot("gui_demo_09_cursor_a", settle=0.2)
        turned = False
        for attempt in range(6):
            later = s.shot("gui_demo_09_cursor_b", settle=0.13)
            region = [(x, y) for y in range(300, 325) for x in range(560, 585)]
            if any(first.rgb(x, y) != later.rgb(x, y) for x, y in region):
                turned = True
                break
        check(turned, "the cursor picture changes over time")

        # Its close box closes the front window.
        s.click(607, 32)
        s.move(600, 470)
        closed = s.shot("gui_demo_10_stamp_closed")
        check(closed.rgb(400, 60) != blue, "the stamp window is gone")

        # Controls to the front, then dragged by its title bar by (50, 50).
        click_apart(s, 100, 40)
        s.drag([(100, 40), (120, 60), (150, 90)])
        s.move(600, 470)
        s.shot("gui_demo_11_controls_dragged")
        s.hold_key("F1")
        s.move(600, 470)
        s.shot("gui_demo_12_all_reopened")

        s.hold_key("Escape")
        check(s.wait_exit() == 0, "the demo ends on Esc")
        got = summary(s.stderr())
        want = {"presses": "2", "sound": "1", "volume": "80", "bar": "16", "name": "Anna", "list": "3",
                "scroll": "1", "note": "note", "counter": "1", "drop": "22", "drop_open": "1",
                "stamped": "1", "controls_at": "65,80", "front": "1", "stamp_open": "1"}
        for k, v in want.items():
            check(got.get(k) == v, "%s is %s, expected %s" % (k, got.get(k), v))


if __name__ == "__main__":
    main()
