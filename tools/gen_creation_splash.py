"""The picture behind character creation, "truegfx/crtplr.jpg", 800 x 594: a
dawn over a northern lake, the sun rising between blue hills, spruce forest
on the shores and a small smoking kota on the near bank - a new life begins.
Drawn from plain shapes with a fixed seed, the same on every build.
"""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

W, H = 800, 594


def lerp(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def spruce(d, x, base, height, colour):
    for k in range(6):
        w = height * (0.32 - 0.045 * k)
        top = base - height * (0.18 + 0.15 * k)
        bottom = base - height * 0.15 * k
        d.polygon([(x - w, bottom), (x, top - height * 0.12), (x + w, bottom)], fill=colour)
    d.rectangle([x - 2, base - height * 0.05, x + 2, base], fill=(40, 30, 24))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_creation_splash.py GAME_DIR")
    rnd = random.Random(1016)
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    horizon = 330
    for y in range(horizon):
        t = y / horizon
        d.line([(0, y), (W, y)], fill=lerp((40, 52, 96), (246, 170, 110), t ** 1.4))
    sun_x, sun_y = 520, horizon - 18
    for r in range(90, 0, -6):
        d.ellipse([sun_x - r, sun_y - r, sun_x + r, sun_y + r], fill=lerp((246, 170, 110), (255, 236, 170), 1 - r / 90))
    d.ellipse([sun_x - 26, sun_y - 26, sun_x + 26, sun_y + 26], fill=(255, 246, 210))
    # far hills
    for layer, colour in ((0, (86, 96, 140)), (1, (62, 74, 112))):
        points = [(0, horizon)]
        for x in range(0, W + 40, 40):
            points.append((x, horizon - 40 + layer * 16 - 30 * math.sin(x / (90 + 40 * layer) + layer) - rnd.randint(0, 10)))
        points.append((W, horizon))
        d.polygon(points, fill=colour)
    # the lake with the sun's path
    for y in range(horizon, H):
        t = (y - horizon) / (H - horizon)
        d.line([(0, y), (W, y)], fill=lerp((190, 140, 120), (30, 44, 76), t ** 0.7))
    for y in range(horizon + 4, 470, 5):
        half = 10 + (y - horizon) * 0.5 + rnd.randint(-6, 6)
        d.line([(sun_x - half, y), (sun_x + half, y)], fill=(255, 220, 160))
    # far shore forest
    for x in range(-10, W + 10, 9):
        spruce(d, x, horizon + 4, rnd.randint(24, 44), (36, 48, 58))
    # near bank with forest on both sides and a kota
    d.polygon([(0, H), (0, 470), (160, 500), (330, 540), (520, 560), (800, 520), (800, H)], fill=(38, 54, 36))
    for x in list(range(-20, 230, 26)) + list(range(600, 830, 24)):
        spruce(d, x, 520 + rnd.randint(-20, 30), rnd.randint(150, 240), (20, 40, 30))
    kx, ky = 330, 545
    d.polygon([(kx - 44, ky), (kx, ky - 80), (kx + 44, ky)], fill=(120, 100, 80), outline=(50, 40, 30))
    d.polygon([(kx - 10, ky), (kx, ky - 34), (kx + 10, ky)], fill=(250, 170, 70))
    # a thin wisp of smoke drifting with the morning air, fading into the sky
    for k in range(22):
        r = 3 + k // 3
        x = kx + k * 4 + 8 * math.sin(k / 2.5)
        y = ky - 84 - k * 9
        sky = img.getpixel((int(x), int(y)))
        d.ellipse([x - r, y - r, x + r, y + r], fill=lerp((170, 164, 172), sky, k / 24))
    img = img.filter(ImageFilter.SMOOTH)
    out = os.path.join(sys.argv[1], "truegfx")
    os.makedirs(out, exist_ok=True)
    img.save(os.path.join(out, "crtplr.jpg"), quality=88)


if __name__ == "__main__":
    main()
