#!/usr/bin/env python3
"""Statistics of the generated word-list tables.

Usage:
  list_stats.py MODE [MODE ...]     e.g. list_stats.py KTWZ

For each mode: entry count, display length and romaji length (min, max,
median, mean), readings shared by several entries and how often each pattern
code occurs. Reads the block tables
in src/words/data; standard library only.
"""

import collections
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "src", "words", "data"))

BLOCKS = {
    "KHJY": ["Jou1", "Jou2", "Jou3"],
    "KTKN": ["Kata1", "Kata2", "Kata3"],
    "KNJ": ["Kan1", "Kan2", "Kan3"],
    "KTWZ": ["Koto1", "Koto2"],
}

# Codes in the order the statistics are usually read; paired codes always
# occur together and are shown on one line.
CODE_ORDER = ["1", "0", "x", "n", "s", "u", "t", "c", "f", "j", "d", "zV", "g",
              "a", "b", "N", "v", "h", "e", "i", "o", "q", "p", "k", "w", "9",
              "6", "WY", "3", "m", "l", "2", "Q"]


def read_rows(blocks, data_dir=DATA_DIR):
    """Every row of the named block tables: {index: (block, [text, romaji, pattern, ...])}."""
    rows = {}
    for block in blocks:
        path = os.path.join(data_dir, block + ".tsv")
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                cols = line.split("\t")
                rows[int(cols[0])] = (block, cols[1:])
    return rows


def read_entries(mode, data_dir=DATA_DIR):
    rows = read_rows(BLOCKS[mode], data_dir)
    return [(index, cols[0], cols[1], cols[2]) for index, (_, cols) in sorted(rows.items())]


def stats(entries):
    disp = [len(text) for _, text, _, _ in entries]
    roma = [len(romaji) for _, _, romaji, _ in entries]
    codes = collections.Counter()
    for _, _, _, pattern in entries:
        codes.update(pattern)
    by_reading = collections.Counter(romaji for _, _, romaji, _ in entries)
    shared = [n for n in by_reading.values() if n > 1]
    return {
        "shared": (len(shared), sum(shared)),
        "count": len(entries),
        "display": (min(disp), max(disp), statistics.median(disp), statistics.mean(disp)),
        "romaji": (min(roma), max(roma), statistics.median(roma), statistics.mean(roma)),
        "codes": codes,
    }


def report(mode, s, out=sys.stdout):
    out.write("%s: %d entries\n" % (mode, s["count"]))
    for name in ("display", "romaji"):
        lo, hi, med, mean = s[name]
        out.write("  %-7s min %d  max %d  median %g  mean %.2f\n" % (name, lo, hi, med, mean))
    out.write("  readings shared: %d readings by %d entries\n" % s["shared"])
    out.write("  codes:\n")
    shown = set()
    for key in CODE_ORDER:
        out.write("    %-4s %6d\n" % (", ".join(key), s["codes"][key[0]]))
        shown.update(key)
    for code in sorted(set(s["codes"]) - shown):
        out.write("    %-4s %6d  (unexpected)\n" % (code, s["codes"][code]))


def main(argv):
    modes = argv[1:] or list(BLOCKS)
    for mode in modes:
        if mode not in BLOCKS:
            sys.stderr.write("unknown mode %s\n" % mode)
            return 2
        report(mode, stats(read_entries(mode)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
