"""Torsion and warping constants of the rolled I, channel, H and T sections.

It, the St Venant torsion constant of the nominal outline with its fillets and
tapers, is a numerical solution of the Prandtl stress function problem by the
repository's solver (tools/torsion, program tessaly-torsion). Its results are
stored in torsion_it.csv beside this file, written by gen_torsion.py, so the
table generators need neither the solver nor anything beyond the standard
library. Iw and the channels' shear centre follow the thin-walled formulas.

Shapes and their dimensions (mm), in the order of the key:
  I  h b d t r r1   (t the flange thickness at a quarter of (b - d) from the toe, taper 1:6)
  U  h b d t r r1   (t at half of (b - d) from the toe, taper 1:10)
  H  H B t1 t2 r
  T  h B t1 t2 r    (cut T: flange face, stem of height h - t2)
"""
import csv
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, 'torsion_it.csv')
SHAPES = {'I': 6, 'U': 6, 'H': 5, 'T': 5}
HEADER = ['shape', 'dims', 'It_cm4', 'extrapolation']


def key(shape, dims):
    """The text key of an outline: its shape letter and dimensions as the tables print them."""
    if len(dims) != SHAPES[shape]:
        raise ValueError('%s takes %d dimensions, got %r' % (shape, SHAPES[shape], dims))
    return '%s %s' % (shape, ' '.join('%g' % float(v) for v in dims))


def read_data(path=DATA):
    """{key: (It in cm4 as text, the relative correction of the Richardson step as text)}."""
    table = {}
    if not os.path.exists(path):
        return table
    with open(path, encoding='utf-8', newline='') as source:
        rows = csv.reader(line for line in source if not line.startswith('#'))
        if next(rows, None) != HEADER:
            raise ValueError('%s: the header is not %s' % (path, ','.join(HEADER)))
        for shape_dims, value, correction in ((r[0] + ' ' + r[1], r[2], r[3]) for r in rows):
            table[shape_dims] = (value, correction)
    return table


_TABLE = None


def torsion_constant(shape, dims):
    """It in cm4 of a stored outline."""
    global _TABLE
    if _TABLE is None:
        _TABLE = read_data()
    k = key(shape, dims)
    if k not in _TABLE:
        raise KeyError('no torsion constant for "%s" in %s; compute it with\n'
                       '  echo "%s" | python3 %s --solver BUILD/bin/tessaly-torsion --rows -'
                       % (k, DATA, k, os.path.join(HERE, 'gen_torsion.py')))
    return float(_TABLE[k][0])


def warping_doubly_symmetric(iy, h, t):
    """Iw in cm6 of an I or H section: the flanges' Iy times half the flange distance squared,
    Iw = Iy (h - t)^2 / 4 with Iy in cm4 and the depth h and flange thickness t in mm."""
    return iy * ((h - t) / 10) ** 2 / 4


def channel_thin_walled(h, b, d, t):
    """Shear centre and warping constant of a channel of the centre-line idealisation: flanges of
    width b' = b - d/2 and thickness t (the mean one), a web of height h' = h - t and thickness d.
    Returns (distance of the shear centre from the web's centre line, outward, in cm; Iw in cm6):
    e = 3 b'^2 t / (6 b' t + h' d), Iw = t b'^3 h'^2 (3 b' t + 2 h' d) / (12 (6 b' t + h' d))."""
    bf, hw = (b - d / 2) / 10, (h - t) / 10
    tf, tw = t / 10, d / 10
    denominator = 6 * bf * tf + hw * tw
    return 3 * bf * bf * tf / denominator, tf * bf ** 3 * hw ** 2 * (3 * bf * tf + 2 * hw * tw) / (12 * denominator)
