#!/usr/bin/env python3
"""Checks of the KNJ source beyond check_words.py: the reading order of the
first table and the words named for the list.

Run: python3 tools/wordlists/test_knj_list.py
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen_words  # noqa: E402
import test_khjy_list  # noqa: E402  (its dictionary order of readings)

# 和洋折衷 stands at its given index, out of order.
OUT_OF_ORDER = {307}
NAMED = ["一朝一夕", "唯々諾々", "完全無欠", "哀愁", "遭う", "蚊"]
LAST_WORD = 2520


class KnjListTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        _, cls.rows = gen_words.read_source(
            os.path.join(gen_words.SOURCE_DIR, "KNJ.tsv"))

    def reading(self, i):
        return self.rows[i]["split"].replace("|", "")

    def test_first_table_in_reading_order(self):
        indexes = [i for i in range(1100) if i not in OUT_OF_ORDER]
        for a, b in zip(indexes, indexes[1:]):
            ka = test_khjy_list.sort_key(self.reading(a))[0]
            kb = test_khjy_list.sort_key(self.reading(b))[0]
            self.assertLessEqual(ka, kb, (a, self.rows[a]["text"],
                                          b, self.rows[b]["text"]))

    def test_homophones_of_the_first_table_stand_side_by_side(self):
        seen = {}
        for i in range(1100):
            r = self.reading(i)
            if r in seen:
                self.assertEqual(seen[r], i - 1, (self.rows[i]["text"], r))
            seen[r] = i

    def test_named_words_among_the_kanji_words(self):
        texts = {self.rows[i]["text"] for i in range(LAST_WORD + 1)}
        for word in NAMED:
            self.assertIn(word, texts)


if __name__ == "__main__":
    unittest.main()
