#!/usr/bin/env python3
"""Writes the small record-file fixtures of tests/data/records, byte by byte, independently of the
program's own reader and writer (struct and Python's cp932 codec)."""
import struct
import sys
from pathlib import Path

out = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent / "tests/data/records")
out.mkdir(parents=True, exist_ok=True)


def s(text):
    raw = text.encode("cp932")
    return struct.pack("<H", len(raw)) + raw


def f(v):
    return struct.pack("<f", v)


def l(v):
    return struct.pack("<i", v)


def time_record(name="", time=0.0, laps=(0,) * 8, misses=0, date=""):
    return s(name) + f(time) + b"".join(f(x) for x in laps) + l(misses) + s(date)


def time_log():
    recs = []
    recs.append(time_record("山田ﾀﾛｳ～", 52.345, (6.5, 6.4, 6.6, 6.55, 6.45, 6.6, 6.595, 6.655), 3, "14.01.12 *"))
    recs.append(time_record("12:34:56", 60.0, (7.5,) * 8, 0, "14.01.11"))
    recs.append(time_record("", 60.0, (7.5,) * 8, 1, "14.01.10"))
    recs += [time_record(time=999.9) for _ in range(3, 100)]
    recs.append(time_record(laps=(6.5, 1, 0, 0, 100, 0, 0, 0)))
    recs.append(time_record(laps=(520.0, 510.5, 0, 0, 0, 0, 0, 1)))
    recs.append(time_record(laps=(0,) * 8))
    recs.append(time_record(laps=(210.0, 0, 0, 0, 0, 0, 0, 0)))
    recs.append(time_record())
    recs.append(time_record(laps=(0.25, 999, 999, 999, 999, 0, 0, 0)))
    recs.append(time_record(laps=(999,) * 5 + (0,) * 3))
    recs.append(time_record(time=52.345, misses=20140112, date="kt"))
    recs.append(time_record(laps=(6.4, 6.45, 6.5, 6.55, 6.595, 0, 0, 0)))
    recs.append(time_record("山田ﾀﾛｳ～", laps=(6.6, 6.6, 6.655, 7.5, 7.5, 0, 0, 0)))
    assert len(recs) == 110
    # A stale tail left by an earlier, longer save.
    return b"".join(recs) + b"\x05\x00STALE"


def detail_record(seed, words):
    letters = [("_" if i % 9 == 8 else "kasitanu-"[(i + seed) % 9]) for i in range(400)]
    codes = ["" if c == "_" else "01"[i % 2] for i, c in enumerate(letters)]
    data = b"".join(s(c) for c in letters)
    data += b"".join(f(100.0 + (i * 7 + seed) % 300) for i in range(400))
    data += b"".join(l(400 if letters[i] == "_" else i // 9) for i in range(400))
    data += b"".join(f(35.0 if i % 50 == seed else -123456.0) for i in range(400))
    data += b"".join(s(c) for c in codes)
    data += f(52.345 + seed) + b"".join(f(6.5 + k / 10) for k in range(8)) + l(seed)
    data += b"".join(s(words[i % len(words)] if i < 45 else "") for i in range(201))
    data += l([3, 0, 41651, 41650][seed])
    return data


def detail_log():
    words = ["漢字", "仮名", "東京都", "ﾃｽﾄ", "～"]
    return b"".join(detail_record(k, words) for k in range(4))


def day_record(date, groups):
    return s(date) + b"".join(f(t) + struct.pack("<h", flag) + l(n) for t, flag, n in groups)


def past_log():
    empty = [(0.0, 0, 0)] * 4
    recs = [
        day_record("14.01.12", [(52.345, -1, 3), (0.0, 0, 0), (70.5, 0, 2), (0.0, 0, 0)]),
        day_record("14.01.11", [(60.0, 0, 1)] + empty[1:]),
        day_record("13.12.31", [(0.0, 0, 0), (88.125, -1, 12), (0.0, 0, 0), (99.5, 0, 1)]),
    ]
    recs += [day_record("", empty) for _ in range(3, 360)]
    recs.append(day_record("3", [(0.0, 0, 40), (0.0, 0, 2), (0.0, 0, 0), (0.0, 0, 7)]))
    return b"".join(recs)


(out / "TimeKNJ.log").write_bytes(time_log())
(out / "DtldKNJ.log").write_bytes(detail_log())
(out / "Past.Log").write_bytes(past_log())
