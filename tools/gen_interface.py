"""Interface pictures under "truegfx/": the key cap "nappain.png" and the four
160 x 160 window textures, drawn from scratch. White is the colour key of the
surface they are loaded into, so white marks transparency and nothing else."""
import math
import os
import random
import sys

from PIL import Image

from lib_texture import blend, fractal_noise, not_white, periodic_noise

WHITE = (255, 255, 255)
SIZE = 160


# --- key cap -------------------------------------------------------------
# 29 x 32: left edge columns 0-6, body columns 7-14 (tiled once per key
# character), right edge columns 22-28. The key's face spans rows 4-16, so a
# label drawn 5 rows down has its glyphs on the face and list rows 12 pixels
# apart barely touch.
CAP_W, CAP_H = 29, 32
TOP, BOTTOM = 4, 16
OUTLINE = (70, 64, 56)
SHADOW = (128, 122, 112)
FACE_TOP = (240, 234, 218)
FACE_BOTTOM = (204, 196, 176)
GLINT = (250, 248, 240)


def face_colour(row):
    return blend(FACE_TOP, FACE_BOTTOM, (row - TOP - 1) / (BOTTOM - TOP - 2))


def cap_column(img, x, kind):
    """kind: 'left' outline, 'right' outline, 'shadow' past the right outline, or 'face'."""
    for y in range(TOP, BOTTOM + 2):
        if kind == "shadow":
            if TOP + 2 <= y <= BOTTOM + 1:
                img.putpixel((x, y), SHADOW)
            continue
        if y == BOTTOM + 1:
            img.putpixel((x, y), SHADOW)
            continue
        corner = y in (TOP, BOTTOM)
        if kind in ("left", "right"):
            if not corner:
                img.putpixel((x, y), OUTLINE)
        elif y in (TOP, BOTTOM):
            img.putpixel((x, y), OUTLINE)
        elif y == TOP + 1:
            img.putpixel((x, y), GLINT)
        else:
            img.putpixel((x, y), face_colour(y))


def make_keycap():
    img = Image.new("RGB", (CAP_W, CAP_H), WHITE)
    cap_column(img, 1, "left")
    for x in range(2, 15):
        cap_column(img, x, "face")
    img.putpixel((2, TOP + 1), face_colour(TOP + 1))     # round the glint off at the corners
    for x in range(22, 27):
        cap_column(img, x, "face")
    cap_column(img, 27, "right")
    cap_column(img, 28, "shadow")
    # the left side catches the light, the right side falls into shade
    for y in range(TOP + 2, BOTTOM):
        img.putpixel((2, y), blend(face_colour(y), GLINT, 0.6))
        img.putpixel((26, y), blend(face_colour(y), SHADOW, 0.35))
    return img


# --- textures --------------------------------------------------------------
def paint(noise, dark, light, grain, seed):
    rnd = random.Random(seed)
    img = Image.new("RGB", (SIZE, SIZE))
    px = img.load()
    for y in range(SIZE):
        for x in range(SIZE):
            c = blend(dark, light, noise[y][x])
            g = rnd.randint(-grain, grain)
            px[x, y] = not_white(tuple(max(0, min(255, v + g)) for v in c))
    return img


def make_light():
    """Light panel: pale worn parchment, calm enough for black text."""
    return paint(fractal_noise(SIZE, 11), (188, 172, 138), (222, 210, 180), 5, 1)


def row_streaks(seed, strength):
    """Horizontal banding that wraps vertically: one noise value per row."""
    line = periodic_noise(SIZE, 20, seed)[0]
    return [(v - 0.5) * strength for v in line]


LENTICEL_TINT = 0.3


def make_birch_bark():
    """Weathered birch bark with horizontal bands and lenticels that wrap. Its
    windows carry pale text outlined in black, so the bark keeps to a middle
    tone: well below the text and well above its outline."""
    noise = fractal_noise(SIZE, 23)
    img = paint(noise, (128, 120, 106), (158, 150, 134), 4, 2)
    px = img.load()
    bands = row_streaks(5, 24)
    for y in range(SIZE):
        for x in range(SIZE):
            px[x, y] = tuple(max(0, min(254, int(v + bands[y]))) for v in px[x, y])
    rnd = random.Random(3)
    for _ in range(28):
        length, height = rnd.randint(5, 18), rnd.randint(2, 4)
        x0, y0 = rnd.randrange(SIZE), rnd.randrange(SIZE)
        # Soft marks: dark ones under a line of text read as underscores.
        tone = rnd.choice(((168, 158, 146), (178, 168, 156), (158, 150, 140)))
        for dy in range(height):
            for dx in range(length):
                # thinner at the ends, like the slits in real bark
                if dy in (0, height - 1) and (dx < 2 or dx >= length - 2):
                    continue
                x, y = (x0 + dx) % SIZE, (y0 + dy) % SIZE
                # Text is drawn over this bark: a slit only tints it, so a dark
                # stroke never reads as an underscore beneath the letters.
                px[x, y] = blend(px[x, y], tone, LENTICEL_TINT)
    return img


def make_stone():
    """Stone: mottled grey granite with dark and light flecks."""
    img = paint(fractal_noise(SIZE, 37), (118, 116, 110), (172, 170, 162), 10, 4)
    px = img.load()
    rnd = random.Random(6)
    for _ in range(420):
        x, y = rnd.randrange(SIZE), rnd.randrange(SIZE)
        px[x, y] = rnd.choice(((80, 78, 76), (96, 92, 88), (196, 192, 184)))
    return img


LOG_HEIGHT = 40  # four logs to a tile, so the wall runs on across tiles


def log_shade(y):
    """Round logs: lit in the middle, dark where two logs meet."""
    p = (y % LOG_HEIGHT) / LOG_HEIGHT
    if p < 0.05:
        return 0.35
    return 0.7 + 0.45 * math.sin(math.pi * p)


def make_smoke_wall():
    """Smoke-blackened log wall: dark brown logs under soft smoky swirls."""
    noise = fractal_noise(SIZE, 53, ((3, 0.6), (6, 0.3), (12, 0.2), (24, 0.1)))
    img = paint(noise, (34, 28, 24), (84, 70, 58), 3, 7)
    px = img.load()
    grain = row_streaks(9, 10)
    for y in range(SIZE):
        shade = log_shade(y)
        for x in range(SIZE):
            px[x, y] = tuple(max(0, min(254, int(v * shade + grain[y]))) for v in px[x, y])
    return img


PICTURES = (
    ("nappain.png", make_keycap),
    ("texture_vaalea.png", make_light),
    ("texture_tuohi.png", make_birch_bark),
    ("texture_kivi.png", make_stone),
    ("texture_savuseina.png", make_smoke_wall),
)


def main(out_dir):
    folder = os.path.join(out_dir, "truegfx")
    os.makedirs(folder, exist_ok=True)
    for name, make in PICTURES:
        make().save(os.path.join(folder, name))


if __name__ == "__main__":
    main(sys.argv[1])
