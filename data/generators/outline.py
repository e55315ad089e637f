"""Section outlines of rolled profiles as fine polygons (mm), and their properties.

The outlines carry the fillets and flange tapers of the standards, so areas,
moments, plastic moduli and perimeters come from the true shape.
"""
import math

ARC_STEPS = 720


def _fillet(prev_pt, corner, next_pt, radius):
    """Points of a circular arc of radius tangent to both edges at corner."""
    if radius <= 0:
        return [corner]
    ax, ay = prev_pt[0] - corner[0], prev_pt[1] - corner[1]
    bx, by = next_pt[0] - corner[0], next_pt[1] - corner[1]
    la, lb = math.hypot(ax, ay), math.hypot(bx, by)
    ax, ay, bx, by = ax / la, ay / la, bx / lb, by / lb
    cos_angle = max(-1.0, min(1.0, ax * bx + ay * by))
    angle = math.acos(cos_angle)
    tangent = radius / math.tan(angle / 2)
    p1 = (corner[0] + ax * tangent, corner[1] + ay * tangent)
    p2 = (corner[0] + bx * tangent, corner[1] + by * tangent)
    mx, my = ax + bx, ay + by
    lm = math.hypot(mx, my)
    dist = radius / math.sin(angle / 2)
    centre = (corner[0] + mx / lm * dist, corner[1] + my / lm * dist)
    a1 = math.atan2(p1[1] - centre[1], p1[0] - centre[0])
    a2 = math.atan2(p2[1] - centre[1], p2[0] - centre[0])
    sweep = a2 - a1
    while sweep > math.pi:
        sweep -= 2 * math.pi
    while sweep < -math.pi:
        sweep += 2 * math.pi
    return [(centre[0] + radius * math.cos(a1 + sweep * i / ARC_STEPS),
             centre[1] + radius * math.sin(a1 + sweep * i / ARC_STEPS)) for i in range(ARC_STEPS + 1)]


def rounded(corners):
    """corners: list of (x, y, radius); returns the polygon with the fillets."""
    out = []
    n = len(corners)
    for i in range(n):
        x, y, r = corners[i]
        prev_pt = corners[i - 1][:2]
        next_pt = corners[(i + 1) % n][:2]
        out.extend(_fillet(prev_pt, (x, y), next_pt, r))
    return out


def i_beam(h, b, d, t, r, r1):
    """Taper 1:6; t is the flange thickness at a quarter of (b - d) from the toe."""
    return _tapered_double(h, b, d, t, r, r1, slope=1 / 6, mean_at=(b - d) / 4)


def _tapered_double(h, b, d, t, r, r1, slope, mean_at):
    half_out = (b - d) / 2
    t_toe = t - slope * mean_at
    t_root = t_toe + slope * half_out
    c = []
    # top flange, right half then around (counter-clockwise from bottom-left toe)
    pts = [
        (-b / 2, -h / 2, 0), (b / 2, -h / 2, 0), (b / 2, -h / 2 + t_toe, r1), (d / 2, -h / 2 + t_root, r),
        (d / 2, h / 2 - t_root, r), (b / 2, h / 2 - t_toe, r1), (b / 2, h / 2, 0), (-b / 2, h / 2, 0),
        (-b / 2, h / 2 - t_toe, r1), (-d / 2, h / 2 - t_root, r), (-d / 2, -h / 2 + t_root, r),
        (-b / 2, -h / 2 + t_toe, r1),
    ]
    c.extend(pts)
    return rounded(c)


def channel(h, b, d, t, r, r1):
    """Taper 1:10; t is the flange thickness at half of (b - d) from the toe. Web back at x = 0."""
    slope = 0.1
    out = b - d
    t_toe = t - slope * out / 2
    t_root = t + slope * out / 2
    pts = [
        (0, -h / 2, 0), (b, -h / 2, 0), (b, -h / 2 + t_toe, r1), (d, -h / 2 + t_root, r),
        (d, h / 2 - t_root, r), (b, h / 2 - t_toe, r1), (b, h / 2, 0), (0, h / 2, 0),
    ]
    return rounded(pts)


def angle(big, small, d, r, r1):
    """Heel at the origin, long leg along y, short leg along x; toe radius r1 inside the toes."""
    pts = [
        (0, 0, 0), (small, 0, 0), (small, d, r1), (d, d, r), (d, big, r1), (0, big, 0),
    ]
    return rounded(pts)


def h_beam(hh, bb, t1, t2, r):
    pts = [
        (-bb / 2, -hh / 2, 0), (bb / 2, -hh / 2, 0), (bb / 2, -hh / 2 + t2, 0), (t1 / 2, -hh / 2 + t2, r),
        (t1 / 2, hh / 2 - t2, r), (bb / 2, hh / 2 - t2, 0), (bb / 2, hh / 2, 0), (-bb / 2, hh / 2, 0),
        (-bb / 2, hh / 2 - t2, 0), (-t1 / 2, hh / 2 - t2, r), (-t1 / 2, -hh / 2 + t2, r),
        (-bb / 2, -hh / 2 + t2, 0),
    ]
    return rounded(pts)


def tee(h, bb, t1, t2, r):
    """Flange on top (outer face at y = 0), stem downwards to y = -h."""
    pts = [
        (-bb / 2, 0, 0), (-bb / 2, -t2, 0), (-t1 / 2, -t2, r), (-t1 / 2, -h, 0), (t1 / 2, -h, 0),
        (t1 / 2, -t2, r), (bb / 2, -t2, 0), (bb / 2, 0, 0),
    ]
    return rounded(pts)


class Props:
    """Area, centroid, second moments about the centroid (mm units)."""

    def __init__(self, poly):
        self.poly = poly
        a = sx = sy = ixx = iyy = ixy = 0.0
        per = 0.0
        n = len(poly)
        for i in range(n):
            x0, y0 = poly[i]
            x1, y1 = poly[(i + 1) % n]
            cr = x0 * y1 - x1 * y0
            a += cr
            sx += (x0 + x1) * cr
            sy += (y0 + y1) * cr
            ixx += (y0 * y0 + y0 * y1 + y1 * y1) * cr
            iyy += (x0 * x0 + x0 * x1 + x1 * x1) * cr
            ixy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * cr
            per += math.hypot(x1 - x0, y1 - y0)
        a /= 2
        if a < 0:
            raise ValueError('outline must run counter-clockwise')
        self.area = a
        self.cx = sx / (6 * a)
        self.cy = sy / (6 * a)
        self.ixx = ixx / 12 - a * self.cy ** 2
        self.iyy = iyy / 12 - a * self.cx ** 2
        self.ixy = ixy / 24 - a * self.cx * self.cy
        self.perimeter = per
        xs = [p[0] for p in poly]
        ys = [p[1] for p in poly]
        self.xmin, self.xmax, self.ymin, self.ymax = min(xs), max(xs), min(ys), max(ys)


def _clip(poly, keep):
    """Sutherland-Hodgman clip against a half plane given by keep(p) -> signed value (>= 0 kept)."""
    out = []
    n = len(poly)
    for i in range(n):
        p, q = poly[i], poly[(i + 1) % n]
        fp, fq = keep(p), keep(q)
        if fp >= 0:
            out.append(p)
        if (fp >= 0) != (fq >= 0):
            s = fp / (fp - fq)
            out.append((p[0] + s * (q[0] - p[0]), p[1] + s * (q[1] - p[1])))
    return out


def _area_moment(poly, axis):
    """Area and first moment of poly about the line coordinate = 0 (axis 'x': y coordinate)."""
    a = m = 0.0
    n = len(poly)
    for i in range(n):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % n]
        cr = x0 * y1 - x1 * y0
        a += cr
        m += ((y0 + y1) if axis == 'x' else (x0 + x1)) * cr
    return a / 2, m / 6


def plastic_modulus(poly, axis):
    """Sum of first moments of the areas either side of the equal-area axis (mm^3)."""
    total, moment = _area_moment(poly, axis)
    coord = (lambda p: p[1]) if axis == 'x' else (lambda p: p[0])

    def above(level):
        return _area_moment(_clip(poly, lambda p: coord(p) - level), axis)

    # A section symmetric about the axis through its centroid has its equal-area axis there; for the others
    # (a T about x, a channel about y) the area above a level falls steadily with it, and regula falsi
    # (Illinois) finds the level where it is half the area to the last bits of a double.
    pna = moment / total
    a1, m1 = above(pna)
    if abs(a1 - total / 2) > 1e-12 * total:
        lo = min(coord(p) for p in poly)
        hi = max(coord(p) for p in poly)
        f_lo, f_hi, side = total / 2, -total / 2, 0
        for _ in range(200):
            pna = (lo * f_hi - hi * f_lo) / (f_hi - f_lo)
            a1, m1 = above(pna)
            f_mid = a1 - total / 2
            if abs(f_mid) <= 1e-14 * total:
                break
            if f_mid < 0:
                hi, f_hi = pna, f_mid
                if side == -1:
                    f_lo /= 2
                side = -1
            else:
                lo, f_lo = pna, f_mid
                if side == 1:
                    f_hi /= 2
                side = 1
    # the part below the axis is the rest of the section
    return (m1 - pna * a1) - ((moment - m1) - pna * (total - a1))
