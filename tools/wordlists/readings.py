#!/usr/bin/env python3
"""Reading look-up and per-character split for word-list source rows.

Reads EDICT, ENAMDICT and KANJIDIC (EDRDG, CC BY-SA 3.0; Debian packages
edict, enamdict, kanjidic) from the folder given with --dict, converted to
UTF-8 or in their EUC-JP form.  For every display text of an input file
(index<TAB>text per line) it writes index<TAB>text<TAB>split<TAB>flags, where
the reading comes from a dictionary entry and the split from the per-kanji
readings.  Flags name what a person has to look at:
  several   the dictionary has more than one reading and none stands out
  none      no dictionary entry; the reading was put together from parts
  free      some character's part matches none of its kanjidic readings
  tie       two splits fit equally well
  mecab     place name: ipadic's reading chose between the entries
  mecab-only  place name with no entry but ipadic's

  readings.py --dict DIR [--places] INPUT > OUTPUT

Overrides (words read as a whole, hand-checked readings) are read from
overrides.tsv beside this file: text<TAB>split.  Run by hand only.
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

VOICE = dict(zip("かきくけこさしすせそたちつてとはひふへほ",
                 "がぎぐげござじずぜぞだぢづでどばびぶべぼ"))
SEMI = dict(zip("はひふへほ", "ぱぴぷぺぽ"))


def hira(s):
    return "".join(chr(ord(c) - 0x60) if 0x30A1 <= ord(c) <= 0x30F6 else c
                   for c in s)


def read_text(path):
    with open(path, "rb") as f:
        data = f.read()
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("euc-jp", errors="replace")


def is_kanji(c):
    o = ord(c)
    return 0x4E00 <= o <= 0x9FFF or 0x3400 <= o <= 0x4DBF or c in "々ヶ"


def load_kanjidic(path):
    kd = {}
    for line in read_text(path).splitlines():
        if not line or line[0] in "#　" or " " not in line:
            continue
        parts = line.split(" ")
        k = parts[0]
        rd = []
        weight = 0
        for tok in parts[1:]:
            if tok.startswith("{"):
                break
            if tok == "T1":
                weight = 2
                continue
            if tok == "T2":
                weight = 3
                continue
            t = tok.replace("-", "")
            if not t or not all(0x3041 <= ord(c) <= 0x30FA for c in
                                t.replace(".", "")):
                continue
            t = hira(t)
            if "." in t:
                stem, oku = t.split(".", 1)
                rd.append((stem, weight))
                rd.append((stem + oku, weight))
            else:
                rd.append((t, weight))
        kd[k] = rd
    return kd


def load_edict(path):
    """headword -> list of (reading, common)"""
    ed = {}
    for line in read_text(path).splitlines():
        if " [" not in line:
            continue
        head, rest = line.split(" [", 1)
        reading = rest.split("]", 1)[0]
        common = "/(P)/" in rest
        tags = rest.split("/", 2)[1] if "/" in rest else ""
        ed.setdefault(head, []).append((reading, common, tags))
    return ed


def variants(r):
    """A kanji reading as it may stand in a word: voiced, doubled."""
    out = [(r, 0)]
    if r and r[0] in VOICE:
        out.append((VOICE[r[0]] + r[1:], 1))
    if r and r[0] in SEMI:
        out.append((SEMI[r[0]] + r[1:], 1))
    for v, c in list(out):
        if len(v) >= 2 and v[-1] in "つちくき":
            out.append((v[:-1] + "っ", c + 1))
    return out


def candidates(kd, text, i):
    c = text[i]
    if c == "々" and i > 0:
        c = text[i - 1]
    if c == "ヶ":
        return [("が", 0), ("か", 0), ("け", 1), ("こ", 1)]
    seen = {}
    for r, w in kd.get(c, []):
        for v, extra in variants(r):
            cost = w + extra
            if v not in seen or seen[v] > cost:
                seen[v] = cost
    return list(seen.items())


def align(kd, text, reading):
    """Best split of reading over text: (parts, cost, flags)."""
    reading = hira(reading)
    n, m = len(text), len(reading)
    # best[i][j]: (cost, parts) for text[:i] over reading[:j]
    INF = 10 ** 9
    best = [[(INF, None, 0)] * (m + 1) for _ in range(n + 1)]
    best[0][0] = (0, [], 0)
    for i in range(n):
        c = text[i]
        for j in range(m + 1):
            cost, parts, ties = best[i][j]
            if parts is None:
                continue
            opts = []
            if not is_kanji(c):
                hc = hira(c)
                if reading.startswith(hc, j):
                    opts.append((hc, 0))
            else:
                for r, w in candidates(kd, text, i):
                    if r and reading.startswith(r, j):
                        opts.append((r, w))
                # any stretch, at a price: words read as a whole
                for ln in range(1, min(6, m - j) + 1):
                    opts.append((reading[j:j + ln], 20))
            for r, w in opts:
                jj = j + len(r)
                nc = cost + w
                old = best[i + 1][jj]
                if nc < old[0]:
                    best[i + 1][jj] = (nc, parts + [r], 0)
                elif nc == old[0] and old[1] != parts + [r]:
                    best[i + 1][jj] = (old[0], old[1], 1)
    cost, parts, ties = best[n][m]
    flags = []
    if parts is None:
        return None, INF, ["nosplit"]
    if cost >= 20:
        flags.append("free")
    if ties:
        flags.append("tie")
    return parts, cost, flags


def load_overrides():
    ov = {}
    path = os.path.join(HERE, "overrides.tsv")
    if os.path.exists(path):
        for line in read_text(path).splitlines():
            if line and not line.startswith("#"):
                t, s = line.split("\t")[:2]
                ov[t] = s
    return ov


def mecab_reading(text):
    """ipadic's reading when it knows text as one word, else None."""
    try:
        out = subprocess.run(["mecab"], input=text + "\n", text=True,
                             capture_output=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None
    toks = [l for l in out.splitlines() if l and l != "EOS"]
    if len(toks) != 1:
        return None
    feats = toks[0].split("\t", 1)[1].split(",")
    if len(feats) < 8 or feats[7] == "*":
        return None
    return hira(feats[7])


def choose_reading(ed, text, places):
    """(reading, flags) from the dictionary entries of text."""
    ents = ed.get(text, [])
    if places:
        pl = [e for e in ents if "p" in e[2].strip("()").split(",")]
        if pl:
            ents = pl
        # the place reading ipadic knows decides between the entries
        mr = mecab_reading(text)
        rds = [e[0] for e in ents]
        if mr and mr in rds:
            return mr, ([] if len(set(rds)) == 1 else ["mecab"])
        if not ents and mr:
            return mr, ["mecab-only"]
    if not ents:
        return None, ["none"]
    common = [e for e in ents if e[1]]
    pool = common or ents
    rds = []
    for r, _, _ in pool:
        if r not in rds:
            rds.append(r)
    if len(rds) > 1:
        return rds[0], ["several:" + ",".join(rds)]
    return rds[0], []


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dict", required=True)
    ap.add_argument("--places", action="store_true")
    ap.add_argument("input")
    a = ap.parse_args()
    kd = load_kanjidic(os.path.join(a.dict, "kanjidic"))
    ed = load_edict(os.path.join(a.dict, "enamdict" if a.places else "edict"))
    ov = load_overrides()
    for line in read_text(a.input).splitlines():
        if not line or line.startswith("#"):
            continue
        idx, text = line.split("\t")[:2]
        if all(not is_kanji(c) for c in text):
            print("%s\t%s\t%s\t%s" % (idx, text, "|".join(hira(c) for c in text), ""))
            continue
        if text in ov:
            print("%s\t%s\t%s\t%s" % (idx, text, ov[text], "override"))
            continue
        reading, flags = choose_reading(ed, text, a.places)
        if reading is None:
            print("%s\t%s\t%s\t%s" % (idx, text, "", "none"))
            continue
        parts, cost, f2 = align(kd, text, reading)
        split = "|".join(parts) if parts else reading
        print("%s\t%s\t%s\t%s" % (idx, text, split, " ".join(flags + f2)))


if __name__ == "__main__":
    main()
