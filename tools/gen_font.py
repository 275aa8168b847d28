"""Bitmap font "TARNVELD.FNT": 256 glyphs of 8 x 10 in code-page-437 order, one byte per
pixel (1 = ink), made from the free 8 x 8 VGA console font of console-setup-linux,
each glyph placed one row down in its 10-row cell."""
import gzip
import os
import sys

CONSOLE_FONTS = "/usr/share/consolefonts"
# Searched in order for each code point; the first holds almost everything.
SOURCE_FONTS = ("Uni2-VGA8.psf.gz", "Uni1-VGA8.psf.gz", "Lat15-VGA8.psf.gz")
CELL_W, CELL_H = 8, 10
TOP_MARGIN = 1

# The pictures of code-page-437 codes 0..31 and 127 (the codec maps them to controls).
CP437_LOW = (
    "\u0000\u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642\u2640\u266A\u266B\u263C"
    "\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC"
)
CP437_DEL = "\u2302"
# Codes the 8 x 8 fonts have no picture for (peseta, reversed not, infinity,
# intersection, identical to); the game never draws them, they stay blank.
KNOWN_BLANK = (0, 32, 158, 169, 236, 239, 240, 255)
# The VGA fonts draw these two triangles under their other code points.
ALTERNATES = {"\u25BA": "\u25B6", "\u25C4": "\u25C0"}


def cp437_char(code):
    if code < 32:
        return CP437_LOW[code]
    if code == 127:
        return CP437_DEL
    return bytes([code]).decode("cp437")


def read_psf(path):
    """Glyph bitmaps (rows of bytes) by Unicode code point, from a PSF1 or PSF2 font."""
    data = gzip.open(path).read()
    if data[:2] == b"\x36\x04":
        mode, height = data[2], data[3]
        count = 512 if mode & 1 else 256
        width, offset, has_table = 8, 4, bool(mode & 2)
        row_bytes = 1
    elif data[:4] == b"\x72\xb5\x4a\x86":
        offset = int.from_bytes(data[8:12], "little")
        flags = int.from_bytes(data[12:16], "little")
        count = int.from_bytes(data[16:20], "little")
        height = int.from_bytes(data[24:28], "little")
        width = int.from_bytes(data[28:32], "little")
        has_table = bool(flags & 1)
        row_bytes = (width + 7) // 8
    else:
        raise SystemExit(f"{path}: not a PSF font")
    size = height * row_bytes
    glyphs = [data[offset + i * size: offset + (i + 1) * size] for i in range(count)]
    by_char = {}
    if not has_table:
        return by_char, width, height
    pos = offset + count * size
    if data[:2] == b"\x36\x04":
        for i in range(count):
            while True:
                value = int.from_bytes(data[pos:pos + 2], "little")
                pos += 2
                if value == 0xFFFF:
                    break
                if value != 0xFFFE:
                    by_char.setdefault(chr(value), glyphs[i])
    else:
        table = data[pos:]
        for i, entry in enumerate(table.split(b"\xff")[:count]):
            for ch in entry.split(b"\xfe")[0].decode("utf-8", "replace"):
                by_char.setdefault(ch, glyphs[i])
    return by_char, width, height


def cell_bytes(bitmap, width, height):
    """The 8 x 10 cell: the source rows from TOP_MARGIN on, ink as 1."""
    cell = bytearray(CELL_W * CELL_H)
    for row in range(min(height, CELL_H - TOP_MARGIN)):
        bits = bitmap[row]
        for col in range(min(width, CELL_W)):
            if bits & (0x80 >> col):
                cell[(row + TOP_MARGIN) * CELL_W + col] = 1
    return cell


def make_font():
    sources = [read_psf(os.path.join(CONSOLE_FONTS, name)) for name in SOURCE_FONTS]
    out = bytearray()
    missing = []
    for code in range(256):
        ch = cp437_char(code)
        for by_char, width, height in sources:
            found = by_char.get(ch) or by_char.get(ALTERNATES.get(ch, ""))
            if found:
                out += cell_bytes(found, width, height)
                break
        else:
            out += bytes(CELL_W * CELL_H)
            if code not in KNOWN_BLANK:
                missing.append(code)
    if missing:
        print("gen_font: no glyph for codes", missing, file=sys.stderr)
    assert len(out) == 256 * CELL_W * CELL_H
    return bytes(out)


def main(out_dir):
    with open(os.path.join(out_dir, "TARNVELD.FNT"), "wb") as f:
        f.write(make_font())


if __name__ == "__main__":
    main(sys.argv[1])
