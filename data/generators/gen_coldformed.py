#!/usr/bin/env python3
"""Writes the tables of the cold-formed sections into an output folder (default: data/catalogue/tables):

  GB6728_HOLLOW.csv  GB/T 6728-2017 square (13101) and rectangular (13102) hollow sections, as printed
  GB6723_OPEN.csv    GB/T 6723-2017 lipped C (13201) and lipped Z (13202) sections, computed

    python3 gen_coldformed.py [OUTPUT_DIR]

Hollow sections: every printed value is checked against the geometry of the section with its rounded
corners (outer radius 2t for t <= 6, 2.5t for 6 < t <= 10, 3t above; inner radius outer - t) and the
torsion formulas of the standard. A value further from the geometry than one unit of its last digit and
0.15 % is a misprint only if the mend list below names it; the run fails otherwise. Mended values are the
geometric ones at the printed precision, each with its reason in the CSV notes.

Open sections: every property is computed from H, B, C, t with rounded bends of inner radius 2t, the
radius with which the published rows of the standard reproduce to their printed digits: the solid outline
for A, centroid, I, i, W and surface; the thin-walled theory of open sections on the centre line for It,
the shear centre and Iw. Needs only the Python 3 standard library.
"""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import csvtable  # noqa: E402
from gb6728_printed import RECTANGULAR, SQUARE  # noqa: E402
from rounding import fixed, sig  # noqa: E402
import thinwalled  # noqa: E402

TIMES = '\u00d7'
BOX = '\u25a1'
DENSITY = 7.85  # g/cm3: G (kg/m) = 0.785 A (cm2)


def decimals(text):
    return len(text.split('.')[1]) if '.' in text else 0


def unit(text):
    """The unit of the last printed digit; trailing zeros of a long integer are not significant."""
    if '.' in text:
        return 10.0 ** -decimals(text)
    zeros = len(text) - len(text.rstrip('0'))
    return 10.0 ** zeros if len(text) > 3 else 1.0


def like(printed, value):
    """value written with the precision of a printed text."""
    if '.' in printed:
        return fixed(value, decimals(printed))
    step = unit(printed)
    return str(int(round(value / step) * step)) if step > 1 else fixed(value, 0)


# ---------------------------------------------------------------- GB/T 6728 hollow sections
def outer_radius(t):
    return 2 * t if t <= 6 else 2.5 * t if t <= 10 else 3 * t


# Rows kept from the earlier computation (printed to 3 decimals) whose values all fit ro = 2t at t = 8.
RO_2T = {('F', '120 120 8'), ('F', '140 140 8'), ('F', '160 160 8'), ('J', '150 100 8'), ('J', '160 80 8'),
         ('J', '180 100 8'), ('J', '200 100 8')}


def rounded_rect_moment(width, height, radius):
    """Second moment (mm4) about the centroidal axis parallel to width of a width x height rectangle
    whose corners are rounded to radius."""
    d = height / 2 - radius
    core = width * (height - 2 * radius) ** 3 / 12
    bands = 2 * ((width - 2 * radius) * radius ** 3 / 12 + (width - 2 * radius) * radius * (height / 2 - radius / 2) ** 2)
    quarters = 4 * (d * d * math.pi * radius ** 2 / 4 + 2 * d * radius ** 3 / 3 + math.pi * radius ** 4 / 16)
    return core + bands + quarters


def hollow(h, b, t, ro):
    """Properties (cm units) of a hollow section h x b x t with outer corner radius ro. It1 and It2 are
    the torsion constant without and with its t^3 h/3 term (the printed It is one or the other, row by
    row); Ct1 and Ct2 the torsion moduli from them."""
    ri = ro - t
    area = 2 * t * (h + b - 2 * t) - (4 - math.pi) * (ro ** 2 - ri ** 2)
    ix = rounded_rect_moment(b, h, ro) - rounded_rect_moment(b - 2 * t, h - 2 * t, ri)
    iy = rounded_rect_moment(h, b, ro) - rounded_rect_moment(h - 2 * t, b - 2 * t, ri)
    rc = (ro + ri) / 2
    perimeter = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - math.pi)
    enclosed = (b - t) * (h - t) - rc * rc * (4 - math.pi)
    k = 2 * enclosed * t / perimeter
    it1 = 4 * enclosed ** 2 * t / perimeter
    it2 = it1 + t ** 3 * perimeter / 3
    return dict(A=area / 100, G=area / 100 * DENSITY / 10, Ix=ix / 1e4, Iy=iy / 1e4,
                gx=math.sqrt(ix / area) / 10, gy=math.sqrt(iy / area) / 10, Wx=ix / (h / 2) / 1e3,
                Wy=iy / (b / 2) / 1e3, It1=it1 / 1e4, It2=it2 / 1e4, Ct1=it1 / (t + k / t) / 1e3,
                Ct2=it2 / (t + k / t) / 1e3)


# Misprints of the transcribed table: (table, row as printed, column, printed, geometric value used, reason).
# F = square, J = rectangular. The mended text is the geometric value at the printed precision (unless a
# precision is given); It1/It2, Ct1/Ct2 name the torsion formula of the row's own family.
MENDS = [
    ('F', '40 40 1.5', 'A', '2.525', 'A', 'digits of 2.252 transposed; M 1.767 = 0.785 x 2.252; 50x30x1.5 prints 2.252'),
    ('F', '50 50 4', 'A', '6.974', 'A', 'M 5.454 = 0.785 x 6.948; 60x40x4 of equal area prints 6.947'),
    ('F', '100 100 4', 'A', '11.947', 'A', 'M 11.734 = 0.785 x 14.948'),
    ('F', '100 100 5', 'Wx', '52.214', 'Wx', 'Wx = Ix/(B/2) = 271.071/5 = 54.21'),
    ('F', '140 140 4', 'Wx', '53.085', 'Wx', 'Wx = Ix/(B/2) = 651.598/7 = 93.09'),
    ('F', '140 140 8', 'Ix', '1155.735', 'Ix', 'Wx B/2 = 164.819 x 7 = 1153.7'),
    ('F', '190 190 8', 'Ix', '3208', 'Ix', 'Wx B/2 = 319 x 9.5 = 3031; i2 A = 3025'),
    ('F', '350 350 8', 'Ix', '20618', 'Ix', 'digits of 20681 transposed; Wx B/2 = 20685'),
    ('F', '500 500 14', 'Ix', '101010', 'Ix', 'Wx B/2 = 4080 x 25 = 102000'),
    ('J', '40 25 1.75', 'Ct', '2.76', 'Ct2', 'Ct of the formula, as the rows around it print it'),
    ('J', '50 25 1.5', 'Ct', '3.41', 'Ct2', 'Ct of the formula; 50x25x1.75 prints 3.54'),
    ('J', '50 25 2.5', 'A', '2.34', 'A', 'M 2.62 = 0.785 x 3.34'),
    ('J', '50 30 3', 'A', '4.206', 'A', 'M 3.303 = 0.785 x 4.208; 40x40x3 of equal area prints 4.208'),
    ('J', '50 30 4', 'Ct', '7.77', 'Ct2', 'Ct of the formula'),
    ('J', '50 40 2', 'Iy', '8.348', 'Iy', 'Wy B/2 = 4.192 x 2 = 8.384'),
    ('J', '55 40 1.5', 'It', '14.017', 'It1', 'digits of 14.071 transposed'),
    ('J', '60 40 2.5', 'gy', '1.595', 'gy', 'sqrt(Iy/A) = sqrt(11.734/4.589) = 1.599'),
    ('J', '60 40 3', 'Iy', '13.456', 'Iy', 'Wy B/2 = 6.718 x 2 = 13.436'),
    ('J', '60 40 4', 'G', '5.451', 'G', '0.785 A; 50x50x4 of equal area prints 5.454'),
    ('J', '70 50 5', 'gx', '2.171', 'gx', 'sqrt(Ix/A) = sqrt(63.435/10.356) = 2.475'),
    ('J', '80 40 2.5', 'Ct', '13.283', 'Ct2', 'digits of 13.238 transposed'),
    ('J', '80 40 5', 'Iy', '24.267', 'Iy', 'Wy B/2 = 12.283 x 2 = 24.566'),
    ('J', '90 40 5', 'Ct', '-', 'Ct2', 'not in the transcription (its row is shifted by one place); computed', 3),
    ('J', '90 50 3', 'Ct', '22.316', 'Ct2', 'digits of 22.361 transposed'),
    ('J', '90 50 4', 'Wx', '22.42', 'Wx', 'Wx = Ix/(H/2) = 102.7/4.5 = 22.82'),
    ('J', '90 50 5', 'Ct', '36.774', 'Ct2', 'Ct of the formula'),
    ('J', '90 55 2.5', 'Iy', '33.065', 'Iy', 'Wy B/2 = 12.751 x 2.75 = 35.07'),
    ('J', '90 60 5', 'gy', '2.311', 'gy', 'sqrt(Iy/A) = sqrt(73.218/13.356) = 2.341'),
    ('J', '95 50 2.5', 'gx', '3.247', 'gx', 'sqrt(Ix/A) = sqrt(80.306/6.839) = 3.427'),
    ('J', '95 50 2.5', 'Wy', '11.895', 'Wy', 'Wy = Iy/(B/2) = 29.647/2.5 = 11.859'),
    ('J', '100 50 3', 'G', '6.69', 'G', '0.785 A = 6.60; 90x60x3 of equal area prints 6.6'),
    ('J', '100 50 5', 'It', '113.758', 'It1', 'a digit misprinted (It of the formula 133.759)'),
    ('J', '120 60 3', 'Wx', '31.58', 'Wx', 'Wx = Ix/(H/2) = 189.11/6 = 31.52'),
    ('J', '120 80 4', 'A', '11.947', 'A', 'M 11.734 = 0.785 x 14.948'),
    ('J', '120 80 6', 'Ix', '106', 'Ix', 'Wx H/2 = 67.67 x 6 = 406.0; written to 2 decimals as the rows around it', 2),
    ('J', '120 80 6', 'It', '165.94', 'It1', 'a digit misprinted (It of the formula 465.94)'),
    ('J', '120 80 6', 'Ct', '83.399', 'Ct2', 'a digit misprinted (Ct of the formula 89.399)'),
    ('J', '140 80 6', 'Ix', '569.94', 'Ix', 'Wx H/2 = 85.28 x 7 = 597.0'),
    ('J', '150 100 5', 'Wy', '79.797', 'Wy', 'Wy = Iy/(B/2) = 383.99/5 = 76.80'),
    ('J', '150 100 6', 'It', '915.022', 'It1', 'a digit misprinted'),
    ('J', '150 100 8', 'Iy', '519.31', 'Iy', 'Wy B/2 = 109.86 x 5 = 549.3'),
    ('J', '150 100 8', 'It', '1147.71', 'It1', 'a digit misprinted'),
    ('J', '160 80 4', 'A', '18.117', 'A', 'geometric area; 120x120x4 of equal area prints 18.147'),
    ('J', '160 80 4', 'G', '14.216', 'G', '0.785 A; 120x120x4 prints 14.246'),
    ('J', '160 80 4', 'Wx', '71.71', 'Wx', 'Wx = Ix/(H/2) = 597.69/8 = 74.71'),
    ('J', '160 80 4', 'It', '483.129', 'It1', 'a digit misprinted'),
    ('J', '160 80 5', 'G', '17.519', 'G', '0.785 A; 120x120x5 of equal area prints 17.549'),
    ('J', '160 80 5', 'Iy', '214.09', 'Iy', 'Wy B/2 = 61.02 x 4 = 244.1'),
    ('J', '160 80 6', 'Iy', '286.83', 'Iy', 'iy2 A = 3.259^2 x 26.433 = 280.7'),
    ('J', '160 80 6', 'Wx', '104.2', 'Wx', 'Wx = Ix/(H/2) = 835.94/8 = 104.5'),
    ('J', '160 80 6', 'Wy', '76.208', 'Wy', 'Wy = Iy/(B/2) of the mended Iy'),
    ('J', '160 80 8', 'A', '33.644', 'A', 'the row fits ro = 2t (I, W, i, It, Ct); 120x120x8 prints 34.191'),
    ('J', '160 80 8', 'G', '26.81', 'G', '0.785 A; 120x120x8 of equal area prints 26.84'),
    ('J', '180 100 4', 'A', '21.317', 'A', 'M 16.758 = 0.785 x 21.348'),
    ('J', '180 100 5', 'It', '1012.589', 'It1', 'a digit misprinted'),
    ('J', '180 100 8', 'A', '40.391', 'A', 'the row fits ro = 2t; 140x140x8 of equal area prints 40.591'),
    ('J', '180 100 8', 'G', '31.861', 'G', '0.785 A; 140x140x8 prints 31.864'),
    ('J', '200 100 4', 'A', '22.941', 'A', 'M 18.014 = 0.785 x 22.948'),
    ('J', '200 100 4', 'Iy', '410.26', 'Iy', 'Wy B/2 = 82.152 x 5 = 410.76'),
    ('J', '200 100 4', 'It', '948.151', 'It1', 'digits of 984.153 transposed'),
    ('J', '200 100 6', 'G', '26.101', 'G', '0.785 A; 150x150x6 of equal area prints 26.402'),
    ('J', '200 100 8', 'It', '1789.551', 'It1', 'digits of 1798.561 transposed'),
    ('J', '200 150 8', 'Ix', '2892', 'Ix', 'Wx H/2 = 283 x 10 = 2830'),
    ('J', '260 180 10', 'G', '61.2', 'G', '0.785 A; 220x220x10 of equal area prints 63.2'),
    ('J', '260 180 10', 'Wy', '646', 'Wy', 'Wy = Iy/(B/2) = 4174/9 = 464'),
    ('J', '350 250 6', 'Ix', '12547', 'Ix', 'digits of 12457 transposed; Wx H/2 = 12460'),
    ('J', '350 250 6', 'Wy', '594', 'Wy', 'Wy = Iy/(B/2) = 7458/12.5 = 597'),
    ('J', '400 200 5', 'It', '10519', 'It2', 'It of the formula'),
    ('J', '400 200 8', 'Ix', '18947', 'Ix', 'digits of 18974 transposed; Wx H/2 = 18980'),
    ('J', '400 250 10', 'A', '122', 'A', 'M 96.2 = 0.785 x 122.6'),
    ('J', '400 250 12', 'Iy', '14926', 'Iy', 'digits of 14962 transposed; Wy B/2 = 14963'),
]

# Rows whose printed dimensions are wrong: their values are those of other dimensions.
DIMENSION_MENDS = {
    ('J', '500 350 8'): ('550', 'the transcription has H 500; A, I, i, W, It and Ct are those of 550x350 (the '
                                'areas alone fit 500x400 as well, the moments only 550x350)'),
    ('J', '500 350 10'): ('550', 'as 500x350x8'),
    ('J', '500 350 12'): ('550', 'as 500x350x8'),
    ('J', '500 350 14'): ('550', 'as 500x350x8'),
}

TOLERANCE = 0.0015  # beyond one unit of the last digit: the spread of the printed values about the geometry
SQUARE_COLUMNS = ['G', 'A', 'Ix', 'gx', 'Wx', 'It', 'Ct']
RECT_COLUMNS = ['G', 'A', 'Ix', 'Iy', 'gx', 'gy', 'Wx', 'Wy', 'It', 'Ct']
HOLLOW_HEADER = ['SUBTYPEID', 'DESIG', 'HH', 'BB', 'TWALL', 'A', 'G', 'Ix', 'Iy', 'gx', 'gy', 'Wx', 'Wy', 'It', 'Ct']


def candidates(column, geo):
    if column == 'It':
        return {'It1': geo['It1'], 'It2': geo['It2']}
    if column == 'Ct':
        return {'Ct1': geo['Ct1'], 'Ct2': geo['Ct2']}
    return {column: geo[column]}


def fits(printed, value):
    return abs(float(printed) - value) <= unit(printed) * (1 + 1e-9) + TOLERANCE * abs(value)


def hollow_rows():
    mends = {(m[0], m[1], m[2]): m for m in MENDS}
    used = set()
    notes = []
    rows = []
    for kind, text in (('F', SQUARE), ('J', RECTANGULAR)):
        for line in text.strip().splitlines():
            fields = line.split()
            if kind == 'F':
                fields = fields[:1] + fields
                columns = SQUARE_COLUMNS
            else:
                columns = RECT_COLUMNS
            key = ' '.join(fields[:3])
            h_text, b_text, t_text = fields[:3]
            printed = dict(zip(columns, fields[3:]))
            if (kind, key) in DIMENSION_MENDS:
                h_text, reason = DIMENSION_MENDS[(kind, key)]
                notes.append('rectangular %sx%sx%s: H %s, printed %s; %s' % (h_text, b_text, t_text, h_text,
                                                                           fields[0], reason))
            h, b, t = float(h_text), float(b_text), float(t_text)
            ro = 2 * t if (kind, key) in RO_2T else outer_radius(t)
            geo = hollow(h, b, t, ro)
            values = {}
            for column in columns:
                text_value = printed[column]
                mend = mends.get((kind, key, column))
                options = candidates(column, geo)
                if mend:
                    used.add((kind, key, column))
                    if mend[3] != text_value:
                        raise SystemExit('%s %s %s: transcribed %s, the mend list says %s' % (kind, key, column,
                                                                                        text_value, mend[3]))
                    value = options[mend[4]]
                    new = fixed(value, mend[6]) if len(mend) > 6 else like(text_value, value)
                    if new == text_value:
                        raise SystemExit('%s %s %s: %s is no misprint of %s' % (kind, key, column, text_value, new))
                    notes.append('%s %s %s: printed %s, mended %s: %s' % (
                        'square' if kind == 'F' else 'rectangular', key.replace(' ', 'x'), column, text_value, new,
                        mend[5]))
                    values[column] = new
                    continue
                if not any(fits(text_value, v) for v in options.values()):
                    raise SystemExit('%s %s %s: printed %s, geometry %s' % (kind, key, column, text_value,
                                                                            ', '.join('%.6g' % v for v in options.values())))
                values[column] = text_value
            if kind == 'F':
                for x, y in (('Iy', 'Ix'), ('gy', 'gx'), ('Wy', 'Wx')):
                    values[x] = values[y]
                desig = '%s%s%s%s' % (BOX, b_text, TIMES, t_text)
            else:
                desig = '%s%s%s%s%s%s' % (BOX, h_text, TIMES, b_text, TIMES, t_text)
            rows.append(['13101' if kind == 'F' else '13102', desig, h_text, b_text, t_text] +
                        [values[c] for c in HOLLOW_HEADER[5:]])
    missing = set(mends) - used
    if missing:
        raise SystemExit('mends of rows not in the table: %s' % sorted(missing))
    return rows, notes


# ---------------------------------------------------------------- GB/T 6723 lipped C and Z
# The sizes H, B, C, t (mm) of the published common-size list of GB/T 6723-2017.
LIPPED_C = [('100', '50', '15', '2.5'), ('100', '50', '20', '2.5'), ('100', '50', '20', '3.0'),
            ('120', '50', '20', '2.5'), ('120', '60', '20', '3.0'), ('140', '50', '20', '2.0'),
            ('140', '50', '20', '2.5'), ('140', '60', '20', '2.5'), ('140', '60', '20', '3.0'),
            ('160', '60', '20', '2.0'), ('160', '60', '20', '2.5'), ('160', '70', '20', '3.0'),
            ('180', '70', '20', '2.5'), ('180', '70', '20', '3.0'), ('200', '70', '20', '2.5'),
            ('200', '70', '20', '3.0'), ('220', '75', '20', '2.5')]
LIPPED_Z = [('100', '40', '20', '2.0'), ('100', '40', '20', '2.5'), ('120', '50', '20', '2.0'),
            ('120', '50', '20', '2.5'), ('120', '50', '20', '3.0'), ('140', '50', '20', '2.5'),
            ('140', '50', '20', '3.0'), ('160', '60', '20', '2.5'), ('160', '60', '20', '3.0'),
            ('160', '70', '20', '2.5'), ('160', '70', '20', '3.0'), ('180', '70', '20', '2.5'),
            ('180', '70', '20', '3.0')]
BEND_RADIUS = 2.0  # inner bend radius in units of t
OPEN_HEADER = ['SUBTYPEID', 'DESIG', 'HH', 'BB', 'CLIP', 'TWALL', 'A', 'G', 'SURF', 'SURFT', 'X0', 'Ix', 'Iy',
               'Ixy', 'gx', 'gy', 'Wx', 'Wymax', 'Wy', 'Ix0', 'Iy0', 'gx0', 'gy0', 'Wx0', 'Wy0', 'TANA', 'It',
               'Iw', 'e0']


def farthest(points, cx, cy, vx, vy):
    """Largest distance of the points from the line through (cx, cy) with direction (vx, vy)."""
    return max(abs(-(x - cx) * vy + (y - cy) * vx) for x, y in points)


def open_row(kind, dims):
    h, b, c, t = map(float, dims)
    r = BEND_RADIUS * t
    solid = (thinwalled.lipped_c_solid if kind == 'C' else thinwalled.lipped_z_solid)(h, b, c, t, r)
    thin = thinwalled.thin_walled(thinwalled.centre_line(kind, h, b, c, t, r), t)
    a = solid['A']
    mass = a * DENSITY / 1000
    two = lambda v: fixed(v, 2)  # noqa: E731
    ix, iy, ixy = solid['Ix'], solid['Iy'], solid['Ixy']
    row = dict(DESIG=kind + TIMES.join(dims), HH=dims[0], BB=dims[1], CLIP=dims[2], TWALL=dims[3],
               A=two(a / 100), G=two(mass), SURF=fixed(solid['perimeter'] / 1000, 3),
               SURFT=sig(solid['perimeter'] / mass, 3), Ix=two(ix / 1e4), Iy=two(iy / 1e4),
               gx=two(math.sqrt(ix / a) / 10), gy=two(math.sqrt(iy / a) / 10), Wx=two(ix / (h / 2) / 1e3),
               It=sig(thin['It'] / 1e4, 4), Iw=sig(thin['Iw'] / 1e6, 4))
    if kind == 'C':
        x0 = solid['cx']
        row.update(X0=fixed(x0 / 10, 3), Wymax=two(iy / x0 / 1e3), Wy=two(iy / (b - x0) / 1e3),
                   e0=fixed((t / 2 - thin['xs']) / 10, 3))
    else:
        half = math.hypot((ix - iy) / 2, ixy)
        i_max, i_min = (ix + iy) / 2 + half, (ix + iy) / 2 - half
        theta = 0.5 * math.atan2(-2 * ixy, ix - iy)  # the major axis x0 from the x axis
        ux, uy = math.cos(theta), math.sin(theta)
        pts = solid['extremes']
        row.update(Wy=two(iy / (b - t / 2) / 1e3), Ixy=two(ixy / 1e4), Ix0=two(i_max / 1e4), Iy0=two(i_min / 1e4),
                   gx0=two(math.sqrt(i_max / a) / 10), gy0=two(math.sqrt(i_min / a) / 10),
                   Wx0=two(i_max / farthest(pts, 0, 0, ux, uy) / 1e3),
                   Wy0=two(i_min / farthest(pts, 0, 0, -uy, ux) / 1e3), TANA=fixed(abs(math.tan(theta)), 3))
    return ['13201' if kind == 'C' else '13202'] + [row.get(k, '') for k in OPEN_HEADER[1:]]


def open_rows():
    return [open_row('C', d) for d in LIPPED_C] + [open_row('Z', d) for d in LIPPED_Z]


if __name__ == '__main__':
    folder = csvtable.output_folder(sys.argv)
    rows, mended = hollow_rows()
    csvtable.write(folder, 'GB6728_HOLLOW.csv', [
        'GB/T 6728-2017 cold-formed hollow sections, Table 2 square (13101) and Table 3 rectangular (13102):',
        'dimensions, A, G, I, i, W, It, Ct as printed (from a transcription that drops trailing zeros, 1.05 for',
        '1.050). Written by data/generators/gen_coldformed.py, which checks every value against the geometry:',
        'outer corner radius ro = 2t (t <= 6), 2.5t (6 < t <= 10), 3t (t > 10), inner ro - t, A = 2t(H+B-2t) -',
        '(4-pi)(ro^2-ri^2), G = 0.785 A; the rows printed to 3 decimals with t = 8 (square 120, 140, 160;',
        'rectangular 150x100, 160x80, 180x100, 200x100) fit ro = 2t in every value. A few areas print one unit',
        'low (pi taken as 3.14). It = 4 Ah^2 t/h + t^3 h/3 (the rows printed to 3 decimals omit t^3 h/3) and',
        'Ct = It/(t + K/t) with h, Ah, K of the centre line of the wall (mid-radius rc = ro - t/2). Square',
        'rows carry Iy, iy, Wy = Ix, ix, Wx. Misprints mended to the geometric value (printed value first):'] +
        mended, HOLLOW_HEADER, rows)
    csvtable.write(folder, 'GB6723_OPEN.csv', [
        'GB/T 6723-2017 cold-formed open sections: lipped C (13201) and lipped Z (13202) of the common sizes;',
        'every value computed by data/generators/gen_coldformed.py from H, B, C, t with rounded bends of inner',
        'radius r = 2t (the published rows printed to 2 decimals reproduce with it to their last digit: C100x50x15',
        'x2.5 A 5.23, X0 1.706, Ix 81.34, Iy 17.19; Z160x60x20x3.0 Ix 336.66, Iy 66.66), G = 0.785 A. Other published',
        'rows, printed to 3 decimals (C100x50x20x2.5 A 5.510, Ix 84.932), fit their areas only with r = 1.735t and',
        'their moments with no single radius; they are not followed.',
        'A, X0, Ix, Iy, Ixy, i, W and the surface from the solid outline; Wymax = Iy/X0 and Wy = Iy/(B-X0) for C,',
        'Wy = Iy/(B-t/2) for Z; Ix0, Iy0 about the principal axes (TANA = tan of the angle of x0 to x).',
        'Thin-walled theory on the centre line (bends at mid-radius r + t/2): It = L t^3/3, Iw about the shear',
        'centre; e0 the distance of the shear centre from the centre line of the web (C).'],
        OPEN_HEADER, open_rows())
