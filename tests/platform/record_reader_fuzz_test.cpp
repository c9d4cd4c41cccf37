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

// Bits, so that a NaN equals itself.
template <typename T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](T x, T y) { return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y); });
}

// A run read in one piece equals the same fields read one by one, across the end too.
template <typename T>
void ExpectRunReadsAsSingleFields(RecordReader& run, RecordReader& single, size_t count) {
  std::vector<T> bulk(count, T(1)), one;
  run.getRun(std::span<T>(bulk));
  for (size_t i = 0; i < count; ++i) {
    if constexpr (std::is_floating_point_v<T>) one.push_back(single.getSingle());
    else one.push_back(single.getLong());
  }
  EXPECT_TRUE(SameBits(bulk, one));
  EXPECT_EQ(run.pos(), single.pos());
}

TEST(RecordReaderFuzz, RandomBytesAndFieldSequences) {
  std::mt19937_64 random(4242);
  auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int round = 0; round < 3000; ++round) {
    QByteArray bytes(draw(0, round % 3 ? 64 : 4000), '\0');
    for (char& b : bytes) b = char(draw(0, 255));
    RecordReader reader(bytes);
    for (int field = draw(0, 200); field > 0; --field) {
      const int before = reader.pos();
      switch (draw(0, 9)) {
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
        case 8:
        case 9: {
          RecordReader single(bytes);
          single.seek(reader.pos());
          if (draw(0, 1)) ExpectRunReadsAsSingleFields<float>(reader, single, size_t(draw(0, 40)));
          else ExpectRunReadsAsSingleFields<int32_t>(reader, single, size_t(draw(0, 40)));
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

// A file that hands over at most a few bytes a read, as a pipe or a slow disk may: the reader must
// ask again until it has what the fields need.
class TrickleDevice : public QIODevice {
 public:
  TrickleDevice(const QByteArray& bytes, int most) : bytes_(bytes), most_(most) {}

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    const qint64 n = std::min<qint64>({maxSize, most_, bytes_.size() - at_});
    std::copy_n(bytes_.constData() + at_, n, data);
    at_ += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  const QByteArray& bytes_;
  qint64 most_;
  qint64 at_ = 0;
};

// A reader fed from a file a piece at a time reads every field as the reader of the whole bytes
// does, and stops where the data stops.
TEST(RecordReaderFuzz, AFileReadsAsItsBytesDo) {
  std::mt19937_64 random(77);
  auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    QByteArray bytes(draw(0, round % 2 ? 300 : 200000), '\0');
    for (char& b : bytes) b = char(draw(0, 255));
    QBuffer buffer(&bytes);
    TrickleDevice trickle(bytes, draw(1, 7));
    QIODevice& file = round % 3 ? static_cast<QIODevice&>(trickle) : buffer;
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    RecordReader whole(bytes);
    RecordReader pieces(file);
    int furthest = 0;
    for (int field = draw(0, 400); field > 0; --field) {
      switch (draw(0, 8)) {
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
          whole.getRun(std::span<float>(a));
          pieces.getRun(std::span<float>(b));
          EXPECT_TRUE(SameBits(a, b));
          break;
        }
        case 6: {
          std::vector<int32_t> a(size_t(draw(0, 3000))), b(a.size());
          whole.getRun(std::span<int32_t>(a));
          pieces.getRun(std::span<int32_t>(b));
          EXPECT_EQ(a, b);
          break;
        }
        case 7: {
          // Back over what was read, or on past what has been read so far.
          const int to = draw(0, 1) ? draw(0, whole.pos()) : whole.pos() + draw(0, 5000);
          whole.seek(to);
          pieces.seek(to);
          break;
        }
        case 8: EXPECT_EQ(whole.atEnd(), pieces.atEnd()); break;
      }
      ASSERT_EQ(whole.pos(), pieces.pos());
      furthest = std::max(furthest, pieces.pos());
    }
    // What was asked for and not much more: a piece past the furthest field at the most.
    EXPECT_LE(pieces.size(), std::min<qsizetype>(bytes.size(), furthest + 64 * 1024));
  }
}

}  // namespace
}  // namespace kt
