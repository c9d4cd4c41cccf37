#include <gtest/gtest.h>

#include "platform/record_io.h"
#include "records/text_column.h"

namespace kt {
namespace {

using Column = TextColumn<3>;

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

QString Q(const char16_t* text) { return QString::fromUtf16(text); }

Column Read(const QByteArray& bytes) {
  RecordReader in(bytes);
  Column column;
  column.read(in);
  return column;
}

QByteArray Written(const Column& column) {
  RecordWriter out;
  column.write(out);
  return out.bytes();
}

// What a row reads as and writes back as, whole, damaged or cut short.
TEST(TextColumn, ReadsTextsAndWritesTheRowBack) {
  const struct Case {
    const char* name;
    const char* file;
    std::array<QString, 3> texts;
    const char* written;
  } cases[] = {
      {"letters and none", "01006b" "0000" "02008c8e", {Q(u"k"), {}, Q(u"月")}, "01006b" "0000" "02008c8e"},
      // Bytes the code page lacks read as U+FFFD, and go back to the file as they were, not as "?".
      {"undecodable bytes kept", "010081" "02008541" "02008140", {Q(u"\uFFFD"), Q(u"\uFFFDA"), Q(u"\u3000")},
       "010081" "02008541" "02008140"},
      // Cut inside the second text: it keeps the byte it has, the third is empty.
      {"cut inside a text", "01006b" "05008c", {Q(u"k"), Q(u"\uFFFD"), {}}, "01006b" "01008c" "0000"},
      {"cut inside a count", "01006b" "01", {Q(u"k"), {}, {}}, "01006b" "0000" "0000"},
      {"no data", "", {}, "000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Column column = Read(Hex(c.file));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(column[i], c.texts[i]) << i;
    EXPECT_EQ(Written(column).toHex(), QByteArray(c.written));
    EXPECT_EQ(Read(Written(column)), column);
  }
}

// A text changed in the middle moves the ones after it, and the row is what writing all of them
// afresh gives.
TEST(TextColumn, SetMovesTheTextsAfterIt) {
  Column column = Read(Hex("01006b00000100" "61"));
  column.set(1, u"東京");
  column.set(0, {});
  column.set(2, u"ｶﾅ");
  const std::array<QString, 3> texts = {QString(), Q(u"東京"), Q(u"ｶﾅ")};
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(column[i], texts[i]) << i;
  Column fresh;
  fresh.setAll(texts);
  EXPECT_EQ(Written(column).toHex(), Written(fresh).toHex());
  EXPECT_EQ(Written(column).toHex(), QByteArray("0000" "0400938c8b9e" "0200b6c5"));
  EXPECT_EQ(Read(Written(column)), column);
}

}  // namespace
}  // namespace kt
