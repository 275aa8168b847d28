"""Face portraits of the character-creation portrait screen and of the people
met in the world: "truegfx/east1..6.png", "west1..6.png", "north1..6.png" and
"fem1..6.png", 160 x 130, each a head and shoulders drawn from plain shapes.

The eastern people are dark-haired and brown-clad, the western fair or red in
blue, the northern in white furs with hoods; the women of every people wear
braids and a headband. Each face varies its skin, hair, eyes, beard and mood
by a fixed seed, so the pictures are the same on every build.

The fifth picture of the eastern, western and northern sets is a child: the
people met in the world read that picture for their children, so it has a
child's round, beardless face, a small head low in the frame and a fringe.
"""
import os
import random
import sys

from PIL import Image, ImageDraw

W, H = 160, 130

SETS = {
    "east": dict(hair=[(40, 28, 20), (60, 40, 26), (24, 20, 18), (80, 56, 34)], cloth=(150, 70, 50),
                 sky=(96, 120, 150), hood=False, female=False),
    "west": dict(hair=[(214, 180, 110), (170, 90, 40), (190, 150, 90), (120, 80, 46)], cloth=(60, 90, 150),
                 sky=(120, 150, 120), hood=False, female=False),
    "north": dict(hair=[(30, 26, 24), (70, 50, 34), (50, 40, 30), (96, 70, 46)], cloth=(200, 200, 196),
                  sky=(150, 170, 200), hood=True, female=False),
    "fem": dict(hair=[(214, 180, 110), (60, 40, 26), (170, 90, 40), (30, 26, 24)], cloth=(130, 60, 90),
                sky=(140, 120, 150), hood=False, female=True),
}
SKINS = [(232, 196, 164), (220, 176, 140), (206, 160, 124), (238, 206, 180)]
# The picture that children are given, by its number in a set of men.
CHILD_NUMBER = 5


def shade(colour, f):
    return tuple(max(0, min(255, int(c * f))) for c in colour)


def face(name, number, spec):
    rnd = random.Random(f"{name}{number}")
    child = not spec["female"] and number == CHILD_NUMBER
    img = Image.new("RGB", (W, H), spec["sky"])
    d = ImageDraw.Draw(img)
    # a dusky sky and a line of spruces behind the head
    for y in range(H):
        d.line([(0, y), (W, y)], fill=shade(spec["sky"], 1.1 - 0.5 * y / H))
    for x in range(-10, W + 10, 18):
        top = 60 + rnd.randint(-8, 8)
        d.polygon([(x, H), (x + 9, top), (x + 18, H)], fill=(34, 70, 44))
    skin = rnd.choice(SKINS)
    hair = rnd.choice(spec["hair"])
    cloth = spec["cloth"]
    cx = W // 2 + rnd.randint(-4, 4)
    # A child's head is smaller, rounder and sits lower, on narrow shoulders.
    if child:
        top, bottom, fw, shoulder = 46, 104, 26, 44
    else:
        top, bottom, fw, shoulder = 22, 96, 28 + rnd.randint(-3, 3), 62
    d.ellipse([cx - shoulder, bottom, cx + shoulder, bottom + 74], fill=cloth, outline=(20, 16, 14))
    d.rectangle([cx - 9, bottom - 16, cx + 9, bottom + 4], fill=shade(skin, 0.9))
    if spec["hood"]:
        d.ellipse([cx - fw - 16, top - 14, cx + fw + 16, bottom + 14], fill=shade(cloth, 0.95),
                  outline=(120, 120, 116))
        d.ellipse([cx - fw - 10, top - 8, cx + fw + 10, bottom + 8], fill=(236, 236, 230))
    d.ellipse([cx - fw, top, cx + fw, bottom], fill=skin, outline=shade(skin, 0.6))
    if not spec["hood"]:
        d.chord([cx - fw - 3, top - 6, cx + fw + 3, top + 48], 180, 360, fill=hair)
        if child:
            # a fringe over the forehead
            for x in range(cx - fw + 2, cx + fw - 2, 5):
                d.polygon([(x, top + 18), (x + 5, top + 18), (x + 3, top + 27)], fill=hair)
            d.rectangle([cx - fw + 2, top + 8, cx + fw - 2, top + 19], fill=hair)
        if spec["female"]:
            d.rectangle([cx - fw - 4, 40, cx - fw + 4, 110], fill=hair)
            d.rectangle([cx + fw - 4, 40, cx + fw + 4, 110], fill=hair)
            for y in range(48, 110, 8):
                d.line([(cx - fw - 4, y), (cx - fw + 4, y + 4)], fill=shade(hair, 0.7))
                d.line([(cx + fw - 4, y), (cx + fw + 4, y + 4)], fill=shade(hair, 0.7))
            d.rectangle([cx - fw, 36, cx + fw, 40], fill=(200, 60, 40))
    # eyes, brows, nose and mouth; a child's eyes are big and wide apart in
    # its face, with a short nose, a small mouth and red cheeks
    eye_y = (top + 30 if child else 52) + rnd.randint(-2, 2)
    eye = rnd.choice([(60, 90, 140), (70, 60, 40), (80, 120, 90)])
    eye_w, eye_h, pupil = (6, 5, 3) if child else (5, 3, 2)
    for side in (-1, 1):
        ex = cx + side * (10 if child else 11)
        d.ellipse([ex - eye_w, eye_y - eye_h, ex + eye_w, eye_y + eye_h], fill=(246, 246, 240))
        d.ellipse([ex - pupil, eye_y - pupil, ex + pupil, eye_y + pupil], fill=eye)
        brow = eye_y - (9 if child else 7)
        d.line([(ex - 6, brow + rnd.randint(-1, 1)), (ex + 6, brow)], fill=shade(hair, 0.8), width=1 if child else 2)
        if child:
            d.ellipse([ex - 6, eye_y + 9, ex + 6, eye_y + 16], fill=(236, 150, 140))
    nose = 9 if child else 16
    d.line([(cx, eye_y + 4), (cx - 2, eye_y + nose), (cx + 2, eye_y + nose + 1)], fill=shade(skin, 0.65), width=2)
    mood = rnd.randint(-2, 3)
    if child:
        d.arc([cx - 7, eye_y + 12, cx + 7, eye_y + 22], 20, 160, fill=(170, 70, 60), width=2)
    else:
        d.arc([cx - 10, eye_y + 18 - mood, cx + 10, eye_y + 28 + mood], 20, 160, fill=(140, 60, 50), width=2)
    if not spec["female"] and not child and rnd.random() < 0.6:
        beard = shade(hair, 1.05)
        d.chord([cx - fw + 2, eye_y + 8, cx + fw - 2, 104 + rnd.randint(0, 10)], 0, 180, fill=beard)
        d.arc([cx - 10, eye_y + 18, cx + 10, eye_y + 28], 20, 160, fill=(120, 50, 40), width=2)
    d.rectangle([0, 0, W - 1, H - 1], outline=(20, 16, 14))
    return img


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_portraits.py GAME_DIR")
    out = os.path.join(sys.argv[1], "truegfx")
    os.makedirs(out, exist_ok=True)
    for name, spec in SETS.items():
        for number in range(1, 7):
            face(name, number, spec).save(os.path.join(out, f"{name}{number}.png"))


if __name__ == "__main__":
    main()
