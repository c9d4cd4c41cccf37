#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "records/kana_stats.h"

namespace kt {

struct SharedState;

// The spelling choices that decide how a kana is written in the slow-kana hints.
struct KanaSpelling {
  uint8_t SpellShi = 0;  // 0 si, else shi
  uint8_t SpellChi = 0;  // 0 ti, else chi
  uint8_t SpellTsu = 0;  // 0 tu, else tsu
  uint8_t SpellFu = 0;   // 0 hu, else fu
  uint8_t SpellJi = 0;   // 0 zi, else ji
  uint8_t SpellSha = 0;  // 0 sya, else sha
  uint8_t SpellJa = 0;   // 0 zya, 1 ja, 2 jya
  uint8_t SpellCha = 0;  // 0 tya, 1 cha, 2 cya
};

KanaSpelling KanaSpellingOf(const SharedState& state);

constexpr int kSlowKanaCount = 10;
constexpr int kSlowKanaCells = 80;  // the plain and compound kana cells; the rest is not hinted

// The romaji of kana cell 0..79 of a mode as the user spells it; empty outside.
QString KanaCaption(int modeIndex, int cell, const KanaSpelling& spelling);

// Average seconds per keystroke of each cell from its time history; 0 for a cell without samples.
std::array<float, kSlowKanaCells> KanaAverageTimes(const KanaStatsLog& log);

// The captions of the ten slowest cells, slowest first (equal averages: the lower cell first);
// "-" where fewer cells have samples.
std::array<QString, kSlowKanaCount> SlowKanaCaptions(const KanaStatsLog& log, int modeIndex,
                                                     const KanaSpelling& spelling);

// The same from the mode's "Bptn<ModeCode>.log" (a missing file is created empty). A file that is
// there but cannot be read shows the dashes of a new user, and `unreadable` receives the message
// naming it.
std::array<QString, kSlowKanaCount> ShowSlowKana(const QString& programFolder, int modeIndex,
                                                 const KanaSpelling& spelling, QString* unreadable = nullptr);

}  // namespace kt
