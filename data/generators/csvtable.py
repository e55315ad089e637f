"""Writing a generated table: notes as '# ' lines, the header, then the rows, UTF-8 with '\n' line ends,
in the form the catalogue builder reads (fields quoted only where they hold a comma or a quote)."""
import csv
import os

TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'catalogue', 'tables')


def output_folder(argv):
    """The folder a generator writes into: its first argument, by default the catalogue's tables."""
    return argv[1] if len(argv) > 1 else TABLES


def write(folder, name, notes, header, rows):
    """Writes folder/name and returns its path."""
    path = os.path.join(folder, name)
    rows = list(rows)
    with open(path, 'w', encoding='utf-8', newline='') as out:
        for note in notes:
            out.write('# ' + note + '\n')
        writer = csv.writer(out, lineterminator='\n')
        writer.writerow(header)
        writer.writerows(rows)
    print('%s: %d rows' % (path, len(rows)))
    return path
