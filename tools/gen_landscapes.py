"""Landscape pictures "truegfx/<stem>_400x300.jpg" (arrival pictures) and
"truegfx/<stem>_small.jpg" (158 x 58, the map header), one per landscape stem
and its winter form, painted from scratch: sky, far hills, then the motif.
"""
import os
import random
import sys

from PIL import Image, ImageDraw

W, H = 400, 300
SMALL = (158, 58)
HORIZON = 150

# stem: (motif, winter)
STEMS = {
    "talo": ("house", False), "jakalakangas": ("pines", False), "kuusimetsa": ("spruces", False),
    "lehto": ("grove", False), "luola": ("cave", False), "maki": ("hill", False),
    "vuori": ("mountain", False), "koski": ("rapids", False), "kota": ("kotas", False),
    "kyla": ("village", False), "neva": ("mire", False), "korpi": ("spruce_mire", False),
    "rame": ("pine_mire", False), "kangasmetsa": ("heath", False), "jarvi": ("lake", False),
    "pelto": ("field", False), "joki": ("river", False), "ground": ("meadow", False),
    "kuusimetsa_talvi": ("spruces", True), "maki_talvi": ("hill", True), "vuori_talvi": ("mountain", True),
    "koski_talvi": ("rapids", True), "jarvi_talvi": ("lake", True), "joki_talvi": ("river", True),
    "yleis_talvi": ("mire", True), "metsa_talvi": ("spruces", True),
}


def lerp(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Painter:
    def __init__(self, winter, seed):
        self.img = Image.new("RGB", (W, H))
        self.d = ImageDraw.Draw(self.img)
        self.winter = winter
        self.rng = random.Random(seed)
        self.ground = (232, 236, 244) if winter else (98, 132, 64)
        self.far = (150, 160, 178) if winter else (86, 112, 120)
        self.leaf = (40, 84, 52)

    def sky(self):
        top, low = ((120, 140, 170), (210, 218, 230)) if self.winter else ((70, 120, 200), (190, 214, 236))
        for y in range(HORIZON + 10):
            self.d.line([(0, y), (W, y)], fill=lerp(top, low, y / (HORIZON + 10)))
        for _ in range(4):
            x, y = self.rng.randint(0, W), self.rng.randint(15, 80)
            for i in range(4):
                self.d.ellipse((x + i * 18, y - 8 + (i % 2) * 5, x + i * 18 + 40, y + 14), fill=(240, 242, 248))

    def far_hills(self):
        pts = [(0, HORIZON)]
        for x in range(0, W + 40, 40):
            pts.append((x, HORIZON - self.rng.randint(10, 35)))
        pts.append((W, HORIZON + 10))
        pts.append((0, HORIZON + 10))
        self.d.polygon(pts, fill=self.far)

    def land(self, colour=None):
        colour = colour or self.ground
        self.d.rectangle((0, HORIZON, W, H), fill=colour)
        for _ in range(700):
            x, y = self.rng.randint(0, W), self.rng.randint(HORIZON, H)
            f = self.rng.uniform(0.85, 1.1)
            self.d.point((x, y), fill=tuple(min(255, int(v * f)) for v in colour))

    def spruce(self, x, base, h, colour=None):
        colour = colour or self.leaf
        self.d.rectangle((x - 1, base - h // 6, x + 1, base), fill=(70, 50, 36))
        for i in range(4):
            top = base - h + i * h // 5
            half = h // 8 + i * h // 14
            self.d.polygon([(x, top), (x - half, top + h // 3), (x + half, top + h // 3)], fill=colour)
            if self.winter:
                self.d.line([(x - half + 2, top + h // 3 - 1), (x + half - 2, top + h // 3 - 1)],
                            fill=(240, 244, 250), width=2)

    def pine(self, x, base, h):
        self.d.line([(x, base), (x, base - h + h // 4)], fill=(150, 86, 50), width=3)
        self.d.ellipse((x - h // 4, base - h, x + h // 4, base - h + h // 3),
                       fill=(230, 236, 242) if self.winter else (56, 106, 52))

    def leafy(self, x, base, h):
        self.d.line([(x, base), (x, base - h // 2)], fill=(90, 64, 40), width=3)
        self.d.ellipse((x - h // 3, base - h, x + h // 3, base - h // 3), fill=(86, 150, 60))

    def hut(self, x, base, w, colour=(120, 84, 50)):
        self.d.rectangle((x, base - w // 2, x + w, base), fill=colour)
        self.d.polygon([(x - 4, base - w // 2), (x + w // 2, base - w), (x + w + 4, base - w // 2)],
                       fill=(90, 60, 40))
        self.d.rectangle((x + w // 2 - 4, base - w // 4, x + w // 2 + 4, base), fill=(40, 28, 20))

    def kota(self, x, base, h):
        self.d.polygon([(x, base - h), (x - h // 2, base), (x + h // 2, base)], fill=(150, 140, 116))
        self.d.polygon([(x, base - h // 3), (x - 6, base), (x + 6, base)], fill=(40, 30, 24))

    def water(self, y0, y1, colour=None):
        colour = colour or ((190, 204, 220) if self.winter else (50, 100, 170))
        self.d.rectangle((0, y0, W, y1), fill=colour)
        for _ in range(40):
            x, y = self.rng.randint(0, W), self.rng.randint(y0, y1)
            self.d.line([(x, y), (x + 14, y)], fill=lerp(colour, (255, 255, 255), 0.4))


def paint(motif, winter, seed):
    p = Painter(winter, seed)
    p.sky()
    if motif == "mountain":
        snow = (240, 244, 250)
        for x, h in ((60, 120), (190, 150), (320, 110)):
            p.d.polygon([(x - 130, HORIZON + 10), (x, HORIZON - h), (x + 130, HORIZON + 10)], fill=(120, 116, 124))
            p.d.polygon([(x - 30, HORIZON - h + 35), (x, HORIZON - h), (x + 30, HORIZON - h + 35)], fill=snow)
    else:
        p.far_hills()
    p.land()
    rng = p.rng
    if motif == "spruces" or motif == "spruce_mire":
        if motif == "spruce_mire":
            p.water(HORIZON + 90, HORIZON + 100, (60, 80, 90))
        for x, base, h in sorted(((rng.randint(0, W), rng.randint(HORIZON + 10, H), rng.randint(60, 140))
                                  for _ in range(26)), key=lambda t: t[1]):
            p.spruce(x, base, h)
    elif motif == "pines" or motif == "heath":
        if motif == "pines" and not winter:
            p.land((196, 202, 170))
        if motif == "heath" and not winter:
            p.land((150, 136, 86))
        for x, base, h in sorted(((rng.randint(0, W), rng.randint(HORIZON + 10, H), rng.randint(70, 150))
                                  for _ in range(14)), key=lambda t: t[1]):
            p.pine(x, base, h)
    elif motif == "grove":
        for x, base, h in sorted(((rng.randint(0, W), rng.randint(HORIZON + 10, H), rng.randint(60, 130))
                                  for _ in range(16)), key=lambda t: t[1]):
            p.leafy(x, base, h)
    elif motif in ("mire", "pine_mire"):
        if not winter:
            p.land((164, 156, 96))
        for _ in range(10):
            x, y = rng.randint(0, W), rng.randint(HORIZON + 15, H - 10)
            p.d.ellipse((x, y, x + rng.randint(30, 80), y + 8), fill=(60, 80, 100) if not winter else (210, 220, 232))
        if motif == "pine_mire":
            for i in range(8):
                p.pine(rng.randint(0, W), rng.randint(HORIZON + 10, H), rng.randint(30, 60))
    elif motif == "hill":
        p.d.ellipse((40, HORIZON - 70, 380, HORIZON + 140), fill=lerp(p.ground, (255, 255, 255), 0.15))
        for i in range(6):
            p.spruce(rng.randint(80, 320), HORIZON - 10 + rng.randint(0, 30), 50)
    elif motif == "lake":
        p.water(HORIZON, HORIZON + 90)
    elif motif in ("river", "rapids"):
        p.d.polygon([(150, HORIZON), (250, HORIZON), (340, H), (60, H)],
                    fill=(190, 204, 220) if winter else (50, 100, 170))
        if motif == "rapids":
            for _ in range(120):
                x, y = rng.randint(120, 280), rng.randint(HORIZON, H)
                p.d.ellipse((x, y, x + 6, y + 3), fill=(240, 246, 252))
        for i in range(10):
            x = rng.choice([rng.randint(0, 90), rng.randint(310, W)])
            p.spruce(x, rng.randint(HORIZON + 10, H), rng.randint(60, 120))
    elif motif == "field":
        p.land((200, 176, 90))
        for y in range(HORIZON + 6, H, 8):
            p.d.line([(0, y), (W, y)], fill=(160, 130, 60))
        p.hut(300, HORIZON + 20, 40)
    elif motif == "village":
        for i, x in enumerate((40, 130, 230, 320)):
            p.hut(x, HORIZON + 40 + (i % 2) * 30, 50)
    elif motif == "kotas":
        for i, x in enumerate((70, 190, 310)):
            p.kota(x, HORIZON + 60 + (i % 2) * 20, 90)
    elif motif == "house":
        p.hut(140, HORIZON + 80, 120)
        p.d.rectangle((100, HORIZON + 75, 300, HORIZON + 80), fill=(110, 80, 50))
    elif motif == "cave":
        p.d.polygon([(0, H), (0, 60), (120, 30), (300, 40), (W, 80), (W, H)], fill=(110, 106, 100))
        p.d.ellipse((130, 120, 270, 300), fill=(20, 18, 18))
    else:  # meadow
        for _ in range(60):
            x, y = rng.randint(0, W), rng.randint(HORIZON + 10, H)
            p.d.point((x, y), fill=(240, 230, 110))
    return p.img


def main(out_dir):
    folder = os.path.join(out_dir, "truegfx")
    os.makedirs(folder, exist_ok=True)
    for i, (stem, (motif, winter)) in enumerate(sorted(STEMS.items())):
        img = paint(motif, winter, i + 7)
        img.save(os.path.join(folder, stem + "_400x300.jpg"), quality=88)
        band = img.crop((0, 80, W, 80 + int(W * SMALL[1] / SMALL[0])))
        band.resize(SMALL, Image.LANCZOS).save(os.path.join(folder, stem + "_small.jpg"), quality=90)


if __name__ == "__main__":
    main(sys.argv[1])
