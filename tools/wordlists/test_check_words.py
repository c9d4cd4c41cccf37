"""The neighbour rules of the word-list checker."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_words  # noqa: E402

GOOD = [("aisatsu", "1101t01"), ("dakko", "01zV1"), ("annna", "1N1v1"),
        ("kanni", "x0N19"), ("ittyoume", "060d0101"),
        ("who-kusuru-", "WY11x101011"), ("wakkanai", "00Qq1001"),
        ("kanbashii", "x0301s011"), ("bazzi", "01mj1"),
        ("sutahhu", "0101lf1"), ("kocchi", "x1kc01"), ("dhuetto", "0111101"),
        ("tsa", "011"), ("fwo-ku", "o111x1"), ("dwu", "011"), ("kya", "011"),
        ("zyetto", "e11101"), ("piccya-", "0160911"), ("onnna", "0N201")]
BAD = [("dakko", "01z01"), ("itsu", "1t11"), ("anna", "1N01"),
       ("kani", "x039"), ("shio", "s101"), ("kana", "x031"),
       # each code only on the letters of its own sound
       ("ammu", "1101"), ("kocchi", "x11c01"), ("kyi", "011"), ("zya", "011"),
       ("tha", "011"), ("tsi", "011"), ("sha", "s01"), ("tsa", "t01"),
       ("cha", "c01"), ("chi", "gi1"), ("shi", "0a1"), ("shi", "0d1"),
       ("zyi", "e11"), ("zyi", "b01"), ("fwi", "o11"), ("fwa", "pq1"),
       ("who", "w11"), ("pitty", "01609"), ("ka", "xa"), ("ke-ki", "01001"),
       # a sound that a setting or the matcher respells carries its code
       ("ka", "01"), ("bonki", "01001"), ("shi", "001"), ("tsu", "001"),
       ("chi", "001"), ("cha", "001"), ("zi", "01"), ("zya", "001"),
       ("hu", "01"), ("sha", "001"), ("fwa", "011"), ("whi", "011"),
       # spellings no model romaji holds
       ("isi", "101"), ("iti", "101"), ("ittyoume", "0100d101")]


class Company(unittest.TestCase):
    def test_table(self):
        for romaji, pat in GOOD:
            with self.subTest(romaji=romaji):
                self.assertEqual(check_words.company_faults(romaji, pat), [])
        for romaji, pat in BAD:
            with self.subTest(romaji=romaji):
                self.assertNotEqual(check_words.company_faults(romaji, pat),
                                    [])


class StatedFigures(unittest.TestCase):
    # text, romaji, pattern by index: two homophones side by side, one
    # four-kanji text, one pattern ending in 9.
    ENTRIES = {0: ["以後", "igo", "101"], 1: ["囲碁", "igo", "101"],
               2: ["簡易", "kanni", "x0N19"],
               3: ["一期一会", "ichigoichie", "0c01010c011"],
               4: ["蚊", "ka", "x1"]}

    def faults(self, *lines):
        with tempfile.NamedTemporaryFile("w", suffix=".tsv",
                                         delete=False) as f:
            f.write("\n".join(lines) + "\n")
        try:
            return check_words.check_expected(self.ENTRIES, f.name)
        finally:
            os.unlink(f.name)

    def test_figures_that_hold_and_that_do_not(self):
        cases = [("lengths\t0\t4\t1,3,0,1", "lengths\t0\t4\t1,3,1"),
                 ("idioms\t0\t4\t1", "idioms\t0\t2\t1"),
                 ("shared\t1\t2\t1", "shared\t1\t3\t1"),
                 ("ending\t0\t4\t9\t1", "ending\t0\t1\t9\t1")]
        for holds, fails in cases:
            with self.subTest(line=holds):
                self.assertEqual(self.faults(holds), [])
                self.assertEqual(len(self.faults(fails)), 1)


if __name__ == "__main__":
    unittest.main()
