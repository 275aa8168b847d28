"""The pictures of the game-information pages, painted from plain shapes with
fixed seeds: "truegfx/info_campfire.png" (240 x 150, a campfire at dusk by a
lake, shown on the FIRE page).
"""
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

from gen_creation_splash import spruce


def lerp(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def campfire(path):
    w, h = 240, 150
    rnd = random.Random(4401)
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    horizon = 70
    for y in range(horizon):
        d.line([(0, y), (w, y)], fill=lerp((24, 30, 62), (170, 96, 70), (y / horizon) ** 1.5))
    for y in range(horizon, h):
        d.line([(0, y), (w, y)], fill=lerp((40, 44, 60), (22, 26, 30), (y - horizon) / (h - horizon)))
    for x in range(-6, w + 6, 8):
        spruce(d, x, horizon + rnd.randint(-2, 2), rnd.randint(18, 34), (14, 24, 20))
    # The lake under the trees, and the glow on the ground around the fire.
    d.rectangle([0, horizon + 2, w, horizon + 16], fill=(58, 62, 92))
    for r in range(46, 0, -2):
        d.ellipse([120 - r * 1.6, 122 - r * 0.5, 120 + r * 1.6, 122 + r * 0.5],
                  fill=lerp((34, 30, 30), (150, 84, 30), 1 - r / 46))
    # Logs in a cross and the flames over them.
    d.line([(96, 130), (144, 116)], fill=(70, 44, 24), width=6)
    d.line([(96, 116), (144, 130)], fill=(84, 52, 28), width=6)
    for n, (dx, top, colour) in enumerate([(-10, 88, (230, 90, 20)), (8, 84, (240, 120, 30)),
                                           (0, 76, (250, 170, 40)), (-3, 96, (255, 220, 120))]):
        d.polygon([(120 + dx - 11, 124), (120 + dx + 11, 124), (120 + dx + rnd.randint(-3, 3), top)], fill=colour)
    for n in range(18):
        x, y = 120 + rnd.randint(-16, 16), rnd.randint(40, 80)
        d.point((x, y), fill=(255, 200, 90))
    img = img.filter(ImageFilter.SMOOTH)
    img.save(path)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_info_pictures.py GAME_DIR")
    out = os.path.join(sys.argv[1], "truegfx")
    os.makedirs(out, exist_ok=True)
    campfire(os.path.join(out, "info_campfire.png"))


if __name__ == "__main__":
    main()
