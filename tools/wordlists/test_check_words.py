"""The neighbour rules of the word-list checker."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_words  # noqa: E402

GOOD = [("aisatsu", "1101t01"), ("dakko", "01zV1"), ("annna", "1N1v1"),
        ("kanni", "x0N19"), ("ittyoume", "060d0101"),
        ("who-kusuru-", "WY11x101011"), ("wakkanai", "00Qq1001"),
        ("kanbashii", "x0301s011"), ("bazzi", "01mj1"),
        ("sutahhu", "0101lf1"), ("kocchi", "x1kc01")]
BAD = [("dakko", "01z01"), ("itsu", "1t11"), ("anna", "1N01"),
       ("kani", "x039"), ("shio", "s101"), ("kana", "x031")]


class Company(unittest.TestCase):
    def test_table(self):
        for romaji, pat in GOOD:
            with self.subTest(romaji=romaji):
                self.assertEqual(check_words.company_faults(romaji, pat), [])
        for romaji, pat in BAD:
            with self.subTest(romaji=romaji):
                self.assertNotEqual(check_words.company_faults(romaji, pat),
                                    [])


if __name__ == "__main__":
    unittest.main()
