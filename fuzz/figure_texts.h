// What the result windows show from a damaged file: texts, never a number that is not one, and
// never one wider than the column it stands in.
#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>
#include <cstring>

namespace kt::fuzzing {

// How a column shows its figure: `before` and `after` its number (a unit, brackets), at most
// `width` characters in all, trailing spaces aside.
struct Column {
  int width;
  QStringView before = {};
  QStringView after = {};
  bool negative = false;  // a figure that may fall below 0
};

// The column's text is empty or a dash (nothing to show) or a plain decimal number in its frame: no
// exponent, no "nan" or "inf", no sign unless the column may be negative.
inline bool ShowsAFigureOrNone(const QString& text, const Column& column) {
  QStringView t = QStringView(text);
  while (t.endsWith(u' ')) t.chop(1);
  if (t.isEmpty() || t == u"-") return true;
  if (t.size() > column.width || !t.startsWith(column.before) || !t.endsWith(column.after)) return false;
  t = t.sliced(column.before.size(), t.size() - column.before.size() - column.after.size()).trimmed();
  if (t == u"-") return true;  // a frame around no figure
  if (column.negative && t.startsWith(u'-')) t = t.sliced(1);
  if (t.isEmpty() || t.startsWith(u'.') || t.endsWith(u'.')) return false;
  int points = 0;
  for (QChar c : t) {
    if (c == u'.') ++points;
    else if (c < u'0' || c > u'9') return false;
  }
  return points <= 1;
}

// An input of two files: a 32-bit little-endian length, that many bytes of the first, the rest the
// second. A length past the end gives the first file everything.
inline void SplitTwoFiles(const uint8_t* data, size_t size, QByteArray& first, QByteArray& second) {
  uint32_t length = 0;
  if (size >= 4) std::memcpy(&length, data, 4);
  const size_t rest = size >= 4 ? size - 4 : 0;
  const size_t cut = length < rest ? length : rest;
  const char* bytes = reinterpret_cast<const char*>(data) + (size >= 4 ? 4 : size);
  first = QByteArray(bytes, qsizetype(cut));
  second = QByteArray(bytes + cut, qsizetype(rest - cut));
}

}  // namespace kt::fuzzing
