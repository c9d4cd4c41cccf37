/*
 * Turns a parsed ranking file and the four modes' time logs into the ranking view's data.
 * BuildRankingData takes each mode's current and attainable times from UserTimesOf and scores them
 * with ModePoints. PlaceRows then inserts the user's two rows into the overall section and into
 * each mode section, and FormRanks numbers the rows. Row 0 of every table is an empty row, so each
 * loop over a table starts at 1, and FindUserRow can use 0 for absent. StatsOf and DeviationScore
 * share the speed 24000 / time.
 */
#include "ranking/ranking_data.h"

#include <cmath>

#include "core/level.h"
#include "platform/file_store.h"
#include "platform/record_io.h"
#include "platform/number_format.h"
#include "records/record_files.h"

namespace kt {
namespace {

float NoRecordIfOutside(float seconds) { return HoldsRun(seconds) ? seconds : kNoRecordTime; }

// A time counts as a record only when it is nonzero and at most 998, so the no-record time 999 is
// excluded.
bool HasRecord(float seconds) { return seconds != 0 && seconds <= 998; }

QString OverallLevel(const std::array<UserTimes, kModeCount>& times, float UserTimes::*which) {
  for (const UserTimes& t : times)
    if (!HasRecord(t.*which)) return QStringLiteral(" -");
  // Mode 0 counts twice over five shares: times of 20, 30, 40 and 50 s give (40 + 30 + 40 + 50) /
  // 5 = 32 s.
  const float overall = (2 * times[0].*which + times[1].*which + times[2].*which + times[3].*which) / 5;
  return LevelFor(overall).code;
}

TableRow UserRow(RowKind kind) {
  TableRow row;
  row.kind = kind;
  const bool current = kind == RowKind::Current;
  row.cells.RowName = current ? QStringLiteral("Current") : QStringLiteral("Kanou");
  // The value texts "cu" and "ka" never equal a participant's numeric text, so FormRanks starts a
  // new run at each user row and again at the participant below it.
  row.cells.RowValue = current ? QStringLiteral("cu") : QStringLiteral("ka");
  return row;
}

// Places the user's rows above the first participant that `reaches` accepts, else after the last.
template <class Reaches>
RankingTable PlaceRows(const std::vector<RankingRow>& rows, Reaches reaches) {
  RankingTable table;
  table.reserve(rows.size() + 3);
  table.emplace_back();
  bool attainablePlaced = false;
  bool currentPlaced = false;
  for (const RankingRow& row : rows) {
    // Attainable is tested first, so when both rows land above the same participant, the
    // attainable row stands above the current one.
    if (!attainablePlaced && reaches(row.Value, RowKind::Attainable)) {
      table.push_back(UserRow(RowKind::Attainable));
      attainablePlaced = true;
    }
    if (!currentPlaced && reaches(row.Value, RowKind::Current)) {
      table.push_back(UserRow(RowKind::Current));
      currentPlaced = true;
    }
    table.push_back(TableRow{RowKind::Participant, row, 0});
  }
  if (!attainablePlaced) table.push_back(UserRow(RowKind::Attainable));
  if (!currentPlaced) table.push_back(UserRow(RowKind::Current));
  return table;
}

// Values 900, 900, a user row and 800 get ranks 1, 1, 3 and 3. The user row differs from the row
// above and takes the ordinal, 3. The 800 row differs from the user row and finds the ordinal
// unchanged, since user rows do not advance it.
void FormRanks(RankingTable& table) {
  int ordinal = 1;
  int rank = 0;
  for (size_t i = 1; i < table.size(); ++i) {
    if (table[i].cells.RowValue != table[i - 1].cells.RowValue) rank = ordinal;
    table[i].listRank = rank;
    if (table[i].kind == RowKind::Participant) ++ordinal;
  }
}

SpeedStats StatsOf(const std::vector<RankingRow>& rows) {
  SpeedStats stats;
  double sum = 0;
  for (const RankingRow& row : rows) {
    // Rows whose value text is exactly "999" have no record and are left out of both passes.
    if (row.RowValue == u"999") continue;
    ++stats.count;
    sum += 24000 / row.Value;
  }
  if (stats.count == 0) return stats;
  stats.mean = sum / stats.count;
  double squares = 0;
  for (const RankingRow& row : rows) {
    if (row.RowValue == u"999") continue;
    const double d = 24000 / row.Value - stats.mean;
    squares += d * d;
  }
  // Times of 20 s and 30 s give speeds of 1200 and 800, a mean of 1000 and an sd of 200.
  stats.sd = std::sqrt(squares / stats.count);
  return stats;
}

}  // namespace

int ModePoints(float seconds, int modeIndex) {
  if (!HoldsRun(seconds) || seconds > 256) return 0;
  // The product is kept in 32-bit floats before the subtraction in double: 20.5 s gives 256000 -
  // 20500 = 235500 points, or 471000 in mode 0.
  const float product = 1000.0f * seconds;
  const int points = RoundToInt32(256000.0 - double(product));
  return modeIndex == 0 ? points * 2 : points;
}

UserTimes UserTimesOf(const TimeLog& log) {
  UserTimes times;
  times.current = NoRecordIfOutside(log.bestTime());
  const TimeRecord& first = log[TimeLog::kTopLap10];
  const TimeRecord& second = log[TimeLog::kTopLap10 + 1];
  float sum = 0;
  // Eight laps are summed: the first five of the record at kTopLap10 and the first three of the
  // record after it.
  for (int i = 0; i < 5; ++i) sum += first.Lap[size_t(i)];
  for (int i = 0; i < 3; ++i) sum += second.Lap[size_t(i)];
  times.attainable = NoRecordIfOutside(sum);
  return times;
}

int RankingData::FindUserRow(const RankingTable& table, RowKind kind) {
  for (size_t i = 1; i < table.size(); ++i)
    if (table[i].kind == kind) return int(i);
  return 0;
}

int RankingData::UserRank(const RankingTable& table, RowKind kind) {
  int participants = 0;
  for (size_t i = 1; i < table.size(); ++i) {
    if (table[i].kind == kind) return participants + 1;
    if (table[i].kind == RowKind::Participant) ++participants;
  }
  // When the kind is absent, the rank is one below the last participant.
  return participants + 1;
}

RankingData BuildRankingData(const RankingFile& file, const std::array<TimeLog, kModeCount>& logs) {
  RankingData data;
  data.RankingDate = file.RankingDate;
  data.ParticipantCount = file.ParticipantCount();
  for (int m = 0; m < kModeCount; ++m) {
    const UserTimes t = UserTimesOf(logs[size_t(m)]);
    data.Times[size_t(m)] = t;
    data.CurrentModePoints[size_t(m)] = ModePoints(t.current, m);
    data.AttainableModePoints[size_t(m)] = ModePoints(t.attainable, m);
    data.CurrentTotalPoints += data.CurrentModePoints[size_t(m)];
    data.AttainableTotalPoints += data.AttainableModePoints[size_t(m)];
  }
  data.CurrentOverallLevel = OverallLevel(data.Times, &UserTimes::current);
  data.AttainableOverallLevel = OverallLevel(data.Times, &UserTimes::attainable);

  // The user stands above every participant with equal points.
  data.OverallRows = PlaceRows(file.Sections[0], [&](double points, RowKind kind) {
    // With participants of 600000 and 500000 points and a user total of 500000, the user row goes
    // between them and takes rank 2.
    return points <= (kind == RowKind::Current ? data.CurrentTotalPoints : data.AttainableTotalPoints);
  });
  for (TableRow& row : data.OverallRows) {
    if (row.kind == RowKind::Current) row.cells.RowLevel = data.CurrentOverallLevel;
    if (row.kind == RowKind::Attainable) row.cells.RowLevel = data.AttainableOverallLevel;
  }
  FormRanks(data.OverallRows);

  for (int m = 0; m < kModeCount; ++m) {
    const std::vector<RankingRow>& rows = file.Sections[size_t(m + 1)];
    const UserTimes t = data.Times[size_t(m)];
    // The file's times have three decimals, the user's are 32-bit floats: a margin makes equal
    // times tie in the user's favour.
    RankingTable& table = data.ModeRows[size_t(m)];
    table = PlaceRows(rows, [&](double value, RowKind kind) {
      return value >= double(kind == RowKind::Current ? t.current : t.attainable) - 0.0001;
    });
    for (TableRow& row : table) {
      if (row.kind == RowKind::Current) row.cells.RowLevel = LevelFor(t.current).code;
      if (row.kind == RowKind::Attainable) row.cells.RowLevel = LevelFor(t.attainable).code;
    }
    FormRanks(table);
    // The statistics come from the file's rows alone; the user's times do not enter them.
    data.Stats[size_t(m)] = StatsOf(rows);
  }
  return data;
}

std::array<TimeLog, kModeCount> ReadTimeLogs(const QString& programFolder, RecordFileRead& read) {
  std::array<TimeLog, kModeCount> logs;
  // AddRead gathers each file's outcome into `read`; all four logs are read whatever an earlier
  // one gave.
  for (int m = 0; m < kModeCount; ++m) AddRead(read, ReadRecordFile(TimeLogPath(programFolder, m), logs[size_t(m)]));
  return logs;
}

bool DeviationScore(const SpeedStats& stats, double seconds, float* score) {
  // The test !(seconds > 0) also refuses NaN. With a mean of 1000 and an sd of 200, a 20 s time
  // has a speed of 1200 and a score of 60.
  if (!stats.usable() || !(seconds > 0)) return false;
  *score = float(50 + 10 * (24000 / seconds - stats.mean) / stats.sd);
  return true;
}

}  // namespace kt
