"""The pictures of the start-up scenarios and the game courses, painted from
plain shapes with fixed seeds: "truegfx/aamu.jpg" (800 x 600, the morning
behind the story screen), "truegfx/scenario_<n>.png" (380 x 270, one scene per
start-up scenario) and "truegfx/coursepic_<n>.png" (380 x 160, the three game
courses).
"""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

from gen_creation_splash import spruce


def lerp(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def sky(d, w, top, bottom, horizon):
    for y in range(horizon):
        d.line([(0, y), (w, y)], fill=lerp(top, bottom, (y / max(1, horizon)) ** 1.3))


def hills(d, rnd, w, horizon, colour, height, wave):
    points = [(0, horizon)]
    for x in range(0, w + 20, 20):
        points.append((x, horizon - height - height * 0.6 * math.sin(x / wave + rnd.random()) - rnd.randint(0, 6)))
    points.append((w, horizon))
    d.polygon(points, fill=colour)


def forest_band(d, rnd, w, base, low, high, colour):
    for x in range(-10, w + 10, 7):
        spruce(d, x, base + rnd.randint(-3, 3), rnd.randint(low, high), colour)


def ground(d, w, h, top, near, far):
    for y in range(top, h):
        d.line([(0, y), (w, y)], fill=lerp(far, near, (y - top) / max(1, h - top)))


def lake(d, x0, y0, x1, y1, colour):
    d.ellipse([x0, y0, x1, y1], fill=colour)
    for y in range(y0 + 4, y1 - 2, 5):
        d.line([(x0 + (x1 - x0) * 0.3, y), (x0 + (x1 - x0) * 0.55, y)], fill=lerp(colour, (230, 230, 240), 0.35))


def log_house(d, x, base, w, h, done=True):
    for row in range(0, h, 6):
        d.rectangle([x, base - row - 5, x + w, base - row], fill=(128, 88, 52), outline=(84, 56, 34))
    if done:
        d.polygon([(x - 6, base - h), (x + w / 2, base - h - h * 0.7), (x + w + 6, base - h)], fill=(96, 74, 50))
        d.rectangle([x + w / 2 - 5, base - 18, x + w / 2 + 5, base], fill=(40, 28, 20))
    else:
        for k in range(4):
            d.line([(x - 10 + k * 12, base + 6), (x + 30 + k * 12, base + 2)], fill=(150, 104, 60), width=4)


def kota(d, x, base, h, cover):
    d.polygon([(x, base - h), (x - h * 0.5, base), (x + h * 0.5, base)], fill=cover, outline=(60, 50, 40))
    d.line([(x - 5, base - h - 8), (x + 5, base - h + 4)], fill=(70, 50, 30), width=2)
    d.line([(x + 5, base - h - 8), (x - 5, base - h + 4)], fill=(70, 50, 30), width=2)
    d.polygon([(x, base - h * 0.35), (x - 6, base), (x + 6, base)], fill=(40, 30, 24))


def fire(d, x, y, size):
    d.ellipse([x - size, y - 2, x + size, y + 3], fill=(70, 40, 30))
    d.polygon([(x - size * 0.7, y), (x, y - size * 2), (x + size * 0.7, y)], fill=(220, 80, 20))
    d.polygon([(x - size * 0.4, y), (x, y - size * 1.3), (x + size * 0.4, y)], fill=(255, 210, 80))


def person(d, x, base, colour, lying=False):
    if lying:
        d.ellipse([x - 18, base - 6, x + 14, base], fill=colour)
        d.ellipse([x + 12, base - 8, x + 20, base], fill=(220, 180, 150))
        return
    d.rectangle([x - 4, base - 22, x + 4, base - 6], fill=colour)
    d.line([(x - 2, base - 6), (x - 3, base)], fill=(60, 50, 40), width=3)
    d.line([(x + 2, base - 6), (x + 3, base)], fill=(60, 50, 40), width=3)
    d.ellipse([x - 4, base - 31, x + 4, base - 22], fill=(220, 180, 150))


def landscape(w, h, seed, horizon, sky_colours, hill_height, tree_sizes, ground_colours, hill_colour=(88, 100, 140)):
    """Sky, far hills, a band of spruce forest and the ground before it."""
    rnd = random.Random(seed)
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    sky(d, w, sky_colours[0], sky_colours[1], horizon)
    hills(d, rnd, w, horizon, hill_colour, hill_height, 50)
    forest_band(d, rnd, w, horizon + 6, tree_sizes[0], tree_sizes[1], (30, 60, 44))
    ground(d, w, h, horizon + 6, ground_colours[0], ground_colours[1])
    return img, d


SUMMER_GROUND = ((66, 92, 44), (84, 108, 56))
WINTER_GROUND = ((232, 236, 244), (204, 212, 226))  # snow, bluish in the distance


def scene(n, winter=False):
    """One start-up scenario as a small landscape; in winter under snow, the
    lake frozen, for a character who starts in the cold months."""
    w, h = 380, 270
    horizon = 130
    dusk = n in (2, 3, 5)
    colours = ((60, 60, 110), (230, 140, 90)) if dusk else ((90, 140, 200), (220, 226, 210))
    if winter:
        colours = ((70, 70, 110), (220, 170, 150)) if dusk else ((140, 160, 190), (226, 230, 236))
    img, d = landscape(w, h, 2400 + n, horizon, colours, 26, (20, 36), WINTER_GROUND if winter else SUMMER_GROUND,
                       (150, 160, 186) if winter else (88, 100, 140))
    if n in (0, 1, 7):
        lake(d, 20, horizon + 20, 200, horizon + 70, (176, 196, 214) if winter else (52, 96, 160))
    if n == 1:
        for k in range(4):
            log_house(d, 200 + k * 42, horizon + 40 + (k % 2) * 10, 30, 24)
        d.rectangle([220, horizon + 70, 360, horizon + 110], fill=(214, 214, 206) if winter else (180, 160, 80))
    elif n == 2:
        for k in range(3):
            kota(d, 90 + k * 100, horizon + 90, 70, (110, 40, 36))
        fire(d, 190, horizon + 120, 10)
        person(d, 300, horizon + 130, (80, 30, 30))
    elif n == 3:
        person(d, 180, horizon + 100, (90, 80, 60), lying=True)
        d.line([(200, horizon + 104), (225, horizon + 95)], fill=(110, 80, 50), width=3)
        d.ellipse([280, horizon + 50, 330, horizon + 80], fill=(50, 40, 34))
    elif n == 4:
        log_house(d, 140, horizon + 95, 90, 36, done=False)
    elif n == 5:
        d.line([(0, horizon + 110), (w, horizon + 90)], fill=(140, 120, 90), width=14)
        person(d, 190, horizon + 104, (120, 90, 70), lying=True)
        d.ellipse([170, horizon + 104, 176, horizon + 108], fill=(150, 20, 20))
    elif n == 6:
        for k in range(5):
            x = 60 + k * 60
            d.line([(x, horizon + 110), (x, horizon + 80)], fill=(120, 84, 50), width=3)
            d.arc([x - 8, horizon + 76, x + 8, horizon + 92], 0, 360, fill=(200, 190, 160))
        person(d, 320, horizon + 120, (90, 110, 70))
    elif n == 7:
        d.polygon([(70, horizon + 40), (140, horizon + 40), (130, horizon + 48), (80, horizon + 48)], fill=(110, 76, 44))
        d.line([(110, horizon + 40), (160, horizon + 5)], fill=(90, 70, 50), width=2)
        for k in range(6):
            d.line([(230 + k * 18, horizon + 80), (230 + k * 18, horizon + 120)], fill=(180, 180, 160))
    elif n == 8:
        for k in range(0, w, 8):
            d.line([(k, horizon + 70 + (k // 40) % 2), (k, horizon + 40)], fill=(110, 80, 50), width=3)
        d.line([(0, horizon + 50), (w, horizon + 55)], fill=(120, 90, 56), width=2)
        d.ellipse([160, horizon + 90, 220, horizon + 110], fill=(50, 36, 26))
    elif n == 9:
        d.polygon([(150, horizon + 100), (210, horizon + 50), (230, horizon + 100)], fill=(90, 110, 70))
        for k in range(5):
            d.line([(260, horizon + 110 - k * 5), (320, horizon + 106 - k * 5)], fill=(130, 92, 56), width=5)
        fire(d, 120, horizon + 110, 8)
    elif n == 10:
        for k in range(6):
            d.line([(0, horizon + 40 + k * 14), (w, horizon + 34 + k * 14)], fill=(110, 84, 50), width=5)
        log_house(d, 270, horizon + 35, 40, 28)
        person(d, 120, horizon + 120, (140, 110, 70))
    if n == 0:
        person(d, 260, horizon + 120, (100, 90, 70))
        fire(d, 290, horizon + 122, 6)
    return img.filter(ImageFilter.SMOOTH)


def course(n):
    """The three game courses: a free land, a first camp, the wide world."""
    w, h = 380, 160
    horizon = 80
    tops = {1: ((70, 120, 190), (230, 220, 190)), 2: ((120, 150, 190), (240, 200, 150)), 3: ((40, 50, 100), (200, 120, 110))}
    img, d = landscape(w, h, 3100 + n, horizon, tops[n], 18 + n * 6, (14, 26), ((62, 88, 42), (82, 104, 54)))
    if n == 1:
        lake(d, 30, horizon + 20, 260, horizon + 64, (52, 96, 160))
        person(d, 310, horizon + 66, (100, 90, 70))
    elif n == 2:
        kota(d, 200, horizon + 60, 46, (150, 140, 116))
        fire(d, 250, horizon + 62, 6)
        person(d, 150, horizon + 64, (100, 90, 70))
    else:
        for k in range(3):
            log_house(d, 60 + k * 36, horizon + 40, 26, 20)
        d.line([(0, horizon + 70), (w, horizon + 50)], fill=(150, 130, 100), width=6)
        for k in range(3):
            person(d, 230 + k * 30, horizon + 62, [(120, 40, 40), (60, 80, 120), (90, 110, 70)][k])
    return img.filter(ImageFilter.SMOOTH)


PICTURE_BOTTOM = 25 + 270  # the scenario picture's lower edge on the story screen


def morning():
    """The morning behind the story screen: a pale dawn over still water."""
    w, h = 800, 600
    rnd = random.Random(2411)
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    horizon = 250
    sky(d, w, (50, 64, 110), (236, 186, 140), horizon)
    d.ellipse([560, horizon - 60, 640, horizon + 20], fill=(255, 236, 190))
    hills(d, rnd, w, horizon, (80, 90, 130), 30, 90)
    forest_band(d, rnd, w, horizon + 6, 24, 46, (30, 44, 52))
    for y in range(horizon + 6, h):
        d.line([(0, y), (w, y)], fill=lerp((170, 140, 130), (24, 34, 60), ((y - horizon) / (h - horizon)) ** 0.7))
    # The sun's glitter stays behind the scenario picture: the story text runs
    # across the water below it and must not sit on bright stripes.
    for y in range(horizon + 12, PICTURE_BOTTOM - 2, 6):
        half = 8 + (y - horizon) * 0.4 + rnd.randint(-4, 4)
        d.line([(600 - half, y), (600 + half, y)], fill=(240, 206, 160))
    return img.filter(ImageFilter.SMOOTH)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_scenario_pictures.py GAME_DIR")
    out = os.path.join(sys.argv[1], "truegfx")
    os.makedirs(out, exist_ok=True)
    morning().save(os.path.join(out, "aamu.jpg"), quality=88)
    for n in range(11):
        scene(n).save(os.path.join(out, f"scenario_{n}.png"))
        scene(n, winter=True).save(os.path.join(out, f"scenario_{n}_winter.png"))
    for n in range(1, 4):
        course(n).save(os.path.join(out, f"coursepic_{n}.png"))


if __name__ == "__main__":
    main()
