#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace kt {

// The user's own times per mode (KHJY, KTKN, KNJ, KTWZ): the best run and the sum of the eight
// fastest laps ever; 999 where there is none.
struct UserTimes {
  std::array<float, 4> current{999, 999, 999, 999};
  std::array<float, 4> attainable{999, 999, 999, 999};
};
// From the four time logs of the program's folder (a missing log reads as no record).
UserTimes ReadUserTimes(const QString& programFolder);

// Points of a time in a mode: 256000 - 1000 x t, doubled for KHJY, none above 256 s.
int32_t ModePoints(float seconds, int modeIndex);
int32_t TotalPoints(const std::array<float, 4>& times);

// One row of a ranking table. The user's two rows carry "ka" (attainable) or "cu" (current).
struct RankingRow {
  QString RowName, RowValue, RowLevel;
  bool user = false;
};

// The speeds of the participants of a mode with a record; no statistics when there is none.
struct SpeedStats {
  int n = 0;
  double mean = 0;
  double sd = 0;
  // 50 + 10 x (24000 / t - mean) / sd; nullopt when it cannot be formed (no participant, all equal).
  std::optional<float> DeviationScore(float seconds) const;
};

// A table: row 0 is empty and stands above row 1, as the ranks are formed against it.
using RankingTable = std::vector<RankingRow>;

// The ranking file read with the user's rows placed among the participants.
struct RankingData {
  bool ok = false;
  QString message;  // why the file was refused
  QString RankingDate;
  int ParticipantCount = 0;
  RankingTable overall;
  std::array<RankingTable, 4> modes;
  std::array<SpeedStats, 4> stats;
  UserTimes times;
  int32_t CurrentTotalPoints = 0, AttainableTotalPoints = 0;
  QString CurrentOverallLevel, AttainableOverallLevel;  // " -" when a mode has no record

  // The first row of a table holding the user's row "cu" or "ka"; -1 when there is none.
  static int UserRow(const RankingTable& table, bool attainable);
};

inline constexpr char16_t kRankingFile[] = u"QZlkg.csv";
inline constexpr qint64 kRankingFileLimit = 64 * 1024 * 1024;

// Reads the file's bytes (code page 932, CR LF). A file that ends before its fifth section's end
// line, or that is larger than any real ranking, is refused with a message; a row without two
// commas or without a number where one is needed is left out.
RankingData ParseRanking(const QByteArray& bytes, const UserTimes& user);

// The window's caption.
QString RankingCaption(const RankingData& data);

// The lines of a list and its level counts, as the lists and histograms show them.
struct LevelHistogram {
  std::array<int, 39> counts{};
  bool zfPlus = false;  // a code faster than ZF was counted into bar 38
};
int LevelBarOf(const QString& level);  // -1 for a text outside the bar table
struct RankingList {
  std::vector<QString> lines;  // list line k shows table row k + 1
  std::vector<int> ranks;      // the rank column's number of each line
  LevelHistogram histogram;
};
RankingList OverallList(RankingData& data);  // also writes the user rows' levels
RankingList ModeList(RankingData& data, int modeIndex);

// Heights of the bars of a histogram in twips, with bar 0 cut when it outgrows the rest.
struct HistogramBar {
  bool visible = false;
  int height = 0;
  int top = 600;
};
struct HistogramLayout {
  std::array<HistogramBar, 39> bars;
  bool breakMarks = false;
};
HistogramLayout ScaleHistogram(const std::array<int, 39>& counts);

// The memo's two summaries, 97 characters each.
QString BuildPositionText(const RankingData& data, bool attainable);
// What F1 appends to the memo (empty: nothing), given the summaries last written and whether the
// memo file exists.
QString MemoBlock(const RankingData& data, const QString& currentText, const QString& attainableText,
                  const QString& lastCurrent, const QString& lastAttainable, bool memoExists, const QDate& today);

}  // namespace kt
