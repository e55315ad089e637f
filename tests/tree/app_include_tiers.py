#!/usr/bin/env python3
"""Lists the includes between the folders of app/ and fails on one that does
not run downward through the tiers below (the shared widgets at the bottom,
the shell at the top, main.cpp above everything).

Usage: app_include_tiers.py [APP_DIR]   (default: the app/ beside tests/)
"""
import os
import re
import sys

# Lower number, lower tier: a folder may include only from a lower tier.
TIERS = {
    "host": 0,
    "datamgr": 0,
    "widgets": 0,
    "dataview": 1,
    "calculator": 1,
    "webview": 1,
    "navigation": 2,
    "shell": 3,
    "main.cpp": 4,
}

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".cxx")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def unit_of(app_dir, path):
    """The folder of app/ a file belongs to (main.cpp for the files at the top)."""
    relative = os.path.relpath(path, app_dir)
    parts = relative.split(os.sep)
    return parts[0] if len(parts) > 1 else relative


def app_sources(app_dir):
    for root, dirs, files in os.walk(app_dir):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                yield os.path.join(root, name)


def header_index(app_dir):
    """Header name -> the folders of app/ that hold a header of that name."""
    index = {}
    for path in app_sources(app_dir):
        if not path.endswith(".cpp"):
            index.setdefault(os.path.basename(path), set()).add(unit_of(app_dir, path))
    return index


def target_unit(app_dir, index, including_file, name):
    """The folder of app/ an include names, or None when it is outside app/."""
    for base in (os.path.dirname(including_file), app_dir):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate) and candidate.startswith(app_dir + os.sep):
            return {unit_of(app_dir, candidate)}
    return index.get(os.path.basename(name)) if "/" not in name else None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    app_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "app"))
    index = header_index(app_dir)
    faults = []
    edges = set()

    for path in app_sources(app_dir):
        source = unit_of(app_dir, path)
        if source not in TIERS:
            faults.append(f"{os.path.relpath(path, app_dir)}: folder '{source}' has no tier")
            continue
        with open(path, encoding="utf-8") as handle:
            for number, line in enumerate(handle, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                targets = target_unit(app_dir, index, path, match.group(1))
                if not targets:
                    continue
                where = f"{os.path.relpath(path, app_dir)}:{number}"
                if len(targets) > 1:
                    faults.append(f"{where}: '{match.group(1)}' is ambiguous ({', '.join(sorted(targets))})")
                    continue
                target = next(iter(targets))
                if target == source:
                    continue
                edges.add((source, target))
                if target not in TIERS:
                    faults.append(f"{where}: folder '{target}' has no tier")
                elif TIERS[target] >= TIERS[source]:
                    kind = "same-tier" if TIERS[target] == TIERS[source] else "upward"
                    faults.append(f"{where}: {kind} include of '{match.group(1)}' ({source} -> {target})")

    print("Includes between the folders of app/:")
    for source, target in sorted(edges, key=lambda e: (TIERS.get(e[0], 99), e[0], TIERS.get(e[1], 99), e[1])):
        print(f"  {source} -> {target}")
    if faults:
        print("Includes that do not run downward:")
        for fault in faults:
            print(f"  {fault}")
        return 1
    print("All of them run downward.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
