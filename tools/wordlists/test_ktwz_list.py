#!/usr/bin/env python3
"""Checks of the KTWZ list (idioms and proverbs) as generated into Koto1/Koto2.

Run: python3 -m unittest tools/wordlists/test_ktwz_list.py
"""

import collections
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_words  # noqa: E402

DATA_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "src", "words", "data"))
SOURCE = os.path.join(HERE, "source", "KTWZ.tsv")

BLOCKS = [("Koto1", 0, 1000), ("Koto2", 1001, 2074)]

# Rows fixed by index: text, romaji (SpellCha 0), pattern, [SpellCha 1, 2].
GIVEN = {
    0: ("開いた口が塞がらない", "aitakuchigahusagaranai", "1101x0c0101f0010101011"),
    969: ("愚の骨頂", "gunokottyou", "0101x060d01", "gunokocchou", "gunokoccyou"),
    1000: ("けじめをつける", "kezimewotsukeru", "01j10101t010101"),
    1001: ("桁が違う", "ketagachigau", "000101c00011"),
    1185: ("術中に陥る", "zyuttyuuniochiiru", "b0060d01010c00101",
           "zyucchuuniochiiru", "zyuccyuuniochiiru"),
    1739: ("褌を締める", "hundoshiwoshimeru", "f0300s0101s010101"),
    2074: ("割に合わない", "wariniawanai", "000101101011"),
}

# Entries the list must hold somewhere, by display text.
NAMED = ["瓜二つ", "雲を掴む", "笑う門には福来たる", "けじめをつける",
         "船頭多くして船山に上る", "喉元過ぎれば熱さを忘れる",
         "火の無いところに煙は立たぬ"]

# Codes that occur only in the named rows of this list.
ONLY_IN = {"3": {1739}, "6": {969, 1185}}


def read_block(name):
    rows = []
    with open(os.path.join(DATA_DIR, name + ".tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            rows.append(line.split("\t"))
    return rows


def all_rows():
    return [(name, row) for name, _, _ in BLOCKS for row in read_block(name)]


def company_errors(romaji, pattern):
    """Codes that stand without the neighbours they always have in a list."""
    errs = []
    n = len(pattern)

    def at(i):
        return (romaji[i], pattern[i]) if 0 <= i < n else (None, None)

    for i, code in enumerate(pattern):
        letter = romaji[i]
        nxt, nxt2, prev = at(i + 1), at(i + 2), at(i - 1)
        ok = True
        if letter == "-":
            ok = code == "1"
        elif code == "x":
            ok = letter == "k"
        elif code == "z":
            ok = letter == "k" and nxt == ("k", "V")
        elif code == "V":
            ok = prev == ("k", "z")
        elif code == "Q":
            ok = letter == "k" and nxt == ("k", "q")
        elif code == "q":
            ok = prev[1] in ("p", "Q")
        elif code == "s":
            ok = letter == "s" and nxt == ("h", "0")
        elif code == "t":
            ok = letter == "t" and nxt == ("s", "0")
        elif code == "c":
            ok = letter == "c" and nxt == ("h", "0")
        elif code == "k":
            ok = letter == "c" and nxt == ("c", "c")
        elif code == "g":
            ok = letter == "c" and nxt in (("h", "h"), ("h", "i"))
        elif code in "hi":
            ok = letter == "h" and prev[1] == "g"
        elif code == "f":
            ok = letter == "h" and nxt[0] == "u"
        elif code == "l":
            ok = letter == "h" and nxt == ("h", "f")
        elif code == "j":
            ok = letter == "z" and nxt[0] == "i"
        elif code == "m":
            ok = letter == "z" and nxt == ("z", "j")
        elif code == "a":
            ok = letter == "h" and prev == ("s", "0")
        elif code == "d":
            ok = prev == ("s", "0") or (prev[1] == "0" and at(i - 2)[1] == "6")
        elif code == "e":
            ok = letter == "z" and nxt == ("y", "1")
        elif code == "b":
            ok = letter == "z" and nxt == ("y", "0")
        elif code in "nu":
            ok = letter == "n" and nxt == ("n", "1")
        elif code == "N":
            ok = letter == "n" and nxt == ("n", "1") and nxt2[1] in ("v", "9")
        elif code == "v":
            ok = prev == ("n", "1") and at(i - 2)[1] == "N"
        elif code == "9":
            ok = (prev == ("n", "1") and at(i - 2)[1] == "N") or \
                 (prev[1] == "0" and at(i - 2)[1] == "6")
        elif code == "3":
            ok = letter == "n" and nxt[0] in ("g", "d", "b")
        elif code == "o":
            ok = letter == "f" and nxt == ("w", "1")
        elif code == "p":
            ok = letter == "f" and nxt == ("w", "q")
        elif code == "w":
            ok = letter == "w" and nxt == ("h", "1")
        elif code == "W":
            ok = letter == "w" and nxt == ("h", "Y") and nxt2 == ("o", "1")
        elif code == "Y":
            ok = prev[1] == "W"
        elif code == "6":
            ok = nxt == (letter, "0") and nxt2[1] in ("d", "9")
        if not ok:
            errs.append("code %s at letter %d" % (code, i))
    return errs


_PLAIN = str.maketrans(
    "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょゎ",
    "かきくけこさしすせそたちつてとはひふへほはひふへほあいうえおつやゆよわ")


def reading_key(split):
    """Gojuon order of a reading: plain kana first, then voiced and small."""
    kana = "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" else c
                   for c in split.replace("|", ""))
    # The long-vowel mark sorts as the vowel it lengthens.
    out = []
    for c in kana:
        if c == "ー" and out:
            r = gen_words.BASE.get(out[-1], "u")
            c = "あいうえお"["aiueo".index(r[-1])] if r[-1] in "aiueo" else "う"
        out.append(c)
    kana = "".join(out)
    return (kana.translate(_PLAIN), kana)


class CompanyCheckTest(unittest.TestCase):

    def test_table(self):
        cases = [
            ("aisatsu", "1101t01", True),
            ("kekka", "00zV1", True),
            ("kekka", "00z01", False),      # z without its second k
            ("annna", "1N1v1", True),
            ("annna", "1N101", False),      # N pair without v or 9 after it
            ("kangaeru", "x0301101", True),
            ("kanna", "x0301", False),      # 3 before n
            ("ichou", "1gh01", True),
            ("ichou", "1g001", False),
            ("ittyoume", "060d0101", True),
            ("who-kusuru-", "WY11x101011", True),
            ("ka-", "x10", False),          # long-vowel mark not completing
        ]
        for romaji, pattern, good in cases:
            with self.subTest(romaji=romaji, pattern=pattern):
                self.assertEqual(company_errors(romaji, pattern) == [], good)


class KtwzListTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.rows = all_rows()
        cls.by_index = {int(r[0]): r for _, r in cls.rows}

    def test_blocks_hold_their_ranges_in_order(self):
        for name, lo, hi in BLOCKS:
            idx = [int(r[0]) for r in read_block(name)]
            self.assertEqual(idx, list(range(lo, hi + 1)), name)
        self.assertEqual(len(self.rows), 2075)

    def test_given_rows_byte_for_byte(self):
        for index, want in GIVEN.items():
            row = self.by_index[index]
            self.assertEqual(tuple(row[1:]), (want[0],) + tuple(want[1:]), index)

    def test_only_spellcha_rows_carry_extra_romaji(self):
        extra = {int(r[0]) for _, r in self.rows if len(r) != 4}
        self.assertEqual(extra, {969, 1185})
        for _, r in self.rows:
            self.assertIn(len(r), (4, 6))

    def test_every_entry_keeps_the_invariants(self):
        for _, r in self.rows:
            for romaji in [r[2]] + r[4:]:
                with self.subTest(index=r[0], romaji=romaji):
                    gen_words.check_entry(r[1], romaji, r[3])
                    self.assertEqual(company_errors(romaji, r[3]), [])

    def test_lengths_within_the_bounds_of_the_list(self):
        for _, r in self.rows:
            with self.subTest(index=r[0]):
                self.assertTrue(2 <= len(r[1]) <= 13, r[1])
                self.assertTrue(6 <= len(r[2]) <= 32, r[2])

    def test_longest_entries(self):
        longest_text = [r[1] for _, r in self.rows if len(r[1]) == 13]
        self.assertEqual(longest_text, ["火の無いところに煙は立たぬ"])
        longest_romaji = sorted(r[1] for _, r in self.rows if len(r[2]) == 32)
        self.assertEqual(longest_romaji, sorted(["船頭多くして船山に上る",
                                                 "喉元過ぎれば熱さを忘れる"]))

    def test_no_display_text_or_reading_twice(self):
        texts = collections.Counter(r[1] for _, r in self.rows)
        self.assertEqual([t for t, c in texts.items() if c > 1], [])
        readings = collections.Counter(r[2] for _, r in self.rows)
        self.assertEqual([t for t, c in readings.items() if c > 1], [])

    def test_named_entries_present(self):
        texts = {r[1] for _, r in self.rows}
        for text in NAMED:
            self.assertIn(text, texts)

    def test_rare_codes_only_in_their_rows(self):
        for code, where in ONLY_IN.items():
            found = {int(r[0]) for _, r in self.rows if code in r[3]}
            self.assertEqual(found, where, code)

    def test_source_in_reading_order(self):
        _, src = gen_words.read_source(SOURCE)
        keys = [(i, reading_key(src[i]["split"])) for i in sorted(src)]
        self.assertEqual([i for i, _ in keys], list(range(2075)))
        for (i, a), (j, b) in zip(keys, keys[1:]):
            self.assertLessEqual(a, b, "rows %d and %d out of order" % (i, j))

    def test_source_matches_tables(self):
        _, src = gen_words.read_source(SOURCE)
        for _, r in self.rows:
            self.assertEqual(src[int(r[0])]["text"], r[1])


if __name__ == "__main__":
    unittest.main()
