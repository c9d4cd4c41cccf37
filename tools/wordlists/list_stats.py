#!/usr/bin/env python3
"""Statistics of the generated word-list tables.

Usage: list_stats.py MODE [MODE ...]

Reads src/words/data/<Block>.tsv of each mode and prints the number of
entries, the display and romaji lengths (min, max, median, mean), the
readings shared by several entries and the count of every pattern code.
Standard library only.
"""

import collections
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "src", "words",
                                         "data"))

BLOCKS = {
    "KHJY": ["Jou1", "Jou2", "Jou3"],
    "KTKN": ["Kata1", "Kata2", "Kata3"],
    "KNJ": ["Kan1", "Kan2", "Kan3"],
    "KTWZ": ["Koto1", "Koto2"],
}

# Codes in the order of the reference table; paired codes always occur
# together, so they are counted once.
CODE_ROWS = ["1", "0", "x", "n", "s", "u", "t", "c", "f", "j", "d", "z, V",
             "g", "a", "b", "N", "v", "h", "e", "i", "o", "q", "p", "k", "w",
             "9", "6", "W, Y", "3", "m", "l", "2", "Q"]


def read_mode(mode, data_dir=DATA_DIR):
    """Returns a list of (index, text, romaji, pattern) in index order."""
    rows = []
    for block in BLOCKS[mode]:
        path = os.path.join(data_dir, block + ".tsv")
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                cols = line.split("\t")
                rows.append((int(cols[0]), cols[1], cols[2], cols[3]))
    rows.sort()
    return rows


def stats(rows):
    disp = [len(r[1]) for r in rows]
    rom = [len(r[2]) for r in rows]
    codes = collections.Counter()
    for r in rows:
        codes.update(r[3])
    by_reading = collections.defaultdict(list)
    for r in rows:
        by_reading[r[2]].append(r[0])
    shared = {k: v for k, v in by_reading.items() if len(v) > 1}
    return {
        "entries": len(rows),
        "display": (min(disp), max(disp), statistics.median(disp),
                    statistics.mean(disp)),
        "romaji": (min(rom), max(rom), statistics.median(rom),
                   statistics.mean(rom)),
        "codes": codes,
        "shared_readings": len(shared),
        "shared_entries": sum(len(v) for v in shared.values()),
    }


def report(mode, s, out=sys.stdout):
    d, r = s["display"], s["romaji"]
    print("%s: %d entries" % (mode, s["entries"]), file=out)
    print("  display: min %d, max %d, median %g, mean %.2f" % d, file=out)
    print("  romaji:  min %d, max %d, median %g, mean %.2f" % r, file=out)
    print("  readings shared: %d readings by %d entries"
          % (s["shared_readings"], s["shared_entries"]), file=out)
    print("  codes:", file=out)
    for row in CODE_ROWS:
        print("    %-5s %6d" % (row, s["codes"][row[0]]), file=out)
    other = set(s["codes"]) - {row[0] for row in CODE_ROWS} - {"V", "Y"}
    for c in sorted(other):
        print("    %-5s %6d  (not a list code)" % (c, s["codes"][c]),
              file=out)


def main(argv):
    if not argv or any(m not in BLOCKS for m in argv):
        print(__doc__, file=sys.stderr)
        return 2
    for m in argv:
        try:
            rows = read_mode(m)
        except OSError as e:
            print("%s: %s" % (m, e), file=sys.stderr)
            return 1
        report(m, stats(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
