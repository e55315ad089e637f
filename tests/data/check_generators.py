#!/usr/bin/env python3
"""Reruns every generator of the catalogue's tables (gen_*.py in the generators folder, each given an
output folder) into a temporary folder and fails when a committed table differs from what its generator
writes now, so a hand edit of a generated CSV, or a generator change whose tables were not rewritten,
cannot pass unnoticed. A file a generator writes is committed under the tables folder, beside it in the
catalogue folder (the generated SQL sources) or, for the data the generators read (torsion_it.csv),
beside the generators.

    check_generators.py GENERATORS_DIR TABLES_DIR
"""
import difflib
import glob
import os
import subprocess
import sys
import tempfile

SHOWN_LINES = 12


def check(generators_dir, tables_dir):
    failures = []
    generators = sorted(glob.glob(os.path.join(generators_dir, 'gen_*.py')))
    if not generators:
        return ['no gen_*.py in %s' % generators_dir]
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE='1')
    for generator in generators:
        name = os.path.basename(generator)
        with tempfile.TemporaryDirectory(prefix='tessaly-generated-') as out:
            run = subprocess.run([sys.executable, generator, out], env=env, capture_output=True, text=True)
            if run.returncode != 0:
                failures.append('%s failed (exit %d):\n%s' % (name, run.returncode, run.stderr.strip()))
                continue
            written = sorted(os.listdir(out))
            if not written:
                failures.append('%s wrote nothing into its output folder' % name)
            for table in written:
                committed = next((os.path.join(folder, table)
                                  for folder in (tables_dir, os.path.dirname(tables_dir), generators_dir)
                                  if os.path.exists(os.path.join(folder, table))), None)
                with open(os.path.join(out, table), encoding='utf-8') as f:
                    fresh = f.read().splitlines()
                if committed is None:
                    failures.append('%s writes %s, which is not committed' % (name, table))
                    continue
                with open(committed, encoding='utf-8') as f:
                    old = f.read().splitlines()
                if old != fresh:
                    diff = list(difflib.unified_diff(old, fresh, 'committed ' + table, name + ' now', lineterm='', n=0))
                    failures.append('%s differs from the output of %s (rerun: python3 %s):\n%s'
                                    % (table, name, os.path.relpath(generator), '\n'.join(diff[:SHOWN_LINES])))
    return failures


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    problems = check(sys.argv[1], sys.argv[2])
    for problem in problems:
        print('FAIL: ' + problem)
    if not problems:
        print('every generated table matches its generator')
    sys.exit(1 if problems else 0)
