#pragma once
#include <QString>
#include <array>
#include <vector>

#include "core/mode_table.h"
#include "platform/record_io.h"
#include "ranking/ranking_file.h"
#include "records/time_log.h"

namespace kt {

// The time standing for "no record".
inline constexpr float kNoRecordTime = 999;

enum class RowKind : unsigned char { Participant, Current, Attainable };

// A table row: a participant from the file, or one of the user's two rows placed among them.
struct TableRow {
  RowKind kind = RowKind::Participant;
  RankingRow cells;
  // Competition rank: 1 + the participants above the first row of this row's run of equal value
  // texts. The user's rows show the rank of the participant directly below them.
  int listRank = 0;
};

// A ranking table: row 0 is the empty row above the first.
using RankingTable = std::vector<TableRow>;

struct SpeedStats {
  int count = 0;  // participants with a record
  double mean = 0;
  double sd = 0;  // population standard deviation
  // Deviation scores exist only when the participants' speeds differ.
  bool usable() const { return count > 0 && sd > 0; }
};

// The user's two times per mode from the mode's time log.
struct UserTimes {
  float current = kNoRecordTime;
  float attainable = kNoRecordTime;
};

// 0 above 256 s and for a time that is no run (see HoldsRun); else 256000 - 1000 x t, the product in 32-bit floats, rounded; doubled for KHJY.
int ModePoints(float seconds, int modeIndex);

// The best run and the sum of the eight fastest laps; a time no run takes (see HoldsRun), such as the
// sum of an empty best-lap list, stands for no record.
UserTimes UserTimesOf(const TimeLog& log);

// The ranking view's data: both tables with the user placed, points, levels and statistics.
struct RankingData {
  QString RankingDate;
  int ParticipantCount = 0;
  std::array<UserTimes, kModeCount> Times{};
  std::array<int, kModeCount> CurrentModePoints{};
  std::array<int, kModeCount> AttainableModePoints{};
  int CurrentTotalPoints = 0;
  int AttainableTotalPoints = 0;
  QString CurrentOverallLevel;  // " -" when a mode has no record
  QString AttainableOverallLevel;
  RankingTable OverallRows;
  std::array<RankingTable, kModeCount> ModeRows;
  std::array<SpeedStats, kModeCount> Stats{};

  const RankingTable& Table(int section) const { return section == 0 ? OverallRows : ModeRows[size_t(section - 1)]; }
  // The first row of a kind, 0 when absent.
  static int FindUserRow(const RankingTable& table, RowKind kind);
  // The user's rank: 1 + the participants above the user's row.
  static int UserRank(const RankingTable& table, RowKind kind);
};

RankingData BuildRankingData(const RankingFile& file, const std::array<TimeLog, kModeCount>& logs);

// Reads the four time logs of the folder (a missing one reads as zeros). Those that are there but
// cannot be read leave `read` unreadable and are named in its message: the view is not built from them.
std::array<TimeLog, kModeCount> ReadTimeLogs(const QString& programFolder, RecordFileRead& read);

// Deviation score of a time in a mode, or nothing when the statistics give none.
bool DeviationScore(const SpeedStats& stats, double seconds, float* score);

}  // namespace kt
