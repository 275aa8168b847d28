"""The body figure of the armour and injuries screens and the injuries screen's
background, painted into GAME_DIR/truegfx/:

- "armour.png"       a front-view human figure, drawn at (570, 90) and symmetric
                     about x 668.5: every body part a skin-coloured region closed in
                     the outline colour (the pixel at (668, 91)), so that the armour
                     screen can flood-fill a part and wound marks fall on skin only
- "armour_black.png" drawn beneath "armour.png" at the same place: the figure's
                     shape widened by two pixels in black, a dark rim that sets
                     the figure off from the armour screen's backdrop
- "woundscreen.jpg"  the injuries screen: a dim healer's hut lit by a fire
"""
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

FIGURE_X, FIGURE_Y = 570, 90
FIGURE_W, FIGURE_H = 198, 310  # pixel x mirrors to FIGURE_W - 1 - x
SKIN = (222, 184, 150, 255)
OUTLINE = (70, 44, 30, 255)

# Regions of the figure's left half and middle (figure pixels, inclusive corners);
# the points of the body parts lie inside them.
REGIONS = [
    (88, 44, 109, 62),    # neck
    (50, 62, 147, 125),   # thorax
    (18, 62, 50, 85),     # shoulder
    (14, 85, 38, 112),    # upper arm
    (14, 112, 38, 128),   # elbow
    (14, 128, 38, 158),   # forearm
    (12, 158, 40, 184),   # hand
    (55, 125, 142, 155),  # abdomen
    (50, 155, 86, 185),   # hip
    (86, 155, 111, 185),  # groin
    (50, 185, 88, 218),   # thigh
    (52, 218, 88, 236),   # knee
    (54, 236, 86, 275),   # calf
    (46, 275, 86, 300),   # foot
]
HEAD = (78, 1, 119, 45)
SKULL_LINE = 20
EYE = (84, 24, 90, 30)


def figure(out):
    img = Image.new("RGBA", (FIGURE_W, FIGURE_H), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for box in REGIONS:
        d.rectangle(box, fill=SKIN, outline=OUTLINE)
    d.ellipse(HEAD, fill=SKIN, outline=OUTLINE)
    # The line between skull and face runs from outline to outline, so that
    # the two parts are closed regions of their own.
    row = [x for x in range(FIGURE_W) if img.getpixel((x, SKULL_LINE)) == OUTLINE]
    d.line([(row[0], SKULL_LINE), (row[-1], SKULL_LINE)], fill=OUTLINE)
    d.ellipse(EYE, fill=SKIN, outline=OUTLINE)
    # The head's top is the outline sample the fills stop at.
    d.point([(98, 1), (99, 1)], fill=OUTLINE)
    # The right half is the left half mirrored, so both sides match pixel for pixel.
    for y in range(FIGURE_H):
        for x in range(FIGURE_W // 2):
            img.putpixel((FIGURE_W - 1 - x, y), img.getpixel((x, y)))
    img.save(out)
    return img


def figure_shadow(figure_img, out):
    mask = figure_img.getchannel("A").point(lambda a: 255 if a else 0).filter(ImageFilter.MaxFilter(5))
    shadow = Image.new("RGBA", figure_img.size, (0, 0, 0, 0))
    shadow.paste((0, 0, 0, 255), mask=mask)
    shadow.save(out)


def woundscreen(out):
    rng = random.Random(412)
    img = Image.new("RGB", (800, 600), (34, 24, 18))
    d = ImageDraw.Draw(img)
    for y in range(600):
        shade = int(18 + 22 * (y / 600))
        d.line([(0, y), (799, y)], fill=(shade + 16, shade + 6, shade))
    for _ in range(140):
        x, y = rng.randrange(800), rng.randrange(600)
        d.line([(x, y), (x + rng.randrange(40, 160), y + rng.randrange(-3, 4))],
               fill=(50 + rng.randrange(20), 36 + rng.randrange(12), 24))
    glow = Image.new("RGB", (800, 600))
    g = ImageDraw.Draw(glow)
    for i in range(30):
        r = 260 - i * 8
        g.ellipse((668 - r, 560 - r, 668 + r, 560 + r), fill=(3 * i, 2 * i, i))
    img = Image.blend(img, glow.filter(ImageFilter.GaussianBlur(20)), 0.35)
    img.save(out, quality=90)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_body_figure.py GAME_DIR")
    out = os.path.join(sys.argv[1], "truegfx")
    os.makedirs(out, exist_ok=True)
    figure_shadow(figure(os.path.join(out, "armour.png")), os.path.join(out, "armour_black.png"))
    woundscreen(os.path.join(out, "woundscreen.jpg"))


if __name__ == "__main__":
    main()
