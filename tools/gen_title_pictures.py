"""Pictures of the title, the intro, death and two screen backgrounds, painted
from scratch with fixed seeds into GAME_DIR/truegfx/:

- "trvstart.jpg"      the intro's dawn over a lake between spruce ridges
- "trvstar2.jpg"      the title screen: northern lights over a frozen lake
- "trvlogo.png"       the game's name in angular carved letters (transparent)
- "quellamlogo.png"   the makers' mark: a spruce in a ring (transparent)
- "sarvet.jpg"        the death screen: reindeer antlers against a dusk sky
- "supernatural.jpg"  the rituals screen: a spirit fire under the aurora
- "taskpic.jpg"       the game-course screen: a birch-bark map
"""
import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter


W, H = 800, 600


def spruce(d, x, base, height, colour):
    """A silhouette of layered triangles on an ImageDraw."""
    tiers = max(3, int(height) // 8)
    for i in range(tiers):
        top = base - height + i * height / tiers
        half = 2 + (i + 1) * height / tiers * 0.3
        d.polygon([(x, top), (x - half, top + height / tiers * 1.7), (x + half, top + height / tiers * 1.7)],
                  fill=colour)

# Carved letters on a 4 x 6 grid: strokes of (x, y) points.
LETTERS = {
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "A": [[(0, 6), (2, 0), (4, 6)], [(1, 3.5), (3, 3.5)]],
    "R": [[(0, 6), (0, 0), (3.5, 0.8), (3.5, 2.4), (0, 3)], [(1.2, 3), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "D": [[(0, 0), (0, 6), (2.5, 6), (4, 4), (4, 2), (2.5, 0), (0, 0)]],
}


def vertical(img, top, bottom):
    d = ImageDraw.Draw(img)
    for y in range(img.height):
        t = y / max(1, img.height - 1)
        d.line([(0, y), (img.width, y)], fill=tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)))


def ridge(d, rng, base, amp, colour, trees, tree_h):
    pts = [(0, H)]
    y = base
    for x in range(0, W + 20, 20):
        y = base + amp * math.sin(x / 130.0 + rng.random()) + rng.uniform(-4, 4)
        pts.append((x, y))
        for _ in range(trees):
            tx = x + rng.uniform(0, 20)
            spruce(d, tx, y + 6, int(tree_h * rng.uniform(0.6, 1.2)), colour)
    pts.append((W, H))
    d.polygon(pts, fill=colour)


def aurora(rng, colour, strength):
    glow = Image.new("RGB", (W, H), (0, 0, 0))
    d = ImageDraw.Draw(glow)
    for band in range(3):
        phase = rng.uniform(0, 6)
        y0 = 70 + band * 55
        for x in range(0, W, 3):
            y = y0 + 40 * math.sin(x / 160.0 + phase) + 15 * math.sin(x / 47.0 + phase * 2)
            tall = 90 + 50 * math.sin(x / 90.0 + phase)
            for k in range(int(tall)):
                a = strength * (1 - k / tall) ** 2
                c = tuple(int(ch * a) for ch in colour)
                d.point((x, y - k), fill=c)
                d.point((x + 1, y - k), fill=c)
    return glow.filter(ImageFilter.GaussianBlur(6))


def add(img, glow):
    return ImageChops.add(img, glow)


def stars(img, rng, count, limit):
    d = ImageDraw.Draw(img)
    for _ in range(count):
        v = int(110 + 145 * rng.random() ** 3)
        d.point((rng.randrange(W), rng.randrange(limit)), fill=(v, v, v))


def reflection(img, horizon):
    sky = img.crop((0, horizon - (H - horizon), W, horizon)).transpose(Image.FLIP_TOP_BOTTOM)
    sky = Image.blend(sky, Image.new("RGB", sky.size, (10, 20, 30)), 0.45)
    img.paste(sky, (0, horizon))


def trvstart(out):
    rng = random.Random(301)
    img = Image.new("RGB", (W, H))
    vertical(img, (30, 40, 80), (235, 150, 90))
    d = ImageDraw.Draw(img)
    d.ellipse((520, 330, 600, 410), fill=(255, 220, 160))
    img = img.filter(ImageFilter.GaussianBlur(2))
    horizon = 400
    d = ImageDraw.Draw(img)
    ridge(d, rng, 360, 12, (60, 55, 80), 1, 26)
    ridge(d, rng, 392, 6, (25, 25, 40), 2, 40)
    # The still lake mirrors the ridges and the sky above them.
    reflection(img, horizon)
    d = ImageDraw.Draw(img)
    d.rectangle((0, horizon, W, horizon + 2), fill=(25, 25, 40))
    for y in range(horizon + 8, H, 9):
        x = rng.randrange(W)
        d.line([(x, y), (x + rng.randrange(30, 120), y)], fill=(240, 170, 110))
    img.save(out, quality=90)


def night(rng, top, bottom, star_count, lights, ridge_base):
    """A starry night with northern lights ((colour, strength, seed) each) over a spruce ridge."""
    img = Image.new("RGB", (W, H))
    vertical(img, top, bottom)
    stars(img, rng, star_count, ridge_base)
    for colour, strength, seed in lights:
        img = add(img, aurora(random.Random(seed) if seed else rng, colour, strength))
    d = ImageDraw.Draw(img)
    ridge(d, rng, ridge_base, 16, (6, 8, 14), 2, 48)
    return img, d


def trvstar2(out):
    rng = random.Random(302)
    img, d = night(rng, (3, 6, 20), (20, 40, 60), 900, (((60, 255, 140), 0.9, 0), ((150, 60, 200), 0.35, 9)), 420)
    d.rectangle((0, 450, W, H), fill=(170, 190, 210))
    for y in range(450, H, 2):
        shade = int(150 + 50 * (y - 450) / 150)
        d.line([(0, y), (W, y)], fill=(shade - 20, shade, shade + 20))
    for _ in range(40):
        x, y = rng.randrange(W), rng.randrange(455, H)
        d.line([(x, y), (x + rng.randrange(20, 90), y + rng.randrange(-3, 3))], fill=(120, 140, 160))
    img.save(out, quality=90)


def carve(d, text, x0, y0, scale, width, colour):
    x = x0
    for ch in text:
        for stroke in LETTERS[ch]:
            d.line([(x + px * scale, y0 + py * scale) for px, py in stroke], fill=colour, width=width, joint="curve")
        x += 5.6 * scale


def trvlogo(out):
    img = Image.new("RGBA", (180, 48), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for dx, dy in ((2, 2), (1, 1)):
        carve(d, "TARNVELD", 8 + dx, 6 + dy, 3.6, 4, (20, 10, 0, 255))
    carve(d, "TARNVELD", 8, 6, 3.6, 3, (230, 180, 60, 255))
    d.line([(8, 36), (170, 36)], fill=(200, 150, 50, 255), width=2)
    for x in range(14, 170, 12):
        d.polygon([(x, 38), (x + 4, 43), (x + 8, 38)], fill=(170, 120, 40, 255))
    img.save(out)


def quellamlogo(out):
    img = Image.new("RGBA", (40, 40), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((1, 1, 38, 38), outline=(200, 210, 230, 255), width=3)
    spruce(d, 20, 33, 26, (60, 140, 80, 255))
    img.save(out)


def sarvet(out):
    rng = random.Random(304)
    img = Image.new("RGB", (W, H))
    vertical(img, (40, 20, 50), (150, 60, 40))
    stars(img, rng, 120, 200)
    d = ImageDraw.Draw(img)
    ridge(d, rng, 430, 10, (20, 12, 20), 1, 30)

    def antler(x, y, angle, length, depth, side):
        if depth == 0 or length < 8:
            return
        x2 = x + length * math.cos(angle)
        y2 = y - length * math.sin(angle)
        d.line([(x, y), (x2, y2)], fill=(225, 210, 180), width=max(2, depth * 3))
        antler(x2, y2, angle + side * 0.25, length * 0.8, depth - 1, side)
        antler((x + x2) / 2, (y + y2) / 2, angle - side * 0.7, length * 0.5, depth - 1, side)

    antler(380, 330, math.radians(120), 90, 5, 1)
    antler(420, 330, math.radians(60), 90, 5, -1)
    d.ellipse((370, 318, 430, 350), fill=(225, 210, 180))
    img = img.filter(ImageFilter.SMOOTH)
    img.save(out, quality=90)


def supernatural(out):
    rng = random.Random(305)
    img, d = night(rng, (5, 5, 25), (40, 20, 60), 600, (((120, 80, 255), 0.8, 0),), 470)
    fire = Image.new("RGB", (W, H))
    f = ImageDraw.Draw(fire)
    for i in range(40):
        r = 70 - i * 1.5
        f.ellipse((400 - r, 520 - r * 1.8, 400 + r, 540), fill=(int(6 * i), int(3 * i), int(7 * i)))
    img = add(img, fire.filter(ImageFilter.GaussianBlur(10)))
    img.save(out, quality=90)


def taskpic(out):
    rng = random.Random(306)
    img = Image.new("RGB", (W, H), (214, 196, 160))
    d = ImageDraw.Draw(img)
    for _ in range(500):
        x, y = rng.randrange(W), rng.randrange(H)
        d.line([(x, y), (x + rng.randrange(10, 60), y)], fill=(190 + rng.randrange(20), 170, 130))
    for _ in range(5):
        cx, cy, r = rng.randrange(100, 700), rng.randrange(120, 500), rng.randrange(40, 90)
        pts = [(cx + r * (0.7 + 0.3 * rng.random()) * math.cos(a / 10 * math.tau),
                cy + r * 0.6 * (0.7 + 0.3 * rng.random()) * math.sin(a / 10 * math.tau)) for a in range(10)]
        d.polygon(pts, outline=(90, 70, 50), fill=(170, 180, 170))
    x, y = 60, 560
    for _ in range(40):
        nx, ny = x + rng.randrange(10, 30), y - rng.randrange(-5, 20)
        d.line([(x, y), (nx, ny)], fill=(120, 40, 30), width=2)
        x, y = nx, ny
    for _ in range(60):
        spruce(d, rng.randrange(W), rng.randrange(60, H), rng.randrange(10, 18), (70, 90, 60))
    d.rectangle((0, 0, W - 1, H - 1), outline=(90, 60, 40), width=6)
    img.filter(ImageFilter.SMOOTH).save(out, quality=90)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_title_pictures.py GAME_DIR")
    out = os.path.join(sys.argv[1], "truegfx")
    os.makedirs(out, exist_ok=True)
    for name, paint in (("trvstart.jpg", trvstart), ("trvstar2.jpg", trvstar2), ("trvlogo.png", trvlogo),
                        ("quellamlogo.png", quellamlogo), ("sarvet.jpg", sarvet),
                        ("supernatural.jpg", supernatural), ("taskpic.jpg", taskpic)):
        paint(os.path.join(out, name))


if __name__ == "__main__":
    main()
