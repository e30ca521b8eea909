#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the game through the accessibility tree (AT-SPI), as a screen reader would: finds its
# window, reads its labels, presses its buttons. Each command waits on what it needs to see, up
# to a deadline, and says what it checked; the exit status is 0 when every check passed.
#   game_a11y.py window                the window is there, showing the welcome text
#   game_a11y.py frame own|compositor  what the frame offers, and the client area's size
#   game_a11y.py play                  the three pages, then a full draw; the answer stays shown
#   game_a11y.py exit                  Sair, once the game offers it
#   game_a11y.py close                 the close box of the window's own frame
#   game_a11y.py caption SHOT SCALE    the own frame's caption on a screenshot at SCALE device
#                                      pixels a window pixel: its icon, its title and the close
#                                      box, no other control painted
# Needs Debian's python3-gi and gir1.2-atspi-2.0, and the session bus the game's a11y bus is on.
import collections
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import window_text  # noqa: E402  (beside this file)

# AT-SPI 2.46 marks get_action_name deprecated, and offers its successor only in later versions.
warnings.filterwarnings("ignore", category=DeprecationWarning)

SECONDS = 20
TEXTS = window_text.load_texts()  # what the build says the window can show, and its layout
MARKS = 8


def game_text(name):
    """One of the window's texts: kWelcome, or kIntroPages1 for the first page."""
    return window_text.game_text(TEXTS, name)


# The window's layout in pixels at 96 dpi: the client area, the logo's top left corner and the
# exit button's bottom right one.
PLACES = TEXTS["layout"]["places"]
TWIPS_PER_PIXEL = TEXTS["layout"]["twipsPerInch"] // 96


def pixels(*twips):
    return tuple(t // TWIPS_PER_PIXEL for t in twips)


CLIENT = pixels(PLACES["frmMain"]["width"], PLACES["frmMain"]["height"])
LOGO_TOP_LEFT = pixels(PLACES["ImageLogo"]["left"], PLACES["ImageLogo"]["top"])
SYS_BOTTOM_RIGHT = pixels(PLACES["cmdSys"]["left"] + PLACES["cmdSys"]["width"],
                          PLACES["cmdSys"]["top"] + PLACES["cmdSys"]["height"])
START, REGISTER = game_text("kCaptionStart"), game_text("kCaptionRegister")
NEXT_PAGE, EXIT = game_text("kCaptionNextPage"), game_text("kCaptionExit")
CLOSE_BOX = game_text("kCloseBoxName")

failures = 0


def ok(what):
    print("  ok: " + what)


def fail(what):
    global failures
    failures += 1
    print("  FAIL: " + what)


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def game_window():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "Vadelume" and app.get_child_count() > 0:
            return app.get_child_at_index(0)
    return None


def controls(window):
    """The window's buttons and labels by role, each as (name, node)."""
    found = {"push button": [], "label": [], "image": []}
    for node in walk(window):
        role = node.get_role_name()
        if role in found:
            found[role].append((node.get_name(), node))
    return found


def wait_for(condition, what, seconds=SECONDS):
    """Polls condition() until it returns something true; fails with what otherwise."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except GLib.Error:  # a node went away while it was read
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            fail("%s (waited %d s)" % (what, seconds))
            return None
        time.sleep(0.05)


def button(window, name):
    for found, node in controls(window)["push button"]:
        if found == name:
            return node
    return None


def pressed(node):
    node.clear_cache()
    return node.get_state_set().contains(Atspi.StateType.PRESSED)


# A press through the tree animates a click: the button stays down a moment, and a press that
# comes meanwhile is lost. Each press waits until its click is done.
def press(window, name):
    node = wait_for(lambda: button(window, name), "a button %r" % name)
    if node is None:
        return False
    for i in range(node.get_n_actions()):
        if node.get_action_name(i) == "Press":
            node.do_action(i)
            return wait_for(lambda: not pressed(node), "the press on %r is done" % name) is not None
    fail("the button %r offers no Press action" % name)
    return False


def text_label(window):
    """The label showing the long text: the longest one."""
    labels = controls(window)["label"]
    return max((name for name, _ in labels), key=len, default="")


def title_label(window):
    labels = sorted(controls(window)["label"], key=lambda label: len(label[0]))
    return labels[0][0] if labels else ""


def same_text(a, b):
    return " ".join(a.split()) == " ".join(b.split())


def shows(window, expected, what):
    if wait_for(lambda: same_text(text_label(window), expected), "the window shows %s" % what):
        ok("the window shows %s" % what)
        return True
    print("    it shows: %r" % text_label(window)[:120])
    return False


def extents(node):
    box = node.get_extents(Atspi.CoordType.WINDOW)
    return box.x, box.y, box.width, box.height


def command_window():
    window = wait_for(game_window, "the game's window in the accessibility tree")
    if window is None:
        return
    ok("the game's window is in the accessibility tree")
    shows(window, game_text("kWelcome"), "the welcome text")


def frame_geometry(window):
    """The window's size, the frame's margins around the client area, and the frame's buttons
    (name, node), or None where the tree lacks the controls they are measured from."""
    found = controls(window)
    _, _, width, height = extents(window)
    logo = found["image"][0][1] if found["image"] else None
    sys_button = button(window, NEXT_PAGE) or button(window, EXIT)
    if logo is None or sys_button is None:
        fail("the logo and the exit button are in the tree")
        return None
    # Where the client area lies in the window, from where its controls are.
    lx, ly, _, _ = extents(logo)
    sx, sy, sw, sh = extents(sys_button)
    left, top = lx - LOGO_TOP_LEFT[0], ly - LOGO_TOP_LEFT[1]
    right, bottom = sx + sw + CLIENT[0] - SYS_BOTTOM_RIGHT[0], sy + sh + CLIENT[1] - SYS_BOTTOM_RIGHT[1]
    margins = (left, top, width - right, height - bottom)
    # Buttons outside the client area belong to the frame.
    game_buttons = (START, REGISTER, NEXT_PAGE, EXIT)
    frame_buttons = [(name, node) for name, node in found["push button"] if name not in game_buttons]
    return width, height, margins, frame_buttons


def window_frame():
    """frame_geometry() of the game's window, once it is in the tree."""
    window = wait_for(game_window, "the game's window in the accessibility tree")
    return None if window is None else frame_geometry(window)


def command_frame(mode):
    geometry = window_frame()
    if geometry is None:
        return
    width, height, margins, frame_buttons = geometry
    left, top = margins[0], margins[1]
    client = (width - left - margins[2], height - top - margins[3])
    print("    window %dx%d, client area %dx%d at %d,%d, frame %s" % (
        width, height, client[0], client[1], left, top, margins))
    if client == CLIENT:
        ok("the client area is %dx%d" % client)
    else:
        fail("the client area is %dx%d, not %dx%d" % (client + CLIENT))
    names = [name for name, _ in frame_buttons]
    if mode == "own":
        # The window's own frame: a border around the client area, the caption above it, and a
        # close box in the caption, nothing else.
        border = margins[0]
        if border == margins[2] == margins[3] and 0 < border <= 2 and margins[1] > border:
            ok("the frame is the caption above the client area and a %d px border" % border)
        else:
            fail("the window is not the client area and its frame: margins %s" % (margins,))
        if names == [CLOSE_BOX]:
            cx, cy, cw, ch = extents(frame_buttons[0][1])
            if cy + ch <= top and cx + cw <= width:
                ok("the frame offers only its close box, in the caption")
            else:
                fail("the close box lies outside the caption: %s" % ((cx, cy, cw, ch),))
        else:
            fail("the frame's buttons are %s, not the close box alone (a frame Qt draws offers "
                 "maximising and minimising and shows none of its buttons here)" % names)
    else:
        # The compositor draws the frame; the window is the client area alone.
        if margins == (0, 0, 0, 0):
            ok("the window is the client area alone")
        else:
            fail("the window has margins %s around the client area" % (margins,))
        if names:
            fail("the window draws buttons of a frame besides the compositor's: %s" % names)
        else:
            ok("no frame of the window's own")


def command_play():
    window = wait_for(game_window, "the game's window in the accessibility tree")
    if window is None:
        return
    for page in (1, 2, 3):
        if press(window, NEXT_PAGE):
            shows(window, game_text("kIntroPages%d" % page), "page %d" % page)
    if wait_for(lambda: button(window, EXIT), "the last page offers Sair"):
        ok("the last page offers Sair")
    if press(window, START):
        shows(window, game_text("kPrompt"), "the prompt to concentrate")
    for mark in range(1, MARKS + 1):
        if not press(window, REGISTER) and mark < MARKS:
            return
        if mark < MARKS and not wait_for(lambda: button(window, REGISTER), "Registrar again"):
            return
    answers = {figure["key"]: figure["answer"] for figure in TEXTS["figures"]}
    key = wait_for(lambda: next((k for k, a in answers.items()
                                 if same_text(a, text_label(window))), None),
                   "an answer after %d marks" % MARKS)
    if key:
        ok("the answer to figure %s after %d marks" % (key, MARKS))
        if same_text(title_label(window), game_text("kTitleAnswer")):
            ok("the title reads %r" % title_label(window))
        else:
            fail("the title reads %r" % title_label(window))
    if button(window, START):
        ok("Começar is offered for another draw")
    else:
        fail("Começar is not offered after the draw")


class Picture:
    """A screenshot's pixels, read through ImageMagick as PPM: pixel(x, y) is 3 bytes."""

    def __init__(self, path):
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                              capture_output=True, timeout=60).stdout
        fields = data.split(maxsplit=4)  # P6, width, height, 255, the pixels
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = fields[4]
        self.stride = 3 * self.width

    def pixel(self, x, y):
        at = y * self.stride + 3 * x
        return self.data[at:at + 3]

    def row(self, y, x, length):
        at = y * self.stride + 3 * x
        return self.data[at:at + 3 * length]

    def column(self, x, y, length):
        return b"".join(self.pixel(x, y + i) for i in range(length))


def outline(picture, width, height):
    """The top left corner of the first rectangle of width x height device pixels whose edges
    are one colour, as the frame's border is, or None."""
    for y in range(picture.height - height + 1):
        row = picture.row(y, 0, picture.width)
        for x in range(picture.width - width + 1):
            colour = row[3 * x:3 * x + 3]
            if row[3 * (x + width - 1):3 * (x + width)] != colour:
                continue
            if picture.pixel(x, y + height - 1) != colour:
                continue
            if (row[3 * x:3 * (x + width)] == colour * width
                    and picture.row(y + height - 1, x, width) == colour * width
                    and picture.column(x, y, height) == colour * height
                    and picture.column(x + width - 1, y, height) == colour * height):
                return x, y
    return None


def command_caption(shot, scale):
    """What the caption shows on the screen, as the player sees it: the style's caption is one
    gradient from side to side, so every column of it equals the plain background's but those of
    the icon (a caption-high square at the left), the title (centred) and the close box. A column
    anywhere else is a control painted there."""
    geometry = window_frame()
    if geometry is None:
        return
    width, height, margins, frame_buttons = geometry
    close = [node for name, node in frame_buttons if name == CLOSE_BOX]
    if not close:
        fail("no close box in the tree to measure the caption by")
        return
    cx, _, cw, _ = extents(close[0])
    picture = Picture(shot)
    corner = outline(picture, width * scale, height * scale)
    if corner is None:
        fail("the window's border, %dx%d, is not on the screenshot" % (width, height))
        return
    ox, oy = corner
    border, top = margins[0] * scale, margins[1] * scale
    # Within the border and the style's outline of the caption, and the middle half of the
    # caption's height, off its rounded corners.
    first, last = ox + border + scale, ox + (width - 1) * scale - border - 1
    rows = range(oy + top // 4, oy + 3 * top // 4)
    columns = {x: b"".join(picture.pixel(x, y) for y in rows) for x in range(first, last + 1)}
    background = collections.Counter(columns.values()).most_common(1)[0][0]
    # The style draws the close box's outline a pixel beyond its rectangle.
    aside = range(ox + (cx - 1) * scale, ox + (cx + cw + 1) * scale)
    icon = range(first, ox + top)
    painted = [x - ox for x, column in columns.items()
               if column != background and x not in aside and x not in icon]
    print("    the window at %d,%d on the screen; its caption %d device px high" % (ox, oy, top))
    if not painted:
        fail("the caption shows no title")
        return
    span = (painted[0], painted[-1])
    off_centre = abs((span[0] + span[1]) / 2 - width * scale / 2)
    if off_centre <= cw * scale / 2:
        ok("the caption shows its icon, the title centred (columns %d to %d) and the close box, "
           "nothing else" % span)
    else:
        fail("the caption shows more than its icon, its title and the close box: something is "
             "painted between columns %d and %d of the window, off the centre by %d px (a "
             "control the frame does not offer?)" % (span + (off_centre,)))


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: game_a11y.py window|frame own|frame compositor|play|exit|close|caption")
    command = sys.argv[1]
    if command == "window":
        command_window()
    elif command == "frame":
        command_frame(sys.argv[2])
    elif command == "play":
        command_play()
    elif command == "caption":
        command_caption(sys.argv[2], int(sys.argv[3]))
    elif command in ("exit", "close"):
        name = EXIT if command == "exit" else CLOSE_BOX
        window = wait_for(game_window, "the game's window in the accessibility tree")
        if window is not None and press(window, name):
            ok("pressed %s" % name)
    else:
        sys.exit("unknown command " + command)
    return failures == 0


if __name__ == "__main__":
    sys.exit(0 if main() else 1)
