"""Start-up picture "truegfx/tahtitaivas.jpg": a starry night sky over a dark
spruce horizon, 800 x 600, drawn from scratch with a fixed seed."""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

W, H = 800, 600
HORIZON = 500


def sky_gradient(img):
    d = ImageDraw.Draw(img)
    for y in range(H):
        t = y / HORIZON if y < HORIZON else 1.0
        r = int(4 + 14 * t)
        g = int(6 + 22 * t)
        b = int(22 + 48 * t)
        d.line([(0, y), (W, y)], fill=(r, g, b))


def milky_way(rng):
    band = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(band)
    for _ in range(2600):
        s = rng.random()
        x = s * W
        y = 80 + s * 300 + rng.gauss(0, 38)
        rad = rng.uniform(4, 14)
        d.ellipse((x - rad, y - rad, x + rad, y + rad), fill=rng.randint(6, 16))
    return band.filter(ImageFilter.GaussianBlur(12))


def stars(img, rng):
    d = ImageDraw.Draw(img)
    for _ in range(1400):
        x, y = rng.randrange(W), rng.randrange(HORIZON)
        v = int(90 + 165 * rng.random() ** 3)
        tint = rng.choice([(0, 0, 0), (-20, -10, 0), (0, -10, -30)])
        d.point((x, y), fill=tuple(max(0, min(255, v + c)) for c in tint))
    for _ in range(45):
        x, y = rng.randrange(W), rng.randrange(HORIZON - 40)
        glow = rng.uniform(1.5, 3.0)
        d.ellipse((x - glow, y - glow, x + glow, y + glow), fill=(200, 210, 240))
        d.point((x, y), fill=(255, 255, 255))
        d.line([(x - 4, y), (x + 4, y)], fill=(150, 160, 200))
        d.line([(x, y - 4), (x, y + 4)], fill=(150, 160, 200))


def spruce(d, x, base, height):
    tiers = max(4, height // 9)
    for i in range(tiers):
        top = base - height + i * height / tiers
        half = 3 + i * height / tiers * 0.28
        d.polygon([(x, top), (x - half, top + height / tiers * 1.6), (x + half, top + height / tiers * 1.6)],
                  fill=(2, 4, 6))
    d.rectangle((x - 1, base - 4, x + 1, base), fill=(2, 4, 6))


def horizon(img, rng):
    d = ImageDraw.Draw(img)
    ground = [(0, H)]
    for x in range(0, W + 10, 10):
        ground.append((x, HORIZON + 18 * math.sin(x / 130.0) + 8 * math.sin(x / 41.0)))
    ground.append((W, H))
    d.polygon(ground, fill=(3, 5, 8))
    x = 0
    while x < W + 20:
        base = HORIZON + 18 * math.sin(x / 130.0) + 8 * math.sin(x / 41.0) + 4
        spruce(d, x, base, rng.randint(30, 85))
        x += rng.randint(7, 19)


def make_sky():
    rng = random.Random(1147)
    img = Image.new("RGB", (W, H))
    sky_gradient(img)
    light = Image.new("RGB", (W, H), (70, 80, 120))
    img = Image.composite(light, img, milky_way(rng))
    stars(img, rng)
    horizon(img, rng)
    return img


def main(out_dir):
    folder = os.path.join(out_dir, "truegfx")
    os.makedirs(folder, exist_ok=True)
    make_sky().save(os.path.join(folder, "tahtitaivas.jpg"), quality=92)


if __name__ == "__main__":
    main(sys.argv[1])
