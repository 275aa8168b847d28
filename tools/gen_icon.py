"""Window icon "trvicon.bmp": a pine on a low sun, 32 x 32, drawn from scratch."""
import os
import sys

from PIL import Image, ImageDraw


def make_icon():
    img = Image.new("RGB", (32, 32), (24, 32, 56))
    d = ImageDraw.Draw(img)
    d.ellipse((14, 14, 30, 30), fill=(230, 150, 60))          # the low sun
    d.rectangle((0, 26, 31, 31), fill=(40, 60, 40))            # ground
    d.rectangle((9, 22, 11, 27), fill=(90, 60, 30))            # trunk
    for top, half in ((3, 4), (8, 6), (13, 8), (18, 9)):       # tiers of the crown
        d.polygon([(10, top), (10 - half, top + 7), (10 + half, top + 7)], fill=(30, 110, 50))
    return img


def main(out_dir):
    make_icon().save(os.path.join(out_dir, "trvicon.bmp"))


if __name__ == "__main__":
    main(sys.argv[1])
