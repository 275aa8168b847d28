"""Big avatar sheet "truegfx/bigavatar.png": the player, people and animals.

Row = picture number - 1000 of a creature (rows 1 and 2 the player, man and
woman). Columns: 1 standing, 2 lying or dead, 3 standing (spare), 4 swimming,
5 its tracks. Most figures fill the middle map cell only; the big beasts of
rows 29-32 and 47-52 (cattle, horses, bear, stag, elk, reindeer) use the
whole 3 x 3 cell, so they stand out on the map at once.
"""
import os
import sys

from PIL import Image, ImageDraw

from lib_sheet import Cell, new_sheet, save_sheet, shade, KEY, CELL_W, CELL_H, MID_X, MID_Y

ROWS, COLUMNS = 61, 5
SKIN = (226, 184, 150)
OUTLINE = (24, 20, 18)

# culture tunics: eastern, western, northern
CULTURE = {0: (150, 70, 50), 8: (60, 90, 150), 16: (200, 200, 196)}
ROLES = ["craftsman", "adventurer", "child", "woman", "peasant", "woodsman", "elder", "sage"]


def small_canvas(w=18, h=20):
    img = Image.new("RGB", (w, h), KEY)
    return img, ImageDraw.Draw(img)


def outline(img):
    px = img.load()
    w, h = img.size
    marks = []
    for y in range(h):
        for x in range(w):
            if px[x, y] != KEY:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < w and 0 <= ny < h and px[nx, ny] not in (KEY, OUTLINE):
                    marks.append((x, y))
                    break
    for p in marks:
        px[p] = OUTLINE
    return img


def person(tunic, hair, role, female=False):
    img, d = small_canvas()
    small = role == "child"
    top = 6 if small else 2
    # legs, body, arms, head
    d.rectangle((7, 14, 8, 18), fill=(70, 56, 44))
    d.rectangle((10, 14, 11, 18), fill=(70, 56, 44))
    if female or role == "woman":
        d.polygon([(9, top + 5), (4, 18), (14, 18)], fill=tunic)
    d.rectangle((6, top + 5, 12, 14), fill=tunic)
    d.rectangle((6, 14, 12, 14), fill=shade(tunic, 0.6))      # belt
    d.rectangle((4, top + 6, 5, 12), fill=tunic)
    d.rectangle((13, top + 6, 14, 12), fill=tunic)
    d.ellipse((6, top, 12, top + 5), fill=SKIN)
    d.rectangle((6, top, 12, top + 1), fill=hair)
    if female or role == "woman":
        d.rectangle((5, top + 1, 6, top + 7), fill=hair)
        d.rectangle((12, top + 1, 13, top + 7), fill=hair)
    if role in ("elder", "sage"):
        d.rectangle((7, top + 4, 11, top + 7), fill=(236, 236, 236))     # beard
        d.line([(15, 3), (15, 18)], fill=(120, 84, 50))                 # staff
    if role == "sage":
        d.rectangle((6, 12, 12, 17), fill=tunic)                        # robe
    if role == "woodsman":
        d.line([(15, 6), (15, 14)], fill=(120, 84, 50))
        d.rectangle((14, 6, 16, 8), fill=(170, 170, 180))               # axe head
    if role == "craftsman":
        d.line([(15, 8), (15, 13)], fill=(120, 84, 50))
        d.rectangle((14, 7, 16, 8), fill=(90, 90, 96))                  # hammer
    if role == "adventurer":
        d.line([(15, 4), (15, 13)], fill=(210, 210, 220))               # sword
        d.line([(14, 11), (16, 11)], fill=(120, 84, 50))
    if role == "peasant":
        d.rectangle((5, top - 1, 13, top), fill=(200, 180, 110))        # straw hat
    if role == "warrior":
        d.rectangle((6, top - 1, 12, top + 1), fill=(150, 150, 160))    # helmet
        d.line([(16, 0), (16, 18)], fill=(120, 84, 50))                 # spear
        d.rectangle((15, 0, 17, 1), fill=(200, 200, 210))
        d.ellipse((1, 8, 6, 14), fill=(150, 100, 50))                   # shield
    if role == "trader":
        d.rectangle((2, 9, 5, 14), fill=(150, 110, 60))                 # pack
        d.rectangle((5, top - 1, 13, top), fill=(90, 40, 90))           # cap
    if role == "player":
        d.rectangle((5, top - 1, 13, top), fill=(60, 60, 70))
    return outline(img)


def canine(body, head, kind):
    """Wolves, dogs and foxes: a long low body, the head held forward with a
    long snout and upright ears, the tail hanging (a dog's curls up)."""
    img, d = small_canvas()
    leg = shade(body, 0.75)
    for x in (4, 6, 11, 13):
        d.rectangle((x, 12, x, 17), fill=leg)
    d.ellipse((3, 7, 14, 13), fill=body)
    d.ellipse((4, 7, 12, 9), fill=shade(body, 1.15))
    d.ellipse((12, 4, 16, 9), fill=head)
    d.rectangle((15, 6, 17, 8), fill=head)
    d.point((17, 6), fill=OUTLINE)
    d.point((14, 5), fill=OUTLINE)
    d.polygon([(12, 5), (13, 1), (14, 4)], fill=head)
    d.polygon([(14, 4), (15, 1), (16, 5)], fill=head)
    if kind == "dog":
        d.polygon([(3, 8), (1, 4), (2, 3), (4, 7)], fill=body)
    else:
        d.polygon([(3, 8), (0, 13), (1, 14), (4, 10)], fill=shade(body, 0.9))
        if kind == "fox":
            d.point((0, 13), fill=(240, 240, 240))
            d.point((1, 14), fill=(240, 240, 240))
    return outline(img)


def quad(size, body, head, kind):
    """A beast seen from the side, facing east. size: 'small' in an 18 x 20 canvas,
    'big' in the whole 54 x 60 cell."""
    if size == "big":
        img, d = small_canvas(CELL_W, CELL_H)
        s = 2.2
        ox, oy = 4, 14
    else:
        img, d = small_canvas()
        s = 1.0
        ox, oy = 0, 2

    def P(x, y):
        return (ox + x * s, oy + y * s)

    def box(x0, y0, x1, y1):
        a, b = P(x0, y0), P(x1, y1)
        return (a[0], a[1], b[0], b[1])

    legs = {"bird": 0, "snake": 0}.get(kind, 1)
    low = kind in ("badger", "mustelid", "glutton", "beaver")
    by0, by1 = (8, 13) if low else (6, 12)
    if kind in ("hare", "squirrel"):
        by0, by1 = 8, 14
    if legs:
        for x in (4, 6, 12, 14):
            d.rectangle(box(x, by1 - 1, x + 0.9, 17), fill=shade(body, 0.75))
    if kind == "snake":
        for i in range(0, 16, 2):
            d.ellipse(box(i, 12 + (i // 2) % 2, i + 3, 14 + (i // 2) % 2), fill=body)
        d.ellipse(box(14, 10, 17, 13), fill=head)
        return outline(img)
    if kind == "bird":
        d.ellipse(box(3, 7, 13, 14), fill=body)
        d.ellipse(box(11, 3, 15, 7), fill=head)
        d.line([P(12, 7), P(11, 9)], fill=head)
        d.rectangle(box(15, 5, 16, 5.9), fill=(220, 160, 40))
        d.rectangle(box(7, 14, 7.9, 17), fill=(200, 150, 40))
        d.rectangle(box(9, 14, 9.9, 17), fill=(200, 150, 40))
        return outline(img)
    d.ellipse(box(2, by0, 16, by1 + 1), fill=body)
    d.ellipse(box(3, by0, 14, by0 + 2), fill=shade(body, 1.2))
    hx = 14
    hy = by0 - 3 if kind not in ("boar", "badger", "mustelid", "beaver") else by0

    neck = kind in ("elk", "stag", "reindeer", "horse", "cow", "bull")
    if neck:
        d.polygon([P(13, by0 + 1), P(15, hy), P(17, hy + 1), P(15, by0 + 4)], fill=body)
    d.ellipse(box(hx, hy, hx + 4.5, hy + 3.5), fill=head)
    if kind in ("wolf", "fox", "dog", "lynx", "arcticfox", "glutton"):
        d.polygon([P(15, hy + 0.5), P(15.5, hy - 2), P(16.5, hy + 0.5)], fill=head)   # pointed ears
        d.rectangle(box(17.2, hy + 1.5, 18.2, hy + 2.5), fill=OUTLINE)               # nose
    if kind in ("wolf", "fox", "arcticfox", "dog", "glutton", "squirrel"):
        tail = {"squirrel": [(2, by0), (-1, by0 - 5), (1, by0 - 6), (3, by0 - 1)],
                "fox": [(2, by0 + 1), (-2, by0 + 5), (0, by0 + 6), (3, by0 + 3)],
                "arcticfox": [(2, by0 + 1), (-2, by0 + 5), (0, by0 + 6), (3, by0 + 3)]}.get(
            kind, [(2, by0 + 1), (-1, by0 + 4), (0, by0 + 5), (3, by0 + 3)])
        d.polygon([P(x, y) for x, y in tail], fill=shade(body, 0.9))
        if kind in ("fox",):
            d.ellipse(box(-2, by0 + 4, 0, by0 + 6), fill=(240, 240, 240))
    if kind == "lynx":
        d.line([P(15.5, hy - 2), P(15.5, hy - 3)], fill=OUTLINE)                     # ear tufts
        d.rectangle(box(1, by0 + 1, 2.5, by0 + 3), fill=shade(body, 0.8))           # stub tail
    if kind == "hare":
        d.rectangle(box(15, hy - 5, 15.9, hy), fill=head)
        d.rectangle(box(16.5, hy - 5, 17.3, hy), fill=head)
    if kind == "boar":
        d.rectangle(box(17.5, hy + 2, 18.5, hy + 3), fill=(240, 240, 230))
    if kind == "badger":
        d.rectangle(box(14, hy + 1, 18.5, hy + 1.8), fill=(240, 240, 240))
    if kind == "beaver":
        d.ellipse(box(-2, by0 + 3, 3, by0 + 5), fill=(60, 40, 30))
    if kind == "sheep":
        for i in range(4):
            d.ellipse(box(3 + i * 3, by0 - 1, 6 + i * 3, by0 + 2), fill=shade(body, 1.1))
    if kind == "elk":
        d.polygon([P(14, hy), P(11, hy - 3), P(12, hy - 4), P(15, hy - 1)], fill=(200, 180, 140))
        d.polygon([P(17, hy), P(19, hy - 3), P(20, hy - 2), P(18, hy + 0.5)], fill=(200, 180, 140))
        d.rectangle(box(16, hy + 3, 17, hy + 5), fill=shade(head, 0.8))             # bell
    if kind in ("stag", "reindeer"):
        col = (190, 170, 130)
        d.line([P(15, hy), P(13, hy - 4), P(12, hy - 6)], fill=col, width=2)
        d.line([P(13, hy - 4), P(15, hy - 6)], fill=col, width=1)
        d.line([P(17, hy), P(18, hy - 4), P(17, hy - 6)], fill=col, width=2)
        d.line([P(18, hy - 4), P(20, hy - 5)], fill=col, width=1)
        if kind == "reindeer":
            d.rectangle(box(14, by0 + 1, 16, by0 + 3), fill=(230, 226, 214))       # pale neck
    if kind == "bull":
        d.line([P(15, hy), P(14, hy - 2)], fill=(230, 226, 200), width=2)
        d.line([P(18, hy), P(19, hy - 2)], fill=(230, 226, 200), width=2)
    if kind == "cow":
        d.ellipse(box(6, by0 + 1, 9, by0 + 4), fill=(240, 240, 236))
    if kind == "horse":
        d.polygon([P(13, by0), P(15, hy - 1), P(14, hy + 2), P(12, by0 + 1)], fill=shade(body, 0.5))  # mane
        d.polygon([P(2, by0 + 1), P(0, by0 + 7), P(1.5, by0 + 7)], fill=shade(body, 0.5))
    if kind == "bear":
        d.ellipse(box(15, hy - 0.5, 16.5, hy + 1), fill=shade(head, 0.8))
    d.rectangle(box(16.3, hy + 1, 17.0, hy + 1.7), fill=OUTLINE)                      # eye
    return outline(img)


ANIMALS = {  # row: (kind, body colour, head colour, big)
    29: ("cow", (150, 96, 60), (150, 96, 60), True), 30: ("cow", (200, 196, 190), (200, 196, 190), True),
    31: ("bull", (90, 60, 40), (90, 60, 40), True), 32: ("bull", (40, 34, 30), (40, 34, 30), True),
    33: ("dog", (170, 130, 80), (170, 130, 80), False), 34: ("dog", (60, 54, 50), (60, 54, 50), False),
    35: ("wolf", (128, 128, 124), (150, 150, 146), False),
    36: ("sheep", (226, 222, 206), (60, 56, 50), False), 37: ("sheep", (120, 108, 96), (40, 36, 30), False),
    38: ("boar", (88, 70, 56), (88, 70, 56), False), 39: ("boar", (200, 150, 140), (200, 150, 140), False),
    40: ("lynx", (196, 160, 110), (196, 160, 110), False),
    41: ("fox", (210, 100, 30), (210, 100, 30), False), 42: ("arcticfox", (236, 236, 240), (236, 236, 240), False),
    43: ("glutton", (70, 50, 36), (70, 50, 36), False), 44: ("mustelid", (150, 100, 60), (150, 100, 60), False),
    45: ("badger", (120, 116, 110), (40, 36, 34), False), 46: ("snake", (70, 80, 60), (60, 70, 50), False),
    47: ("horse", (130, 84, 50), (130, 84, 50), True), 48: ("horse", (210, 200, 180), (210, 200, 180), True),
    49: ("bear", (96, 64, 40), (96, 64, 40), True), 50: ("stag", (150, 100, 60), (150, 100, 60), True),
    51: ("elk", (76, 56, 40), (90, 66, 48), True), 52: ("reindeer", (150, 140, 120), (170, 160, 140), True),
    53: ("squirrel", (176, 84, 40), (176, 84, 40), False), 54: ("bird", (40, 40, 46), (40, 40, 46), False),
    55: ("beaver", (110, 70, 40), (110, 70, 40), False), 56: ("hare", (170, 150, 120), (170, 150, 120), False),
    57: ("bird", (246, 246, 246), (246, 246, 246), False), 58: ("bird", (120, 100, 70), (40, 110, 60), False),
    59: ("bird", (40, 40, 44), (30, 30, 34), False), 60: ("bird", (50, 56, 50), (40, 40, 40), False),
}
PAW = {"cow", "bull", "horse", "elk", "stag", "reindeer", "sheep", "boar"}   # hooves, the rest paws


def people():
    rows = {1: person((70, 110, 60), (110, 70, 30), "player"),
            2: person((120, 60, 120), (180, 120, 40), "player", True),
            3: person((120, 40, 40), (40, 30, 20), "warrior"),
            4: person((90, 40, 90), (40, 30, 20), "trader"),
            61: person((60, 30, 30), (20, 20, 20), "woman", True)}
    for base, tunic in CULTURE.items():
        for i, role in enumerate(ROLES):
            hair = (230, 230, 230) if role in ("elder", "sage") else ((200, 160, 80) if base == 16 else (90, 60, 30))
            rows[5 + base + i] = person(tunic, hair, role)
    return rows


def lying(img):
    return img.rotate(90, expand=True).transpose(Image.FLIP_TOP_BOTTOM)


def paste_key(dst, src, x, y):
    mask = Image.eval(src.convert("L"), lambda v: 255)
    px = src.load()
    m = mask.load()
    for yy in range(src.size[1]):
        for xx in range(src.size[0]):
            if px[xx, yy] == KEY:
                m[xx, yy] = 0
    dst.paste(src, (int(x), int(y)), mask)


def swimming(c, img, big):
    w, h = img.size
    top = img.crop((0, 0, w, h // 2 + (2 if not big else 6)))
    ox = 0 if big else MID_X
    oy = (h // 2 - 6 if big else MID_Y + 6)
    paste_key(c.img, top, ox, oy)
    y = oy + top.size[1] - 1
    cx = ox + w // 2
    c.line([(cx - 8, y), (cx + 8, y)], (120, 170, 220))
    c.line([(cx - 5, y + 2), (cx + 6, y + 2)], (90, 140, 200))


def tracks(c, hoof, human):
    for i, (x, y) in enumerate(((21, 36), (26, 31), (22, 26), (28, 23))):
        x += (1 if i % 2 else 0)
        if human:
            c.ellipse(x, y, x + 2, y + 3, (70, 54, 40))
        elif hoof:
            c.rect(x, y, x, y + 2, (60, 46, 34))
            c.rect(x + 2, y, x + 2, y + 2, (60, 46, 34))
        else:
            c.ellipse(x, y + 1, x + 2, y + 3, (60, 46, 34))
            for t in range(3):
                c.px(x - 1 + t * 2, y - 1, (60, 46, 34))


def paint_row(sheet, row, img, big, hoof, human):
    for col in range(1, COLUMNS + 1):
        c = Cell(sheet, row, col)
        ox, oy = (0, 0) if big else (MID_X, MID_Y)
        if col in (1, 3):
            paste_key(c.img, img, ox, oy)
        elif col == 2:
            down = lying(img) if not big else img.transpose(Image.FLIP_TOP_BOTTOM)
            if big:
                paste_key(c.img, down, 0, 8)
            else:
                paste_key(c.img, down.crop((1, 0, 19, 18)), MID_X, MID_Y + 2)
        elif col == 4:
            swimming(c, img, big)
        else:
            tracks(c, hoof, human)
        c.put()


def paint_sheet():
    sheet = new_sheet(COLUMNS, ROWS)
    for row, img in people().items():
        paint_row(sheet, row, img, False, False, True)
    for row, (kind, body, head, big) in ANIMALS.items():
        if kind in ("wolf", "fox", "dog", "arcticfox"):
            img = canine(body, head, kind)
        else:
            img = quad("big" if big else "small", body, head, kind)
        paint_row(sheet, row, img, big, kind in PAW, False)
    return sheet


def main(out_dir):
    os.makedirs(os.path.join(out_dir, "truegfx"), exist_ok=True)
    save_sheet(paint_sheet(), os.path.join(out_dir, "truegfx", "bigavatar.png"))


if __name__ == "__main__":
    main(sys.argv[1])
