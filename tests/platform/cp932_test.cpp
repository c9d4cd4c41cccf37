#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <random>
#include <vector>

#include "platform/cp932.h"
#include "platform/record_io.h"

namespace kt {
namespace {

TEST(Cp932, WindowsMappingsDifferFromPlainShiftJis) {
  struct Case {
    const char16_t* text;
    QByteArray bytes;
  } cases[] = {
      {u"〜", QByteArray("\x81\x60", 2)},  // WAVE DASH: the code page's own mapping
      {u"～", QByteArray("\x81\x60", 2)},  // FULLWIDTH TILDE shares the byte pair
      {u"②", QByteArray("\x87\x41", 2)},
      {u"－", QByteArray("\x81\x7C", 2)},
      {u"∥", QByteArray("\x81\x61", 2)},  // PARALLEL TO, where plain Shift_JIS has DOUBLE VERTICAL LINE
      {u"‖", QByteArray("\x81\x61", 2)},
      {u"−", QByteArray("\x81\x7C", 2)},  // MINUS SIGN shares the full-width hyphen-minus's pair
      {u"―", QByteArray("\x81\x5C", 2)},
      {u"￢", QByteArray("\x81\xCA", 2)},  // the JIS row, not the NEC or IBM duplicates
      {u"∵", QByteArray("\x81\xE6", 2)},
      {u"Ⅰ", QByteArray("\x87\x54", 2)},  // NEC row 13
      {u"ⅰ", QByteArray("\xFA\x40", 2)},  // IBM extension
      {u"纊", QByteArray("\xFA\x5C", 2)},  // IBM extension kanji, not the NEC-selected copy
      {u"＂", QByteArray("\xFA\x57", 2)},  // what a double quote in a settings string becomes
      {u"ｶﾅﾄﾋﾞ", QByteArray("\xB6\xC5\xC4\xCB\xDE", 5)},
      {u"漢　字", QByteArray("\x8A\xBF\x81\x40\x8E\x9A", 6)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToCp932(QString::fromUtf16(c.text)), c.bytes) << QString::fromUtf16(c.text).toStdString();
  }
  EXPECT_EQ(FromCp932(QByteArray("\x81\x60", 2)), QString::fromUtf16(u"～"));
  EXPECT_EQ(FromCp932(QByteArray("\x87\x41", 2)), QString::fromUtf16(u"②"));
  // Duplicated codes read as the one character they stand for.
  EXPECT_EQ(FromCp932(QByteArray("\xED\x40\xFA\x5C", 4)), QString::fromUtf16(u"纊纊"));
  EXPECT_EQ(FromCp932(QByteArray("\xEE\xF9\xFA\x54\x81\xCA", 6)), QString::fromUtf16(u"￢￢￢"));
  EXPECT_EQ(FromCp932(QByteArray("\x81\x61\x81\x7C", 4)), QString::fromUtf16(u"∥－"));
}

// Single-byte text takes a shortcut past the converter; it must give what the converter gives.
TEST(Cp932, AsciiPassesThroughUnchanged) {
  QByteArray all;
  for (int c = 0; c < 0x80; ++c) all.append(char(c));
  const QString text = FromCp932(all);
  ASSERT_EQ(text.size(), 0x80);
  for (int c = 0; c < 0x80; ++c) EXPECT_EQ(text[c].unicode(), c);
  EXPECT_EQ(ToCp932(text), all);
  EXPECT_EQ(ToCp932(QStringLiteral("a\\~é")), QByteArray("a\\~?"));  // é is not in the code page
}

TEST(Cp932, WidthsCountFullWidthAsTwo) {
  EXPECT_EQ(Cp932Width(QStringLiteral("基本常用")), 8);
  EXPECT_EQ(Cp932Width(QStringLiteral(" 漢　　字")), 9);
  EXPECT_EQ(Cp932Width(QStringLiteral("ZS 12.345")), 9);
  EXPECT_EQ(Cp932Width(QStringLiteral("ｶﾅ")), 2);
  EXPECT_EQ(Cp932Left(QStringLiteral("あいう"), 5), QStringLiteral("あい"));
}

TEST(Cp932, UnmappableAndBrokenInputNeverThrow) {
  EXPECT_EQ(ToCp932(QStringLiteral("a😀b")), QByteArray("a??b"));  // two UTF-16 units, two marks
  QString broken = FromCp932(QByteArray("\x82", 1));  // a lead byte cut off at the end
  EXPECT_EQ(broken.size(), 1);
}

// iconv over the whole buffer, replacing each bad unit as it is met: the plain way, and the
// reference that the converters' kept tables must agree with.
QByteArray IconvReference(const char* to, const char* from, const QByteArray& in, const QByteArray& bad, int skip) {
  iconv_t cd = iconv_open(to, from);
  QByteArray out;
  char* src = const_cast<char*>(in.constData());
  size_t srcLeft = size_t(in.size());
  while (srcLeft > 0) {
    char buffer[1024];
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, int(dst - buffer));
    if (r == size_t(-1) && errno != E2BIG) {
      out.append(bad);
      const size_t step = std::min<size_t>(size_t(skip), srcLeft);
      src += step;
      srcLeft -= step;
    }
  }
  iconv_close(cd);
  return out;
}

QByteArray ReferenceEncode(const QString& text) {
  return IconvReference("CP932", "UTF-16LE", QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2),
                        "?", 2);
}

QString ReferenceDecode(const QByteArray& bytes) {
  const QByteArray utf16 = IconvReference("UTF-16LE", "CP932", bytes, QByteArray("\xFD\xFF", 2), 1);
  return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}

TEST(Cp932, EveryUnitAndByteConvertsAsIconvOverTheWholeText) {
  for (int unit = 0x80; unit < 0x10000; ++unit) {
    const QString text = QStringLiteral("a") + QChar(char16_t(unit)) + QStringLiteral("漢");
    ASSERT_EQ(ToCp932(text), ReferenceEncode(text)) << unit;
  }
  for (int pair = 0x8000; pair < 0x10000; ++pair) {
    const QByteArray bytes = QByteArray("a") + char(pair >> 8) + char(pair & 0xFF) + "\x82\xA0";
    ASSERT_EQ(FromCp932(bytes), ReferenceDecode(bytes)) << pair;
  }
  // Random runs of lead, trail and single bytes, cut anywhere, and a lead byte last.
  std::mt19937 random(932);
  const unsigned char pool[] = {0x81, 0x82, 0x85, 0x87, 0xA0, 0xB6, 0xDE, 0xE0, 0xED, 0xFA, 0xFC, 0xFD,
                                0xFF, 0x40, 0x7F, 0x80, 0x22, 0x0A, 0x00, 0x5C, 0x9F, 0xEF};
  for (int round = 0; round < 2000; ++round) {
    QByteArray bytes;
    for (int n = int(random() % 40); n > 0; --n) bytes += char(pool[random() % std::size(pool)]);
    ASSERT_EQ(FromCp932(bytes), ReferenceDecode(bytes)) << bytes.toHex().toStdString();
    QString text = FromCp932(bytes);
    if (round % 3 == 0) text += QChar(char16_t(0xD800 + random() % 0x800));  // a lone surrogate half
    ASSERT_EQ(ToCp932(text), ReferenceEncode(text)) << round;
  }
}

TEST(Cp932, TextLinesCutAtLineFeedsAndDropTheCarriageReturn) {
  struct Case {
    const char16_t* text;
    std::vector<const char16_t*> lines;
  };
  const Case cases[] = {
      {u"", {u""}},
      {u"a\r\nb\r\n", {u"a", u"b", u""}},                   // numbered lines keep their places
      {u"a\nb", {u"a", u"b"}},                                 // bare LF, no end after the last
      {u"a\r\r\n\r\nb\rc", {u"a\r", u"", u"b\rc"}},        // one CR per line end; a lone CR stays
      {u"漢\r\n\r\n", {u"漢", u"", u""}},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    const QList<QStringView> lines = TextLines(text);
    ASSERT_EQ(size_t(lines.size()), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[qsizetype(i)], QString::fromUtf16(c.lines[i])) << i;
  }
}

TEST(RecordIo, RoundTripAndZerosPastTheEnd) {
  RecordWriter w;
  w.putSingle(12.5f);
  w.putLong(-2);
  w.putBoolean(true);
  w.putString(QStringLiteral("漢字"));
  w.putFixedString(QStringLiteral("ab"), 4);
  EXPECT_EQ(w.bytes(), QByteArray("\x00\x00\x48\x41" "\xFE\xFF\xFF\xFF" "\xFF\xFF" "\x04\x00\x8A\xBF\x8E\x9A" "ab  ", 20));

  RecordReader r(w.bytes());
  EXPECT_EQ(r.getSingle(), 12.5f);
  EXPECT_EQ(r.getLong(), -2);
  EXPECT_TRUE(r.getBoolean());
  EXPECT_EQ(r.getString(), QStringLiteral("漢字"));
  EXPECT_EQ(r.getFixedString(4), QStringLiteral("ab  "));
  EXPECT_EQ(r.getLong(), 0);
  EXPECT_EQ(r.getString(), QString());

  RecordReader truncated(QByteArray("\x10\x00\x41", 3));  // a string claiming 16 bytes, 1 present
  EXPECT_EQ(truncated.getString(), QStringLiteral("A"));
  EXPECT_EQ(truncated.getSingle(), 0.0f);
}

// A column of Longs read in one piece gives what reading them one by one gives, wherever the data
// ends (a Long cut by the end keeps the bytes it has), and writes back as they were.
TEST(RecordIo, LongsInOnePieceAsOneByOne) {
  const std::array<int32_t, 3> values = {-2, 0x01020304, 400};
  RecordWriter w;
  w.putLongs(values);
  RecordWriter single;
  for (int32_t v : values) single.putLong(v);
  ASSERT_EQ(w.bytes(), single.bytes());
  for (int cut = 0; cut <= w.size() + 1; ++cut) {
    SCOPED_TRACE(cut);
    const QByteArray data = QByteArray::fromRawData(w.bytes().constData(), cut);
    RecordReader bulk(data);
    RecordReader one(data);
    bulk.seek(1);
    one.seek(1);
    std::array<int32_t, 3> read{7, 7, 7};
    bulk.getRun(read);
    for (int32_t v : read) EXPECT_EQ(v, one.getLong());
    EXPECT_EQ(bulk.pos(), one.pos());
  }
}

}  // namespace
}  // namespace kt
