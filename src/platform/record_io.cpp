#include "platform/record_io.h"

#include <QtEndian>
#include <cstring>

#include "platform/cp932.h"

namespace kt {
namespace {

template <typename T>
void AppendLittle(QByteArray& bytes, T v) {
  char raw[sizeof(T)];
  qToLittleEndian(v, raw);
  bytes.append(raw, sizeof(T));
}

}  // namespace

void RecordWriter::putSingle(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  AppendLittle(bytes_, bits);
}

void RecordWriter::putLong(int32_t v) { AppendLittle(bytes_, v); }
void RecordWriter::putInteger(int16_t v) { AppendLittle(bytes_, v); }
void RecordWriter::putByte(uint8_t v) { bytes_.append(char(v)); }

void RecordWriter::putString(const QString& text) {
  QByteArray raw = ToCp932(text);
  if (raw.size() > 0xFFFF) raw.truncate(0xFFFF);
  AppendLittle(bytes_, uint16_t(raw.size()));
  bytes_.append(raw);
}

void RecordWriter::putFixedString(const QString& text, int width) {
  QByteArray raw = ToCp932(Cp932Left(text, width));
  raw.append(QByteArray(width - raw.size(), ' '));
  bytes_.append(raw);
}

void RecordReader::take(void* out, int n) {
  std::memset(out, 0, size_t(n));
  int available = std::max(0, std::min(n, int(bytes_.size()) - pos_));
  if (available > 0) std::memcpy(out, bytes_.constData() + pos_, size_t(available));
  pos_ += n;
}

float RecordReader::getSingle() {
  unsigned char raw[4];
  take(raw, 4);
  uint32_t bits = qFromLittleEndian<uint32_t>(raw);
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}

int32_t RecordReader::getLong() {
  unsigned char raw[4];
  take(raw, 4);
  return qFromLittleEndian<int32_t>(raw);
}

int16_t RecordReader::getInteger() {
  unsigned char raw[2];
  take(raw, 2);
  return qFromLittleEndian<int16_t>(raw);
}

uint8_t RecordReader::getByte() {
  unsigned char raw[1];
  take(raw, 1);
  return raw[0];
}

QString RecordReader::getString() {
  unsigned char raw[2];
  take(raw, 2);
  int n = qFromLittleEndian<uint16_t>(raw);
  int start = std::min(pos_, int(bytes_.size()));
  int available = std::max(0, std::min(n, int(bytes_.size()) - start));
  QString text = FromCp932(bytes_.mid(start, available));
  pos_ += n;
  return text;
}

QString RecordReader::getFixedString(int width) {
  int start = std::min(pos_, int(bytes_.size()));
  int available = std::max(0, std::min(width, int(bytes_.size()) - start));
  QString text = FromCp932(bytes_.mid(start, available));
  pos_ += width;
  return text;
}

}  // namespace kt
