#!/usr/bin/python3
"""Draws the side panel's background "statscr.png" (328 x 600, behind the panel
from x 472) and the activity pictures (126 x 161, shown at (665, 25)) into
GAME_DIR/truegfx/: small scenes of sky, land and a figure at its work."""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

PANEL_SIZE = (328, 600)
PICTURE_SIZE = (126, 161)
HORIZON = 100
FIGURE = (38, 30, 26)
SKIN = (196, 150, 112)
WOOD = (120, 82, 48)
DARK_WOOD = (84, 56, 34)
WATER = (52, 96, 150)


def gradient(draw, box, top, bottom):
    x1, y1, x2, y2 = box
    for y in range(y1, y2 + 1):
        t = (y - y1) / max(1, y2 - y1)
        draw.line([(x1, y), (x2, y)], tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))


def panel_background():
    """Weathered dark planks: the panel's cells and boxes are drawn over it."""
    rng = random.Random(7)
    img = Image.new("RGB", PANEL_SIZE, (52, 44, 38))
    draw = ImageDraw.Draw(img)
    plank = 0
    for x0 in range(0, PANEL_SIZE[0], 41):
        base = (58 + plank % 3 * 4, 48 + plank % 2 * 3, 40)
        draw.rectangle([x0, 0, x0 + 40, PANEL_SIZE[1]], base)
        for _ in range(90):
            y = rng.randrange(PANEL_SIZE[1])
            length = rng.randint(20, 120)
            tone = rng.randint(-10, 8)
            draw.line([(x0 + rng.randint(2, 38), y), (x0 + rng.randint(2, 38), y + length)],
                      tuple(max(0, c + tone) for c in base))
        draw.line([(x0, 0), (x0, PANEL_SIZE[1])], (30, 24, 20))
        draw.line([(x0 + 1, 0), (x0 + 1, PANEL_SIZE[1])], (74, 62, 52))
        plank += 1
    img = img.filter(ImageFilter.SMOOTH)
    draw = ImageDraw.Draw(img)
    for y in (3, 596):
        for x in range(8, PANEL_SIZE[0] - 4, 41):
            draw.ellipse([x, y - 2, x + 3, y + 1], (112, 104, 92))
    draw.rectangle([0, 0, PANEL_SIZE[0] - 1, PANEL_SIZE[1] - 1], outline=(20, 16, 14))
    return img


class Scene:
    def __init__(self, seed, sky=((120, 166, 214), (206, 222, 232)), ground=(86, 112, 58), water=False, night=False):
        self.rng = random.Random(seed)
        self.img = Image.new("RGB", PICTURE_SIZE)
        self.d = ImageDraw.Draw(self.img)
        if night:
            sky = ((14, 18, 40), (44, 52, 86))
        gradient(self.d, (0, 0, PICTURE_SIZE[0] - 1, HORIZON), *sky)
        if night:
            for _ in range(25):
                x, y = self.rng.randrange(126), self.rng.randrange(HORIZON - 20)
                self.d.point((x, y), (230, 230, 200))
        self.treeline(night)
        if water:
            gradient(self.d, (0, HORIZON, 125, 160), (70, 118, 170), (36, 70, 120))
            for _ in range(30):
                x, y = self.rng.randrange(120), self.rng.randrange(HORIZON + 4, 158)
                self.d.line([(x, y), (x + self.rng.randint(4, 10), y)], (110, 150, 196))
        else:
            colour = tuple(c // 3 for c in ground) if night else ground
            gradient(self.d, (0, HORIZON, 125, 160), colour, tuple(int(c * 0.7) for c in colour))
            for _ in range(60):
                x, y = self.rng.randrange(126), self.rng.randrange(HORIZON + 2, 160)
                self.d.line([(x, y), (x + self.rng.randint(-1, 1), y - 2)], tuple(int(c * 1.2) for c in colour))

    def treeline(self, night):
        colour = (22, 40, 30) if night else (46, 82, 56)
        x = -6
        while x < 130:
            h = self.rng.randint(18, 34)
            w = h // 3
            self.d.polygon([(x, HORIZON + 1), (x + w, HORIZON - h), (x + 2 * w, HORIZON + 1)], colour)
            x += self.rng.randint(6, 12)

    def limb(self, a, b, width=5, colour=FIGURE):
        self.d.line([a, b], colour, width)
        r = width // 2
        self.d.ellipse([b[0] - r, b[1] - r, b[0] + r, b[1] + r], colour)

    def figure(self, head, hip, hands, feet, width=6):
        """A figure from joints: head centre, hip, two hands and two feet."""
        neck = (head[0] + (hip[0] - head[0]) * 0.2, head[1] + (hip[1] - head[1]) * 0.2 + 4)
        self.limb(neck, hip, width + 3)
        for hand in hands:
            self.limb(neck, hand, width - 1)
        for foot in feet:
            knee = ((hip[0] + foot[0]) / 2 + 2, (hip[1] + foot[1]) / 2)
            self.limb(hip, knee, width)
            self.limb(knee, foot, width - 1)
        r = 7
        self.d.ellipse([head[0] - r, head[1] - r, head[0] + r, head[1] + r], FIGURE)
        self.d.ellipse([head[0] - 3, head[1] - 2, head[0] + 2, head[1] + 3], SKIN)

    def standing(self, x=63, y=150, hands=None):
        self.figure((x, y - 62), (x, y - 28), hands or [(x - 14, y - 30), (x + 14, y - 30)],
                    [(x - 8, y), (x + 8, y)])

    def tree(self, x, y, h, lean=0.0, colour=(40, 92, 52)):
        top = (x + math.sin(lean) * h, y - math.cos(lean) * h)
        self.d.line([(x, y), top], DARK_WOOD, 6)
        for i in range(5):
            t = 0.35 + i * 0.14
            cx, cy = x + (top[0] - x) * t, y + (top[1] - y) * t
            w = (1.1 - t) * h * 0.45
            self.d.polygon([(cx - w, cy + 10), (cx + w, cy + 10), (cx + math.sin(lean) * 12, cy - 12)], colour)

    def fire(self, x, y, size):
        self.d.line([(x - size, y), (x + size, y - 3)], DARK_WOOD, 4)
        self.d.line([(x - size, y - 3), (x + size, y)], DARK_WOOD, 4)
        for colour, scale in (((232, 96, 30), 1.0), ((250, 190, 60), 0.6), ((255, 240, 160), 0.3)):
            s = size * scale
            self.d.polygon([(x - s, y - 2), (x, y - 2 - 2.4 * s), (x + s, y - 2)], colour)

    def bush(self, x, y, r):
        for dx, dy, k in ((-r * 0.6, 0, 0.8), (r * 0.6, 0, 0.8), (0, -r * 0.5, 1.0)):
            rr = r * k
            self.d.ellipse([x + dx - rr, y + dy - rr, x + dx + rr, y + dy + rr], (52, 100, 44))

    def save(self, path):
        self.img.save(path, quality=90) if path.endswith(".jpg") else self.img.save(path)


def standing(s):
    s.standing()


def hiding(s):
    s.figure((60, 118), (70, 138), [(48, 128), (56, 134)], [(60, 150), (82, 150)])
    s.bush(50, 146, 22)


def fallen(s):
    s.figure((24, 140), (64, 142), [(40, 152), (48, 128)], [(100, 146), (102, 136)])


def watercraft(s):
    s.d.polygon([(14, 128), (112, 128), (100, 142), (26, 142)], WOOD)
    s.d.line([(14, 128), (112, 128)], DARK_WOOD, 2)
    s.figure((64, 88), (64, 122), [(80, 104), (88, 108)], [(54, 128), (74, 128)])
    s.d.line([(96, 90), (78, 146)], DARK_WOOD, 3)


def running(s):
    s.figure((70, 90), (62, 124), [(88, 110), (44, 104)], [(40, 148), (88, 144)])


def sleeping(s):
    s.d.rectangle([18, 138, 92, 146], (96, 78, 56))
    s.figure((26, 132), (60, 136), [(44, 140), (50, 138)], [(88, 138), (90, 140)])
    s.fire(108, 146, 8)


def physician(s):
    s.figure((20, 140), (56, 142), [(36, 150), (40, 146)], [(92, 146), (94, 148)])
    s.figure((70, 96), (82, 126), [(60, 136), (52, 132)], [(74, 150), (100, 150)])


def ritual(s):
    s.figure((63, 82), (63, 118), [(40, 66), (86, 66)], [(50, 150), (76, 150)])
    s.d.ellipse([90, 120, 116, 146], (170, 140, 100), outline=DARK_WOOD, width=3)
    s.fire(28, 150, 10)


def treefall(s):
    # The leaning tree keeps its crown and trunk inside the picture's frame.
    s.tree(82, 150, 84, 0.3)
    s.figure((48, 92), (48, 124), [(70, 98), (68, 104)], [(38, 150), (58, 150)])
    s.d.line([(70, 98), (82, 84)], DARK_WOOD, 3)
    s.d.polygon([(78, 80), (88, 84), (82, 90)], (170, 170, 176))


def archery(s):
    s.figure((50, 90), (50, 124), [(78, 106), (40, 106)], [(40, 150), (62, 150)])
    s.d.arc([62, 70, 94, 142], 280, 80, DARK_WOOD, 3)
    s.d.line([(82, 72), (82, 140)], (220, 220, 210), 1)
    s.d.line([(40, 106), (118, 106)], WOOD, 2)


def trapset(s):
    s.figure((44, 110), (58, 134), [(78, 144), (72, 146)], [(50, 150), (72, 150)])
    s.d.line([(86, 150), (104, 112)], WOOD, 3)
    s.d.ellipse([86, 138, 104, 152], outline=(200, 190, 150), width=2)


def firemake(s):
    s.figure((48, 110), (60, 134), [(76, 142), (80, 140)], [(50, 150), (76, 150)])
    s.d.line([(80, 150), (80, 128)], WOOD, 3)
    for i in range(4):
        s.d.ellipse([82 + i * 4, 120 - i * 9, 92 + i * 4, 128 - i * 9], (180, 180, 180))


def fishing(s):
    s.figure((40, 90), (40, 124), [(60, 104), (56, 108)], [(30, 150), (50, 150)])
    s.d.line([(60, 104), (116, 70)], WOOD, 2)
    s.d.line([(116, 70), (112, 132)], (220, 220, 220), 1)


def fireburn(s):
    s.fire(63, 148, 26)
    s.figure((20, 100), (22, 130), [(34, 120), (36, 118)], [(14, 150), (30, 150)])


def woodwork(s):
    s.d.rectangle([60, 132, 96, 150], DARK_WOOD)
    s.figure((42, 100), (40, 130), [(70, 126), (74, 124)], [(34, 150), (52, 150)])
    s.d.line([(66, 128), (96, 120)], (196, 170, 120), 3)


def bigwoodwork(s):
    # The log's cut end stays clear of the frame at the right.
    s.d.ellipse([38, 134, 114, 154], WOOD)
    s.d.ellipse([100, 134, 114, 154], (196, 160, 110))
    s.figure((26, 88), (28, 122), [(52, 98), (50, 102)], [(18, 150), (38, 150)])
    s.d.line([(52, 98), (64, 82)], DARK_WOOD, 3)
    s.d.polygon([(60, 78), (70, 82), (64, 88)], (170, 170, 176))


def gotfish(s):
    s.standing(hands=[(46, 80), (80, 80)])
    s.d.ellipse([40, 60, 86, 76], (150, 170, 180))
    s.d.polygon([(86, 68), (98, 60), (98, 76)], (150, 170, 180))


def harvest(s):
    for x in range(6, 124, 7):
        h = s.rng.randint(26, 36)
        s.d.line([(x, 160), (x, 160 - h)], (200, 170, 80), 2)
        s.d.ellipse([x - 2, 160 - h - 6, x + 2, 160 - h], (226, 196, 96))
    s.figure((54, 104), (66, 124), [(40, 134), (46, 130)], [(58, 152), (80, 152)])
    s.d.arc([28, 124, 48, 144], 90, 270, (190, 190, 196), 3)


def shroomharvest(s):
    for x, y in ((84, 148), (100, 152), (112, 146)):
        s.d.rectangle([x - 2, y - 8, x + 2, y], (230, 220, 200))
        s.d.pieslice([x - 8, y - 16, x + 8, y - 2], 180, 360, (200, 60, 40))
    s.figure((52, 112), (62, 134), [(80, 146), (76, 144)], [(54, 150), (74, 150)])
    s.d.rectangle([30, 138, 46, 152], (150, 110, 60))


def tanning(s):
    s.d.line([(20, 152), (20, 60)], DARK_WOOD, 4)
    s.d.line([(106, 152), (106, 60)], DARK_WOOD, 4)
    s.d.line([(16, 64), (110, 64)], DARK_WOOD, 4)
    s.d.polygon([(30, 70), (96, 70), (100, 110), (90, 140), (36, 140), (26, 110)], (176, 140, 100))
    s.figure((114, 104), (116, 130), [(98, 110), (100, 116)], [(108, 152), (122, 152)], width=5)


def drying(s):
    for y in (70, 100):
        s.d.line([(14, y), (112, y)], DARK_WOOD, 3)
        for x in range(20, 108, 12):
            s.d.rectangle([x, y + 2, x + 5, y + 20], (150, 70, 56) if y == 70 else (170, 176, 186))
    s.d.line([(14, 60), (14, 152)], DARK_WOOD, 4)
    s.d.line([(112, 60), (112, 152)], DARK_WOOD, 4)
    s.fire(63, 150, 8)


def swimming(s):
    s.d.ellipse([52, 110, 68, 126], FIGURE)
    s.d.ellipse([56, 114, 63, 121], SKIN)
    s.limb((56, 124), (30, 112), 5)
    s.limb((64, 124), (94, 128), 5)
    for r in (12, 20):
        s.d.arc([60 - r * 2, 118 - r // 2, 60 + r * 2, 130 + r // 2], 0, 180, (150, 186, 220), 1)


PICTURES = {
    "act_standing.jpg": (standing, {}),
    "act_hiding.jpg": (hiding, {}),
    "act_fallen.jpg": (fallen, {}),
    "watercraft.png": (watercraft, {"water": True}),
    "act_running.jpg": (running, {}),
    "act_sleep.jpg": (sleeping, {"night": True}),
    "act_physician.jpg": (physician, {}),
    "act_ritual.jpg": (ritual, {"sky": ((120, 60, 70), (236, 160, 96))}),
    "act_treefall.jpg": (treefall, {}),
    "act_archery.jpg": (archery, {}),
    "act_trapset.jpg": (trapset, {}),
    "act_firemake.jpg": (firemake, {}),
    "act_fish.jpg": (fishing, {"water": True}),
    "act_fireburn.jpg": (fireburn, {"sky": ((60, 60, 90), (150, 110, 100))}),
    "act_woodwork.jpg": (woodwork, {}),
    "act_bigwoodwork.jpg": (bigwoodwork, {}),
    "act_gotfish.jpg": (gotfish, {"water": True}),
    "act_harvest.jpg": (harvest, {"ground": (150, 130, 70)}),
    "act_shroomharvest.jpg": (shroomharvest, {"ground": (70, 96, 50)}),
    "act_tanning.jpg": (tanning, {}),
    "act_dry.jpg": (drying, {}),
    "act_swimming.jpg": (swimming, {"water": True}),
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_panel.py GAME_DIR")
    out = os.path.join(sys.argv[1], "truegfx")
    os.makedirs(out, exist_ok=True)
    panel_background().save(os.path.join(out, "statscr.png"))
    for i, (name, (paint, options)) in enumerate(sorted(PICTURES.items())):
        scene = Scene(100 + i, **options)
        paint(scene)
        scene.save(os.path.join(out, name))


if __name__ == "__main__":
    main()
