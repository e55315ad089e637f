"""Cold-formed open sections with rounded bends (lipped C and lipped Z of GB/T 6723), in mm.

Two models of one section:
  - the solid outline, built of rectangles and quarter annuli and integrated in closed form
    (area, centroid, second moments, outer perimeter);
  - the centre line with its bends as arcs, split into short chords, for the thin-walled
    theory of open sections (St Venant torsion, shear centre, warping constant).
The lipped C has its web back on x = 0 and its flanges towards +x; the lipped Z has its web on
x = 0 with the top flange towards +x. Both are centred on y = 0 (H vertical).
"""
import math

ARC_CHORDS = 360


class Solid:
    """Sums of the area, first and second moments about the origin of the parts of a solid."""

    def __init__(self):
        self.a = self.sx = self.sy = self.xx = self.yy = self.xy = 0.0
        self.perimeter = 0.0
        self.extremes = []  # points on the outline where a farthest distance can occur

    def rect(self, x0, x1, y0, y1):
        w, h = x1 - x0, y1 - y0
        a = w * h
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        self.a += a
        self.sx += a * cx
        self.sy += a * cy
        self.xx += w * h ** 3 / 12 + a * cy * cy
        self.yy += h * w ** 3 / 12 + a * cx * cx
        self.xy += a * cx * cy
        self.extremes += [(x0, y0), (x0, y1), (x1, y0), (x1, y1)]

    def bend(self, cx, cy, inner, outer, quadrant):
        """A quarter annulus about (cx, cy) spanning quadrant*90 .. (quadrant+1)*90 degrees."""
        t0 = quadrant * math.pi / 2
        t1 = t0 + math.pi / 2
        a = math.pi / 4 * (outer ** 2 - inner ** 2)
        m3 = (outer ** 3 - inner ** 3) / 3
        m4 = (outer ** 4 - inner ** 4) / 4
        ic = m3 * (math.sin(t1) - math.sin(t0))  # integral of rho cos over the sector, rho drho dtheta
        is_ = m3 * (math.cos(t0) - math.cos(t1))
        icc = m4 * (math.pi / 4)  # cos^2 and sin^2 integrate alike over a quarter turn
        ics = m4 * (math.sin(t1) ** 2 - math.sin(t0) ** 2) / 2
        self.a += a
        self.sx += cx * a + ic
        self.sy += cy * a + is_
        self.xx += cy * cy * a + 2 * cy * is_ + icc
        self.yy += cx * cx * a + 2 * cx * ic + icc
        self.xy += cx * cy * a + cx * is_ + cy * ic + ics
        self.perimeter += math.pi / 2 * (outer + inner)
        for k in range(ARC_CHORDS + 1):
            phi = t0 + (t1 - t0) * k / ARC_CHORDS
            self.extremes.append((cx + outer * math.cos(phi), cy + outer * math.sin(phi)))

    def properties(self):
        cx, cy = self.sx / self.a, self.sy / self.a
        return dict(A=self.a, cx=cx, cy=cy, Ix=self.xx - self.a * cy * cy, Iy=self.yy - self.a * cx * cx,
                    Ixy=self.xy - self.a * cx * cy, perimeter=self.perimeter, extremes=self.extremes)


def lipped_c_solid(h, b, c, t, r):
    outer = r + t
    top = h / 2
    s = Solid()
    s.rect(0, t, -(top - outer), top - outer)  # web
    for sign in (1, -1):
        lo, hi = sorted((sign * (top - t), sign * top))
        s.rect(outer, b - outer, lo, hi)  # flange
        lo, hi = sorted((sign * (top - c), sign * (top - outer)))
        s.rect(b - t, b, lo, hi)  # lip
    s.bend(outer, top - outer, r, outer, 1)
    s.bend(b - outer, top - outer, r, outer, 0)
    s.bend(outer, -(top - outer), r, outer, 2)
    s.bend(b - outer, -(top - outer), r, outer, 3)
    # the straight faces: web (both), flanges (both), lips (both) and the two lip ends
    s.perimeter += 2 * (h - 2 * outer) + 4 * (b - 2 * outer) + 4 * (c - outer) + 2 * t
    return s.properties()


def lipped_z_solid(h, b, c, t, r):
    outer = r + t
    top = h / 2
    w = t / 2
    s = Solid()
    s.rect(-w, w, -(top - outer), top - outer)  # web
    for sign in (1, -1):
        # the top half; the bottom half is its point reflection
        def rect(x0, x1, y0, y1):
            xs, ys = sorted((sign * x0, sign * x1)), sorted((sign * y0, sign * y1))
            s.rect(xs[0], xs[1], ys[0], ys[1])
        rect(-w + outer, b - w - outer, top - t, top)  # flange
        rect(b - w - t, b - w, top - c, top - outer)  # lip
        s.bend(sign * (-w + outer), sign * (top - outer), r, outer, 1 if sign > 0 else 3)
        s.bend(sign * (b - w - outer), sign * (top - outer), r, outer, 0 if sign > 0 else 2)
    s.perimeter += 2 * (h - 2 * outer) + 4 * (b - 2 * outer) + 4 * (c - outer) + 2 * t
    return s.properties()


def centre_line(kind, h, b, c, t, r):
    """Nodes of the centre line from one lip tip to the other, bends as arcs of ARC_CHORDS chords."""
    rc = r + t / 2
    hh = (h - t) / 2  # the flanges' centre lines
    half, full = math.pi / 2, math.pi
    if kind == 'C':
        x_web, x_lip = t / 2, b - t / 2
        arcs = [(x_lip - rc, hh - rc, 0, half), (x_web + rc, hh - rc, half, full),
                (x_web + rc, -hh + rc, full, 3 * half), (x_lip - rc, -hh + rc, 3 * half, 2 * full)]
        start, end = (x_lip, hh - (c - t / 2)), (x_lip, -hh + (c - t / 2))
    else:
        x_lip = b - t  # web centre line on x = 0, lip centre lines at +-(b - t)
        arcs = [(x_lip - rc, hh - rc, 0, half), (rc, hh - rc, half, full),
                (-rc, -hh + rc, 0, -half), (-x_lip + rc, -hh + rc, -half, -full)]
        start, end = (x_lip, hh - (c - t / 2)), (-x_lip, -hh + (c - t / 2))
    nodes = [start]
    for cx, cy, a0, a1 in arcs:
        for k in range(ARC_CHORDS + 1):
            phi = a0 + (a1 - a0) * k / ARC_CHORDS
            nodes.append((cx + rc * math.cos(phi), cy + rc * math.sin(phi)))
    nodes.append(end)
    return nodes


def thin_walled(nodes, t):
    """Thin-walled open-section properties of a centre line of thickness t: length, centroid, second
    moments of the line, St Venant constant L t^3 / 3, shear centre and warping constant (Vlasov)."""
    segs = [(p, q, math.hypot(q[0] - p[0], q[1] - p[1])) for p, q in zip(nodes, nodes[1:])]
    segs = [s for s in segs if s[2] > 0]
    length = sum(s[2] for s in segs)
    area = length * t
    cx = sum(l * (p[0] + q[0]) / 2 for p, q, l in segs) * t / area
    cy = sum(l * (p[1] + q[1]) / 2 for p, q, l in segs) * t / area

    def integral(f0, f1, g0, g1, l):
        return t * l * (2 * f0 * g0 + f0 * g1 + f1 * g0 + 2 * f1 * g1) / 6

    ix = iy = ixy = 0.0
    for p, q, l in segs:
        x0, y0, x1, y1 = p[0] - cx, p[1] - cy, q[0] - cx, q[1] - cy
        ix += integral(y0, y1, y0, y1, l)
        iy += integral(x0, x1, x0, x1, l)
        ixy += integral(x0, x1, y0, y1, l)

    def sectorial(px, py):
        omega = [0.0]
        for p, q, l in segs:
            omega.append(omega[-1] + (p[0] - px) * (q[1] - py) - (q[0] - px) * (p[1] - py))
        return omega

    omega = sectorial(cx, cy)
    s_wx = s_wy = 0.0
    for (p, q, l), w0, w1 in zip(segs, omega, omega[1:]):
        s_wx += integral(w0, w1, p[0] - cx, q[0] - cx, l)
        s_wy += integral(w0, w1, p[1] - cy, q[1] - cy, l)
    # shear centre S = pole + (a, b): w_S = w - a y + b x + const, and int w_S x dA = int w_S y dA = 0
    det = ix * iy - ixy * ixy
    a = (s_wy * iy - s_wx * ixy) / det
    b_ = (s_wy * ixy - s_wx * ix) / det
    xs, ys = cx + a, cy + b_
    omega = sectorial(xs, ys)
    mean = sum(integral(w0, w1, 1, 1, l) for (p, q, l), w0, w1 in zip(segs, omega, omega[1:])) / area
    iw = sum(integral(w0 - mean, w1 - mean, w0 - mean, w1 - mean, l)
             for (p, q, l), w0, w1 in zip(segs, omega, omega[1:]))
    return dict(length=length, A=area, cx=cx, cy=cy, Ix=ix, Iy=iy, Ixy=ixy, It=length * t ** 3 / 3,
                xs=xs, ys=ys, Iw=iw)
