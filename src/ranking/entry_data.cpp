/*
 * Turns the four modes' time logs into the figures of a ranking entry and the texts built from
 * them. ReadEntryLogs fills one log per mode, ComputeEntryData derives times, levels, points,
 * latest date and check number from each mode's best run, and the text builders and CheckEntry
 * work from that data. Handle names pass through OneLineName before entering any text.
 */
#include "ranking/entry_data.h"

#include <cmath>
#include <numeric>

#include "core/level.h"
#include "core/shared_state.h"
#include "platform/number_format.h"
#include "platform/record_io.h"
#include "records/record_files.h"

namespace kt {
namespace {

constexpr float kPointsCeiling = 256;  // seconds: no points from here on
const QString kCrLf = QStringLiteral("\r\n");

// The labels of the four mode lines, in ModeIndex order.
constexpr const char16_t* kModeLabels[kEntryModeCount] = {u"◇基本常用語 : ", u"◇カタカナ語 : ", u"◇漢　字 : ",
                                                          u"◇慣用句・ことわざ : "};

bool HasTime(float t) { return t > 0 && t < 999; }

// The times as the points count them: no run, or slower than the ceiling, is the ceiling.
EntryTimes CappedTimes(const EntryTimes& times) {
  EntryTimes capped = times;
  // Zero, negative and NaN times fail this test, so each of them becomes the ceiling and earns no
  // points.
  for (float& t : capped)
    if (!(t > 0 && t <= kPointsCeiling)) t = kPointsCeiling;
  return capped;
}

QString Header(int entryKind) {
  return entryKind == 0 ? QStringLiteral("------------　<　新規参加　>  ------------")
                        : QStringLiteral("------------　<　記録更新　>  ------------");
}

// Lines 4 to 9 of the entry text, shared with the preview.
QString ResultLines(const EntryData& d) {
  QString text = QStringLiteral("【カナトビ】ver2.2.3") + kCrLf;
  text += QStringLiteral("★総合ポイント : ") + QString::number(d.Points) + QStringLiteral(" ☆総合レベル : ") +
          d.OverallLevel + kCrLf;
  for (int m = 0; m < kEntryModeCount; ++m) {
    text += QString::fromUtf16(kModeLabels[m]) + d.ModeTimeText[size_t(m)] + QStringLiteral("秒 ") +
            d.ModeLevel[size_t(m)] + kCrLf;
  }
  return text;
}

// A marker read from a file may be anything; it enters the check number as its last digit.
int MarkerDigit(int32_t marker) { return int((marker % 10 + 10) % 10); }

}  // namespace

bool EntryData::HasRecord() const {
  return std::any_of(ModeTimeText.begin(), ModeTimeText.end(), [](const QString& t) { return t != u"- "; });
}

EntryLogs ReadEntryLogs(const QString& programFolder, RecordFileRead& read) {
  EntryLogs logs;
  for (int m = 0; m < kEntryModeCount; ++m) AddRead(read, ReadRecordFile(TimeLogPath(programFolder, m), logs[size_t(m)]));
  return logs;
}

int32_t entryPoints(const EntryTimes& times) {
  const EntryTimes t = CappedTimes(times);
  // Each mode earns 1000 points per second under the ceiling, and the first mode counts twice:
  // times 10, 20, none and 300 cap to 10, 20, 256 and 256, which gives 1000 × (2 × 246 + 236) =
  // 728000.
  const double total = 1000.0 * (2.0 * (kPointsCeiling - double(t[0])) + (kPointsCeiling - double(t[1])) +
                                 (kPointsCeiling - double(t[2])) + (kPointsCeiling - double(t[3])));
  return int32_t(std::nearbyint(total));  // the default rounding mode: halves to even
}

int CheckTable(int value) { return (value * 37 + 11) % 100; }

std::array<QString, 3> ComputeCheckNumber(const EntryTimes& times, int32_t points,
                                          const std::array<int32_t, kEntryModeCount>& markers) {
  // A mode that earns no points counts nothing.
  double seconds = 0;
  for (float t : CappedTimes(times))
    if (t != kPointsCeiling) seconds += t;
  const int64_t ms = std::llround(seconds * 1000);
  // Before the wrap, a part is at most 99 + 9 + 27 = 135, so one subtraction of 100 keeps it in
  // 0..99. The parts are not zero-padded, so the joined check number varies in length.
  auto wrap = [](int part) { return part > 99 ? part - 100 : part; };
  // With 728000 points, 30 seconds and all markers 0: 728000 % 97 = 15 gives 66, 30000 % 89 = 7
  // gives 70, and 30000 / 89 % 83 = 5 gives 96, so the check number reads 667096.
  const int part1 = CheckTable(int(std::abs(points) % 97));
  const int part2 = wrap(CheckTable(int(ms % 89)) + MarkerDigit(markers[2]) + 3 * MarkerDigit(markers[3]));
  const int part3 = wrap(CheckTable(int(ms / 89 % 83)) + MarkerDigit(markers[0]) + 3 * MarkerDigit(markers[1]));
  return {QString::number(part1), QString::number(part2), QString::number(part3)};
}

EntryData ComputeEntryData(const EntryLogs& logs) {
  EntryData d;
  bool allTimed = true;
  for (int m = 0; m < kEntryModeCount; ++m) {
    const auto i = size_t(m);
    const TimeLog& log = logs[i];
    const TimeRecord* best = log.bestRun();
    const float t = best ? best->Time : 0;
    d.ModeTime[i] = t;
    d.ModeMarker[i] = log[TimeLog::kNewBestMarker].Misses;
    d.ModeLevel[i] = HasTime(t) ? LevelFor(t).code : QStringLiteral("-");
    d.ModeDate[i] = best ? best->Date : QString();
    d.ModeTimeText[i] = t == 0 || t > 998 ? QStringLiteral("- ") : FormatNumber(t, u"#0.000");
    if (t == 0 || t > 999) allTimed = false;
  }
  const EntryTimes& t = d.ModeTime;
  // The overall level weighs the first mode twice over five shares, as the points do, and is given
  // only when every mode has a time.
  d.OverallLevel = allTimed ? LevelFor((2 * t[0] + t[1] + t[2] + t[3]) / 5).code : QStringLiteral("-");
  d.Points = entryPoints(t);
  // This is the greatest date string by QString comparison; the empty dates of modes without a run
  // never win over a non-empty one.
  d.LatestDate = *std::max_element(d.ModeDate.begin(), d.ModeDate.end());
  d.CheckNumber = ComputeCheckNumber(t, d.Points, d.ModeMarker);
  return d;
}

QString EntryText(const EntryData& d, const QString& handleName, int entryKind, bool mailManual) {
  QString text = Header(entryKind) + kCrLf;
  text += QStringLiteral("◆掲載名（ハンドルネーム） :  ") + OneLineName(handleName) + kCrLf;
  text += kCrLf;
  text += ResultLines(d);
  text += QStringLiteral("◆達成日 : ") + d.LatestDate + QStringLiteral(" ◆チェックNO.") + d.CheckNumber[0] +
          d.CheckNumber[1] + d.CheckNumber[2] + kCrLf;
  text += QStringLiteral("※チェックNO．は記録の認証に使用します。") + kCrLf;
  text += Header(entryKind);
  if (mailManual) text += kCrLf + QStringLiteral("送付先 Address : ") + QString::fromUtf16(kEntryMailAddress);
  return text;
}

QString EntryPreview(const EntryData& d, const QString& handleName) {
  // An unreadable log's message takes precedence over everything else, and a missing record comes
  // next; the preview masks the check number.
  if (!d.Unreadable.isEmpty()) return d.Unreadable;
  if (!d.HasRecord()) return QStringLiteral("記録がありません。");
  QString text = QStringLiteral("◆掲載名（ハンドルネーム）: ") + OneLineName(handleName) + kCrLf + kCrLf;
  text += ResultLines(d);
  text += QStringLiteral("◆達成日 : ") + d.LatestDate + QStringLiteral(" ◆チェックNO.XXXXXX") + kCrLf;
  return text;
}

QString OneLineName(const QString& name) {
  QString line = name;
  // Each line-break character, including NEL and the Unicode line and paragraph separators,
  // becomes one space, so the length is unchanged and CRLF becomes two spaces.
  for (QChar& c : line) {
    const char16_t u = c.unicode();
    if (u == u'\r' || u == u'\n' || u == u'\v' || u == u'\f' || u == 0x85 || u == 0x2028 || u == 0x2029) c = u' ';
  }
  return line;
}

void TakeStoredHandleName(SharedState& state, const TimeLog& basicModeLog) {
  // A name already in the shared state is kept. Only an empty one is filled from the basic mode's
  // kTopLap10 record, whose Misses field also sets the entry kind that Header tests against 0.
  if (!state.EntryHandleName().isEmpty()) return;
  const TimeRecord& kept = basicModeLog[TimeLog::kTopLap10];
  state.EntryHandleName() = OneLineName(kept.Name);
  state.EntryKind() = kept.Misses;
}

EntryRefusal CheckEntry(const QString& typedName, const EntryData& data) {
  // Refusals are checked in this order: a blank or whitespace-only name, then an unreadable log,
  // then the lack of a record.
  if (typedName.trimmed().isEmpty()) return EntryRefusal::NoName;
  if (!data.Unreadable.isEmpty()) return EntryRefusal::Unreadable;
  if (!data.HasRecord()) return EntryRefusal::NoRecord;
  return EntryRefusal::None;
}

}  // namespace kt
