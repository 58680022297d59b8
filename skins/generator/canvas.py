"""Small RGB raster with the few drawing operations the skin art needs, and BMP input/output.

Everything is integer arithmetic on pixel centres, so the output is the same bytes on every run.
"""

import struct

KEY = (255, 0, 255)  # the transparent colour of every skin bitmap


def clamp(v):
    return 0 if v < 0 else 255 if v > 255 else int(v)


def mix(a, b, t):
    """Colour a blended towards b by t (0..1), rounded half up."""
    return tuple(clamp(int(x + (y - x) * t + 0.5)) for x, y in zip(a, b))


def shade(c, amount):
    """Lighter for amount > 0 (towards white), darker for amount < 0 (towards black)."""
    return mix(c, (255, 255, 255), amount) if amount >= 0 else mix(c, (0, 0, 0), -amount)


class Image:
    def __init__(self, width, height, fill=KEY):
        self.width = width
        self.height = height
        self.px = [fill] * (width * height)

    # --- pixels -----------------------------------------------------------------------------
    def get(self, x, y):
        return self.px[y * self.width + x]

    def set(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y * self.width + x] = c

    def copy(self):
        out = Image(self.width, self.height)
        out.px = list(self.px)
        return out

    # --- filled shapes ----------------------------------------------------------------------
    def fill(self, x0, y0, x1, y1, c):
        """Fill the half-open rectangle [x0, x1) x [y0, y1)."""
        for y in range(max(0, y0), min(self.height, y1)):
            row = y * self.width
            for x in range(max(0, x0), min(self.width, x1)):
                self.px[row + x] = c

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        """Vertical gradient from top colour (first row) to bottom colour (last row)."""
        n = y1 - y0
        for i in range(n):
            self.fill(x0, y0 + i, x1, y0 + i + 1, mix(top, bottom, i / (n - 1) if n > 1 else 0))

    def hgradient(self, x0, y0, x1, y1, left, right):
        n = x1 - x0
        for i in range(n):
            self.fill(x0 + i, y0, x0 + i + 1, y1, mix(left, right, i / (n - 1) if n > 1 else 0))

    def hline(self, x0, x1, y, c):
        self.fill(x0, y, x1, y + 1, c)

    def vline(self, x, y0, y1, c):
        self.fill(x, y0, x + 1, y1, c)

    def frame(self, x0, y0, x1, y1, c):
        """One-pixel outline of [x0, x1) x [y0, y1)."""
        self.hline(x0, x1, y0, c)
        self.hline(x0, x1, y1 - 1, c)
        self.vline(x0, y0, y1, c)
        self.vline(x1 - 1, y0, y1, c)

    def bevel(self, x0, y0, x1, y1, light, dark):
        """One-pixel 3D edge: light on the top and left, dark on the bottom and right."""
        self.hline(x0, x1, y0, light)
        self.vline(x0, y0, y1, light)
        self.hline(x0, x1, y1 - 1, dark)
        self.vline(x1 - 1, y0, y1, dark)

    # --- rounded corners --------------------------------------------------------------------
    def cut_corners(self, x0, y0, x1, y1, radius, c=KEY, corners="tl tr bl br"):
        """Paint c outside a quarter circle of the given radius at the chosen corners."""
        for dy in range(radius):
            for dx in range(radius):
                if not outside_round(dx, dy, radius):
                    continue
                if "tl" in corners:
                    self.set(x0 + dx, y0 + dy, c)
                if "tr" in corners:
                    self.set(x1 - 1 - dx, y0 + dy, c)
                if "bl" in corners:
                    self.set(x0 + dx, y1 - 1 - dy, c)
                if "br" in corners:
                    self.set(x1 - 1 - dx, y1 - 1 - dy, c)

    # --- composition ------------------------------------------------------------------------
    def blit(self, src, x, y, key=None):
        """Copy src to (x, y); with key set, pixels of that colour are skipped."""
        for sy in range(src.height):
            for sx in range(src.width):
                c = src.px[sy * src.width + sx]
                if key is not None and c == key:
                    continue
                self.set(x + sx, y + sy, c)

    def crop(self, x0, y0, x1, y1):
        out = Image(x1 - x0, y1 - y0)
        for y in range(y0, y1):
            for x in range(x0, x1):
                out.px[(y - y0) * out.width + (x - x0)] = self.get(x, y)
        return out

    def mask(self, pattern, x, y, c):
        """Draw a glyph given as rows of text: '#' takes colour c, anything else is left alone."""
        for gy, row in enumerate(pattern):
            for gx, ch in enumerate(row):
                if ch == "#":
                    self.set(x + gx, y + gy, c)

    def outline_shape(self, c, key=KEY):
        """Paint c on every pixel of the shape (not key) that touches key or the image edge."""
        edge = []
        for y in range(self.height):
            for x in range(self.width):
                if self.px[y * self.width + x] == key:
                    continue
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    if not (0 <= nx < self.width and 0 <= ny < self.height) or self.get(nx, ny) == key:
                        edge.append((x, y))
                        break
        for x, y in edge:
            self.set(x, y, c)

    def transposed(self):
        """Mirror over the main diagonal: rows become columns (turns horizontal art upright)."""
        out = Image(self.height, self.width)
        for y in range(self.height):
            for x in range(self.width):
                out.px[x * out.width + y] = self.px[y * self.width + x]
        return out

    def flipped_v(self):
        out = Image(self.width, self.height)
        for y in range(self.height):
            out.px[y * self.width:(y + 1) * self.width] = self.px[(self.height - 1 - y) * self.width:
                                                                  (self.height - y) * self.width]
        return out

    def flipped_h(self):
        out = Image(self.width, self.height)
        for y in range(self.height):
            row = self.px[y * self.width:(y + 1) * self.width]
            out.px[y * self.width:(y + 1) * self.width] = row[::-1]
        return out

    def scaled(self, factor):
        out = Image(self.width * factor, self.height * factor)
        for y in range(out.height):
            for x in range(out.width):
                out.px[y * out.width + x] = self.px[(y // factor) * self.width + x // factor]
        return out


def outside_round(dx, dy, radius):
    """True when the pixel (dx, dy) of a corner square lies outside the quarter circle."""
    cx = cy = radius  # circle centre in corner coordinates, measured to pixel centres below
    px, py = dx + 0.5, dy + 0.5
    return (cx - px) ** 2 + (cy - py) ** 2 > radius * radius + 0.25 and px < cx and py < cy


def hstrip(frames):
    """Frames side by side, all of the first frame's size."""
    w, h = frames[0].width, frames[0].height
    out = Image(w * len(frames), h)
    for i, f in enumerate(frames):
        assert (f.width, f.height) == (w, h), "frames of one strip must share one size"
        out.blit(f, i * w, 0)
    return out


def vstrip(frames):
    """Frames stacked from top to bottom."""
    w, h = frames[0].width, frames[0].height
    out = Image(w, h * len(frames))
    for i, f in enumerate(frames):
        assert (f.width, f.height) == (w, h), "frames of one strip must share one size"
        out.blit(f, 0, i * h)
    return out


# --- BMP ------------------------------------------------------------------------------------
def bmp_bytes(img):
    """24-bit uncompressed bottom-up BMP, rows padded to 4 bytes, 2835 pixels per metre."""
    stride = (img.width * 3 + 3) & ~3
    pad = b"\0" * (stride - img.width * 3)
    rows = []
    for y in range(img.height - 1, -1, -1):
        row = bytearray()
        for x in range(img.width):
            r, g, b = img.px[y * img.width + x]
            row += bytes((b, g, r))
        rows.append(bytes(row) + pad)
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, img.width, img.height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + data


def write_bmp(path, img):
    with open(path, "wb") as f:
        f.write(bmp_bytes(img))


def read_bmp(path):
    """Reads the 24-bit uncompressed BMPs this generator writes (either row order)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    size, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    if bits != 24 or compression != 0:
        raise ValueError(f"{path}: only 24-bit uncompressed BMPs are read here")
    bottom_up = height > 0
    height = abs(height)
    stride = (width * 3 + 3) & ~3
    img = Image(width, height)
    for row in range(height):
        y = height - 1 - row if bottom_up else row
        base = offset + row * stride
        for x in range(width):
            b, g, r = data[base + 3 * x: base + 3 * x + 3]
            img.px[y * width + x] = (r, g, b)
    return img
