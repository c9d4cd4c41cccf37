#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

#include "records/text_column.h"

namespace kt {

// One complete run keystroke by keystroke.
struct DetailRecord {
  static constexpr int kPositions = 400;
  static constexpr int kWordOrdinals = 201;

  TextColumn<kPositions> KeyLetter;
  std::array<float, kPositions> KeyInterval{};
  std::array<int32_t, kPositions> KeyWordOrdinal{};
  std::array<float, kPositions> MissLoss{};
  TextColumn<kPositions> KeyPatternCode;
  float Time = 0;
  std::array<float, 8> Lap{};
  int32_t Misses = 0;
  TextColumn<kWordOrdinals> RunWordText;
  int32_t PlaceOrDay = 0;

  void read(RecordReader& in);
  void write(RecordWriter& out) const;
  bool isEmpty() const { return Time == 0; }
  bool operator==(const DetailRecord&) const = default;
};

// The mode's four detail records.
struct DetailLog {
  static constexpr int kLastRunSlot = 0;
  static constexpr int kBestSlot = 1;
  static constexpr int kNoMissBestSlot = 2;
  static constexpr int kFewMissBestSlot = 3;
  static constexpr int kSlotCount = 4;

  std::array<DetailRecord, kSlotCount> records;

  DetailRecord& operator[](int i) { return records[static_cast<size_t>(i)]; }
  const DetailRecord& operator[](int i) const { return records[static_cast<size_t>(i)]; }

  static DetailLog FromBytes(const QByteArray& bytes);
  void read(RecordReader& in);
  QByteArray toBytes() const;
};

// Whole days since 1899-12-30, the date serial kept in records 2 and 3.
int32_t DateSerial(const QDate& day);

// Copies slot 0 into slot 1, 2 or 3; records 2 and 3 then take today's serial.
void CopyDetail(DetailLog& log, int slot, const QDate& today);

}  // namespace kt
