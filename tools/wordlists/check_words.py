#!/usr/bin/env python3
"""Checks the generated block tables of a mode.

  check_words.py MODE [MODE ...]

For every entry: the entry invariants (letters, codes, one completing code
per display character, last code completing) and the company each code
keeps with its neighbours; for the list: every index once, no display text
twice, and what tools/wordlists/expected/<MODE>.tsv states (rows at their
index, length bounds per range, letter and code counts per range).
Exit status 0 when all holds; otherwise every fault is printed.
"""

import collections
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen_words  # noqa: E402

EXPECTED_DIR = os.path.join(HERE, "expected")


def read_blocks(mode, data_dir):
    entries = {}
    faults = []
    for name, first, last in gen_words.BLOCKS[mode]:
        path = os.path.join(data_dir, name + ".tsv")
        if not os.path.exists(path):
            faults.append("%s: missing" % name)
            continue
        seen = []
        with open(path, encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if line.startswith("#") or not line:
                    continue
                cols = line.split("\t")
                if len(cols) not in (4, 6):
                    faults.append("%s:%d: %d columns" % (name, n, len(cols)))
                    continue
                idx = int(cols[0])
                if not first <= idx <= last:
                    faults.append("%s:%d: index %d outside the block"
                                  % (name, n, idx))
                if idx in entries:
                    faults.append("%s:%d: index %d twice" % (name, n, idx))
                entries[idx] = cols[1:]
                seen.append(idx)
        if seen != list(range(first, last + 1)):
            faults.append("%s: indexes not exactly %d..%d in order"
                          % (name, first, last))
    return entries, faults


def company_faults(romaji, pat):
    """Codes that stand without the neighbours they need."""
    out = []
    n = len(pat)

    def at(i):
        return (romaji[i], pat[i]) if 0 <= i < n else (None, None)

    for i, c in enumerate(pat):
        nl, nc = at(i + 1)
        pl, pc = at(i - 1)
        ok = True
        if c == "z":
            ok = (nl, nc) == ("k", "V") and romaji[i] == "k"
        elif c == "V":
            ok = pc == "z"
        elif c == "Q":
            ok = (nl, nc) == ("k", "q")
        elif c == "q":
            ok = pc in ("p", "Q")
        elif c in "stc":
            ok = (nl, nc) == ({"s": "h", "t": "s", "c": "h"}[c], "0")
        elif c == "k":
            ok = (nl, nc) == ("c", "c")
        elif c == "g":
            ok = nl == "h" and nc in ("h", "i")
        elif c in "hi":
            ok = pc == "g"
        elif c == "f":
            ok = romaji[i] == "h" and nl == "u" or (pc == "l")
        elif c == "l":
            ok = (nl, nc) == ("h", "f")
        elif c == "j":
            ok = romaji[i] == "z" and (nl == "i" or pc == "m")
        elif c == "m":
            ok = (nl, nc) == ("z", "j")
        elif c == "a":
            ok = (pl, pc) == ("s", "0")
        elif c == "d":
            ok = (pl, pc) == ("s", "0") or (pc == "0" and at(i - 2)[1] == "6")
        elif c == "e":
            ok = (nl, nc) == ("y", "1")
        elif c == "b":
            ok = (nl, nc) == ("y", "0")
        elif c in "nu":
            ok = (nl, nc) == ("n", "1") and romaji[i] == "n"
        elif c == "N":
            ok = nl == "n" and nc in ("1", "2")
        elif c in "v9":
            ok = ((pl, pc) == ("n", "1") and at(i - 2)[1] == "N") or \
                (c == "9" and pc == "0" and at(i - 2)[1] == "6")
        elif c == "o":
            ok = (nl, nc) == ("w", "1")
        elif c == "p":
            ok = (nl, nc) == ("w", "q")
        elif c == "w":
            ok = (nl, nc) == ("h", "1")
        elif c == "W":
            ok = (nl, nc) == ("h", "Y") and at(i + 2) == ("o", "1")
        elif c == "Y":
            ok = pc == "W"
        elif c == "6":
            ok = nl == romaji[i] and nc == "0" and at(i + 2)[1] in ("d", "9")
        elif c == "3":
            ok = romaji[i] == "n" and nl in ("g", "d", "b")
        elif c == "x":
            ok = romaji[i] == "k"
        if not ok:
            out.append("code %s at letter %d" % (c, i))
    return out


def check(mode, data_dir=None):
    data_dir = data_dir or gen_words.DATA_DIR
    entries, faults = read_blocks(mode, data_dir)
    texts = {}
    for idx in sorted(entries):
        cols = entries[idx]
        text, romaji, pat = cols[0], cols[1], cols[2]
        spellings = [romaji] + cols[3:]
        try:
            for r in spellings:
                gen_words.check_entry(text, r, pat)
        except gen_words.RowError as e:
            faults.append("%d: %s" % (idx, e))
        for f in company_faults(romaji, pat):
            faults.append("%d %s: %s" % (idx, text, f))
        if ("6" in pat) != (len(cols) == 5):
            faults.append("%d %s: three spellings go with code 6 only"
                          % (idx, text))
        if text in texts:
            faults.append("%d: %s also at %d" % (idx, text, texts[text]))
        texts[text] = idx
    exp = os.path.join(EXPECTED_DIR, mode + ".tsv")
    if os.path.exists(exp):
        faults += check_expected(entries, exp)
    return faults


def check_expected(entries, path):
    faults = []
    with open(path, encoding="utf-8") as f:
        lines = [l.rstrip("\n").split("\t") for l in f
                 if l.strip() and not l.startswith("#")]
    for cols in lines:
        kind = cols[0]
        if kind == "count":
            if len(entries) != int(cols[1]):
                faults.append("%d entries, not %s" % (len(entries), cols[1]))
        elif kind == "row":
            idx = int(cols[1])
            want = cols[2:]
            got = entries.get(idx)
            if got is None or got[:len(want)] != want:
                faults.append("%d: %s, not %s" % (idx, got, want))
        elif kind == "romaji":
            idx = int(cols[1])
            if idx not in entries or entries[idx][1] != cols[2]:
                faults.append("%d: romaji not %s" % (idx, cols[2]))
        elif kind == "range":
            lo, hi, dmin, dmax, rmin, rmax = map(int, cols[1:7])
            for i in range(lo, hi + 1):
                if i not in entries:
                    continue
                t, r = entries[i][0], entries[i][1]
                if not (dmin <= len(t) <= dmax and rmin <= len(r) <= rmax):
                    faults.append("%d %s %s: outside the lengths of %d..%d"
                                  % (i, t, r, lo, hi))
        elif kind == "total":
            lo, hi, letters, chars = map(int, cols[1:5])
            per_len = [int(x) for x in cols[5].split(",")]
            es = [entries[i] for i in range(lo, hi + 1) if i in entries]
            got_l = sum(len(e[1]) for e in es)
            got_c = sum(len(e[0]) for e in es)
            lens = collections.Counter(len(e[0]) for e in es)
            got_p = [lens[k] for k in range(1, max(lens) + 1)] if lens else []
            if (got_l, got_c, got_p) != (letters, chars, per_len):
                faults.append("%d..%d: %d letters, %d characters, %s by "
                              "length; stated %d, %d, %s"
                              % (lo, hi, got_l, got_c, got_p, letters,
                                 chars, per_len))
        elif kind == "code":
            lo, hi = int(cols[1]), int(cols[2])
            code, letters, ents = cols[3], int(cols[4]), int(cols[5])
            es = [entries[i][2] for i in range(lo, hi + 1) if i in entries]
            got_l = sum(p.count(code) for p in es)
            got_e = sum(1 for p in es if code in p)
            if (got_l, got_e) != (letters, ents):
                faults.append("%d..%d code %s: %d letters in %d entries; "
                              "stated %d in %d" % (lo, hi, code, got_l,
                                                   got_e, letters, ents))
        elif kind == "places":
            pass
        else:
            faults.append("%s: unknown line %s" % (path, kind))
    return faults


def main(argv):
    if not argv or any(m not in gen_words.BLOCKS for m in argv):
        print(__doc__, file=sys.stderr)
        return 2
    status = 0
    for m in argv:
        faults = check(m)
        for f in faults:
            print("%s %s" % (m, f))
        print("%s: %s" % (m, "%d faults" % len(faults) if faults else "ok"))
        status |= bool(faults)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
