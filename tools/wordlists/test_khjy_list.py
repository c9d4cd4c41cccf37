#!/usr/bin/env python3
"""Checks of the generated KHJY tables (everyday words).

Run: python3 tools/wordlists/test_khjy_list.py
"""

import os
import sys
import unicodedata
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen_words  # noqa: E402
import list_stats  # noqa: E402

BLOCK_RANGES = [("Jou1", 0, 864), ("Jou2", 865, 1697), ("Jou3", 1698, 2154)]

# Kinds of words: (first, last, display length, romaji length).
RANGES = [
    ("hiragana", 0, 864, (2, 8), (2, 15)),
    ("kanji", 865, 1697, (1, 4), (2, 14)),
    ("loan", 1698, 2070, (2, 9), (3, 14)),
    ("mimetic", 2071, 2154, (2, 9), (2, 15)),
]

# Rows fixed at their index: text, and where known romaji and pattern
# (with the SpellCha 1 and 2 romaji for 一丁目).
GIVEN = {
    0: ("あいさつ", "aisatsu", "1101t01"),
    10: ("あんな", "annna", "1N1v1"),
    31: ("あふれる", "ahureru", "1f10101"),
    146: ("おしゃべり", "oshaberi", "10a10101"),
    304: ("こっち", "kocchi", "x1kc01"),
    864: ("わめく",),
    865: ("愛情", "aizyou", "01b001"),
    873: ("位置", "ichi", "1c01"),
    876: ("胃腸", "ichou", "1gh01"),
    885: ("印刷", "innsatsu", "0n100t01"),
    912: ("塩", "shio", "s001"),
    913: ("王子", "ouzi", "01j1"),
    931: ("結果", "kekka", "00zV1"),
    1134: ("考える", "kangaeru", "x0301101"),
    1288: ("女", "onnna", "0N201"),
    1452: ("一丁目", "ittyoume", "060d0101", "icchoume", "iccyoume"),
    1678: ("両親", "ryoushinn"),
    1679: ("良心", "ryoushinn"),
    1697: ("昔話",),
    1698: ("アイス",),
    1704: ("アルファベット", "arufwabetto", "101o1101101"),
    1712: ("ウィスキー", "whisuki-", "w1101011"),
    1714: ("エアコン", "eakonn", "11x1u1"),
    1752: ("ケチャップ", "kechappu", "01gi1101"),
    1779: ("ジャケット", "zyaketto", "e1101101"),
    1944: ("フィルム", "fwirumu", "pq10101"),
    2070: ("ヒップ",),
    2071: ("あっぷあっぷ",),
    2154: ("ムンムン",),
}

# Codes that only the named rows may carry, and codes the list never needs.
RARE_CODES = [("2", {1288}), ("3", {1134}), ("6", {1452}), ("p", {1944}),
              ("q", {1944})]
ABSENT_CODES = set("WYlmQ")

# Words named for a range without an index.
NAMED = [
    (0, 864, ["あいにく", "うさんくさい", "ひとたまりもない", "メロメロ",
              "直径", "ルンルン", "おい"]),
    (865, 1697, ["悪い", "気圧", "育てる", "家", "会う", "平和"]),
    (1698, 2070, ["アクセサリー", "インターネット", "ウーロン茶",
                  "ワイン", "スプーン", "ウェスト"]),
    (2071, 2154, ["いそいそ", "おずおずと", "コツコツ", "ぴりぴりする",
                  "講演"]),
]

# The first and last kanji words stand for these kanji, in this order.
KANJI_HEAD = "愛悪圧安案暗以衣位"
KANJI_TAIL = "労朗録和話"

# Each code and the letter and code that must follow it.
NEXT = {"z": ("k", "V"), "Q": ("k", "q"), "s": ("h", "0"), "t": ("s", "0"),
        "c": ("h", "0"), "k": ("c", "c"), "l": ("h", "f"), "m": ("z", "j"),
        "e": ("y", "1"), "b": ("y", "0"), "n": ("n", "1"), "u": ("n", "1"),
        "o": ("w", "1"), "p": ("w", "q"), "w": ("h", "1"), "W": ("h", "Y")}
# Each code and the codes that may stand right before it.
PREV = {"V": "z", "Y": "W", "h": "g", "i": "g", "a": "0", "q": "pQ"}
# Each code and the letter it sits on.
LETTER = {"x": "k", "z": "k", "V": "k", "Q": "k", "s": "s", "t": "t",
          "c": "c", "k": "c", "g": "c", "f": "h", "l": "h", "j": "z",
          "m": "z", "a": "h", "e": "z", "b": "z", "o": "f", "p": "f",
          "w": "w", "W": "w", "Y": "h", "N": "n", "n": "n", "u": "n"}


def load():
    return list_stats.read_rows([name for name, _, _ in BLOCK_RANGES])


def neighbour_faults(romaji, pattern):
    faults = []
    for p, c in enumerate(pattern):
        if c in LETTER and romaji[p] != LETTER[c]:
            faults.append("%s on %s" % (c, romaji[p]))
        if c in NEXT:
            want = NEXT[c]
            got = (romaji[p + 1], pattern[p + 1]) if p + 1 < len(romaji) \
                else None
            if got != want:
                faults.append("%s followed by %s" % (c, got))
        if c in PREV and (p == 0 or pattern[p - 1] not in PREV[c]):
            faults.append("%s after %s" % (c, pattern[p - 1:p]))
        if c == "N" and pattern[p + 1:p + 3] not in ("1v", "19", "20"):
            faults.append("N pair followed by %s" % pattern[p + 1:p + 3])
        if romaji[p] == "-" and c != "1":
            faults.append("long mark with %s" % c)
    return faults


def is_hiragana(ch):
    return 0x3041 <= ord(ch) <= 0x3096


def is_katakana(ch):
    return 0x30A1 <= ord(ch) <= 0x30FA or ch == "ー"


def is_kanji(ch):
    return 0x4E00 <= ord(ch) <= 0x9FFF or ch == "々"


def sort_key(reading):
    """Dictionary order of a kana reading: ー takes the vowel before it,
    small kana count as large, voiced as unvoiced; the text breaks ties."""
    small = str.maketrans("ぁぃぅぇぉゃゅょっァィゥェォャュョッ",
                          "あいうえおやゆよつアイウエオヤユヨツ")
    vowel_of = {kana: rom[-1] for kana, rom in gen_words.BASE.items()}
    long_as = {"a": "あ", "i": "い", "u": "う", "e": "え", "o": "お"}
    key = []
    for ch in gen_words.to_hiragana(reading):
        if ch == "ー":
            key.append(long_as.get(vowel_of.get(key[-1], ""), "ー"))
        else:
            key.append(unicodedata.normalize("NFD", ch.translate(small))[0])
    return "".join(key), gen_words.to_hiragana(reading)


def source_readings():
    """Reading of every row, joined from the source split."""
    path = os.path.join(gen_words.SOURCE_DIR, "KHJY.tsv")
    _, rows = gen_words.read_source(path)
    return {i: r["split"].replace("|", "") for i, r in rows.items()}


class KhjyListTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = load()

    def text(self, i):
        return self.rows[i][1][0]

    def test_every_index_once_in_its_block(self):
        self.assertEqual(sorted(self.rows), list(range(2155)))
        for name, first, last in BLOCK_RANGES:
            for i in range(first, last + 1):
                self.assertEqual(self.rows[i][0], name, i)

    def test_given_rows_byte_for_byte(self):
        for i, want in GIVEN.items():
            cols = self.rows[i][1]
            self.assertEqual(tuple(cols[:len(want)]), want, i)

    def test_only_the_spellcha_row_has_extra_columns(self):
        for i, (_, cols) in self.rows.items():
            self.assertEqual(len(cols), 5 if i == 1452 else 3, i)

    def test_invariants_of_every_entry(self):
        for i, (_, cols) in self.rows.items():
            text, romaji, pattern = cols[:3]
            for r in [romaji] + cols[3:]:
                try:
                    gen_words.check_entry(text, r, pattern)
                except gen_words.RowError as e:
                    self.fail("%d: %s" % (i, e))
            self.assertEqual(neighbour_faults(romaji, pattern), [], i)
            bare = romaji.replace("tsu", "").replace("chi", "") \
                .replace("shi", "")
            for bad in ("si", "ti", "tu", "fu", "ji", "ja", "sy", "cy"):
                self.assertNotIn(bad, bare, (i, text))
            if i != 1452:
                self.assertNotIn("ty", romaji, (i, text))

    def test_length_bounds_per_range(self):
        for kind, first, last, (dlo, dhi), (rlo, rhi) in RANGES:
            for i in range(first, last + 1):
                text, romaji = self.rows[i][1][:2]
                self.assertTrue(dlo <= len(text) <= dhi, (kind, i, text))
                self.assertTrue(rlo <= len(romaji) <= rhi, (kind, i, text))

    def test_no_display_text_twice(self):
        texts = [self.text(i) for i in self.rows]
        self.assertEqual(len(set(texts)), len(texts))

    def test_kind_of_each_range(self):
        exceptions = {"メロメロ", "直径", "ルンルン"}
        for i in range(0, 865):
            t = self.text(i)
            if t not in exceptions:
                self.assertTrue(all(is_hiragana(ch) or ch == "ー"
                                    for ch in t), (i, t))
        for i in range(865, 1698):
            t = self.text(i)
            self.assertTrue(any(is_kanji(ch) for ch in t), (i, t))
            self.assertFalse(any(is_katakana(ch) for ch in t), (i, t))
        for i in range(1698, 2071):
            t = self.text(i)
            if t != "ウーロン茶":
                self.assertTrue(all(is_katakana(ch) for ch in t), (i, t))
        for i in range(2071, 2155):
            t = self.text(i)
            if t == "講演":
                continue
            self.assertTrue(all(is_hiragana(ch) or is_katakana(ch)
                                for ch in t), (i, t))
            # a repeated sound, perhaps with a kana ending
            for end in ("する", "と", ""):
                stem = t[:len(t) - len(end)] if end and t.endswith(end) \
                    else t
                half = len(stem) // 2
                if len(stem) % 2 == 0 and stem[:half] == stem[half:]:
                    break
            else:
                self.fail("%d: %s is no repeated sound" % (i, t))

    def test_named_words_in_their_range(self):
        for first, last, words in NAMED:
            texts = {self.text(i) for i in range(first, last + 1)}
            for w in words:
                self.assertIn(w, texts)
        tail = [self.text(i) for i in range(2067, 2071)]
        self.assertEqual(tail, ["ワイン", "スプーン", "ウェスト", "ヒップ"])
        self.assertEqual(self.text(1696), "平和")

    def test_kanji_words_stand_for_their_kanji_in_order(self):
        for n, k in enumerate(KANJI_HEAD):
            self.assertIn(k, self.text(865 + n))
        for n, k in enumerate(KANJI_TAIL):
            self.assertIn(k, self.text(1693 + n))

    def test_reading_order_of_kana_ranges(self):
        reading = source_readings()

        def check(indexes):
            keys = [sort_key(reading[i]) for i in indexes]
            for a, b, ka, kb in zip(indexes, indexes[1:], keys, keys[1:]):
                self.assertLess(ka, kb, (a, self.text(a), b, self.text(b)))

        # あんな stands at its given index, out of order.
        check([i for i in range(0, 865) if i != 10])
        check(list(range(1698, 2068)))
        check(list(range(2071, 2155)))

    def test_rare_and_absent_codes(self):
        for code, where in RARE_CODES:
            got = {i for i, (_, cols) in self.rows.items()
                   if code in cols[2]}
            self.assertEqual(got, where, code)
        w_rows = {self.text(i) for i, (_, cols) in self.rows.items()
                  if "w" in cols[2]}
        self.assertEqual(w_rows, {"ウィスキー", "ウェスト"})
        for i, (_, cols) in self.rows.items():
            self.assertFalse(ABSENT_CODES & set(cols[2]), i)

    def test_lookup_bounds_of_the_blocks(self):
        self.assertEqual([self.text(i) for i in (864, 865, 1697, 1698, 2154)],
                         ["わめく", "愛情", "昔話", "アイス", "ムンムン"])
        self.assertNotIn(2155, self.rows)


if __name__ == "__main__":
    unittest.main()
