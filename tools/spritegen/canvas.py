"""RGBA pixel canvas with the few hard-edged drawing operations the pixel art needs."""


def rgb(hex_text, alpha=255):
    """Colour tuple from "#rrggbb"."""
    value = int(hex_text.lstrip("#"), 16)
    return ((value >> 16) & 255, (value >> 8) & 255, value & 255, alpha)


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1), rounded half up so every run gives the same bytes."""
    return tuple(int(a[i] + (b[i] - a[i]) * t + 0.5) for i in range(4))


def with_alpha(c, alpha):
    return (c[0], c[1], c[2], alpha)


CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)


class Canvas:
    """A w x h picture, (0, 0) at the top-left; drawing outside is clipped."""

    def __init__(self, w, h, fill=CLEAR):
        self.w, self.h = w, h
        self.px = [fill] * (w * h)

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y * self.w + x]
        return CLEAR

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def blend(self, x, y, c):
        """Paints c over the pixel with its alpha (source over)."""
        if not (0 <= x < self.w and 0 <= y < self.h) or c[3] == 0:
            return
        if c[3] == 255:
            self.px[y * self.w + x] = c
            return
        d = self.px[y * self.w + x]
        sa, da = c[3] / 255.0, d[3] / 255.0
        oa = sa + da * (1 - sa)
        out = [int((c[i] * sa + d[i] * da * (1 - sa)) / oa + 0.5) for i in range(3)]
        self.px[y * self.w + x] = (out[0], out[1], out[2], int(oa * 255 + 0.5))

    def opaque(self, x, y):
        return self.get(x, y)[3] > 0

    def rect(self, x, y, w, h, c):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.blend(xx, yy, c)

    def hline(self, x0, x1, y, c):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.blend(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.blend(x, y, c)

    def shape(self, inside, c, replace=False):
        """Paints every pixel whose centre satisfies inside(x + 0.5, y + 0.5); replace skips blending."""
        for y in range(self.h):
            for x in range(self.w):
                if inside(x + 0.5, y + 0.5):
                    if replace:
                        self.set(x, y, c)
                    else:
                        self.blend(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c):
        self.shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, c)

    def circle(self, cx, cy, r, c):
        self.ellipse(cx, cy, r, r, c)

    def ring(self, cx, cy, r_out, r_in, c):
        self.shape(lambda x, y: r_in ** 2 < (x - cx) ** 2 + (y - cy) ** 2 <= r_out ** 2, c)

    def round_rect(self, x, y, w, h, r, c):
        """Filled rectangle with corners cut to radius r."""
        def inside(px, py):
            if not (x <= px < x + w and y <= py < y + h):
                return False
            qx = min(max(px, x + r), x + w - r)
            qy = min(max(py, y + r), y + h - r)
            return (px - qx) ** 2 + (py - qy) ** 2 <= r * r
        self.shape(inside, c)

    def polygon(self, points, c):
        """Even-odd fill of a polygon given in pixel coordinates."""
        def inside(px, py):
            hit = False
            n = len(points)
            for i in range(n):
                x0, y0 = points[i]
                x1, y1 = points[(i + 1) % n]
                if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
                    hit = not hit
            return hit
        self.shape(inside, c)

    def line(self, x0, y0, x1, y1, c):
        """Bresenham line between pixel centres, both ends included."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.blend(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def pattern(self, x, y, rows, colours):
        """Stamps a character grid: each character maps to a colour, "." and " " are skipped."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in colours:
                    self.blend(x + i, y + j, colours[ch])

    def blit(self, other, x, y):
        for j in range(other.h):
            for i in range(other.w):
                self.blend(x + i, y + j, other.px[j * other.w + i])

    def recolour(self, mapping):
        """Replaces exact colours; used to derive tinted variants of one drawing."""
        self.px = [mapping.get(p, p) for p in self.px]

    def outline(self, c, diagonal=False):
        """Adds a one-pixel border of c around every opaque pixel, outside the drawing."""
        add = []
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            steps += [(1, 1), (-1, 1), (1, -1), (-1, -1)]
        for y in range(self.h):
            for x in range(self.w):
                if not self.opaque(x, y) and any(self.opaque(x + dx, y + dy) for dx, dy in steps):
                    add.append((x, y))
        for x, y in add:
            self.set(x, y, c)

    def mask(self):
        return [p[3] > 0 for p in self.px]

    def paint_inside(self, inside_mask, c):
        """Paints c on the pixels of a mask taken earlier (keeps details inside a silhouette)."""
        for i, hit in enumerate(inside_mask):
            if hit:
                self.px[i] = c

    def flipped(self):
        out = Canvas(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                out.px[y * self.w + x] = self.px[y * self.w + self.w - 1 - x]
        return out

    def scaled(self, k):
        out = Canvas(self.w * k, self.h * k)
        for y in range(out.h):
            for x in range(out.w):
                out.px[y * out.w + x] = self.px[(y // k) * self.w + x // k]
        return out

    def rgba_bytes(self):
        out = bytearray()
        for p in self.px:
            out += bytes(p)
        return out
