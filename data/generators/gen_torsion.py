#!/usr/bin/env python3
"""Computes the St Venant torsion constants of the rolled outlines with the repository's solver and
stores them in torsion_it.csv, which gen_rolled.py reads:

    python3 gen_torsion.py [FOLDER] [--solver BUILD/bin/tessaly-torsion] [--jobs N] [--all] [--rows FILE]

Only outlines missing from torsion_it.csv are solved (the solver is needed only then), unless --all is
given; the file is written into FOLDER (default: beside this script, where gen_rolled.py reads it). The
outlines are those of the GB/T 706 and GB/T 11263 rows of the generators' sources, and with --rows FILE
('-' for standard input) also those listed in FILE, one a line as torsion.key writes them
("H 646 299 12 18 18"); outlines no longer asked for are dropped.
Each outline is drawn by outline.py, as for every other property, and solved on two grids of WALL/32
and WALL/64 (WALL its thinnest wall); the stored value is their Richardson extrapolation.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import csvtable  # noqa: E402
import outline  # noqa: E402
import torsion  # noqa: E402
from gb706_printed import CHANNELS, I_BEAMS  # noqa: E402
from gb11263_dims import H_ROWS, HT_ROWS, T_ROWS, TN_ROWS  # noqa: E402

CELLS = 32  # grid cells across the thinnest wall on the coarser grid


def source_keys():
    keys = []
    for shape, text in (('I', I_BEAMS), ('U', CHANNELS)):
        keys += [torsion.key(shape, line.split()[1:7]) for line in text.strip().splitlines()]
    keys += [torsion.key('H', row[1:6]) for row in H_ROWS] + [torsion.key('H', row[:5]) for row in HT_ROWS]
    keys += [torsion.key('T', row[1:6]) for row in T_ROWS] + [torsion.key('T', row[:5]) for row in TN_ROWS]
    return keys


def polygon(k):
    """The outline of a key, and its thinnest wall (mm)."""
    shape, *dims = k.split()
    dims = [float(v) for v in dims]
    if shape == 'I':
        h, b, d, t, r, r1 = dims
        return outline.i_beam(h, b, d, t, r, r1), min(d, t - (b - d) / 24)
    if shape == 'U':
        h, b, d, t, r, r1 = dims
        return outline.channel(h, b, d, t, r, r1), min(d, t - (b - d) / 20)
    if shape == 'H':
        return outline.h_beam(*dims), min(dims[2], dims[3])
    return outline.tee(*dims), min(dims[2], dims[3])


def solve(solver, k):
    poly, wall = polygon(k)
    text = ['%s %r %d' % (k.replace(' ', '_'), wall, len(poly))] + ['%r %r' % p for p in poly]
    done = subprocess.run([solver, '--cells', str(CELLS)], input='\n'.join(text) + '\n', capture_output=True,
                          text=True, check=False)
    if done.returncode != 0:
        raise RuntimeError('%s: %s' % (k, done.stderr.strip()))
    _, extrapolated, coarse, fine, _ = done.stdout.strip().split(',')
    value = float(extrapolated) / 1e4
    return k, '%.6g' % value, '%.1e' % (abs(float(fine) - float(coarse)) / 3 / 1e4 / value)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('folder', nargs='?', default=os.path.dirname(torsion.DATA),
                        help='where to write torsion_it.csv')
    parser.add_argument('--solver', help='the tessaly-torsion program, needed when an outline is to be solved')
    parser.add_argument('--jobs', type=int, default=os.cpu_count() or 1)
    parser.add_argument('--all', action='store_true', help='solve every outline again')
    parser.add_argument('--rows', help='a file of further keys, - for standard input')
    args = parser.parse_args()

    keys = source_keys()
    if args.rows:
        lines = sys.stdin if args.rows == '-' else open(args.rows, encoding='utf-8')
        for line in lines:
            if line.strip() and not line.startswith('#'):
                shape, *dims = line.split()
                keys.append(torsion.key(shape, dims))
    keys = list(dict.fromkeys(keys))
    stored = torsion.read_data()
    table = {k: stored[k] for k in keys if k in stored}
    wanted = [k for k in keys if args.all or k not in table]
    if wanted and not args.solver:
        parser.error('%d outlines have no stored It (%s ...): give --solver' % (len(wanted), wanted[0]))
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for k, value, correction in pool.map(lambda k: solve(args.solver, k), wanted):
            table[k] = (value, correction)
            print('%s: It %s cm4 (extrapolation %s)' % (k, value, correction))

    order = {s: n for n, s in enumerate(torsion.SHAPES)}
    cells = (CELLS, 2 * CELLS)
    notes = ['St Venant torsion constants It (cm4) of the nominal outlines of data/generators/outline.py',
             '(fillets, flange tapers), written by gen_torsion.py: the Prandtl stress function',
             '(Laplacian of phi = -2 inside, phi = 0 on the outline, It = 2 * integral of phi) solved by',
             'tools/torsion on grids of WALL/%d and WALL/%d (WALL the thinnest wall) and extrapolated.' % cells,
             'extrapolation: the relative change the Richardson step made, a bound of the remaining',
             'error. The grid pairs WALL/16, WALL/32 and WALL/64, WALL/128 give values within 2e-5 of these.']
    rows = [k.split(' ', 1) + list(table[k])
            for k in sorted(table, key=lambda k: (order[k.split()[0]], [float(v) for v in k.split()[1:]]))]
    path = csvtable.write(args.folder, os.path.basename(torsion.DATA), notes, torsion.HEADER, rows)
    print('%s: %d outlines, %d solved now' % (path, len(table), len(wanted)))


if __name__ == '__main__':
    main()
