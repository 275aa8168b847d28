"""Backdrop "truegfx/rndworld.png" under the random world while it is being
generated: an empty parchment chart, 768 x 512, with faint grid lines, a
compass rose and a darkened rim, drawn from scratch."""
import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

WIDTH, HEIGHT = 768, 512


def parchment():
    rnd = random.Random(1919)  # the same backdrop from every build
    small = (WIDTH // 4, HEIGHT // 4)
    grain = bytes(max(0, min(255, int(rnd.gauss(128, 40)))) for _ in range(small[0] * small[1]))
    noise = Image.frombytes("L", small, grain).resize((WIDTH, HEIGHT), Image.BICUBIC)
    noise = noise.filter(ImageFilter.GaussianBlur(3))
    base = Image.new("RGB", (WIDTH, HEIGHT), (196, 172, 124))
    stain = Image.merge("RGB", (noise, noise, noise.point(lambda v: v * 0.8)))
    return ImageChops.multiply(base, ImageChops.add(stain, Image.new("RGB", (WIDTH, HEIGHT), (110, 110, 110))))


def darken_rim(img):
    mask = Image.new("L", (WIDTH, HEIGHT), 0)
    d = ImageDraw.Draw(mask)
    for i in range(40):
        d.rectangle((i, i, WIDTH - 1 - i, HEIGHT - 1 - i), outline=int(150 * (1 - i / 40) ** 2))
    shade = Image.new("RGB", (WIDTH, HEIGHT), (60, 40, 20))
    return Image.composite(shade, img, mask.filter(ImageFilter.GaussianBlur(4)))


def grid(d):
    ink = (120, 96, 64)
    for x in range(0, WIDTH, 96):
        d.line((x, 0, x, HEIGHT), fill=ink)
    for y in range(0, HEIGHT, 64):
        d.line((0, y, WIDTH, y), fill=ink)


def compass(d, cx, cy, r):
    ink = (80, 56, 32)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), outline=ink, width=2)
    d.ellipse((cx - r // 3, cy - r // 3, cx + r // 3, cy + r // 3), outline=ink)
    for k in range(8):
        a = k * math.pi / 4
        long = r if k % 2 == 0 else r * 0.6
        tip = (cx + long * math.sin(a), cy - long * math.cos(a))
        left = (cx + r * 0.12 * math.sin(a - math.pi / 2), cy - r * 0.12 * math.cos(a - math.pi / 2))
        right = (cx + r * 0.12 * math.sin(a + math.pi / 2), cy - r * 0.12 * math.cos(a + math.pi / 2))
        d.polygon([tip, left, (cx, cy)], fill=ink)
        d.polygon([tip, right, (cx, cy)], outline=ink)
    # The north mark: an N of three strokes above the rose.
    nx, ny = cx, cy - r - 16
    d.line((nx - 5, ny + 6, nx - 5, ny - 6, nx + 5, ny + 6, nx + 5, ny - 6), fill=ink, width=2)


def make_backdrop():
    img = parchment()
    d = ImageDraw.Draw(img)
    grid(d)
    compass(d, 660, 400, 60)
    return darken_rim(img)


def main(out_dir):
    folder = os.path.join(out_dir, "truegfx")
    os.makedirs(folder, exist_ok=True)
    make_backdrop().save(os.path.join(folder, "rndworld.png"))


if __name__ == "__main__":
    main(sys.argv[1])
