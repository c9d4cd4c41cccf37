#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <span>

#include "platform/cp932.h"
#include "platform/record_io.h"

namespace kt {

// N String fields in a row of a record (a run's keystroke letters, its pattern codes, its word
// texts), kept as the file holds them: reading copies the row in one piece, writing puts the same
// bytes back however odd its texts are, and a text is decoded only when asked for.
template <int N>
class TextColumn {
 public:
  static constexpr int kSize = N;

  TextColumn() : fields_(Empty()), at_(kEmptyAt) {}

  // Const, so that assigning to it fails to compile instead of changing nothing: use set().
  const QString operator[](size_t i) const { return FromCp932(bytesOf(i)); }

  void set(size_t i, QStringView text) {
    RecordWriter field;
    field.putString(text);
    const int at = at_[i];
    const int old = 2 + int(bytesOf(i).size());
    fields_.replace(at, old, field.bytes());
    const int moved = field.size() - old;
    for (size_t j = i + 1; j < size_t(N); ++j) at_[j] += moved;
  }

  void setAll(std::span<const QString, N> texts) {
    RecordWriter fields;
    for (size_t i = 0; i < size_t(N); ++i) {
      at_[i] = fields.size();
      fields.putString(texts[i]);
    }
    fields_ = fields.bytes();
  }

  void read(RecordReader& in) {
    if (in.atEnd()) {  // a short file: every text empty
      *this = TextColumn();
      in.seek(in.pos() + 2 * N);
      return;
    }
    const int start = in.pos();
    size_t i = 0;
    for (; i < size_t(N) && !in.atEnd(); ++i) {
      at_[i] = in.pos() - start;
      in.getStringBytes();
    }
    if (i == size_t(N) && in.pos() <= in.size()) {
      fields_ = in.data().sliced(start, in.pos() - start).toByteArray();
      return;
    }
    // The data ends inside the row: each field keeps the bytes it has, and the count it then has;
    // the fields past the end are empty.
    in.seek(start);
    RecordWriter fields;
    for (i = 0; i < size_t(N) && !in.atEnd(); ++i) {
      at_[i] = fields.size();
      const QByteArrayView bytes = in.getStringBytes();
      fields.putInteger(int16_t(uint16_t(bytes.size())));
      fields.putBytes(bytes);
    }
    const int rest = N - int(i);
    for (const int empty = fields.size() - 2 * int(i); i < size_t(N); ++i) at_[i] = empty + 2 * int(i);
    fields.putBytes(QByteArrayView(Empty()).first(2 * rest));
    in.seek(in.pos() + 2 * rest);
    fields_ = fields.bytes();
  }

  void write(RecordWriter& out) const { out.putBytes(fields_); }

  // The same bytes on disk.
  bool operator==(const TextColumn& other) const { return fields_ == other.fields_; }

 private:
  static constexpr std::array<int32_t, N> kEmptyAt = [] {
    std::array<int32_t, N> at{};
    for (size_t i = 0; i < size_t(N); ++i) at[i] = int32_t(2 * i);
    return at;
  }();

  static QByteArray Empty() {
    static const QByteArray empty(2 * N, '\0');
    return empty;
  }

  QByteArrayView bytesOf(size_t i) const {
    const char* field = fields_.constData() + at_[i];
    return QByteArrayView(field + 2, qFromLittleEndian<uint16_t>(field));
  }

  QByteArray fields_;            // the N fields as written: count, then code page 932 bytes
  std::array<int32_t, N> at_;    // where each field starts in fields_
};

}  // namespace kt
