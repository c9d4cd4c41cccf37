"""Rule table of the word-list generator: text, reading split, expected
romaji and pattern (and the SpellCha spellings where the row has them)."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_words  # noqa: E402

CASES = [
    # kana words
    ("あいさつ", "あ|い|さ|つ", "aisatsu", "1101t01"),
    ("あいつ", "あ|い|つ", "aitsu", "11t01"),
    ("いか", "い|か", "ika", "1x1"),
    ("だっこ", "だ|っ|こ", "dakko", "01zV1"),
    ("しわ", "し|わ", "shiwa", "s0101"),
    ("いつ", "い|つ", "itsu", "1t01"),
    ("けち", "け|ち", "kechi", "01c01"),
    ("こっち", "こ|っ|ち", "kocchi", "x1kc01"),
    ("あふれる", "あ|ふ|れ|る", "ahureru", "1f10101"),
    ("しゃれ", "し|ゃ|れ", "share", "0a101"),
    ("おしゃべり", "お|し|ゃ|べ|り", "oshaberi", "10a10101"),
    ("かぼちゃ", "か|ぼ|ち|ゃ", "kabocha", "x101gi1"),
    ("あんな", "あ|ん|な", "annna", "1N1v1"),
    ("がん", "が|ん", "gann", "01u1"),
    # katakana words
    ("ゴルフ", "ゴ|ル|フ", "goruhu", "0101f1"),
    ("ワッフル", "ワ|ッ|フ|ル", "wahhuru", "01lf101"),
    ("スタッフ", "ス|タ|ッ|フ", "sutahhu", "0101lf1"),
    ("バッジ", "バ|ッ|ジ", "bazzi", "01mj1"),
    ("カートリッジ", "カ|ー|ト|リ|ッ|ジ", "ka-torizzi", "x110101mj1"),
    ("ジャズ", "ジ|ャ|ズ", "zyazu", "e1101"),
    ("ジャケット", "ジ|ャ|ケ|ッ|ト", "zyaketto", "e1101101"),
    ("ケチャップ", "ケ|チ|ャ|ッ|プ", "kechappu", "01gi1101"),
    ("エアコン", "エ|ア|コ|ン", "eakonn", "11x1u1"),
    ("サインアップ", "サ|イ|ン|ア|ッ|プ", "sainnappu", "011N19101"),
    ("ファイト", "フ|ァ|イ|ト", "fwaito", "o11101"),
    ("アルファベット", "ア|ル|フ|ァ|ベ|ッ|ト", "arufwabetto", "101o1101101"),
    ("フィルム", "フ|ィ|ル|ム", "fwirumu", "pq10101"),
    ("ウィスキー", "ウ|ィ|ス|キ|ー", "whisuki-", "w1101011"),
    ("ウォークスルー", "ウ|ォ|ー|ク|ス|ル|ー", "who-kusuru-", "WY11x101011"),
    ("ストップウォッチ", "ス|ト|ッ|プ|ウ|ォ|ッ|チ", "sutoppuwhocchi",
     "0101101WY1kc01"),
    ("ファイアウォール", "フ|ァ|イ|ア|ウ|ォ|ー|ル", "fwaiawho-ru",
     "o1111WY1101"),
    ("ンジャメナ", "ン|ジ|ャ|メ|ナ", "nnzyamena", "n1e110101"),
    ("タイ", "タ|イ", "tai", "011"),
    # kanji words
    ("哀愁", "あい|しゅう", "aishuu", "010d01"),
    ("遭う", "あ|う", "au", "11"),
    ("蚊", "か", "ka", "x1"),
    ("以後", "い|ご", "igo", "101"),
    ("形見", "かた|み", "katami", "x00101"),
    ("傾く", "かたむ|く", "katamuku", "x00001x1"),
    ("簡易", "かん|い", "kanni", "x0N19"),
    ("芳しい", "かんば|し|い", "kanbashii", "x0301s011"),
    ("考える", "かんが|え|る", "kangaeru", "x0301101"),
    ("懇ろ", "ねんご|ろ", "nengoro", "0030101"),
    ("褌を締める", "ふんどし|を|し|め|る", "hundoshiwoshimeru",
     "f0300s0101s010101"),
    ("我々", "われ|われ", "wareware", "00010001"),
    ("夫", "おっと", "otto", "0001"),
    ("印刷", "いん|さつ", "innsatsu", "0n100t01"),
    ("塩", "しお", "shio", "s001"),
    ("位置", "い|ち", "ichi", "1c01"),
    ("王子", "おう|じ", "ouzi", "01j1"),
    ("維持", "い|じ", "izi", "1j1"),
    ("結果", "けっ|か", "kekka", "00zV1"),
    ("胃腸", "い|ちょう", "ichou", "1gh01"),
    ("愛情", "あい|じょう", "aizyou", "01b001"),
    ("以上", "い|じょう", "izyou", "1b001"),
    ("医者", "い|しゃ", "isha", "10d1"),
    ("終始一貫", "しゅう|し|いっ|かん", "shuushiikkann", "0d01s010zV0u1"),
    ("終日", "しゅう|じつ", "shuuzitsu", "0d01j0t01"),
    ("充実", "じゅう|じつ", "zyuuzitsu", "b001j0t01"),
    ("終止符", "しゅう|し|ふ", "shuushihu", "0d01s01f1"),
    ("修飾", "しゅう|しょく", "shuushoku", "0d010d0x1"),
    ("周知", "しゅう|ち", "shuuchi", "0d01c01"),
    ("十文字", "じゅう|もん|じ", "zyuumonnzi", "b00100n1j1"),
    ("順調", "じゅん|ちょう", "zyunnchou", "b00n1gh01"),
    ("新案", "しん|あん", "shinnann", "s00N1vu1"),
    ("単位", "たん|い", "tanni", "00N19"),
    ("範囲", "はん|い", "hanni", "00N19"),
    ("天衣無縫", "てん|い|む|ほう", "tennimuhou", "00N1901001"),
    ("雰囲気", "ふん|い|き", "hunniki", "f0N1901"),
    ("煩悩", "ぼん|のう", "bonnnou", "00N1v01"),
    ("絶叫", "ぜっ|きょう", "zekkyou", "0010001"),
    ("忘年会", "ぼう|ねん|かい", "bounennkai", "00100n1x01"),
    ("首府", "しゅ|ふ", "shuhu", "0d1f1"),
    ("成長", "せい|ちょう", "seichou", "001gh01"),
    ("殺生", "せっ|しょう", "sesshou", "0010d01"),
    ("普及", "ふ|きゅう", "hukyuu", "f10001"),
    ("豊年満作", "ほう|ねん|まん|さく", "hounennmannsaku", "00100n100n100x1"),
    ("抱負", "ほう|ふ", "houhu", "001f1"),
    ("訪問", "ほう|もん", "houmonn", "00100u1"),
    ("北斗七星", "ほく|と|しち|せい", "hokutoshichisei", "00x101s00c01001"),
    ("補欠", "ほ|けつ", "hoketsu", "0100t01"),
    ("補充", "ほ|じゅう", "hozyuu", "01b001"),
    ("没交渉", "ぼつ|こう|しょう", "botsukoushou", "00t01x010d01"),
    ("凡人", "ぼん|じん", "bonnzinn", "00n1j0u1"),
    ("無我夢中", "む|が|む|ちゅう", "mugamuchuu", "010101gh01"),
    ("落下", "らっ|か", "rakka", "00zV1"),
    ("渡る", "わた|る", "wataru", "000101"),
    ("豊見城", "と|み|ぐすく", "tomigusuku", "01010000x1"),
    ("日本", "にっ|ぽん", "nipponn", "00100u1"),
    ("稚内", "わっか|ない", "wakkanai", "00Qq1001"),
    ("龍ヶ崎", "りゅう|が|さき", "ryuugasaki", "0001010001"),
    ("埼玉", "さい|たま", "saitama", "0010001"),
    ("さいたま", "さ|い|た|ま", "saitama", "0110101"),
    ("小千谷", "お|ぢ|や", "odiya", "10101"),
    ("南アルプス", "みなみ|ア|ル|プ|ス", "minamiarupusu", "0000011010101"),
    ("木津川", "き|づ|がわ", "kidugawa", "01010001"),
    ("滝沢", "たき|ざわ", "takizawa", "00010001"),
    # particles read as another kana
    ("煙は立たぬ", "けむり|は|た|た|ぬ", None, None),
]

SPELLCHA = [
    ("一丁目", "いっ|ちょう|め", "ittyoume", "icchoume", "iccyoume",
     "060d0101"),
    ("カルパッチョ", "カ|ル|パ|ッ|チ|ョ", "karupattyo", "karupaccho",
     "karupaccyo", "x101016091"),
    ("ピッチャー", "ピ|ッ|チ|ャ|ー", "pittya-", "piccha-", "piccya-",
     "0160911"),
    ("一朝一夕", "いっ|ちょう|いっ|せき", "ittyouisseki", "icchouisseki",
     "iccyouisseki", "060d01010001"),
    ("和洋折衷", "わ|よう|せっ|ちゅう", "wayousettyuu", "wayousecchuu",
     "wayouseccyuu", "010010060d01"),
    ("折衷", "せっ|ちゅう", "settyuu", "secchuu", "seccyuu", "0060d01"),
    ("卒中", "そっ|ちゅう", "sottyuu", "socchuu", "soccyuu", "0060d01"),
    ("発注", "はっ|ちゅう", "hattyuu", "hacchuu", "haccyuu", "0060d01"),
    ("愚の骨頂", "ぐ|の|こっ|ちょう", "gunokottyou", "gunokocchou",
     "gunokoccyou", "0101x060d01"),
    ("術中に陥る", "じゅっ|ちゅう|に|おちい|る", "zyuttyuuniochiiru",
     "zyucchuuniochiiru", "zyuccyuuniochiiru", "b0060d01010c00101"),
]

REFUSED = [
    ("ヴァイオリン", "ヴ|ァ|イ|オ|リ|ン"),       # no v in the lists
    ("女", "おんな"),                             # ん inside before n
    ("甲", "か|う"),                              # parts and characters differ
    ("ッ", "ッ"),                                 # nothing to double
    ("イェ", "イ|ェ"),                            # no spelling
    ("ファ", "ふぁ"),                             # ファ inside one character
    ("あ", "い"),                                 # kana read as another kana
    ("東京", "とう|"),                            # character without reading
    ("A", "え"),                                  # not a display character
    ("っな", "っ|な"),                            # n is never doubled
]


class RuleTable(unittest.TestCase):
    def test_rows(self):
        for text, split, romaji, pattern in CASES:
            with self.subTest(text=text):
                r0, pat, r1, r2 = gen_words.code_row(text, split)
                gen_words.check_entry(text, r0, pat)
                if romaji is not None:
                    self.assertEqual((r0, pat), (romaji, pattern))
                self.assertIsNone(r1)

    def test_particle_reading(self):
        r0, pat, _, _ = gen_words.code_row("煙は立たぬ", "けむり|は|た|た|ぬ")
        self.assertEqual(r0, "kemurihatatanu")
        r0, pat, _, _ = gen_words.code_row("猫は", "ねこ|わ")
        self.assertEqual((r0, pat), ("nekowa", "00x101"))

    def test_spellcha_rows(self):
        for text, split, r0, r1, r2, pattern in SPELLCHA:
            with self.subTest(text=text):
                self.assertEqual(gen_words.code_row(text, split),
                                 (r0, pattern, r1, r2))

    def test_refusals(self):
        for text, split in REFUSED:
            with self.subTest(text=text):
                with self.assertRaises(gen_words.RowError):
                    r0, pat, _, _ = gen_words.code_row(text, split)
                    gen_words.check_entry(text, r0, pat)

    def test_given_row_checked(self):
        row = {"text": "女", "split": "おんな", "given": ["onnna", "0N201"],
               "where": "x"}
        self.assertEqual(gen_words.make_entry(row), ["女", "onnna", "0N201"])
        bad = dict(row, given=["onnna", "0N200"])
        with self.assertRaises(gen_words.RowError):
            gen_words.make_entry(bad)


class Generate(unittest.TestCase):
    def test_block_written_and_duplicates_refused(self):
        with tempfile.TemporaryDirectory() as d:
            src = os.path.join(d, "source")
            os.makedirs(src)
            with open(os.path.join(src, "KTWZ.tsv"), "w",
                      encoding="utf-8") as f:
                f.write("# credit line\n")
                for i in range(0, 1001):
                    f.write("%d\t%s\t%s\n" % (i, "あいう"[i % 3] + "x" * 0,
                                              "あいう"[i % 3]))
            old = gen_words.SOURCE_DIR
            gen_words.SOURCE_DIR = src
            try:
                # every text three times: refused, nothing written
                out = os.path.join(d, "data")
                self.assertEqual(gen_words.generate("KTWZ", True, out), 1)
                self.assertFalse(os.path.exists(out))
            finally:
                gen_words.SOURCE_DIR = old

    def test_partial_blocks(self):
        with tempfile.TemporaryDirectory() as d:
            src = os.path.join(d, "source")
            os.makedirs(src)
            kana = "あいうえおかきくけこさしすせそたちつてとなにぬねの"
            with open(os.path.join(src, "KTWZ.tsv"), "w",
                      encoding="utf-8") as f:
                f.write("# credit line\n")
                for i in range(0, 1001):
                    a, b = kana[i % 25], kana[(i // 25) % 25]
                    c = kana[i // 625]
                    f.write("%d\t%s\t%s\n" % (i, c + b + a,
                                              "|".join([c, b, a])))
            old = gen_words.SOURCE_DIR
            gen_words.SOURCE_DIR = src
            try:
                out = os.path.join(d, "data")
                self.assertEqual(gen_words.generate("KTWZ", True, out), 0)
                self.assertEqual(os.listdir(out), ["Koto1.tsv"])
                with open(os.path.join(out, "Koto1.tsv"),
                          encoding="utf-8") as f:
                    lines = f.read().splitlines()
                self.assertEqual(lines[0], "# credit line")
                self.assertTrue(lines[1].startswith("# generated by"))
                self.assertEqual(lines[2], "0\tあああ\taaa\t111")
                self.assertEqual(len(lines), 2 + 1001)
                self.assertEqual(gen_words.generate("KTWZ", False, out), 1)
            finally:
                gen_words.SOURCE_DIR = old


if __name__ == "__main__":
    unittest.main()
