"""The pictures of the character profile and the armour coverage screen, painted
into GAME_DIR/truegfx/ from plain shapes with fixed seeds:

- "profile.jpg"   the profile's backdrop (800 x 600): a lakeside at dusk seen
                  from a birch grove, with a tanned hide stretched on a frame
- "framebox.jpg"  the build classes (160 x 48), drawn at (165, 540): five cells
                  from slender to stout, whose seeds at screen y 548 lie at x 183,
                  213, 245, 275 and 306; every cell is closed by black lines made
                  of whole 8 x 8 blocks of the compression, which a decoder gives
                  back exactly black, and the pixel at screen (175, 548) lies in one
- "soturit.jpg"   the armour screen's backdrop (800 x 600): warriors with spears
                  and round shields against a smoky red dawn
"""
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

W, H = 800, 600
FRAME_X, FRAME_Y = 165, 540
BLACK = (0, 0, 0)
CELL_FILL = (150, 128, 96)
FIGURE = (60, 44, 30)
# Inclusive x ranges of the black dividers (picture pixels, whole compression
# blocks); the cells lie between.
DIVIDERS = [(0, 15), (32, 39), (64, 71), (96, 103), (120, 127), (152, 159)]
FRAME_W, FRAME_H = 160, 48
BORDER = 8  # top and bottom lines


def sky(img, top, bottom):
    d = ImageDraw.Draw(img)
    for y in range(H):
        t = y / (H - 1)
        d.line([(0, y), (W - 1, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))


def profile(out):
    rng = random.Random(124)
    img = Image.new("RGB", (W, H))
    sky(img, (44, 52, 86), (200, 120, 72))
    d = ImageDraw.Draw(img)
    # The far shore and the lake.
    d.polygon([(0, 330), (120, 300), (260, 318), (420, 290), (600, 312), (800, 296), (800, 360), (0, 360)],
              fill=(40, 46, 52))
    d.rectangle((0, 360, W, H), fill=(60, 74, 98))
    for _ in range(90):
        y = rng.randint(362, 440)
        x = rng.randint(0, W)
        d.line([(x, y), (x + rng.randint(10, 60), y)], fill=(120, 110, 112))
    # The near bank.
    d.polygon([(0, 440), (200, 430), (450, 452), (800, 436), (800, H), (0, H)], fill=(46, 56, 34))
    # Birches at the right edge.
    for x in (420, 470, 720, 770):
        d.rectangle((x, 120, x + 9, 470), fill=(226, 224, 210))
        for y in range(130, 470, 14):
            d.line([(x, y), (x + rng.randint(3, 8), y)], fill=(40, 40, 40), width=2)
        d.ellipse((x - 50, 60, x + 60, 200), fill=(70, 110, 52))
        d.ellipse((x - 30, 80, x + 30, 150), fill=(96, 140, 66))
    # A hide stretched on a frame of poles.
    d.line([(540, 250), (660, 250), (660, 420), (540, 420), (540, 250)], fill=(88, 62, 38), width=7)
    d.polygon([(556, 268), (644, 262), (636, 330), (646, 404), (552, 410), (562, 330)], fill=(170, 128, 86))
    for x, y in ((556, 268), (644, 262), (646, 404), (552, 410)):
        d.line([(x, y), (540 if x < 600 else 660, y)], fill=(60, 44, 30), width=1)
    img = img.filter(ImageFilter.GaussianBlur(1))
    img.save(out, quality=88)


def build_figure(d, cx, top, bottom, girth):
    """A standing figure, girth 1 (slender) .. 5 (stout), in the figure colour."""
    head = 4
    d.ellipse((cx - head, top, cx + head, top + 2 * head), fill=FIGURE)
    body = 2 + girth
    d.rectangle((cx - body, top + 2 * head + 1, cx + body, bottom - 10), fill=FIGURE)
    d.rectangle((cx - body, bottom - 10, cx - 1, bottom), fill=FIGURE)
    d.rectangle((cx + 1, bottom - 10, cx + body, bottom), fill=FIGURE)


def framebox(out):
    img = Image.new("RGB", (FRAME_W, FRAME_H), CELL_FILL)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, FRAME_W - 1, BORDER - 1), fill=BLACK)
    d.rectangle((0, FRAME_H - BORDER, FRAME_W - 1, FRAME_H - 1), fill=BLACK)
    for x1, x2 in DIVIDERS:
        d.rectangle((x1, 0, x2, FRAME_H - 1), fill=BLACK)
    for girth, (left, right) in enumerate(zip(DIVIDERS, DIVIDERS[1:]), start=1):
        cx = (left[1] + right[0]) // 2
        build_figure(d, cx, 12, FRAME_H - BORDER - 2, girth)
    img.save(out, quality=95, subsampling=0)


def soturit(out):
    rng = random.Random(126)
    img = Image.new("RGB", (W, H))
    sky(img, (30, 16, 14), (150, 62, 36))
    d = ImageDraw.Draw(img)
    for _ in range(40):
        x, y, r = rng.randint(0, W), rng.randint(0, 360), rng.randint(30, 90)
        d.ellipse((x - r, y - r // 3, x + r, y + r // 3), fill=(70 + rng.randint(0, 30), 40, 34))
    img = img.filter(ImageFilter.GaussianBlur(12))
    d = ImageDraw.Draw(img)
    d.polygon([(0, 470), (260, 452), (520, 470), (800, 448), (800, H), (0, H)], fill=(24, 18, 16))
    # A row of warriors: body, head, spear and a round shield.
    for i, x in enumerate(range(30, 800, 70)):
        base = 470 + rng.randint(-6, 6)
        h = 120 + rng.randint(-10, 14)
        dark = (18, 12, 12)
        d.ellipse((x - 9, base - h - 18, x + 9, base - h), fill=dark)
        d.polygon([(x - 16, base - h), (x + 16, base - h), (x + 20, base), (x - 20, base)], fill=dark)
        d.line([(x + 22, base + 10), (x + 30, base - h - 60)], fill=dark, width=3)
        d.polygon([(x + 30, base - h - 74), (x + 26, base - h - 58), (x + 34, base - h - 58)], fill=dark)
        if i % 2 == 0:
            d.ellipse((x - 34, base - h + 20, x + 4, base - h + 58), fill=(40, 26, 20), outline=(90, 60, 40))
    img.save(out, quality=88)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_profile_pictures.py GAME_DIR")
    out = os.path.join(sys.argv[1], "truegfx")
    os.makedirs(out, exist_ok=True)
    profile(os.path.join(out, "profile.jpg"))
    framebox(os.path.join(out, "framebox.jpg"))
    soturit(os.path.join(out, "soturit.jpg"))


if __name__ == "__main__":
    main()
