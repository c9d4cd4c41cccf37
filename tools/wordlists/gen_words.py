#!/usr/bin/env python3
"""Word-list generator.

Reads tools/wordlists/source/<MODE>.tsv (index, display text, reading split
per display character with "|", optionally romaji and pattern given whole)
and writes the block tables src/words/data/<Block>.tsv.

Usage:
  gen_words.py MODE [MODE ...]         generate the blocks of these modes
  gen_words.py --partial MODE          write only the blocks that are complete
  gen_words.py --row TEXT SPLIT        print romaji and pattern of one row

Standard library only; run by hand, never by the build.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
SOURCE_DIR = os.path.join(HERE, "source")
DATA_DIR = os.path.join(REPO, "src", "words", "data")

BLOCKS = {
    "KHJY": [("Jou1", 0, 864), ("Jou2", 865, 1697), ("Jou3", 1698, 2154)],
    "KTKN": [("Kata1", 0, 1099), ("Kata2", 1100, 2199), ("Kata3", 2200, 3180)],
    "KNJ": [("Kan1", 0, 1099), ("Kan2", 1100, 2199), ("Kan3", 2200, 3330)],
    "KTWZ": [("Koto1", 0, 1000), ("Koto2", 1001, 2074)],
}

COMPLETING = set("169Waiklmpz")
ALLOWED_CODES = set("012369abcdefghijklmnopqstuvwxzNQVWY")
ALLOWED_LETTERS = set("abcdefghikmnoprstuwyz-")
VOWELS = set("aiueo")


class RowError(Exception):
    """A row that the rules cannot code."""


# Romaji of the plain kana (hiragana; katakana is folded onto it).
BASE = {}


def _fill_base():
    rows = [
        ("あいうえお", ["a", "i", "u", "e", "o"]),
        ("かきくけこ", ["ka", "ki", "ku", "ke", "ko"]),
        ("がぎぐげご", ["ga", "gi", "gu", "ge", "go"]),
        ("さしすせそ", ["sa", "shi", "su", "se", "so"]),
        ("ざじずぜぞ", ["za", "zi", "zu", "ze", "zo"]),
        ("たちつてと", ["ta", "chi", "tsu", "te", "to"]),
        ("だぢづでど", ["da", "di", "du", "de", "do"]),
        ("なにぬねの", ["na", "ni", "nu", "ne", "no"]),
        ("はひふへほ", ["ha", "hi", "hu", "he", "ho"]),
        ("ばびぶべぼ", ["ba", "bi", "bu", "be", "bo"]),
        ("ぱぴぷぺぽ", ["pa", "pi", "pu", "pe", "po"]),
        ("まみむめも", ["ma", "mi", "mu", "me", "mo"]),
        ("やゆよ", ["ya", "yu", "yo"]),
        ("らりるれろ", ["ra", "ri", "ru", "re", "ro"]),
        ("わを", ["wa", "wo"]),
    ]
    for kana, roms in rows:
        for k, r in zip(kana, roms):
            BASE[k] = r


_fill_base()

SMALL_Y = {"ゃ": "a", "ゅ": "u", "ょ": "o"}
SMALL_V = {"ぁ": "a", "ぃ": "i", "ぅ": "u", "ぇ": "e", "ぉ": "o"}
# Consonant part of a kana before a small ya/yu/yo.
Y_STEM = {
    "き": "ky", "ぎ": "gy", "に": "ny", "ひ": "hy", "び": "by", "ぴ": "py",
    "み": "my", "り": "ry", "ぢ": "dy",
    "し": "sh", "ち": "ch", "じ": "zy",
}
# Pairs with a small vowel: romaji and how many letters the first kana takes
# when the small kana is a character of its own.
SMALL_V_PAIRS = {
    "しぇ": ("she", 2), "ちぇ": ("che", 2), "じぇ": ("zye", 2),
    "ふぁ": ("fwa", 2), "ふぉ": ("fwo", 2),
    "ふぃ": ("fwi", 1), "ふぇ": ("fwe", 1),
    "うぃ": ("whi", 2), "うぇ": ("whe", 2),
    "うぉ": ("who", 1),
    "てぃ": ("thi", 2), "でぃ": ("dhi", 2), "でゅ": ("dhu", 2),
    "どぅ": ("dwu", 2), "つぁ": ("tsa", 2), "つぇ": ("tse", 2),
}
# Pairs that only exist with the small kana as a character of its own.
OWN_ONLY = {"ふぁ", "ふぉ", "ふぃ", "ふぇ", "うぃ", "うぇ", "うぉ",
            "てぃ", "でぃ", "でゅ", "どぅ", "つぁ", "つぇ"}
# Consonants that a small tsu may double (ch is handled on its own).
DOUBLING = set("kstpdghzf")
# Kana that a display character may be read as something else.
KANA_READ_AS = {"は": {"わ"}, "へ": {"え"}}


def to_hiragana(s):
    out = []
    for ch in s:
        o = ord(ch)
        if ch == "ヴ":
            out.append(ch)
        elif 0x30A1 <= o <= 0x30F6 and ch not in "ヵヶ":
            out.append(chr(o - 0x60))
        else:
            out.append(ch)
    return "".join(out)


def is_kana_char(ch):
    o = ord(ch)
    return (0x3041 <= o <= 0x3096) or (0x30A1 <= o <= 0x30FA) or ch == "ー"


def is_display_char(ch):
    o = ord(ch)
    return (is_kana_char(ch) or ch == "々" or 0x4E00 <= o <= 0x9FFF
            or 0x3400 <= o <= 0x4DBF or 0xF900 <= o <= 0xFAFF)


class Letter:
    __slots__ = ("ch", "kana", "code", "alt1", "alt2")

    def __init__(self, ch, kana, code):
        self.ch = ch        # the letter
        self.kana = kana    # index into the reading's kana list
        self.code = code    # "E" = 1 at an end letter, else 0; or a code
        self.alt1 = ch      # letter for SpellCha 1
        self.alt2 = ch      # letter for SpellCha 2


def _mora(kana, i, owner, word):
    """Romanise the mora starting at kana[i].

    Returns (letters, next index, kind)."""
    k = kana[i]
    nxt = kana[i + 1] if i + 1 < len(kana) else None
    if nxt is not None and (nxt in SMALL_Y or nxt in SMALL_V):
        pair = k + nxt
        own = owner[i] != owner[i + 1]
        if nxt in SMALL_Y and k in Y_STEM:
            stem = Y_STEM[k]
            rom = stem + SMALL_Y[nxt]
            split = len(stem)
        elif pair in SMALL_V_PAIRS:
            rom, split = SMALL_V_PAIRS[pair]
        else:
            raise RowError("%s: no spelling for %s" % (word, pair))
        if pair in OWN_ONLY and not own:
            raise RowError("%s: %s must be two characters" % (word, pair))
        letters = [Letter(c, i if n < split else i + 1, "E")
                   for n, c in enumerate(rom)]
        if rom[:2] == "sh":
            letters[1].code = "a" if own else "d"
        elif rom[:2] == "ch":
            letters[0].code = "g"
            letters[1].code = "i" if own else "h"
        elif rom[:2] == "zy":
            letters[0].code = "e" if own else "b"
        elif pair in ("ふぁ", "ふぉ"):
            letters[0].code = "o"
        elif pair in ("ふぃ", "ふぇ"):
            letters[0].code = "p"
            letters[1].code = "q"
        elif pair in ("うぃ", "うぇ"):
            letters[0].code = "w"
        elif pair == "うぉ":
            letters[0].code = "W"
            letters[1].code = "Y"
        return letters, i + 2, rom
    if k in SMALL_Y or k in SMALL_V:
        raise RowError("%s: small %s stands alone" % (word, k))
    if k not in BASE:
        raise RowError("%s: no spelling for %s" % (word, k))
    rom = BASE[k]
    letters = [Letter(c, i, "E") for c in rom]
    if rom in ("ka", "ku", "ko"):
        letters[0].code = "x"
    elif rom == "shi":
        letters[0].code = "s"
    elif rom == "chi":
        letters[0].code = "c"
    elif rom == "tsu":
        letters[0].code = "t"
    elif rom == "hu":
        letters[0].code = "f"
    elif rom == "zi":
        letters[0].code = "j"
    return letters, i + 1, rom


def code_row(text, split):
    """Code one row. Returns (romaji0, pattern, romaji1, romaji2);
    romaji1 and romaji2 are None unless the row follows SpellCha."""
    word = text
    chars = list(text)
    if not chars:
        raise RowError("empty display text")
    for ch in chars:
        if not is_display_char(ch):
            raise RowError("%s: character %r cannot be shown" % (word, ch))
    parts = split.split("|")
    if len(parts) != len(chars):
        raise RowError("%s: %d characters but %d reading parts (%s)"
                       % (word, len(chars), len(parts), split))
    kana = []
    owner = []
    for ci, (ch, part) in enumerate(zip(chars, parts)):
        if not part:
            raise RowError("%s: %s has no reading" % (word, ch))
        hp = to_hiragana(part)
        if is_kana_char(ch) and ch not in "ヵヶ":
            hc = to_hiragana(ch)
            if hp != hc and hp not in KANA_READ_AS.get(hc, ()):
                raise RowError("%s: kana %s read as %s" % (word, ch, part))
        for k in hp:
            if not is_kana_char(k) or k in "ヵヶヴ" or k in "ゎゐゑゔ":
                raise RowError("%s: reading %s holds %r" % (word, part, k))
            kana.append(k)
            owner.append(ci)
    last_of_char = [i + 1 == len(kana) or owner[i + 1] != owner[i]
                    for i in range(len(kana))]

    letters = []
    n_marks = []   # (letter index of first n, letter index of second n)
    i = 0
    while i < len(kana):
        k = kana[i]
        if k == "ー":
            letters.append(Letter("-", i, "1"))
            i += 1
        elif k == "ん":
            nxt_kana = kana[i + 1] if i + 1 < len(kana) else None
            if nxt_kana == "ん":
                raise RowError("%s: ん before ん" % word)
            if not last_of_char[i]:
                # inside one kanji's reading: only before g, d or b
                if nxt_kana is None:
                    raise RowError("%s: ん at the end" % word)
                nl, _, _ = _mora(kana, i + 1, owner, word) \
                    if nxt_kana not in "っんー" else ([Letter("?", 0, "")], 0, "")
                if nl[0].ch in "gdb":
                    letters.append(Letter("n", i, "3"))
                    i += 1
                    continue
                raise RowError("%s: ん inside one character's reading "
                               "before %s" % (word, nxt_kana))
            letters.append(Letter("n", i, "?"))
            letters.append(Letter("n", i, "1"))
            n_marks.append(len(letters) - 2)
            i += 1
        elif k == "っ":
            if i + 1 >= len(kana) or kana[i + 1] in "っんー" \
                    or kana[i + 1] in SMALL_Y or kana[i + 1] in SMALL_V:
                raise RowError("%s: っ before nothing it can double" % word)
            nl, j, rom = _mora(kana, i + 1, owner, word)
            first = nl[0].ch
            end = last_of_char[i]
            dbl = Letter(first, i, "E")
            if rom in ("ka", "ku", "ko"):
                dbl.code = "z" if end else "Q"
                nl[0].code = "V" if end else "q"
            elif rom == "chi":
                if not end:
                    raise RowError("%s: っち inside one character" % word)
                dbl.code = "k"
            elif rom in ("cha", "chu", "cho"):
                if not end:
                    raise RowError("%s: っち inside one character" % word)
                dbl.ch, dbl.alt1, dbl.alt2 = "t", "c", "c"
                dbl.code = "6"
                nl[0].ch, nl[0].alt1, nl[0].alt2 = "t", "c", "c"
                nl[0].code = "0"
                own = owner[i + 1] != owner[i + 2]
                nl[1].ch, nl[1].alt1, nl[1].alt2 = "y", "h", "y"
                nl[1].code = "9" if own else "d"
            elif rom == "hu":
                if not end:
                    raise RowError("%s: っふ inside one character" % word)
                dbl.code = "l"
            elif rom == "zi":
                if not end:
                    raise RowError("%s: っじ inside one character" % word)
                dbl.code = "m"
            elif first == "c":
                raise RowError("%s: no spelling for っ%s" % (word, rom))
            elif first not in DOUBLING:
                raise RowError("%s: っ cannot double %s" % (word, first))
            letters.append(dbl)
            letters.extend(nl)
            i = j
        else:
            nl, j, _ = _mora(kana, i, owner, word)
            letters.extend(nl)
            i = j

    # End letters: the last letter of each display character.
    n = len(letters)
    letter_owner = [owner[l.kana] for l in letters]
    is_end = [p + 1 == n or letter_owner[p + 1] != letter_owner[p]
              for p in range(n)]
    seen = set(letter_owner)
    if len(seen) != len(chars):
        raise RowError("%s: a character has no letters" % word)

    # ん spelled nn: the first n's code depends on what follows.
    after_n = {}
    for p in n_marks:
        q = p + 2
        if q >= n:
            letters[p].code = "u"
        elif letters[q].ch in VOWELS or letters[q].ch in "ny":
            letters[p].code = "N"
            after_n[q] = True
        else:
            letters[p].code = "n"
    for q in after_n:
        letters[q].code = "9" if is_end[q] else "v"

    pattern = []
    for p, l in enumerate(letters):
        c = l.code
        if c == "E":
            c = "1" if is_end[p] else "0"
        pattern.append(c)

    # Every end letter and no other carries a completing code, except where
    # the following letter completes (e, n, u, o, w) and the builder moves it.
    for p, c in enumerate(pattern):
        carried = p > 0 and pattern[p - 1] in "enuow" and c == "1"
        if is_end[p] and c not in COMPLETING:
            raise RowError("%s: letter %d (%s) ends a character but has "
                           "code %s" % (word, p, letters[p].ch, c))
        if not is_end[p] and c in COMPLETING and not carried:
            raise RowError("%s: letter %d (%s) ends no character but has "
                           "code %s" % (word, p, letters[p].ch, c))
    romaji = "".join(l.ch for l in letters)
    pat = "".join(pattern)
    if "6" in pat:
        r1 = "".join(l.alt1 for l in letters)
        r2 = "".join(l.alt2 for l in letters)
        return romaji, pat, r1, r2
    return romaji, pat, None, None


def check_entry(text, romaji, pattern):
    """Invariants every entry keeps; raises RowError."""
    if not 1 <= len(text) <= 15:
        raise RowError("%s: display text of %d characters" % (text, len(text)))
    for ch in text:
        if not is_display_char(ch):
            raise RowError("%s: character %r cannot be shown" % (text, ch))
    if not 2 <= len(romaji) <= 32:
        raise RowError("%s: romaji of %d letters" % (text, len(romaji)))
    bad = set(romaji) - ALLOWED_LETTERS
    if bad:
        raise RowError("%s: romaji letters %s" % (text, "".join(sorted(bad))))
    if len(pattern) != len(romaji):
        raise RowError("%s: %d codes for %d letters"
                       % (text, len(pattern), len(romaji)))
    bad = set(pattern) - ALLOWED_CODES
    if bad:
        raise RowError("%s: codes %s" % (text, "".join(sorted(bad))))
    done = sum(1 for c in pattern if c in COMPLETING)
    if done != len(text):
        raise RowError("%s: %d completing codes for %d characters"
                       % (text, done, len(text)))
    if pattern[-1] not in COMPLETING:
        raise RowError("%s: pattern ends with %s" % (text, pattern[-1]))


def read_source(path):
    """Returns (header comment lines, {index: row dict})."""
    header = []
    rows = {}
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip():
                continue
            if line.startswith("#"):
                header.append(line)
                continue
            cols = line.split("\t")
            where = "%s:%d" % (os.path.basename(path), lineno)
            if len(cols) not in (3, 5, 7):
                raise RowError("%s: %d columns" % (where, len(cols)))
            try:
                idx = int(cols[0])
            except ValueError:
                raise RowError("%s: index %r" % (where, cols[0]))
            if idx in rows:
                raise RowError("%s: index %d twice" % (where, idx))
            rows[idx] = {"text": cols[1], "split": cols[2],
                         "given": cols[3:], "where": where}
    return header, rows


def make_entry(row):
    """Returns the output columns after the index."""
    text, split, given = row["text"], row["split"], row["given"]
    if given:
        romaji, pattern = given[0], given[1]
        check_entry(text, romaji, pattern)
        out = [text, romaji, pattern] + list(given[2:])
        if len(given) == 4:
            for alt in given[2:]:
                check_entry(text, alt, pattern)
        return out
    r0, pat, r1, r2 = code_row(text, split)
    check_entry(text, r0, pat)
    if r1 is not None:
        return [text, r0, pat, r1, r2]
    return [text, r0, pat]


def generate(mode, partial=False, out_dir=None):
    out_dir = out_dir or DATA_DIR
    src = os.path.join(SOURCE_DIR, mode + ".tsv")
    header, rows = read_source(src)
    errors = []
    entries = {}
    for idx in sorted(rows):
        try:
            entries[idx] = make_entry(rows[idx])
        except RowError as e:
            errors.append("%s: %s" % (rows[idx]["where"], e))
    seen = {}
    for idx in sorted(entries):
        t = entries[idx][0]
        if t in seen:
            errors.append("%s: display text %s also at %d"
                          % (rows[idx]["where"], t, seen[t]))
        seen[t] = idx
    blocks = BLOCKS[mode]
    lo, hi = blocks[0][1], blocks[-1][2]
    for idx in rows:
        if not lo <= idx <= hi:
            errors.append("%s: index %d outside %d..%d"
                          % (rows[idx]["where"], idx, lo, hi))
    if errors:
        for e in errors:
            print(e, file=sys.stderr)
        return 1
    os.makedirs(out_dir, exist_ok=True)
    status = 0
    for name, first, last in blocks:
        missing = [i for i in range(first, last + 1) if i not in entries]
        if missing:
            msg = "%s: %d indexes missing, first %d" % (name, len(missing),
                                                         missing[0])
            if partial:
                print("skipped " + msg, file=sys.stderr)
                continue
            print(msg, file=sys.stderr)
            status = 1
            continue
        path = os.path.join(out_dir, name + ".tsv")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            for h in header:
                f.write(h + "\n")
            f.write("# generated by tools/wordlists/gen_words.py from "
                    "tools/wordlists/source/%s.tsv; do not edit\n" % mode)
            for i in range(first, last + 1):
                f.write("\t".join([str(i)] + entries[i]) + "\n")
        print("wrote %s (%d entries)" % (os.path.relpath(path, REPO),
                                         last - first + 1))
    return status


def main(argv):
    if len(argv) >= 1 and argv[0] == "--row":
        if len(argv) != 3:
            print(__doc__, file=sys.stderr)
            return 2
        try:
            r0, pat, r1, r2 = code_row(argv[1], argv[2])
            check_entry(argv[1], r0, pat)
        except RowError as e:
            print("refused: %s" % e, file=sys.stderr)
            return 1
        print("\t".join([argv[1], r0, pat] + ([r1, r2] if r1 else [])))
        return 0
    partial = False
    if argv and argv[0] == "--partial":
        partial = True
        argv = argv[1:]
    if not argv or any(m not in BLOCKS for m in argv):
        print(__doc__, file=sys.stderr)
        return 2
    status = 0
    for m in argv:
        try:
            status |= generate(m, partial)
        except (RowError, OSError) as e:
            print(str(e), file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
