#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/file_store.h"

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
  // Reads an open file a piece at a time, only as far as the fields ask: a file far longer than its
  // records (a damaged copy) costs no more than they do. Such a reader is not to be copied: both
  // copies would read on from the one file.
  explicit RecordReader(QIODevice& source) : source_(&source) {}
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  float getSingle();
  int32_t getLong();
  // A run of Singles or Longs in one piece, read as the same fields one by one would be: a field cut
  // by the end of the data keeps the bytes it has, the fields past it are zeros.
  void getRun(std::span<float> out);
  void getRun(std::span<int32_t> out);
  int16_t getInteger();
  bool getBoolean() { return getInteger() != 0; }
  uint8_t getByte();
  QString getString();
  // A String field's bytes as the data holds them (fewer when the data ends inside it), undecoded;
  // valid until the next read.
  QByteArrayView getStringBytes();
  QString getFixedString(int width);

  // Whether the data is what writing back the records read from it gives, `written()`, followed by
  // nothing or by a stale tail that the saves keep: then a save loses none of its bytes. Empty data
  // (a new file) writes nothing of its own back, and `written` is not asked. Reads on from the
  // source as far as needed.
  bool readsBackAs(const std::function<QByteArray()>& written);

  int pos() const { return pos_; }
  // The bytes read so far.
  QByteArrayView data() const { return bytes_; }
  void seek(int pos) { pos_ = pos < 0 ? 0 : pos; }
  bool atEnd() { return !holds(1); }
  int size() const { return int(bytes_.size()); }

 private:
  // True when the data holds n bytes from the current position, read from the source if need be.
  bool holds(int n) { return pos_ <= int(bytes_.size()) - n || (source_ && fill(qint64(pos_) + n)); }
  bool fill(qint64 end);
  // Copies n bytes from the current position, zero-filled past the end, and advances.
  void take(void* out, int n);
  // The n bytes from the current position that the data holds, and advances by n.
  QByteArrayView takeBytes(int n);
  template <typename T>
  T takeLittle();
  template <typename T>
  void takeRun(std::span<T> out);

  QByteArray bytes_;
  int pos_ = 0;
  QIODevice* source_ = nullptr;  // none once it has run dry
};

// What the read of a record file has for the user.
struct RecordFileRead {
  // False when the file is there but nothing could be taken from it (it reads as zeros): no save
  // may replace it.
  bool readable = true;
  // Why it could not be read, or, for a damaged file, where its copy was kept; empty otherwise.
  QString message;
};

// Adds a read of another file to one that may already hold others.
void AddRead(RecordFileRead& into, const RecordFileRead& read);

// Reads a record file from its first byte with `read`, as far as the records reach: a stale or
// damaged tail, however long, is never read. A missing file is created empty; it and a file that
// cannot be read (a read error anywhere included) give zeros and empty strings. An empty path (a
// mode without files) reads as zeros. Without createMissing nothing is created.
// A file that does not read back as `written` gives it (what a save would write of what was read)
// is kept as it is (KeepDamagedFile) before any save can replace it; one that cannot be kept is
// taken as a file that cannot be read.
RecordFileRead ReadRecordFile(const QString& path, const std::function<void(RecordReader&)>& read,
                              const std::function<QByteArray()>& written, bool createMissing = true);

// The same into `records`, a record file type with read(RecordReader&) and toBytes().
template <typename Records>
RecordFileRead ReadRecordFile(const QString& path, Records& records, bool createMissing = true) {
  return ReadRecordFile(path, [&](RecordReader& in) { records.read(in); }, [&] { return records.toBytes(); },
                        createMissing);
}

// Writes back a record file that `read` took whole: never one that could not be read. A damaged
// file's kept copy is said first.
SaveResult SaveAfterRead(const QString& path, const RecordFileRead& read, const QByteArray& bytes);

// A record file type with read(RecordReader&), read from bytes already in memory.
template <typename Records>
Records ReadRecords(const QByteArray& bytes) {
  Records records;
  RecordReader in(bytes);
  records.read(in);
  return records;
}

// The same into a fresh value of a record file type with read(RecordReader&).
template <typename Records>
Records ReadRecordFile(const QString& path) {
  Records records;
  ReadRecordFile(path, records);
  return records;
}

}  // namespace kt
