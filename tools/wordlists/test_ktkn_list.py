#!/usr/bin/env python3
"""Checks of the generated KTKN tables (katakana words and place names).

Run: python3 tools/wordlists/test_ktkn_list.py
"""

import os
import re
import sys
import unicodedata
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_words  # noqa: E402
import gen_words  # noqa: E402
import list_stats  # noqa: E402

BLOCK_RANGES = [("Kata1", 0, 1099), ("Kata2", 1100, 2199),
                ("Kata3", 2200, 3180)]
PLACE_FIRST = 2806

# Rows fixed at their index: text, and where known romaji and pattern
# (with the SpellCha 1 and 2 romaji for the two rows that follow it).
GIVEN = {
    0: ("アーカイバー",),
    308: ("ウォークスルー", "who-kusuru-", "WY11x101011"),
    309: ("ウォータークーラー",),
    310: ("ウォーミングアップ",),
    490: ("カートリッジ", "ka-torizzi", "x110101mj1"),
    577: ("カルパッチョ", "karupattyo", "x101016091", "karupaccho",
          "karupaccyo"),
    892: ("サインアップ", "sainnappu", "011N19101"),
    1080: ("スタッフ", "sutahhu", "0101lf1"),
    1099: ("ストーカー",),
    1100: ("ストッキング",),
    1103: ("ストップウォッチ", "sutoppuwhocchi", "0101101WY1kc01"),
    1272: ("ダイバーズウォッチ",),
    1303: ("ダッフルコート",),
    1449: ("ドッジボール",),
    1713: ("バッジ", "bazzi", "01mj1"),
    1864: ("ピッチャー", "pittya-", "0160911", "piccha-", "piccya-"),
    1901: ("ファイアウォール", "fwaiawho-ru", "o1111WY1101"),
    2199: ("ベンチマーク",),
    2200: ("ベンチャー",),
    2798: ("ワッフル",),
    2805: ("ワンタッチ",),
    2806: ("スリジャヤワルダナプラコッテ",),
    2807: ("セントビンセントグレナディーン",),
    2808: ("ソウル",),
    2809: ("ピョンヤン",),
    2810: ("ペキン",),
    2811: ("アクラ",),
    2812: ("ガーナ",),
    2813: ("アシガバート",),
    2814: ("トルクメニスタン",),
    2986: ("タイ", "tai"),
    3025: ("ブリッジタウン",),
    3160: ("チャド",),
    3161: ("ンジャメナ", "nnzyamena", "n1e110101"),
    3179: ("クック",),
    3180: ("アバルア",),
}

# Codes that only a few named rows may carry.
RARE_CODES = [
    ("W", {308, 309, 310, 1103, 1272, 1901}),
    ("l", {1080, 1303, 2798}),
    ("m", {490, 1449, 1713, 3025}),
    ("6", {577, 1864}),
]

KANJI_PLACES = {"中央アフリカ", "南アフリカ", "赤道ギニア", "東ティモール",
                "南スーダン"}

def load():
    return list_stats.read_rows([name for name, _, _ in BLOCK_RANGES])


def sort_key(text):
    """Dictionary order: ー takes the vowel before it, small kana count as
    their large forms and voiced kana as unvoiced, the text breaks ties."""
    small = str.maketrans("ァィゥェォャュョッ", "アイウエオヤユヨツ")
    vowel_of = {}
    for kana, rom in gen_words.BASE.items():
        vowel_of[chr(ord(kana) + 0x60)] = rom[-1]
    long_as = {"a": "ア", "i": "イ", "u": "ウ", "e": "エ", "o": "オ"}
    key = []
    for ch in text:
        if ch == "ー":
            key.append(long_as.get(vowel_of.get(key[-1], ""), "ー"))
        else:
            key.append(unicodedata.normalize("NFD", ch.translate(small))[0])
    return "".join(key), text


class KtknListTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rows = load()

    def test_every_index_once_in_its_block(self):
        self.assertEqual(sorted(self.rows), list(range(3181)))
        for name, first, last in BLOCK_RANGES:
            for i in range(first, last + 1):
                self.assertEqual(self.rows[i][0], name, i)

    def test_given_rows_byte_for_byte(self):
        for i, want in GIVEN.items():
            cols = self.rows[i][1]
            got = tuple(cols[:len(want)]) if len(want) <= 3 else \
                (cols[0], cols[1], cols[2], cols[3], cols[4])
            self.assertEqual(got, want, i)

    def test_spellcha_rows_only_have_extra_columns(self):
        for i, (_, cols) in self.rows.items():
            self.assertEqual(len(cols), 5 if i in (577, 1864) else 3, i)

    def test_invariants_and_expected_rows(self):
        # entry invariants, the company of every code, and the rows and
        # length bounds stated in expected/KTKN.tsv
        self.assertEqual(check_words.check("KTKN"), [])

    def test_model_spellings(self):
        # ch, sh, ts, zi, hu and nn only; ty only in the SpellCha rows
        for i, (_, cols) in self.rows.items():
            romaji = cols[1]
            plain = re.sub("tsu|tsa|tse|chi|cha|chu|cho|che|shi|sha|shu|"
                           "sho|she|thi|dhi|dhu|dwu", "", romaji)
            for bad in ("si", "ti", "tu", "fu", "ji", "ja", "sy", "cy"):
                self.assertNotIn(bad, plain, (i, cols[0], romaji))
            if i not in (577, 1864):
                self.assertNotIn("ty", romaji, i)

    def test_length_bounds_per_range(self):
        for i, (_, cols) in self.rows.items():
            text, romaji = cols[0], cols[1]
            if i < PLACE_FIRST:
                self.assertTrue(2 <= len(text) <= 13, (i, text))
                self.assertTrue(4 <= len(romaji) <= 25, (i, text))
            else:
                self.assertTrue(2 <= len(text) <= 15, (i, text))
                self.assertTrue(3 <= len(romaji) <= 28, (i, text))

    def test_no_text_or_reading_twice(self):
        texts = [cols[0] for _, cols in self.rows.values()]
        readings = [cols[1] for _, cols in self.rows.values()]
        self.assertEqual(len(set(texts)), len(texts))
        self.assertEqual(len(set(readings)), len(readings))

    def test_katakana_except_five_places(self):
        for i, (_, cols) in self.rows.items():
            text = cols[0]
            kata = all(0x30A1 <= ord(ch) <= 0x30FA or ch == "ー"
                       for ch in text)
            if text in KANJI_PLACES:
                self.assertGreaterEqual(i, PLACE_FIRST)
            else:
                self.assertTrue(kata, (i, text))
        found = {cols[0] for _, cols in self.rows.values()} & KANJI_PLACES
        self.assertEqual(found, KANJI_PLACES)

    def test_loan_words_in_reading_order(self):
        keys = [sort_key(self.rows[i][1][0]) for i in range(PLACE_FIRST)]
        for i in range(1, PLACE_FIRST):
            self.assertLess(keys[i - 1], keys[i],
                            (i, self.rows[i - 1][1][0], self.rows[i][1][0]))

    def test_named_loan_words_present(self):
        loans = {self.rows[i][1][0] for i in range(PLACE_FIRST)}
        for text in ("ウィスキー", "コストパフォーマンス"):
            self.assertIn(text, loans)

    def test_rare_codes_only_in_their_rows(self):
        for code, where in RARE_CODES:
            got = {i for i, (_, cols) in self.rows.items()
                   if code in cols[2]}
            self.assertEqual(got, where, code)
        starts = {i for i, (_, cols) in self.rows.items()
                  if cols[0].startswith("ン")}
        self.assertEqual(starts, {3161})
        absent = set("dbQ32")
        for i, (_, cols) in self.rows.items():
            self.assertFalse(absent & set(cols[2]), i)


if __name__ == "__main__":
    unittest.main()
