#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "platform/record_io.h"
#include "records/time_log.h"

namespace kt {

struct SharedState;

// Where entries go: the ranking keeper's mail address and entry page.
inline constexpr char16_t kEntryMailAddress[] = u"entry@kanatobi.example";
inline constexpr char16_t kEntryPageAddress[] = u"https://kanatobi.example/ranking/entry/";

inline constexpr int kEntryModeCount = 4;
using EntryLogs = std::array<TimeLog, kEntryModeCount>;
using EntryTimes = std::array<float, kEntryModeCount>;

// What the record-entry form shows and sends, computed once when it opens; per mode in ModeIndex
// order.
struct EntryData {
  EntryTimes ModeTime{};                             // each mode's best time as read, 0 or 999.9 without a run
  std::array<int32_t, kEntryModeCount> ModeMarker{};  // the new-best marker of each time log
  std::array<QString, kEntryModeCount> ModeLevel;     // level code or "-"
  std::array<QString, kEntryModeCount> ModeDate;      // as stored, may end in " *"
  std::array<QString, kEntryModeCount> ModeTimeText;  // "#0.000" or "- "
  QString OverallLevel;
  int32_t Points = 0;
  QString LatestDate;
  std::array<QString, 3> CheckNumber;  // CheckPart1..3, one or two digits each
  // The time logs that are there but could not be read, named: the entry would leave their modes
  // out, so nothing is computed from the others and nothing is sent.
  QString Unreadable;

  // At least one mode has a run to send.
  bool HasRecord() const;
};

// The four modes' time logs from the program's folder; a missing file is created empty. Those that
// are there but cannot be read leave `read` unreadable and are named in its message.
EntryLogs ReadEntryLogs(const QString& programFolder, RecordFileRead& read);

EntryData ComputeEntryData(const EntryLogs& logs);

// Points over the four times: 1000 per second under 256, the basic mode counted twice; a mode
// without a run or slower than 256 s adds nothing. Rounded once, on the total, halves to even.
int32_t entryPoints(const EntryTimes& times);

// The record check number from the times, the points and the new-best markers.
std::array<QString, 3> ComputeCheckNumber(const EntryTimes& times, int32_t points,
                                          const std::array<int32_t, kEntryModeCount>& markers);

// The check number's substitution: one-to-one over 0..99.
int CheckTable(int value);

// The text placed on the clipboard: CR LF between lines, none after the last. entryKind 0 新規,
// otherwise 更新; with mailManual the address line closes it.
QString EntryText(const EntryData& data, const QString& handleName, int entryKind, bool mailManual);

// The preview of the form, each line ended by CR LF; "記録がありません。" alone without a record, the
// message naming the time logs alone when some could not be read.
QString EntryPreview(const EntryData& data, const QString& handleName);

// Without a handle name of its own the form takes the name and the entry kind kept in the basic
// mode's record 108.
void TakeStoredHandleName(SharedState& state, const TimeLog& basicModeLog);

// The name as one line: each line break (CR, LF and the other characters that end a line) becomes
// a space, as the settings file keeps it, so the mail text and the settings hold the same name.
QString OneLineName(const QString& name);

// Why a send cannot go ahead, or None.
enum class EntryRefusal { None, NoName, Unreadable, NoRecord };
EntryRefusal CheckEntry(const QString& typedName, const EntryData& data);

}  // namespace kt
