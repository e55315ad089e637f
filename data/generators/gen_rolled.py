#!/usr/bin/env python3
"""Writes the normative tables of the hot-rolled profiles (GB/T 706, GB/T 11263)
into data/catalogue/tables/ (or the folder given) as CSV text:  python3 gen_rolled.py [folder]

Printed values are kept as printed; what the standards leave to computation
(plastic moduli, surface per tonne, the angles' section properties) is
computed from the true outline with its fillets and tapers, and rounded as
the standard rounds. Needs only the Python 3 standard library.
"""
import functools
import math
import os
import sys

sys.dont_write_bytecode = True
from decimal import ROUND_DOWN, ROUND_HALF_UP

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import csvtable  # noqa: E402
import outline  # noqa: E402
import rounding  # noqa: E402
from rounding import fixed, radius  # noqa: E402
from gb706_printed import CHANNELS, EQUAL_ANGLES, I_BEAMS, UNEQUAL_ANGLES  # noqa: E402
from gb11263_dims import H_PRINTED, H_ROWS, HT_ROWS, MENDS, T_ROWS, TN_ROWS  # noqa: E402
import torsion  # noqa: E402

OUT = csvtable.output_folder(sys.argv)
TIMES = '\u00d7'
# The rolled tables print large moments to their figures (GB/T 706 63a: Ix 93900).
sig = functools.partial(rounding.sig, whole=False)


def dims_text(value):
    """A dimension as the standards print it: integers bare, halves with one decimal."""
    return ('%g' % value)


def write(name, header, rows, notes):
    csvtable.write(OUT, name + '.csv', notes, header, rows)


def per_tonne(surface, mass):
    return sig(float(surface) / float(mass) * 1000, 3)


def plastic(poly):
    return (sig(outline.plastic_modulus(poly, 'x') / 1e3, 3), sig(outline.plastic_modulus(poly, 'y') / 1e3, 3))


def max_distance(poly, cx, cy, vx, vy):
    """Largest distance of the outline from the line through (cx, cy) with direction (vx, vy)."""
    return max(abs(-(x - cx) * vy + (y - cy) * vx) for x, y in poly)


# ---------------------------------------------------------------- GB/T 706
def printed_rows(text):
    return [line.split() for line in text.strip().splitlines()]


def note_deviations(printed, computed, tolerance, notes, label):
    """Printed values stay as printed. Where a printed group (I, i, W about one axis) lies further
    than tolerance from the outline's values, the difference is noted for the reader."""
    for group in computed:
        off = [abs(float(printed[k]) - v) / v for k, v in group.items()]
        if max(off) > tolerance:
            old = ' '.join('%s %s' % (k, printed[k]) for k in group)
            outline_values = ' '.join('%s %s' % (k, sig(v, 3)) for k, v in group.items())
            notes.append('%s: printed %s (kept); the outline gives %s' % (label, old, outline_values))


# A row's NOTE: its properties are computed (计算), or those the standard prints are transcribed (摘自标准).
NOTE_COMPUTED = '计算'
NOTE_PRINTED = '摘自标准'


def printed_table(text, columns):
    """{designation: {column: printed text}} of rows 'designation value ...'."""
    return {r[0]: dict(zip(columns, r[1:])) for r in printed_rows(text)}


def take_printed(row, printed, notes):
    """Puts a row's printed values (if any) over its computed ones, notes where the two differ, and marks a
    row without printed values as computed."""
    if not printed:
        row['NOTE'] = NOTE_COMPUTED
        return
    off = [k for k, v in printed.items() if float(v) != float(row[k])]
    if off:
        notes.append('%s: printed %s (kept); computed %s' % (row['DESIG'], ' '.join('%s %s' % (k, printed[k]) for k in off),
                                                             ' '.join(row[k] for k in off)))
    row.update(printed)
    row['NOTE'] = NOTE_PRINTED


# Torsion and warping columns, appended to the I, channel, H and T rows (see torsion.py).
TORSION_NOTES = ['It (St Venant torsion constant) of the outline with its fillets and tapers: a numerical solution of the',
                 'Prandtl stress function by tools/torsion, stored in data/generators/torsion_it.csv (see torsion.py),',
                 'grid-converged to better than 0.01 %, to 3 s.f.']


def gb706_i():
    rows = []
    notes = ['GB/T 706-2016 Table A.1, hot-rolled I-beams: dimensions, A, G, surface, Ix, Iy, ix, iy, Wx, Wy as printed',
             '(A exact geometric area to 4 s.f.; G = 0.785 x that area to 3 s.f., unlike the channels, e.g. 27b 47.0, 50b 101).',
             'Wpx, Wpy (plastic) and surface per tonne computed by data/generators/gen_rolled.py from the outline with',
             '1:6 taper and fillets.']
    for r in printed_rows(I_BEAMS):
        des = r[0]
        h, b, d, t, rr, r1 = map(float, r[1:7])
        v = dict(zip(['A', 'G', 'SURF', 'Ix', 'Iy', 'gx', 'gy', 'Wx', 'Wy'], r[7:16]))
        p = outline.Props(outline.i_beam(h, b, d, t, rr, r1))
        a = p.area / 100
        ix, iy = p.ixx / 1e4, p.iyy / 1e4
        note_deviations(v, [{'Ix': ix, 'gx': math.sqrt(ix / a), 'Wx': ix / (h / 20)},
                    {'Iy': iy, 'gy': math.sqrt(iy / a), 'Wy': iy / (b / 20)}], 0.02, notes, des)
        wpx, wpy = plastic(p.poly)
        rows.append([10101, des] + r[1:7] + [v['A'], v['G'], v['SURF'], per_tonne(v['SURF'], v['G']), v['Ix'], v['Iy'],
                                             v['gx'], v['gy'], v['Wx'], v['Wy'], wpx, wpy])
        rows[-1] += [sig(torsion.torsion_constant('I', r[1:7]), 3),
                     sig(torsion.warping_doubly_symmetric(float(v['Iy']), h, t), 3)]
    notes += TORSION_NOTES + ['Iw = Iy (h - t)^2 / 4 with the printed Iy and the mean flange thickness t.']
    write('GB706_I', ['SUBTYPEID', 'DESIG', 'h', 'b', 'd', 't', 'r', 'r1', 'A', 'G', 'SURF', 'SURFT', 'Ix', 'Iy', 'gx',
                      'gy', 'Wx', 'Wy', 'Wpx', 'Wpy'] + ['It', 'Iw'], rows, notes)


def gb706_u():
    rows = []
    notes = ['GB/T 706-2016 Table A.2, hot-rolled channels: dimensions, A, G, surface, Ix, Iy, Iy1, ix, iy, Wx, Wy, Z0',
             'as printed (A exact geometric area to 4 s.f.; G the 2008 masses). Wpx, Wpy (plastic) and surface per',
             'tonne computed by data/generators/gen_rolled.py from the outline with 1:10 taper and fillets.']
    for r in printed_rows(CHANNELS):
        des = r[0]
        h, b, d, t, rr, r1 = map(float, r[1:7])
        v = dict(zip(['A', 'G', 'SURF', 'Ix', 'Iy', 'Iy1', 'gx', 'gy', 'Wx', 'Wy', 'Z0'], r[7:18]))
        p = outline.Props(outline.channel(h, b, d, t, rr, r1))
        a = p.area / 100
        ix, iy, z0 = p.ixx / 1e4, p.iyy / 1e4, p.cx / 10
        surface = fixed(p.perimeter / 1000, 3)
        if abs(float(v['SURF']) - p.perimeter / 1000) > 0.002:
            notes.append('%s: printed surface %s is not the outline\'s %s; %s kept' % (des, v['SURF'], surface, surface))
            v['SURF'] = surface
        note_deviations(v, [{'Ix': ix, 'gx': math.sqrt(ix / a), 'Wx': ix / (h / 20)},
                    {'Iy': iy, 'Iy1': iy + a * z0 * z0, 'gy': math.sqrt(iy / a), 'Wy': iy / (b / 10 - z0)}],
                0.02, notes, des)
        wpx, wpy = plastic(p.poly)
        rows.append([10201, des] + r[1:7] + [v['A'], v['G'], v['SURF'], per_tonne(v['SURF'], v['G']), v['Ix'], v['Iy'],
                                             v['Iy1'], v['gx'], v['gy'], v['Wx'], v['Wy'], v['Z0'], wpx, wpy])
        rows[-1] += [sig(torsion.torsion_constant('U', r[1:7]), 3), sig(torsion.channel_thin_walled(h, b, d, t)[1], 3),
                     fixed(torsion.channel_thin_walled(h, b, d, t)[0], 2)]
    notes += TORSION_NOTES + [
        'Iw and e0 of the thin-walled channel (flanges b\' = b - d/2 wide and t thick, web h\' = h - t high and d thick):',
        'e0 = 3 b\'^2 t / (6 b\' t + h\' d), the distance of the shear centre from the web\'s centre line (behind the web),',
        'Iw = t b\'^3 h\'^2 (3 b\' t + 2 h\' d) / (12 (6 b\' t + h\' d)) about the shear centre.']
    write('GB706_U', ['SUBTYPEID', 'DESIG', 'h', 'b', 'd', 't', 'r', 'r1', 'A', 'G', 'SURF', 'SURFT', 'Ix', 'Iy', 'Iy1',
                      'gx', 'gy', 'Wx', 'Wy', 'Z0', 'Wpx', 'Wpy'] + ['It', 'Iw', 'e0'], rows, notes)


# Equal angles of GB/T 706-2016 Table A.3: leg b (mm), inner radius r, thicknesses d.
EQUAL = [
    (20, 3.5, [3, 4]), (25, 3.5, [3, 4]), (30, 4.5, [3, 4]), (36, 4.5, [3, 4, 5]), (40, 5, [3, 4, 5]),
    (45, 5, [3, 4, 5, 6]), (50, 5.5, [3, 4, 5, 6]), (56, 6, [3, 4, 5, 6, 7, 8]), (60, 6.5, [5, 6, 7, 8]),
    (63, 7, [4, 5, 6, 7, 8, 10]), (70, 8, [4, 5, 6, 7, 8]), (75, 9, [5, 6, 7, 8, 9, 10]), (80, 9, [5, 6, 7, 8, 9, 10]),
    (90, 10, [6, 7, 8, 9, 10, 12]), (100, 12, [6, 7, 8, 9, 10, 12, 14, 16]), (110, 12, [7, 8, 10, 12, 14]),
    (125, 14, [8, 10, 12, 14, 16]), (140, 14, [10, 12, 14, 16]), (150, 14, [8, 10, 12, 14, 15, 16]),
    (160, 16, [10, 12, 14, 16]), (180, 16, [12, 14, 16, 18]), (200, 18, [14, 16, 18, 20, 24]),
    (220, 21, [16, 18, 20, 22, 24, 26]), (250, 24, [18, 20, 22, 24, 26, 28, 30, 32, 35]),
]

# Unequal angles of GB/T 706-2016 Table A.4: long leg B, short leg b (mm), inner radius r, thicknesses d.
UNEQUAL = [
    (25, 16, 3.5, [3, 4]), (32, 20, 3.5, [3, 4]), (40, 25, 4, [3, 4]), (45, 28, 5, [3, 4]), (50, 32, 5.5, [3, 4]),
    (56, 36, 6, [3, 4, 5]), (63, 40, 7, [4, 5, 6, 7]), (70, 45, 7.5, [4, 5, 6, 7]), (75, 50, 8, [5, 6, 8, 10]),
    (80, 50, 8, [5, 6, 7, 8]), (90, 56, 9, [5, 6, 7, 8]), (100, 63, 10, [6, 7, 8, 10]), (100, 80, 10, [6, 7, 8, 10]),
    (110, 70, 10, [6, 7, 8, 10]), (125, 80, 11, [7, 8, 10, 12]), (140, 90, 12, [8, 10, 12, 14]),
    (150, 90, 12, [8, 10, 12, 14, 15, 16]), (160, 100, 13, [10, 12, 14, 16]), (180, 110, 14, [10, 12, 14, 16]),
    (200, 125, 14, [12, 14, 16, 18]),
]

ANGLE_HEADER = ['SUBTYPEID', 'DESIG', 'BB', 'b', 'd', 'r', 'A', 'G', 'SURF', 'SURFT', 'Ix', 'Ix1', 'Ix0', 'Iy0', 'Iy',
                'Iy1', 'Iu', 'gx', 'gx0', 'gy0', 'gy', 'gu', 'Wx', 'Wx0', 'Wy0', 'Wy', 'Wu', 'Z0', 'X0', 'Y0', 'TANA', 'NOTE']
EQUAL_PRINTED = printed_table(EQUAL_ANGLES, ['Z0', 'A', 'Ix', 'Wx', 'gx', 'G'])
UNEQUAL_PRINTED = printed_table(UNEQUAL_ANGLES, ['A', 'Ix', 'Iy', 'Wx', 'Wy', 'gx', 'gy', 'G'])


def angle_area_2008(big, small, d, rr):
    """The GB/T 706-2008 area formula in mm² (0.215 fillet terms, r1 = d/3): the printed 2016 angle areas
    follow it where it and the exact area differ at 4 s.f. (70×45×7 7.658, 75×50×5 6.126, 90×56×7 9.881)."""
    r1 = d / 3
    return d * (big + small - d) + 0.215 * (rr * rr - 2 * r1 * r1)


# A printed area that follows the exact fillet term instead (reference copy of the 2016 table).
ANGLE_PRINTED_AREA = {'80\u00d750\u00d75': '6.375'}


def angle_mass(big, small, d, rr):
    # the 2016 masses are those of the 2008 area, 3 s.f. and at most 2 decimals
    return sig(0.00785 * angle_area_2008(big, small, d, rr), 3, ROUND_HALF_UP, max_decimals=2)


def gb706_angles():
    rows = []
    notes = []
    two = lambda v: fixed(v, 2)  # noqa: E731
    for b, rr, ds in EQUAL:
        for d in ds:
            p = outline.Props(outline.angle(b, b, d, rr, d / 3))
            a = p.area / 100
            z0 = p.cx / 10
            ix = p.ixx / 1e4
            ix0 = (p.ixx + p.iyy) / 2 / 1e4 - p.ixy / 1e4  # about the symmetry line y = x
            iy0 = (p.ixx + p.iyy) / 2 / 1e4 + p.ixy / 1e4
            s = math.sqrt(0.5)
            wx = ix / (max_distance(p.poly, p.cx, p.cy, 1, 0) / 10)
            wx0 = ix0 / (max_distance(p.poly, p.cx, p.cy, s, s) / 10)
            wy0 = iy0 / (max_distance(p.poly, p.cx, p.cy, s, -s) / 10)
            mass = angle_mass(b, b, d, rr)
            surface = fixed(p.perimeter / 1000, 3)
            row = dict(DESIG='%d%s%d' % (b, TIMES, d), BB='', b=dims_text(b), d=dims_text(d), r=dims_text(rr),
                       A=sig(angle_area_2008(b, b, d, rr) / 100, 4), G=mass, SURF=surface, Ix=two(ix),
                       Ix1=two(ix + a * z0 * z0), Ix0=two(ix0), Iy0=two(iy0), gx=two(math.sqrt(ix / a)),
                       gx0=two(math.sqrt(ix0 / a)), gy0=two(math.sqrt(iy0 / a)), Wx=two(wx), Wx0=two(wx0),
                       Wy0=two(wy0), Z0=two(z0))
            take_printed(row, EQUAL_PRINTED.get(row['DESIG']), notes)
            row['SURFT'] = per_tonne(surface, row['G'])
            rows.append([10301] + [row.get(k, '') for k in ANGLE_HEADER[1:]])
    for big, small, rr, ds in UNEQUAL:
        for d in ds:
            p = outline.Props(outline.angle(big, small, d, rr, d / 3))
            a = p.area / 100
            ix, iy, ixy = p.ixx, p.iyy, p.ixy
            half = math.hypot((ix - iy) / 2, ixy)
            iu = (ix + iy) / 2 - half
            # the minor axis u: direction of least second moment
            theta = 0.5 * math.atan2(-2 * ixy, ix - iy)
            vx, vy = -math.sin(theta), math.cos(theta)
            if abs(ix * vx * vx + iy * vy * vy - 2 * ixy * vx * vy - iu) > 1e-6 * iu:
                vx, vy = math.cos(theta), math.sin(theta)
            tana = abs(vx / vy) if abs(vy) > abs(vx) else abs(vy / vx)
            x0, y0 = p.cx / 10, p.cy / 10
            mass = angle_mass(big, small, d, rr)
            surface = fixed(p.perimeter / 1000, 3)
            wx = ix / 1e4 / ((big - p.cy) / 10)
            wy = iy / 1e4 / ((small - p.cx) / 10)
            wu = iu / 1e4 / (max_distance(p.poly, p.cx, p.cy, vx, vy) / 10)
            des = '%s%s%s%s%d' % (dims_text(big), TIMES, dims_text(small), TIMES, d)
            row = dict(DESIG=des, BB=dims_text(big), b=dims_text(small), d=dims_text(d), r=dims_text(rr),
                       A=ANGLE_PRINTED_AREA.get(des, sig(angle_area_2008(big, small, d, rr) / 100, 4)), G=mass, SURF=surface,
                       Ix=two(ix / 1e4), Ix1=two((ix + p.area * p.cy ** 2) / 1e4),
                       Iy=two(iy / 1e4), Iy1=two((iy + p.area * p.cx ** 2) / 1e4), Iu=two(iu / 1e4),
                       gx=two(math.sqrt(ix / p.area) / 10), gy=two(math.sqrt(iy / p.area) / 10),
                       gu=two(math.sqrt(iu / p.area) / 10), Wx=two(wx), Wy=two(wy), Wu=two(wu), X0=two(x0),
                       Y0=two(y0), TANA=fixed(tana, 3))
            take_printed(row, UNEQUAL_PRINTED.get(des), notes)
            row['SURFT'] = per_tonne(surface, row['G'])
            rows.append([10302] + [row.get(k, '') for k in ANGLE_HEADER[1:]])
    write('GB706_L', ANGLE_HEADER, rows,
          ['GB/T 706-2016 Tables A.3 (equal angles, sub-type 10301) and A.4 (unequal angles, 10302): dimensions b, d, r',
           '(B, b, d, r) of the standard, r1 = d/3. Where the printed row is known (NOTE 摘自标准: 20 rows, equal Z0, A, Ix, Wx,',
           'ix, G; unequal A, Ix, Iy, Wx, Wy, ix, iy, G) those values are as printed; everything else (NOTE 计算) is computed',
           'by data/generators/gen_rolled.py from the outline with its root and toe fillets: A the 2008-formula area (0.215',
           'fillet terms) to 4 s.f. as the printed rows show; G = 0.00785 x that area to 3 s.f. as the 2016 masses are;',
           'surface the outline perimeter; moments, radii, moduli, Z0, X0, Y0 and tan(alpha) of the exact outline to 2 (3)',
           'decimals, W by the farthest point of the outline as the standard does. This reproduces 121 of the 130 printed',
           'values known; no other method tried reproduces more (leaving out the toe fillets fits 80x50x6 Ix only, other',
           'radii r or the 2008 area none), and 63x40x6 Iy 7.29 disagrees with its own printed Wy 2.43 (which 7.31 gives):',
           'the rows below are the standard\'s own figures, kept as printed, the outline\'s value beside them.'] + notes)


# ---------------------------------------------------------------- GB/T 11263
def h_area(hh, bb, t1, t2, rr):
    return (t1 * (hh - 2 * t2) + 2 * bb * t2 + 0.858 * rr * rr) / 100


H_PRINTED_MASS = {'HW498\u00d7432\u00d745\u00d770': '605'}
H_SERIES = {'HW': 11101, 'HM': 11102, 'HN': 11103, 'HT': 11104}
T_SERIES = {'TW': 11201, 'TM': 11202, 'TN': 11203}
# The columns a GB/T 11263 table prints; a row where any of them is computed is marked so.
H_PRINTED_COLUMNS = ['A', 'G', 'Ix', 'Iy', 'gx', 'gy', 'Wx', 'Wy']
T_PRINTED_COLUMNS = H_PRINTED_COLUMNS + ['Cx']


def designation(series, *dims):
    return series + TIMES.join(dims_text(v) for v in dims)


def mend(row, notes):
    """Replaces a printed value that the standard's formulas correct (see MENDS) by the computed one."""
    if row['DESIG'] not in MENDS:
        return
    column, reason, row['NOTE'] = MENDS[row['DESIG']]
    if column in row['printed']:
        notes.append('%s: %s %s (printed %s) computed from the dimensions: %s'
                     % (row['DESIG'], column, row[column], row['printed'].pop(column), reason))
    else:
        notes.append('%s: %s' % (row['DESIG'], reason))


def finish(row, columns, notes):
    """The printed values over the computed ones (noting where they differ, but for the areas, whose printing
    the table's note describes), the surface per tonne of the final mass, and the row's mark."""
    printed = row.pop('printed')
    if 'NOTE' not in row:
        row['NOTE'] = NOTE_PRINTED if all(k in printed for k in columns) else NOTE_COMPUTED
    off = [k for k, v in printed.items() if k != 'A' and float(v) != float(row[k])]
    if off:
        notes.append('%s: printed %s (kept); computed %s' % (row['DESIG'], ' '.join('%s %s' % (k, printed[k]) for k in off),
                                                             ' '.join(row[k] for k in off)))
    row.update(printed)
    row['SURFT'] = per_tonne(row['SURF'], row['G'])


def centroid_text(cx):
    # as GB/T 11263 prints Cx: two decimals below 10 cm, three figures above
    return fixed(cx, 2) if cx < 10 else sig(cx, 3)


def h_mass(series, des, area, printed_area):
    # HW/HM/HN masses are those of the unrounded area (HN100x50x5x7 9.30, HW492x465x15x20 202), but for one row;
    # HT masses those of the printed area (HT118x58x3.2x4.5 7.26, HT120x59x4x5.5 8.94)
    if series == 'HT':
        return sig(float(printed_area) * 0.785, 3)
    return H_PRINTED_MASS.get(des, sig(area * 0.785, 3))


def h_row(series, hh, bb, t1, t2, rr, printed, notes):
    p = outline.Props(outline.h_beam(hh, bb, t1, t2, rr))
    exact_a, ix, iy = p.area / 100, p.ixx / 1e4, p.iyy / 1e4
    des = designation(series, hh, bb, t1, t2)
    wpx, wpy = plastic(p.poly)
    row = dict(SUBTYPEID=H_SERIES[series], DESIG=des, HH=dims_text(hh), BB=dims_text(bb), t1=dims_text(t1),
               t2=dims_text(t2), r=dims_text(rr), A=sig(h_area(hh, bb, t1, t2, rr), 4),
               G=h_mass(series, des, h_area(hh, bb, t1, t2, rr), printed.get('A')),
               SURF=sig(p.perimeter / 1000, 3), Ix=sig(ix, 3), Iy=sig(iy, 3), gx=radius(math.sqrt(ix / exact_a)),
               gy=radius(math.sqrt(iy / exact_a)), Wx=sig(ix / (hh / 20), 3), Wy=sig(iy / (bb / 20), 3), Wpx=wpx,
               Wpy=wpy, printed={k: v for k, v in printed.items() if v is not None})
    mend(row, notes)
    finish(row, H_PRINTED_COLUMNS, notes)
    row.update(It=sig(torsion.torsion_constant('H', (hh, bb, t1, t2, rr)), 3),
               Iw=sig(torsion.warping_doubly_symmetric(float(row['Iy']), hh, t2), 3))
    return row


H_HEADER = ['SUBTYPEID', 'DESIG', 'HH', 'BB', 't1', 't2', 'r', 'A', 'G', 'SURF', 'SURFT', 'Ix', 'Iy', 'gx', 'gy', 'Wx',
            'Wy', 'Wpx', 'Wpy', 'It', 'Iw', 'NOTE']
HT_COLUMNS = ['A', 'G', 'SURF', 'Ix', 'Iy', 'gx', 'gy', 'Wx', 'Wy']


def gb11263_h_rows(notes):
    rows = []
    for series, hh, bb, t1, t2, rr, printed_a, printed_ix, printed_iy in H_ROWS:
        printed = dict(A=printed_a, Ix=printed_ix, Iy=printed_iy)
        printed.update(H_PRINTED.get(designation(series, hh, bb, t1, t2), {}))
        rows.append(h_row(series, hh, bb, t1, t2, rr, printed, notes))
    for hh, bb, t1, t2, rr, *values in HT_ROWS:
        rows.append(h_row('HT', hh, bb, t1, t2, rr, dict(zip(HT_COLUMNS, values)), notes))
    return rows


def gb11263_h():
    notes = []
    rows = gb11263_h_rows(notes)
    write('GB11263_H', H_HEADER, [[row[k] for k in H_HEADER] for row in rows],
          ['GB/T 11263-2017 Table A.1, hot-rolled H-beams HW (11101), HM (11102), HN (11103), HT (11104). HW/HM/HN:',
           'H, B, t1, t2, r, A, Ix, Iy as printed (A = t1(H-2t2) + 2Bt2 + 0.858r^2; the r = 8 rows print 0.01 lower);',
           'G, ix, iy, Wx, Wy as printed where the print is known (NOTE 摘自标准, 36 rows), else (NOTE 计算) G = 0.785 x the',
           'unrounded area to 3 s.f. (HW498x432x45x70 prints 605), Wx, Wy to 3 s.f. and ix, iy as the standard rounds',
           'radii: below 10 cm truncated to two decimals, 10 cm and above to 3 s.f. (this reproduces the 72 printed ones).',
           'HN646x299x12x18, HN650x300x13x20, HN654x301x14x22 (r = 18) replace 646x299x10x15, 650x300x11x17,',
           '656x301x12x20 (r = 13, the thicknesses of the 600x200 group) of an earlier source: two independent data sets',
           'give these dimensions with masses 144/159/173, and the printed TN323/325/327 (Ix 8570/9430/10300, Iy',
           '4020/4510/5010) are their halves; their A, Ix, Iy are computed (183.6/202.1/220.6 cm2).',
           'HT: every value as printed (a public data set of the 2017 table; the 12 rows also in GB/T 11263-2024 agree).',
           'The surface of HW/HM/HN (outline perimeter), Wpx, Wpy and the surface per tonne are computed from the',
           'outline with its root fillets by data/generators/gen_rolled.py, to 3 s.f.'] + TORSION_NOTES
          + ['Iw = Iy (H - t2)^2 / 4 with the Iy of the row.'] + notes)


def t_row(series, h, bb, t1, t2, rr, h_series, printed, notes):
    p = outline.Props(outline.tee(h, bb, t1, t2, rr))
    exact_a, ix, iy = p.area / 100, p.ixx / 1e4, p.iyy / 1e4
    cx = -p.cy / 10
    a = sig((t1 * (h - t2) + bb * t2 + 0.429 * rr * rr) / 100, 4, ROUND_DOWN)
    mass = sig(float(printed.get('A', a)) * 0.785, 3)  # G = 0.785 A of the area as printed
    wpx, wpy = plastic(p.poly)
    row = dict(SUBTYPEID=T_SERIES[series], DESIG=designation(series, h, bb, t1, t2), h=dims_text(h), BB=dims_text(bb),
               t1=dims_text(t1), t2=dims_text(t2), r=dims_text(rr), A=a, G=mass,
               SURF=sig(p.perimeter / 1000, 3), Ix=sig(ix, 3), Iy=sig(iy, 3), gx=radius(math.sqrt(ix / exact_a)),
               gy=radius(math.sqrt(iy / exact_a)), Wx=sig(ix / (h / 10 - cx), 3), Wy=sig(iy / (bb / 20), 3),
               Wpx=wpx, Wpy=wpy, Cx=centroid_text(cx), HSER=h_series, printed=printed)
    mend(row, notes)
    finish(row, T_PRINTED_COLUMNS, notes)
    row['It'] = sig(torsion.torsion_constant('T', (h, bb, t1, t2, rr)), 3)
    return row


T_HEADER = ['SUBTYPEID', 'DESIG', 'h', 'BB', 't1', 't2', 'r', 'A', 'G', 'SURF', 'SURFT', 'Ix', 'Iy', 'gx', 'gy', 'Wx',
            'Wy', 'Wpx', 'Wpy', 'Cx', 'HSER', 'It', 'NOTE']
TN_COLUMNS = HT_COLUMNS + ['Cx']


def gb11263_t_rows(h_rows, notes):
    # a cut T names the H-beam it is cut from by its series and H x B
    halves = {(row['HH'], row['BB'], row['t1'], row['t2'], row['r']): row['DESIG'].rsplit(TIMES, 2)[0]
              for row in h_rows}
    rows = [t_row(series, h, bb, t1, t2, rr, h_series, {}, notes) for series, h, bb, t1, t2, rr, h_series in T_ROWS]
    for h, bb, t1, t2, rr, *values in TN_ROWS:
        h_series = halves[(dims_text(2 * h), dims_text(bb), dims_text(t1), dims_text(t2), dims_text(rr))]
        rows.append(t_row('TN', h, bb, t1, t2, rr, h_series, dict(zip(TN_COLUMNS, values)), notes))
    return rows


def gb11263_t():
    notes = []
    rows = gb11263_t_rows(gb11263_h_rows([]), notes)
    write('GB11263_T', T_HEADER, [[row[k] for k in T_HEADER] for row in rows],
          ['GB/T 11263-2017 Table A.2, cut T-sections TW (11201), TM (11202), TN (11203), halves (h = H/2) of the H rows',
           'of GB11263_H they name in HSER. TW/TM (NOTE 计算): A = t1(h-t2) + Bt2 + 0.429r^2 cut to 4 s.f. as printed;',
           'G = 0.785 A; the other values computed from the outline with its fillets by data/generators/gen_rolled.py',
           '(Wx to the stem tip, Cx from the flange face), ix, iy rounded as the standard rounds radii (below 10 cm',
           'truncated to two decimals, else 3 s.f.). TN: every value as printed (a public data set of the 2017 table,',
           'its masses and surfaces agreeing with a second one) but those below, which the standard\'s formulas settle',
           '(NOTE …更正).'] + TORSION_NOTES + ['Iw is taken as 0 for T sections, as GB 50017 does, and has no column.'] + notes)



if __name__ == '__main__':
    gb706_i()
    gb706_u()
    gb706_angles()
    gb11263_h()
    gb11263_t()
