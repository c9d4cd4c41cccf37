// What the result windows show from a damaged file: texts, never a number that is not one.
#pragma once
#include <QString>
#include <cstdint>
#include <cstring>

namespace kt::fuzzing {

inline bool ShowsANumberOrNone(const QString& text) {
  return !text.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
         !text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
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
