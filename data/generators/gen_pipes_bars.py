#!/usr/bin/env python3
"""Writes the pipe, bar and rebar tables of the catalogue (data/catalogue/tables).

Values that the standards print (rebar) are stored as printed. Everything else
is computed from the listed dimensions by the standards' own formulas and
rounded as they round (GB/T 8170, half-even):
  pipe mass      W = 0.0246615 (D - S) S kg/m, 3 decimals below 1 kg/m, else 2
  bar mass       0.006165 d^2 (round) and 0.00785 a^2 (square) kg/m, 3 significant figures, an exact
                 half rounded up as GB/T 702 and GB/T 1499 print it (d 10: 0.6165 -> 0.617)
  computed extras (area, I, W, i) 4 significant figures, surface per metre
  3 decimals, surface per tonne 3 significant figures (from the unrounded values).
Run from anywhere: python3 data/generators/gen_pipes_bars.py [output folder, default data/catalogue/tables]
"""
import math
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import csvtable  # noqa: E402
from rounding import fixed, sig  # noqa: E402

OUT = csvtable.output_folder(sys.argv)
TIMES = '\u00d7'
PHI = '\u03a6'


def pipe_mass(D, S):
    w = Decimal('0.0246615') * (Decimal(D) - Decimal(S)) * Decimal(S)
    return fixed(w, 3 if w < 1 else 2), float(w)


def pipe_row(subtype, desig, D, S, extra=()):
    # the columns: DESIG, extra..., outside diameter, wall, A, G, SURF, SURFT, I, i, W
    Df, Sf = float(D), float(S)
    d = Df - 2 * Sf
    area = math.pi * (Df - Sf) * Sf  # mm^2
    inertia = math.pi * (Df ** 4 - d ** 4) / 64  # mm^4
    g_text, g = pipe_mass(D, S)
    surf = math.pi * Df / 1000
    return [str(subtype), desig, *extra, D, S, sig(area / 100, 4), g_text, fixed(surf, 3),
            sig(surf / g * 1000, 3), sig(inertia / 1e4, 4), sig(math.sqrt(inertia / area) / 10, 4),
            sig(2 * inertia / Df / 1e3, 4)]


# Seamless pipes: the outside diameters and wall thicknesses used for structures
# (every D and S is a size of GB/T 17395-2008; the selection follows the
# structural handbooks, not the whole of Table 1).
SEAMLESS_WALLS = ['2.5', '3', '3.5', '4', '4.5', '5', '5.5', '6', '6.5', '7', '7.5', '8',
                  '9.5', '10', '11', '12', '13', '14', '15', '16']
SEAMLESS = [
    ('32', '2.5', '4'), ('38', '2.5', '4'), ('42', '2.5', '4'), ('45', '2.5', '4'), ('48', '2.5', '4'),
    ('54', '3', '6'), ('57', '3', '6'), ('60', '3', '6'), ('63.5', '3', '6'), ('68', '3', '6'),
    ('70', '3', '6'), ('73', '3', '7'), ('76', '3', '7'), ('83', '3.5', '8'), ('89', '3.5', '8'),
    ('95', '3.5', '8'), ('102', '3.5', '8'), ('108', '4', '10'), ('114', '4', '10'),
    ('121', '4', '10'), ('127', '4', '10'), ('133', '4', '10'), ('140', '4.5', '12'),
    ('146', '4.5', '12'), ('152', '4.5', '12'), ('159', '4.5', '12'), ('168', '5', '14'),
    ('180', '5', '14'), ('194', '5', '14'), ('203', '6', '16'), ('219', '6', '16'),
    ('245', '7', '16'), ('273', '7', '16'), ('299', '8', '16'), ('325', '8', '16'),
    ('351', '8', '16'), ('377', '8', '16'), ('402', '8', '16'), ('426', '8', '16'),
    ('450', '10', '16'), ('480', '10', '16'), ('500', '10', '16'), ('530', '10', '16'),
    ('630', '10', '16'),
]
PIPE_HEADER = ['SUBTYPEID', 'DESIG', 'DOUT', 'WALL', 'A', 'G', 'SURF', 'SURFT', 'Ix', 'gx', 'Wx']


def seamless_rows():
    rows = []
    for D, smin, smax in SEAMLESS:
        walls = SEAMLESS_WALLS[SEAMLESS_WALLS.index(smin):SEAMLESS_WALLS.index(smax) + 1]
        for S in walls:
            rows.append(pipe_row(12101, PHI + D + TIMES + S, D, S))
    return rows


# GB/T 3091 ordinary and thickened pipes: nominal size, outside diameter, walls.
WELDED = [
    ('6', '10.2', '2.0', '2.5'), ('8', '13.5', '2.5', '2.8'), ('10', '17.2', '2.5', '2.8'),
    ('15', '21.3', '2.8', '3.5'), ('20', '26.9', '2.8', '3.5'), ('25', '33.7', '3.2', '4.0'),
    ('32', '42.4', '3.5', '4.0'), ('40', '48.3', '3.5', '4.5'), ('50', '60.3', '3.8', '4.5'),
    ('65', '76.1', '4.0', '4.5'), ('80', '88.9', '4.0', '5.0'), ('100', '114.3', '4.0', '5.0'),
    ('125', '139.7', '4.0', '5.5'), ('150', '168.3', '4.5', '6.0'),
]


def welded_rows():
    rows = []
    for subtype, column in ((12201, 2), (12202, 3)):
        for item in WELDED:
            D, S = item[1], item[column]
            rows.append(pipe_row(subtype, PHI + D + TIMES + S, D, S, extra=('DN' + item[0],)))
    return rows


# GB/T 702-2017 round and square bars: the sizes of its Table 1.
BAR_SIZES = ['5.5', '6', '6.5', '7', '8', '9', '10', '11', '12', '13', '14', '15', '16', '17', '18',
             '19', '20', '21', '22', '23', '24', '25', '26', '27', '28', '29', '30', '31', '32', '33',
             '34', '35', '36', '38', '40', '42', '45', '48', '50', '53', '55', '56', '58', '60', '63',
             '65', '68', '70', '75', '80', '85', '90', '95', '100', '105', '110', '115', '120', '125',
             '130', '135', '140', '145', '150', '155', '160', '165', '170', '180', '190', '200', '210',
             '220', '230', '240', '250', '260', '270', '280', '290', '300', '310']
SQUARE_MAX = 200
ROUND_BAR_MASS = Decimal('0.006165')  # kg/m per mm² of d²
SQUARE_BAR_MASS = Decimal('0.00785')  # kg/m per mm² of section


def bar_mass(exact):
    # exact in decimal, an exact half rounded up: round 10 and 100, square 30, flat 50x10 end in one
    return sig(exact, 3, ROUND_HALF_UP)


def bar_rows():
    rows = []
    for d in BAR_SIZES:
        x = float(d)
        area = math.pi * x * x / 4
        # GB/T 702 weighs round bars as 0.006165 d² (Φ5.5 0.186, Φ29 5.18), a shade under 0.00785 π d²/4.
        rows.append(['12401', PHI + d, d, '', sig(area / 100, 4), bar_mass(ROUND_BAR_MASS * Decimal(d) ** 2), '', ''])
    for a in BAR_SIZES:
        x = float(a)
        if x > SQUARE_MAX:
            break
        rows.append(['12402', a + TIMES + a, '', a, sig(x * x / 100, 4), bar_mass(SQUARE_BAR_MASS * Decimal(a) ** 2), '',
                     ''])
    return rows + flat_rows()


# GB/T 702-2017 flat bars: every pair of its width and thickness series with t < b. No checked list of
# the pairs the standard marks as rolled exists here, so the table is the series' grid.
FLAT_WIDTHS = ['10', '12', '14', '16', '18', '20', '22', '25', '28', '30', '32', '35', '40', '45', '50', '55', '60',
               '65', '70', '75', '80', '85', '90', '95', '100', '105', '110', '120', '125', '130', '140', '150',
               '160', '180', '200']
FLAT_THICKNESSES = ['3', '4', '5', '6', '7', '8', '9', '10', '11', '12', '14', '16', '18', '20', '22', '25', '28',
                    '30', '32', '36', '40', '45', '50', '56', '60']


def flat_rows():
    rows = []
    for b in FLAT_WIDTHS:
        for t in FLAT_THICKNESSES:
            if int(t) >= int(b):
                break
            area = Decimal(b) * Decimal(t)
            rows.append(['12403', b + TIMES + t, '', '', format((area / 100).normalize(), 'f'),
                         bar_mass(SQUARE_BAR_MASS * area), b, t])
    return rows


# GB/T 1499.2-2018 nominal sizes as printed; GB/T 1499.1-2017 lists the same
# values for its plain bars 6 ... 22.
REBAR = [('6', '28.27', '0.222'), ('8', '50.27', '0.395'), ('10', '78.54', '0.617'),
         ('12', '113.1', '0.888'), ('14', '153.9', '1.21'), ('16', '201.1', '1.58'),
         ('18', '254.5', '2.00'), ('20', '314.2', '2.47'), ('22', '380.1', '2.98'),
         ('25', '490.9', '3.85'), ('28', '615.8', '4.83'), ('32', '804.2', '6.31'),
         ('36', '1018', '7.99'), ('40', '1257', '9.87'), ('50', '1964', '15.42')]


def rebar_rows():
    rows = []
    for d, area, mass in REBAR:
        if int(d) <= 22:
            rows.append(['12501', PHI + d, d, area, mass])
    for d, area, mass in REBAR:
        rows.append(['12502', PHI + d, d, area, mass])
    return rows


if __name__ == '__main__':
    csvtable.write(OUT, 'GB17395_PIPE.csv', [
        'Seamless steel pipes, sizes of GB/T 17395-2008 (structural selection, the sizes of GB/T 8162).',
        'Generated by data/generators/gen_pipes_bars.py: W = 0.0246615 (D - S) S (3 decimals below 1 kg/m, else 2),',
        'A, I, i, W computed from D and S to 4 significant figures; surface 3 decimals; m2/t to 3 figures.'],
        PIPE_HEADER, seamless_rows())
    csvtable.write(OUT, 'GB3091_PIPE.csv', [
        'Welded steel pipes for low-pressure fluids, GB/T 3091-2008 sizes: ordinary (12201) and thickened (12202).',
        'Generated by data/generators/gen_pipes_bars.py with the rules of GB17395_PIPE.csv.'],
        PIPE_HEADER[:2] + ['DN', 'DOUT', 'TWALL'] + PIPE_HEADER[4:], welded_rows())
    csvtable.write(OUT, 'GB702_BAR.csv', [
        'Hot-rolled round (12401) and square (12402) bars, sizes of GB/T 702-2017 Table 1; flat bars (12403), every',
        'pair b x t of its width and thickness series with t < b (not every pair is rolled).',
        'Generated by data/generators/gen_pipes_bars.py: mass 0.006165 d^2 (round), 0.00785 a^2 (square) or',
        '0.00785 b t (flat), 3 s.f., an exact half rounded up as the standards print d 10 (0.6165 -> 0.617; 30x30',
        '7.065 -> 7.07 and flat 50x10 3.925 -> 3.93, mended from 7.06 and 3.92); area to 4 significant figures',
        '(round, square), exact (flat).'],
        ['SUBTYPEID', 'DESIG', 'DIA', 'ASIDE', 'A', 'G', 'b', 't'], bar_rows())
    csvtable.write(OUT, 'GB1499_REBAR.csv', [
        'Reinforcing bars: GB/T 1499.1-2017 plain bars (12501), GB/T 1499.2-2018 ribbed bars (12502).',
        'Nominal area and theoretical mass as printed (density 7.85 g/cm3).'],
        ['SUBTYPEID', 'DESIG', 'DNOM', 'ANOM', 'G'], rebar_rows())
