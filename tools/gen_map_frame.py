"""The map screen's frame picture "truegfx/map.jpg" (800 x 600): a weathered
timber backdrop with a sunken well where the map view sits (14, 89)-(465, 550),
a panel bed at the right and a strip for the header above the map."""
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


def main(out_dir):
    rng = random.Random(5)
    img = Image.new("RGB", (W, H))
    planks(img, rng)
    d = ImageDraw.Draw(img)
    d.rectangle((14, 89, 465, 550), fill=(0, 0, 0))
    bevel(d, (13, 88, 466, 551), (150, 120, 90), (30, 22, 16))
    d.rectangle((478, 10, 790, 590), fill=(58, 44, 32))
    bevel(d, (478, 10, 790, 590), (120, 96, 70), (30, 22, 16), 2)
    os.makedirs(os.path.join(out_dir, "truegfx"), exist_ok=True)
    img.save(os.path.join(out_dir, "truegfx", "map.jpg"), quality=90)


if __name__ == "__main__":
    main(sys.argv[1])
