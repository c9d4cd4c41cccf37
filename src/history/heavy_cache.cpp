#include "history/heavy_cache.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <QFile>
#include <QFileInfo>

#include "platform/file_store.h"

namespace kt {
namespace {

constexpr int kColumns = 10;
constexpr int kTotalWidth = 7;
constexpr int kLapWidth = 6;

int WidthOf(int column) { return column == 0 ? kTotalWidth : kLapWidth; }

const std::vector<int32_t>& ColumnOf(const HeavyLists& lists, int column) {
  return column < 9 ? lists.kiho[size_t(column)] : lists.pooled;
}

// The time as the history lines write it ("#0.000", right-aligned) in ASCII; returns the end.
char* PutTime(char* out, int32_t ms, int width) {
  char digits[16];
  const auto whole = std::to_chars(digits, digits + sizeof digits, ms / 1000).ptr - digits;
  for (int pad = width - int(whole) - 4; pad > 0; --pad) *out++ = ' ';
  out = std::copy(digits, digits + whole, out);
  const int frac = ms % 1000;
  *out++ = '.';
  *out++ = char('0' + frac / 100);
  *out++ = char('0' + frac / 10 % 10);
  *out++ = char('0' + frac % 10);
  return out;
}

}  // namespace

QString FindHeavyCache(const QString& historyFolder, int modeIndex, QString* unreadable) {
  // Among thousands of day files only a cache's name is made a string.
  const QStringList names = FileNamesIn(
      historyFolder, [modeIndex](QByteArrayView name) { return IsHeavyCacheName(name, modeIndex); }, FolderEntries::All,
      unreadable);
  return names.isEmpty() ? QString() : *std::min_element(names.begin(), names.end());
}

qint64 HeavyCacheMaxBytes() {
  return qint64(kHeavyCacheRows) * kColumns * 2 + qint64(kHeavyListCap) * (kTotalWidth + (kColumns - 1) * kLapWidth);
}

HeavyCacheParts HeavyCacheFile(const HeavyLists& lists) {
  // A time fills its width; one too long for it would be written whole.
  const auto length = [](int32_t ms, int width) {
    int digits = 1;
    for (int32_t whole = ms / 1000; whole >= 10; whole /= 10) ++digits;
    return std::max(width, digits + 4);
  };
  // Only the rows up to the longest column's end are built; the rest are ten zero counts each.
  int rows = 0;
  qsizetype size = 0;
  for (int c = 0; c < kColumns; ++c) {
    const std::vector<int32_t>& column = ColumnOf(lists, c);
    const size_t n = std::min(column.size(), size_t(kHeavyListCap));
    rows = std::max(rows, int(n));
    for (size_t row = 0; row < n; ++row) size += length(column[row], WidthOf(c));
  }
  constexpr qsizetype kEmptyRow = kColumns * 2;
  HeavyCacheParts parts;
  parts.head = QByteArray(size + rows * kEmptyRow, Qt::Uninitialized);
  parts.zeroTail = qint64(kHeavyCacheRows - rows) * kEmptyRow;
  char* at = parts.head.data();
  for (int row = 0; row < rows; ++row) {
    for (int c = 0; c < kColumns; ++c) {
      const std::vector<int32_t>& column = ColumnOf(lists, c);
      if (size_t(row) < column.size()) {
        char* count = at;
        at = PutTime(at + 2, column[size_t(row)], WidthOf(c));
        const auto n = uint16_t(at - count - 2);
        count[0] = char(n & 0xFF);
        count[1] = char(n >> 8);
      } else {
        *at++ = '\0';
        *at++ = '\0';
      }
    }
  }
  return parts;
}

QByteArray HeavyCacheBytes(const HeavyLists& lists) {
  HeavyCacheParts parts = HeavyCacheFile(lists);
  return parts.head.append(QByteArray(parts.zeroTail, '\0'));
}

std::optional<HeavyLists> ReadHeavyCache(const QByteArray& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  qsizetype at = 0;
  std::array<bool, kColumns> ended{};
  int open = kColumns;
  HeavyLists lists;
  for (int row = 0; row < kHeavyCacheRows; ++row) {
    // Once every column has ended, what is left can only be empty fields: thousands of rows
    // checked in one piece (all bytes zero: the first is, and each equals the next).
    if (open == 0) {
      const qsizetype rest = qsizetype(kHeavyCacheRows - row) * kColumns * 2;
      if (n - at != rest || p[at] != 0 || std::memcmp(p + at, p + at + 1, size_t(rest - 1)) != 0) return std::nullopt;
      at = n;
      break;
    }
    for (int c = 0; c < kColumns; ++c) {
      if (n - at < 2) return std::nullopt;
      const int count = p[at] | p[at + 1] << 8;
      at += 2;
      if (count == 0) {
        if (!ended[size_t(c)]) --open;
        ended[size_t(c)] = true;
        continue;
      }
      if (ended[size_t(c)] || row >= kHeavyListCap || count != WidthOf(c) || n - at < count) return std::nullopt;
      char16_t text[kTotalWidth];
      for (int i = 0; i < count; ++i) text[i] = p[at + i];
      at += count;
      const std::optional<int32_t> time = ParseFixedSeconds(QStringView(text, count));
      if (!time) return std::nullopt;
      (c < 9 ? lists.kiho[size_t(c)] : lists.pooled).push_back(*time);
    }
  }
  if (at != n) return std::nullopt;
  // A cache is written ascending; one sorted otherwise by hand still holds the same times.
  const auto ascending = [](std::vector<int32_t>& column) {
    if (!std::is_sorted(column.begin(), column.end())) std::sort(column.begin(), column.end());
  };
  for (auto& column : lists.kiho) ascending(column);
  ascending(lists.pooled);
  return lists;
}

HeavyCacheRead ReadHeavyCacheFile(const QString& path) {
  QFile file(path);
  if (!OpenFileForReading(file)) return {std::nullopt, NameIsTaken(path) ? UnreadableFileMessage(path) : QString()};
  const QByteArray bytes = file.read(HeavyCacheMaxBytes() + 1);
  if (file.error() != QFileDevice::NoError) return {std::nullopt, UnreadableFileMessage(path)};
  return {ReadHeavyCache(bytes), {}};
}

}  // namespace kt
