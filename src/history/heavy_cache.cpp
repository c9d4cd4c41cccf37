#include "history/heavy_cache.h"

#include <QDir>
#include <algorithm>
#include <charconv>

#include "platform/date_format.h"

namespace kt {
namespace {

constexpr int kColumns = 10;
constexpr int kTotalWidth = 7;
constexpr int kLapWidth = 6;

int WidthOf(int column) { return column == 0 ? kTotalWidth : kLapWidth; }

const std::vector<int32_t>& ColumnOf(const HeavyLists& lists, int column) {
  return column < 9 ? lists.kiho[size_t(column)] : lists.pooled;
}

bool IsCacheName(const QString& name, int modeIndex) {
  if (name.size() != 11 || !name.endsWith(QStringLiteral(".kzb"), Qt::CaseInsensitive)) return false;
  if (name[6] != QChar(u'0' + modeIndex)) return false;
  for (int i = 0; i < 6; ++i)
    if (name[i] < u'0' || name[i] > u'9') return false;
  return true;
}

// The time as the history lines write it ("#0.000", right-aligned), appended as ASCII.
void AppendTime(QByteArray& out, int32_t ms, int width) {
  char digits[16];
  const auto whole = std::to_chars(digits, digits + sizeof digits, ms / 1000).ptr - digits;
  const int length = int(whole) + 4;
  out.append(QByteArray(std::max(0, width - length), ' '));
  out.append(digits, whole);
  const int frac = ms % 1000;
  const char tail[4] = {'.', char('0' + frac / 100), char('0' + frac / 10 % 10), char('0' + frac % 10)};
  out.append(tail, 4);
}

}  // namespace

QString HeavyCacheName(const QDate& written, int modeIndex) {
  return FormatStamp(QDateTime(written, QTime(0, 0)), u"yymmdd") + QString::number(modeIndex) + QStringLiteral(".kzb");
}

QString FindHeavyCache(const QString& historyFolder, int modeIndex) {
  QStringList names = QDir(historyFolder).entryList(QDir::Files, QDir::Name);
  for (const QString& name : names)
    if (IsCacheName(name, modeIndex)) return name;
  return {};
}

QByteArray HeavyCacheBytes(const HeavyLists& lists) {
  QByteArray out;
  out.reserve(kHeavyCacheRows * kColumns * 2 + kHeavyListCap * (kTotalWidth + 9 * kLapWidth));
  for (int row = 0; row < kHeavyCacheRows; ++row) {
    for (int c = 0; c < kColumns; ++c) {
      const std::vector<int32_t>& column = ColumnOf(lists, c);
      if (size_t(row) < column.size() && row < kHeavyListCap) {
        const int width = WidthOf(c);
        out.append(char(width));
        out.append('\0');
        AppendTime(out, column[size_t(row)], width);
      } else {
        out.append(2, '\0');
      }
    }
  }
  return out;
}

std::optional<HeavyLists> ReadHeavyCache(const QByteArray& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  qsizetype at = 0;
  std::array<bool, kColumns> ended{};
  HeavyLists lists;
  for (int row = 0; row < kHeavyCacheRows; ++row) {
    for (int c = 0; c < kColumns; ++c) {
      if (n - at < 2) return std::nullopt;
      const int count = p[at] | p[at + 1] << 8;
      at += 2;
      if (count == 0) {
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

}  // namespace kt
