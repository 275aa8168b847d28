"""The map screen's frame picture "truegfx/map.jpg" (800 x 600): a weathered
timber backdrop with a sunken well where the map view sits (14, 89)-(465, 550),
a panel bed at the right and a strip for the header above the map.

In play the map view covers the well. The farewell screen, the talk screen and
the map of known areas draw on the picture itself and run their text across the
well's edge, so the well holds an old chart in the timber's own dark tones:
light text reads on it as on the wood beside it."""
import os
import random
import sys

from PIL import Image, ImageDraw

W, H = 800, 600
WOOD = (74, 56, 40)


def planks(img, rng):
    d = ImageDraw.Draw(img)
    for y in range(0, H, 24):
        shade = rng.uniform(0.85, 1.1)
        colour = tuple(int(v * shade) for v in WOOD)
        d.rectangle((0, y, W, y + 23), fill=colour)
        d.line([(0, y), (W, y)], fill=(40, 30, 22))
        for _ in range(60):
            x = rng.randint(0, W)
            d.line([(x, y + rng.randint(3, 20)), (x + rng.randint(20, 80), y + rng.randint(3, 20))],
                   fill=tuple(int(v * 0.85) for v in colour))


def bevel(d, box, light, dark, width=3):
    x1, y1, x2, y2 = box
    for i in range(width):
        d.line([(x1 - i, y2 + i), (x1 - i, y1 - i), (x2 + i, y1 - i)], fill=dark)
        d.line([(x2 + i, y1 - i), (x2 + i, y2 + i), (x1 - i, y2 + i)], fill=light)


WELL = (14, 89, 465, 550)
WATER = (46, 50, 50)
LOWLAND = (66, 54, 40)
HIGHLAND = (84, 68, 50)
COAST = (100, 82, 60)
GRID = (58, 48, 38)
SEA_LEVEL = 0.47


def height_field(rng, w, h):
    """Smooth heights 0..1 as a list of rows: random lattices of a few sizes,
    scaled up and summed."""
    total = [0.0] * (w * h)
    for cells, amp in ((5, 0.55), (11, 0.3), (23, 0.15)):
        lattice = Image.new("F", (cells, cells))
        lattice.putdata([rng.random() * amp for _ in range(cells * cells)])
        layer = lattice.resize((w, h), Image.BICUBIC).getdata()
        total = [a + b for a, b in zip(total, layer)]
    return [total[y * w:(y + 1) * w] for y in range(h)]


def blend(c1, c2, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(int(a + (b - a) * t) for a, b in zip(c1, c2))


def chart(img, rng):
    """Land, water and a coast line in the timber's tones, with a faint grid."""
    x1, y1, x2, y2 = WELL
    w, h = x2 - x1 + 1, y2 - y1 + 1
    heights = height_field(rng, w, h)
    pixels = img.load()
    for y in range(h):
        for x in range(w):
            v = heights[y][x]
            if abs(v - SEA_LEVEL) < 0.008:
                colour = COAST
            elif v < SEA_LEVEL:
                colour = blend(WATER, LOWLAND, (v - SEA_LEVEL + 0.25) * 0.6)
            else:
                colour = blend(LOWLAND, HIGHLAND, (v - SEA_LEVEL) * 3.0)
            grain = rng.randint(-3, 3)
            pixels[x1 + x, y1 + y] = tuple(c + grain for c in colour)
    d = ImageDraw.Draw(img)
    for gx in range(x1 + 56, x2, 113):
        d.line([(gx, y1), (gx, y2)], fill=GRID)
    for gy in range(y1 + 57, y2, 115):
        d.line([(x1, gy), (x2, gy)], fill=GRID)


def main(out_dir):
    rng = random.Random(5)
    img = Image.new("RGB", (W, H))
    planks(img, rng)
    d = ImageDraw.Draw(img)
    chart(img, rng)
    bevel(d, (13, 88, 466, 551), (150, 120, 90), (30, 22, 16))
    d.rectangle((478, 10, 790, 590), fill=(58, 44, 32))
    bevel(d, (478, 10, 790, 590), (120, 96, 70), (30, 22, 16), 2)
    os.makedirs(os.path.join(out_dir, "truegfx"), exist_ok=True)
    img.save(os.path.join(out_dir, "truegfx", "map.jpg"), quality=90)


if __name__ == "__main__":
    main(sys.argv[1])
