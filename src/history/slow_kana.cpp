/*
 * Finds the kana a user types slowest in a mode and writes them in romaji as the user spells them.
 * ShowSlowKana reads the mode's kana statistics log, and KanaAverageTimes turns each cell's time
 * history into an average. SlowKanaCaptions picks the highest averages. KanaCaption names each
 * chosen cell from the plain table, the spelling options or the mode's own compound table.
 * KanaSpellingOf copies the spelling options out of the shared state for these calls.
 */
#include "history/slow_kana.h"

#include "core/shared_state.h"
#include "platform/record_io.h"
#include "records/record_files.h"

namespace kt {
namespace {

// The spelled groups of the compound cells: the three kana of each group, by setting.
enum Group : uint8_t { kNone, kShaGroup, kJaGroup, kChaGroup };

// A compound cell's caption is either fixed text, or a group and vowel whose spelling follows the
// user's setting; in that case fixed is null.
struct Compound {
  const char* fixed;  // the caption when the kana belongs to no spelled group
  Group group;
  int vowel;  // 0 a, 1 u, 2 o inside its group
};

constexpr Compound F(const char* text) { return {text, kNone, 0}; }
constexpr Compound kSha{nullptr, kShaGroup, 0}, kShu{nullptr, kShaGroup, 1}, kSho{nullptr, kShaGroup, 2};
constexpr Compound kJa{nullptr, kJaGroup, 0}, kJu{nullptr, kJaGroup, 1}, kJo{nullptr, kJaGroup, 2};
constexpr Compound kCha{nullptr, kChaGroup, 0}, kChu{nullptr, kChaGroup, 1}, kCho{nullptr, kChaGroup, 2};

// Cells 70..79 of each mode: each mode's word list has its own most frequent compounds.
constexpr Compound kCompoundCells[4][10] = {
    {F("kyo"), kSha, kShu, kSho, kJa, kJu, kJo, kCha, kCho, F("ryo")},
    {F("kya"), kSha, kShu, kSho, kJa, kCha, F("thi"), F("dhi"), F("fa"), F("fi")},
    {F("kyu"), F("kyo"), kSha, kShu, kSho, kJu, kJo, kChu, kCho, F("ryo")},
    {F("kyu"), F("kyo"), kSha, kShu, kSho, kJu, kJo, kCho, F("ryo"), F("wo")},
};

// These are the captions of the plain cells by index. KanaCaption replaces those of cells 11, 16,
// 17, 27 and 51 according to the spelling options.
constexpr const char* kPlain[70] = {
    "a",  "i",  "u",  "e",  "o",  "ka", "ki", "ku", "ke", "ko", "sa", "si", "su", "se", "so", "ta", "ti", "tu",
    "te", "to", "na", "ni", "nu", "ne", "no", "ha", "hi", "hu", "he", "ho", "ma", "mi", "mu", "me", "mo", "ya",
    "yu", "yo", "wa", "n",  "ra", "ri", "ru", "re", "ro", "ga", "gi", "gu", "ge", "go", "za", "zi", "zu", "ze",
    "zo", "da", "di", "du", "de", "do", "ba", "bi", "bu", "be", "bo", "pa", "pi", "pu", "pe", "po",
};

// The prefix follows the spelling option and the vowel index adds the last letter. E.g. SpellJa 2
// with vowel 1 gives "jyu", and SpellCha 1 with vowel 2 gives "cho". Any SpellSha other than 0
// gives "sh".
QString GroupCaption(Group group, int vowel, const KanaSpelling& s) {
  static constexpr char kVowels[] = {'a', 'u', 'o'};
  const char v = kVowels[vowel];
  switch (group) {
    case kShaGroup:
      return QString(s.SpellSha == 0 ? "sy" : "sh") + v;
    case kJaGroup:
      return QString(s.SpellJa == 0 ? "zy" : s.SpellJa == 2 ? "jy" : "j") + v;
    case kChaGroup:
      return QString(s.SpellCha == 0 ? "ty" : s.SpellCha == 2 ? "cy" : "ch") + v;
    case kNone:
      break;
  }
  return {};
}

}  // namespace

KanaSpelling KanaSpellingOf(const SharedState& state) {
  return {.SpellShi = state.SpellShi,
          .SpellChi = state.SpellChi,
          .SpellTsu = state.SpellTsu,
          .SpellFu = state.SpellFu,
          .SpellJi = state.SpellJi,
          .SpellSha = state.SpellSha,
          .SpellJa = state.SpellJa,
          .SpellCha = state.SpellCha};
}

// The spelling options are checked first, because their cells also have entries in the plain
// table. Cells from the first compound cell up to kSlowKanaCells use the mode's row of the
// compound table. E.g. in mode 1 the seventh compound cell is the fixed "thi", while in mode 0 the
// second one follows SpellSha.
QString KanaCaption(int modeIndex, int cell, const KanaSpelling& s) {
  switch (cell) {
    case 11:
      return s.SpellShi == 0 ? "si" : "shi";
    case 16:
      return s.SpellChi == 0 ? "ti" : "chi";
    case 17:
      return s.SpellTsu == 0 ? "tu" : "tsu";
    case 27:
      return s.SpellFu == 0 ? "hu" : "fu";
    case 51:
      return s.SpellJi == 0 ? "zi" : "ji";
    default:
      break;
  }
  if (cell >= 0 && cell < KanaStatsLog::kFirstCompoundCell) return QString::fromLatin1(kPlain[cell]);
  if (cell >= kSlowKanaCells || modeIndex < 0 || modeIndex > 3) return {};
  const Compound& c = kCompoundCells[modeIndex][cell - KanaStatsLog::kFirstCompoundCell];
  return c.fixed ? QString::fromLatin1(c.fixed) : GroupCaption(c.group, c.vowel, s);
}

std::array<float, kSlowKanaCells> KanaAverageTimes(const KanaStatsLog& log) {
  std::array<float, kSlowKanaCells> avg{};
  for (int c = 0; c < kSlowKanaCells; ++c) {
    const KanaCell& cell = log.Cells[size_t(c)];
    const int n = cell.samples();
    // A cell without samples keeps average 0, which SlowKanaCaptions never picks.
    if (n == 0) continue;
    float sum = 0;
    // This sums the first n history entries. E.g. three samples of 0.2, 0.3 and 0.4 s average 0.3
    // s.
    for (int i = 0; i < n; ++i) sum += cell.TimeHist[size_t(i)];
    // A full history divides by its length even when a gap cut the sum short.
    constexpr size_t kLast = KanaCell::kLength - 1;
    const bool full = IsHistorySample(cell.TimeHist[kLast], cell.LossHist[kLast]);
    avg[size_t(c)] = sum / float(full ? KanaCell::kLength : n);
  }
  return avg;
}

std::array<QString, kSlowKanaCount> SlowKanaCaptions(const KanaStatsLog& log, int modeIndex,
                                                     const KanaSpelling& spelling) {
  std::array<float, kSlowKanaCells> avg = KanaAverageTimes(log);
  std::array<QString, kSlowKanaCount> captions;
  // Each pass takes the highest remaining average, and the strict comparison keeps the lower cell
  // on a tie. Only averages above 0 can be picked, so a NaN or negative one never is.
  for (QString& caption : captions) {
    int chosen = -1;
    float best = 0;
    for (int c = 0; c < kSlowKanaCells; ++c) {
      if (avg[size_t(c)] > best) {
        best = avg[size_t(c)];
        chosen = c;
      }
    }
    if (chosen < 0) {
      caption = QStringLiteral("-");
      continue;
    }
    // Zeroing the chosen average stops the next pass from picking it again. E.g. averages of 0.5
    // at cell 70 and 0.4 at cells 5 and 12 give cells 70, 5 and 12, then seven dashes.
    avg[size_t(chosen)] = 0;
    caption = KanaCaption(modeIndex, chosen, spelling);
  }
  return captions;
}

std::array<QString, kSlowKanaCount> ShowSlowKana(const QString& programFolder, int modeIndex,
                                                 const KanaSpelling& spelling, QString* unreadable) {
  KanaStatsLog log;
  // Only the read's message is kept. The captions are worked out from the log whether or not the
  // file could be read.
  const QString message = ReadRecordFile(KanaStatsLogPath(programFolder, modeIndex), log).message;
  if (unreadable) *unreadable = message;
  return SlowKanaCaptions(log, modeIndex, spelling);
}

}  // namespace kt
