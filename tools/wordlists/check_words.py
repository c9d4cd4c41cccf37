#!/usr/bin/env python3
"""Checks the generated block tables of a mode.

  check_words.py MODE [MODE ...]

For every entry: the entry invariants (letters, codes, one completing code
per display character, last code completing) and the company each code
keeps with its neighbours; for the list: every index once, no display text
twice, and what tools/wordlists/expected/<MODE>.tsv states (rows at their
index, length bounds per range, letter and code counts per range, texts
by length, four-kanji texts, shared readings, pattern endings).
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


VOWELS = set("aiueo")
SMALL_VOWELS = set("auoe")  # what a small ャ, ュ, ョ or ェ leaves after y, sh, ch or zy
DOUBLED_BY_SOKUON = set("tpsdghkzf")
FORBIDDEN_PAIRS = ("si", "ti", "tu", "sy", "cy", "ty")


def company_faults(romaji, pat):
    """Codes off the letters and neighbours they need, sounds without their
    code, and spellings no model romaji holds; the same rules as the
    program's own entry checker."""
    out = []
    n = len(pat)

    def L(i):
        return romaji[i] if 0 <= i < n else ""

    def C(i):
        return pat[i] if 0 <= i < n else ""

    def at(i, letter, code):
        return L(i) == letter and C(i) == code

    def after_n_pair(i):
        return at(i - 1, "n", "1") and C(i - 2) == "N"

    def after_six_pair(i):
        return C(i - 1) == "0" and C(i - 2) == "6"

    def consonant(ch):
        return ch != "" and "a" <= ch <= "z" and ch not in VOWELS

    def one_ok(i):
        l, b, a = L(i), L(i - 1), L(i + 1)
        if l in VOWELS or l == "-":
            return True
        if l == "n":
            return b == "n" and C(i - 1) in ("n", "u", "N")
        if l == "y":
            return (consonant(b) and a != "" and a in SMALL_VOWELS
                    and (b != "z" or C(i - 1) == "e"))
        if l == "h" and a != "h":
            return (b, a) in (("t", "i"), ("d", "i"), ("d", "u"),
                              ("w", "i"), ("w", "e"))
        if l == "w":
            return ((b == "f" and C(i - 1) == "o" and a in ("a", "o"))
                    or (b == "d" and a == "u"))
        if l == "s" and a != "s":
            return b == "t" and a in ("a", "e")
        if a != l or l not in DOUBLED_BY_SOKUON:
            return False
        return {"k": L(i + 2) in ("i", "e", "y"), "z": L(i + 2) == "u",
                "f": L(i + 2) == "w"}.get(l, True)

    def code_ok(i):
        l, c = L(i), C(i)
        v2 = L(i + 2) != "" and L(i + 2) in SMALL_VOWELS
        if c == "1":
            return one_ok(i)
        if c == "0":
            return l != "-"
        if c == "x":
            return l == "k" and L(i + 1) in ("a", "u", "o")
        if c == "z":
            return l == "k" and at(i + 1, "k", "V")
        if c == "V":
            return l == "k" and C(i - 1) == "z" and L(i + 1) in ("a", "u", "o")
        if c == "Q":
            return l == "k" and at(i + 1, "k", "q")
        if c == "q":
            return ((l == "w" and C(i - 1) == "p")
                    or (l == "k" and C(i - 1) == "Q"
                        and L(i + 1) in ("a", "u", "o")))
        if c in "stc":
            nxt, vowel = {"s": ("h", "i"), "t": ("s", "u"), "c": ("h", "i")}[c]
            return l == c and at(i + 1, nxt, "0") and L(i + 2) == vowel
        if c == "k":
            return l == "c" and at(i + 1, "c", "c")
        if c == "g":
            return l == "c" and L(i + 1) == "h" and C(i + 1) in ("h", "i") and v2
        if c in "hi":
            return l == "h" and C(i - 1) == "g"
        if c == "f":
            return l == "h" and L(i + 1) == "u"
        if c == "l":
            return l == "h" and at(i + 1, "h", "f")
        if c == "j":
            return l == "z" and L(i + 1) == "i"
        if c == "m":
            return l == "z" and at(i + 1, "z", "j")
        if c == "a":
            return (l == "h" and at(i - 1, "s", "0") and L(i + 1) != ""
                    and L(i + 1) in SMALL_VOWELS)
        if c == "d":
            return ((l == "h" and at(i - 1, "s", "0")
                     and L(i + 1) in ("a", "u", "o"))
                    or (l in ("y", "h") and after_six_pair(i)))
        if c == "e":
            return l == "z" and at(i + 1, "y", "1") and v2
        if c == "b":
            return l == "z" and at(i + 1, "y", "0") and v2
        if c == "n":
            return (l == "n" and at(i + 1, "n", "1") and consonant(L(i + 2))
                    and L(i + 2) not in ("n", "y"))
        if c == "u":
            return l == "n" and at(i + 1, "n", "1") and i + 2 == n
        if c == "N":
            nxt = L(i + 2)
            pair = (at(i + 1, "n", "1") and C(i + 2) in ("v", "9")
                    and nxt != "" and (nxt in VOWELS or nxt in ("n", "y")))
            triple = at(i + 1, "n", "2") and at(i + 2, "n", "0")
            return l == "n" and (pair or triple)
        if c == "v":
            return after_n_pair(i)
        if c == "9":
            return ((l in VOWELS and after_n_pair(i))
                    or (l in ("y", "h") and after_six_pair(i)))
        if c == "2":
            return l == "n" and C(i - 1) == "N"
        if c == "3":
            return l == "n" and L(i + 1) in ("g", "d", "b")
        if c == "o":
            return l == "f" and at(i + 1, "w", "1") and L(i + 2) in ("a", "o")
        if c == "p":
            return l == "f" and at(i + 1, "w", "q") and L(i + 2) in ("i", "e")
        if c == "w":
            return l == "w" and at(i + 1, "h", "1") and L(i + 2) in ("i", "e")
        if c == "W":
            return l == "w" and at(i + 1, "h", "Y") and at(i + 2, "o", "1")
        if c == "Y":
            return l == "h" and C(i - 1) == "W"
        if c == "6":
            return (l in ("t", "c") and at(i + 1, l, "0")
                    and L(i + 2) in ("y", "h") and L(i + 2) != ""
                    and C(i + 2) in ("d", "9"))
        return True

    def sound_ok(i):
        """A sound that a setting or the matcher spells otherwise carries
        its code, never the plain 0."""
        l, nx, af, c, b = L(i), L(i + 1), L(i + 2), C(i), L(i - 1)
        small = af != "" and af in SMALL_VOWELS
        if l == "k" and nx in ("a", "u", "o") and nx != "":
            return c in ("x", "V", "q")
        if l == "n" and c == "0":
            return nx != "" and (nx in VOWELS or nx == "y")
        if l == "s" and nx == "h" and af == "i":
            return c == "s"
        if l == "t" and nx == "s" and af == "u":
            return c == "t"
        if l == "c" and nx == "h" and af == "i":
            return c == "c"
        if l == "c" and nx == "h" and small:
            return c == "g" or (c == "0" and C(i - 1) == "6")
        if l == "z" and nx == "i":
            return c == "j"
        if l == "z" and nx == "y":
            return c in ("e", "b")
        if l == "h" and nx == "u" and b not in ("s", "c"):
            return c == "f" or (c == "1" and b == "d")
        if l == "h" and b == "s" and nx != "" and nx in SMALL_VOWELS:
            return c in ("a", "d")
        if l == "f" and nx == "w":
            return c in ("o", "p")
        if l == "w" and nx == "h":
            return c in ("w", "W")
        return True

    for i in range(n):
        if not code_ok(i):
            out.append("code %s at letter %d" % (pat[i], i))
        if not sound_ok(i):
            out.append("letter %s at %d needs its own code, not %s"
                       % (romaji[i], i, pat[i]))
    if n and not (pat[-1] == "1" or (pat[-1] == "9" and after_n_pair(n - 1))):
        out.append("last code %s: must be 1, or 9 after an N pair" % pat[-1])
    six = set()
    for i in range(n):
        if pat[i] == "6":
            six.update(range(i, min(i + 3, n)))
    for i in range(n - 1):
        if i in six and i + 1 in six:
            continue
        if romaji[i:i + 2] in FORBIDDEN_PAIRS:
            out.append("letters %d, %d spell %s" % (i, i + 1, romaji[i:i + 2]))
    for i in range(n):
        if romaji[i] == "f" and L(i + 1) not in ("w", "f"):
            out.append("letter %d: f outside fwa, fwi, fwe, fwo, ff" % i)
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
        for r in spellings:
            if len(r) != len(pat):
                continue
            for f in company_faults(r, pat):
                faults.append("%d %s %s: %s" % (idx, text, r, f))
        if ("6" in pat) != (len(cols) == 5):
            faults.append("%d %s: three spellings go with code 6 only"
                          % (idx, text))
        elif len(cols) == 5:
            k = pat.index("6")
            for r, group in zip(spellings, ("tty", "cch", "ccy")):
                if r[k:k + 3] != group or r[:k] + r[k + 3:] != \
                        romaji[:k] + romaji[k + 3:]:
                    faults.append("%d %s: %s is not the %s spelling"
                                  % (idx, text, r, group))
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
        elif kind == "lengths":
            lo, hi = int(cols[1]), int(cols[2])
            per_len = [int(x) for x in cols[3].split(",")]
            lens = collections.Counter(len(entries[i][0])
                                       for i in range(lo, hi + 1)
                                       if i in entries)
            got_p = [lens[k] for k in range(1, max(lens) + 1)] if lens else []
            if got_p != per_len:
                faults.append("%d..%d: %s texts by length; stated %s"
                              % (lo, hi, got_p, per_len))
        elif kind == "idioms":
            lo, hi, want = int(cols[1]), int(cols[2]), int(cols[3])
            got = sum(1 for i in range(lo, hi + 1) if i in entries
                      and is_four_kanji(entries[i][0]))
            if got != want:
                faults.append("%d..%d: %d four-kanji texts; stated %d"
                              % (lo, hi, got, want))
        elif kind == "shared":
            want = tuple(int(x) for x in cols[1:4])
            got = shared_readings(entries)
            if got != want:
                faults.append("%d readings shared by %d entries, %d neighbour "
                              "pairs; stated %d, %d, %d" % (got + want))
        elif kind == "ending":
            lo, hi, code, want = int(cols[1]), int(cols[2]), cols[3], \
                int(cols[4])
            got = sum(1 for i in range(lo, hi + 1) if i in entries
                      and entries[i][2].endswith(code))
            if got != want:
                faults.append("%d..%d: %d patterns end in %s; stated %d"
                              % (lo, hi, got, code, want))
        elif kind == "places":
            pass
        else:
            faults.append("%s: unknown line %s" % (path, kind))
    return faults


def is_four_kanji(text):
    """A four-character text of kanji only (the iteration mark counts)."""
    return len(text) == 4 and all(
        0x4E00 <= ord(ch) <= 0x9FFF or ch == "\u3005" for ch in text)


def shared_readings(entries):
    """(readings held by more than one entry, entries holding them, pairs of
    neighbouring indexes with the same reading); SpellCha 0 romaji."""
    by_reading = collections.Counter(cols[1] for cols in entries.values())
    shared = [n for n in by_reading.values() if n > 1]
    pairs = sum(1 for i in entries if i + 1 in entries
                and entries[i][1] == entries[i + 1][1])
    return len(shared), sum(shared), pairs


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
