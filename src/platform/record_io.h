#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <span>

namespace kt {

// Little-endian record fields as the record files store them: Single = float32, Long = int32,
// Integer = int16, Boolean = int16 (-1 true, 0 false), Byte = uint8, String = uint16 byte count
// followed by code page 932 bytes, fixed strings = exactly `width` bytes padded with spaces.
class RecordWriter {
 public:
  void putSingle(float v);
  // A run of Singles in one piece: the statistics files hold nothing else.
  void putSingles(std::span<const float> values);
  void putLong(int32_t v);
  void putLongs(std::span<const int32_t> values);
  void putInteger(int16_t v);
  void putBoolean(bool v) { putInteger(v ? -1 : 0); }
  void putByte(uint8_t v);
  void putString(QStringView text);
  void putFixedString(const QString& text, int width);
  void putBytes(QByteArrayView bytes) { bytes_.append(bytes); }
  // For a file of known size, written in one piece.
  void reserve(int size) { bytes_.reserve(size); }

  const QByteArray& bytes() const { return bytes_; }
  int size() const { return int(bytes_.size()); }

 private:
  QByteArray bytes_;
};

// Reads the same fields back. Reading past the end gives zeros and empty strings, as reading a
// short or missing record file must.
class RecordReader {
 public:
  explicit RecordReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

  float getSingle();
  void getSingles(std::span<float> out);
  int32_t getLong();
  void getLongs(std::span<int32_t> out);
  int16_t getInteger();
  bool getBoolean() { return getInteger() != 0; }
  uint8_t getByte();
  QString getString();
  // A String field's bytes as the data holds them (fewer when the data ends inside it), undecoded.
  QByteArrayView getStringBytes();
  QString getFixedString(int width);

  int pos() const { return pos_; }
  QByteArrayView data() const { return bytes_; }
  void seek(int pos) { pos_ = pos < 0 ? 0 : pos; }
  bool atEnd() const { return pos_ >= bytes_.size(); }
  int size() const { return int(bytes_.size()); }

 private:
  // Copies n bytes from the current position, zero-filled past the end, and advances.
  void take(void* out, int n);
  // The n bytes from the current position that the data holds, and advances by n.
  QByteArrayView takeBytes(int n);
  template <typename T>
  T takeLittle();

  QByteArray bytes_;
  int pos_ = 0;
};

// A record file as a fixed array of records, each with read(RecordReader&) and write(RecordWriter&),
// read in turn from the first byte.
template <typename Records>
void ReadRecords(Records& records, const QByteArray& bytes) {
  RecordReader in(bytes);
  for (auto& record : records) record.read(in);
}

template <typename Records>
QByteArray WriteRecords(const Records& records) {
  RecordWriter out;
  for (const auto& record : records) record.write(out);
  return out.bytes();
}

}  // namespace kt
