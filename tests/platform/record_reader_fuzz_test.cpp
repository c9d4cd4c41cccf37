// A seeded robustness loop over the record reader: random bytes, read as any sequence of fields,
// never read outside the data, and past the end every field is zero or empty.
#include <gtest/gtest.h>

#include <QBuffer>

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include "platform/record_io.h"

namespace kt {
namespace {

TEST(RecordReaderFuzz, RandomBytesAndFieldSequences) {
  std::mt19937_64 random(4242);
  auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int round = 0; round < 3000; ++round) {
    QByteArray bytes(draw(0, round % 3 ? 64 : 4000), '\0');
    for (char& b : bytes) b = char(draw(0, 255));
    RecordReader reader(bytes);
    for (int field = draw(0, 200); field > 0; --field) {
      const int before = reader.pos();
      switch (draw(0, 8)) {
        case 0: reader.getSingle(); break;
        case 1: reader.getLong(); break;
        case 2: reader.getInteger(); break;
        case 3: reader.getBoolean(); break;
        case 4: reader.getByte(); break;
        case 5: {
          const QString text = reader.getString();
          // A byte never turns into more than one UTF-16 unit.
          EXPECT_LE(text.size(), reader.pos() - before);
          break;
        }
        case 6: {
          const int width = draw(0, 70);
          EXPECT_LE(reader.getFixedString(width).size(), width);
          break;
        }
        case 7: reader.seek(draw(-10, int(bytes.size()) + 100)); break;
        case 8: {
          // A run of Singles reads as the same Singles one by one would, across the end too.
          RecordReader single = reader;
          std::vector<float> run(size_t(draw(0, 40)), 1.0f);
          reader.getSingles(run);
          for (float value : run) EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(single.getSingle()));
          EXPECT_EQ(reader.pos(), single.pos());
          break;
        }
      }
      EXPECT_GE(reader.pos(), 0);
    }
    // Past the end: zeros and empty strings.
    reader.seek(int(bytes.size()));
    EXPECT_EQ(reader.getLong(), 0);
    EXPECT_EQ(reader.getSingle(), 0.0f);
    EXPECT_TRUE(reader.getString().isEmpty());
    EXPECT_TRUE(reader.getFixedString(12).isEmpty());
    EXPECT_TRUE(reader.atEnd());
  }
}

// A reader fed from a file a piece at a time reads every field as the reader of the whole bytes
// does, and stops where the data stops.
TEST(RecordReaderFuzz, AFileReadsAsItsBytesDo) {
  std::mt19937_64 random(77);
  auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int round = 0; round < 300; ++round) {
    QByteArray bytes(draw(0, round % 2 ? 300 : 200000), '\0');
    for (char& b : bytes) b = char(draw(0, 255));
    QBuffer file(&bytes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    RecordReader whole(bytes);
    RecordReader pieces(file);
    for (int field = draw(0, 400); field > 0; --field) {
      switch (draw(0, 6)) {
        case 0: EXPECT_EQ(std::bit_cast<uint32_t>(whole.getSingle()), std::bit_cast<uint32_t>(pieces.getSingle())); break;
        case 1: EXPECT_EQ(whole.getLong(), pieces.getLong()); break;
        case 2: EXPECT_EQ(whole.getInteger(), pieces.getInteger()); break;
        case 3: EXPECT_EQ(whole.getStringBytes(), pieces.getStringBytes()); break;
        case 4: {
          const int width = draw(0, 70);
          EXPECT_EQ(whole.getFixedString(width), pieces.getFixedString(width));
          break;
        }
        case 5: {
          std::vector<float> a(size_t(draw(0, 3000))), b(a.size());
          whole.getSingles(a);
          pieces.getSingles(b);
          // Compared as bits: a NaN equals itself here.
          EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(),
                                 [](float x, float y) { return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y); }));
          break;
        }
        case 6: EXPECT_EQ(whole.atEnd(), pieces.atEnd()); break;
      }
      ASSERT_EQ(whole.pos(), pieces.pos());
    }
    // What was asked for and not much more: a piece past the last field at the most.
    EXPECT_LE(pieces.size(), std::min<qsizetype>(bytes.size(), std::max(pieces.pos(), 0) + 64 * 1024));
  }
}

}  // namespace
}  // namespace kt
