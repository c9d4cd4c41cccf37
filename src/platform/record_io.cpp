/*
 * Writes record fields into a growing little-endian byte array and reads them back, either from
 * bytes in memory or from an open device that is read into memory as the fields ask for it. A read
 * past the end never fails: the reader keeps one position that may run beyond its data, so once a
 * field is cut, every later field reads as zero. ReadRecordFile runs the caller's read, checks
 * that writing the records back reproduces the start of the file, and keeps a damaged file aside;
 * otherwise it falls back to reading empty data. SaveAfterRead then refuses to write over a file
 * whose read was unreadable.
 */
#include "platform/record_io.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "platform/cp932.h"
#include "platform/file_store.h"

namespace kt {
namespace {

// In place: an append of a few bytes costs more than the bytes.
template <typename T>
void AppendLittle(QByteArray& bytes, T v) {
  const qsizetype at = bytes.size();
  bytes.resize(at + qsizetype(sizeof(T)));
  qToLittleEndian(v, bytes.data() + at);
}

}  // namespace

// The float's bit pattern is written, so a Single is its four IEEE bytes, low byte first.
void RecordWriter::putSingle(float v) { AppendLittle(bytes_, std::bit_cast<uint32_t>(v)); }

void RecordWriter::putSingles(std::span<const float> values) {
  const qsizetype at = bytes_.size();
  bytes_.resize(at + qsizetype(values.size_bytes()));
  qToLittleEndian<uint32_t>(values.data(), qsizetype(values.size()), bytes_.data() + at);
}

void RecordWriter::putLong(int32_t v) { AppendLittle(bytes_, v); }

void RecordWriter::putLongs(std::span<const int32_t> values) {
  const qsizetype at = bytes_.size();
  bytes_.resize(at + qsizetype(values.size_bytes()));
  qToLittleEndian<int32_t>(values.data(), qsizetype(values.size()), bytes_.data() + at);
}
void RecordWriter::putInteger(int16_t v) { AppendLittle(bytes_, v); }
void RecordWriter::putByte(uint8_t v) { bytes_.append(char(v)); }

void RecordWriter::putString(QStringView text) {
  // Most record strings are one ASCII letter or none: count and byte in one piece.
  if (text.size() <= 1 && (text.isEmpty() || text.front().unicode() < 0x80)) {
    // The uint16 count is one byte and a zero, so "" becomes 00 00 and "A" becomes 01 00 41; the
    // third byte is appended only when there is a letter.
    const char field[3] = {char(text.size()), 0, text.isEmpty() ? '\0' : char(text.front().unicode())};
    bytes_.append(field, 2 + text.size());
    return;
  }
  // The count goes before the bytes, known once they are written.
  const qsizetype at = bytes_.size();
  AppendLittle(bytes_, uint16_t(0));
  AppendCp932(bytes_, text);
  // The field is capped at what a uint16 count can hold: 70000 encoded bytes are cut to 65535, and
  // truncate drops the rest.
  const qsizetype count = std::min<qsizetype>(bytes_.size() - at - 2, 0xFFFF);
  bytes_.truncate(at + 2 + count);
  qToLittleEndian(uint16_t(count), bytes_.data() + at);
}

void RecordWriter::putFixedString(const QString& text, int width) {
  QByteArray raw = ToCp932(Cp932Left(text, width));
  raw.append(QByteArray(width - raw.size(), ' '));
  bytes_.append(raw);
}

bool RecordReader::fill(qint64 end) {
  // Whole pieces: a file of many short fields is not read a few bytes at a time.
  constexpr qint64 kPiece = 64 * 1024;
  while (bytes_.size() < end) {
    const qsizetype at = bytes_.size();
    // With end 10 and nothing held, 65536 bytes are asked for, and bytes_ is then cut back to what
    // the source actually gave.
    const qint64 want = std::max(end - at, kPiece);
    bytes_.resize(at + qsizetype(want));
    const qint64 got = source_->read(bytes_.data() + at, want);
    bytes_.resize(at + qsizetype(std::max<qint64>(got, 0)));
    // An end of file and a read error both drop the source, so holds answers from the held bytes
    // alone from then on.
    if (got <= 0) {
      source_ = nullptr;
      return false;
    }
  }
  return true;
}

void RecordReader::take(void* out, int n) {
  holds(n);
  std::memset(out, 0, size_t(n));
  int available = std::max(0, std::min(n, int(bytes_.size()) - pos_));
  if (available > 0) std::memcpy(out, bytes_.constData() + pos_, size_t(available));
  // The position moves by n even past the end, so every later field also reads as zeros.
  pos_ += n;
}

template <typename T>
T RecordReader::takeLittle() {
  // Read where the bytes are; only a field cut by the end of the data needs the zero-filled copy.
  if (holds(int(sizeof(T)))) {
    const T v = qFromLittleEndian<T>(bytes_.constData() + pos_);
    pos_ += int(sizeof(T));
    return v;
  }
  unsigned char raw[sizeof(T)];
  take(raw, int(sizeof(T)));
  return qFromLittleEndian<T>(raw);
}

float RecordReader::getSingle() { return std::bit_cast<float>(takeLittle<uint32_t>()); }
int32_t RecordReader::getLong() { return takeLittle<int32_t>(); }

template <typename T>
void RecordReader::takeRun(std::span<T> out) {
  static_assert(sizeof(T) == 4);
  using Raw = std::conditional_t<std::is_floating_point_v<T>, uint32_t, T>;
  holds(int(out.size_bytes()));
  // This counts the whole 4-byte fields held. With 10 bytes left and 4 fields asked, whole is 2;
  // the third field comes from its 2 bytes plus zeros, the fourth is zero, and pos moves 16 bytes,
  // as four separate reads would.
  const int whole = std::clamp((int(bytes_.size()) - pos_) / 4, 0, int(out.size()));
  if (whole > 0) qFromLittleEndian<Raw>(bytes_.constData() + pos_, whole, out.data());
  pos_ += whole * 4;
  if (size_t(whole) == out.size()) return;
  out[size_t(whole)] = std::bit_cast<T>(takeLittle<Raw>());
  std::fill(out.begin() + whole + 1, out.end(), T{});
  pos_ += int(out.size() - size_t(whole) - 1) * 4;
}

void RecordReader::getRun(std::span<float> out) { takeRun(out); }
void RecordReader::getRun(std::span<int32_t> out) { takeRun(out); }
int16_t RecordReader::getInteger() { return takeLittle<int16_t>(); }
uint8_t RecordReader::getByte() { return takeLittle<uint8_t>(); }

QByteArrayView RecordReader::takeBytes(int n) {
  holds(n);
  const int start = pos_;
  pos_ += n;
  // The view ends at the data's end. With size 10, pos 8 and n 5, it holds the 2 bytes from 8 and
  // leaves pos at 13; a start already past the end gives an empty view.
  if (pos_ <= int(bytes_.size())) return QByteArrayView(bytes_.constData() + start, n);
  const int within = std::min(start, int(bytes_.size()));
  return QByteArrayView(bytes_.constData() + within, int(bytes_.size()) - within);
}

QByteArrayView RecordReader::getStringBytes() { return takeBytes(takeLittle<uint16_t>()); }

QString RecordReader::getString() { return FromCp932(getStringBytes()); }

// A negative width reads zero bytes, so the position never moves back.
QString RecordReader::getFixedString(int width) { return FromCp932(takeBytes(std::max(width, 0))); }

bool RecordReader::readsBackAs(const std::function<QByteArray()>& written) {
  // One byte tells empty data from data, before `written` is asked.
  if (source_) fill(1);
  if (bytes_.isEmpty()) return true;
  const QByteArray bytes = written();
  // Reading stops where the written bytes end; a longer tail stays unread, and startsWith accepts
  // it.
  if (source_) fill(bytes.size());
  return QByteArrayView(bytes_).startsWith(bytes);
}

void AddRead(RecordFileRead& into, const RecordFileRead& read) {
  // Once any file is unreadable, the sum stays unreadable.
  into.readable = into.readable && read.readable;
  AddMessage(into.message, read.message);
}

SaveResult SaveAfterRead(const QString& path, const RecordFileRead& read, const QByteArray& bytes) {
  if (!read.readable) return UnreadableFileNotSaved(path);
  SaveResult result{true, read.message};
  AddFailure(result, ReplaceFileKeepingTail(path, bytes));
  return result;
}

RecordFileRead ReadRecordFile(const QString& path, const std::function<void(RecordReader&)>& read,
                              const std::function<QByteArray()>& written, bool createMissing) {
  QFile file(path);
  RecordFileRead result;
  if (!path.isEmpty() && OpenFileForReading(file)) {
    RecordReader in(file);
    read(in);
    const bool readsBack = in.readsBackAs(written);
    // A read error is no end of file: the records after it are not empty, only not read.
    if (file.error() == QFileDevice::NoError) {
      if (readsBack) return result;
      const SaveResult kept = KeepDamagedFile(path);
      result.message = kept.message;
      // A damaged file that was kept returns what was read, with the copy's place in the message;
      // a failed keep falls through to the unreadable case below.
      if (kept.ok) return result;
    }
  }
  const bool missing = path.isEmpty() || !NameIsTaken(path);
  if (!path.isEmpty() && missing && createMissing) AppendToFile(path, {});
  RecordReader none{QByteArray()};
  // Reading again from empty data leaves the records with what empty data gives, not with what the
  // failed or damaged read left.
  read(none);
  // Only a missing or pathless file counts as readable, so an existing file that failed blocks
  // every save.
  result.readable = missing;
  if (!missing && result.message.isEmpty()) result.message = UnreadableFileMessage(path);
  return result;
}

}  // namespace kt
