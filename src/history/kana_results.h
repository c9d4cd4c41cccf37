#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <span>

#include "records/kana_stats.h"

namespace kt {

// One entry of the per-kana results: a kana cell, a vowel column or a kana row, summed over the
// leading samples of its history.
struct EntrySummary {
  int32_t SampleCount = 0;
  float AvgTime = 0;  // seconds per keystroke
  float AvgLoss = 0;  // seconds of miss loss per keystroke
  bool operator==(const EntrySummary&) const = default;
};

// The leading filled slots of a history, up to its first empty (0) time slot; later slots never
// count. The sums are single precision, added from the newest slot on.
EntrySummary SummaryOf(std::span<const float> timeHist, std::span<const float> lossHist);

inline constexpr int kResultKanaCount = 80;   // cells 0..79; the rest cell is never shown
inline constexpr int kResultVowelCount = 5;   // columns a i u e o
inline constexpr int kResultRowCount = 15;    // rows ア..パ
inline constexpr int kKanaPageSize = 40;
inline constexpr int kFastSlowKana = 5;

struct GroupMaxima {
  float MaxTime = 0;
  float MaxLoss = 0;
};

// What the per-kana results window computes once at opening: summaries, the shared scale of each
// group (the kana group's covers both pages) and the highlighted entries (-1 = unset).
struct KanaResults {
  std::array<EntrySummary, kResultKanaCount> Kana{};
  std::array<EntrySummary, kResultVowelCount> Vowels{};
  std::array<EntrySummary, kResultRowCount> Rows{};
  GroupMaxima KanaMax, VowelMax, RowMax;
  int FastestVowel = -1;
  int SlowestVowel = -1;
  std::array<int, 2> FastestRows{-1, -1};
  std::array<int, 2> SlowestRows{-1, -1};
  std::array<int, kFastSlowKana> FastestKana{-1, -1, -1, -1, -1};
  std::array<int, kFastSlowKana> SlowestKana{-1, -1, -1, -1, -1};
};

KanaResults KanaResultsOf(const KanaStatsLog& log);

// The mode's results from its per-kana statistics file (a missing one is created empty). Returns
// the message for a file that is there but could not be read, else nothing.
QString LoadKanaResults(KanaResults& results, const QString& programFolder, int modeIndex);

// Colour numbers of the window (0x00BBGGRR; 0x80000012 is the system's button text).
namespace kana_colors {
inline constexpr uint32_t kGrey = 0x808080;
inline constexpr uint32_t kNormalText = 0x80000012;
inline constexpr uint32_t kFastest = 0xFEEAD6;  // light blue
inline constexpr uint32_t kSlowest = 0xF0D8FE;  // light pink
inline constexpr uint32_t kRed = 0x0000FF;
inline constexpr uint32_t kBlack = 0x000000;
}  // namespace kana_colors

// How one entry is drawn: its value text, its bar's length, the colour of its value, caption and
// bar border, its bar's fill and its caption's tooltip.
struct EntryLook {
  QString Value;
  double BarTwips = 0;
  uint32_t TextColor = kana_colors::kNormalText;
  uint32_t Fill = 0;
  QString Tip;
};

// Everything the window shows for one page (1 or 2) in the normal or the miss view. Vowel and
// row entries without time data stay grey in both views; highlights exist only in the normal view.
struct KanaPageLook {
  std::array<EntryLook, kResultVowelCount> Vowels;
  std::array<EntryLook, kResultRowCount> Rows;
  std::array<EntryLook, kKanaPageSize> Kana;
  std::array<QString, kKanaPageSize> Captions;
  uint32_t Page1Mark = kana_colors::kRed;  // the indicators "1", "2" and "ﾐｽ"
  uint32_t Page2Mark = kana_colors::kBlack;
  uint32_t MissMark = kana_colors::kBlack;
};

// Full bar lengths at the designed size, in twips; each is multiplied by the window's scale.
inline constexpr double kKanaBarTwips = 885;
inline constexpr double kVowelBarTwips = 1110;
inline constexpr double kRowBarTwips = 990;

KanaPageLook KanaPageLookOf(const KanaResults& results, int modeIndex, int page, bool missView, uint32_t modeColor,
                            float sizeScale);

// The window's title for a mode, and the captions of the forty kana entries of a page (page 2's
// last ten are the mode's compound kana).
QString KanaResultsTitle(int modeIndex);
std::array<QString, kKanaPageSize> KanaPageCaptions(int modeIndex, int page);

}  // namespace kt
