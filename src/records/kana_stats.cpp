/*
 * Turns a finished run's typed letters into per-kana timing samples and keeps them in one file per
 * mode. CutKanaUnits splits the letters at kana boundaries. KanaPlaceOf maps each unit's spelling
 * to a kana cell, a vowel column and a consonant row: plain kana come from one shared table,
 * compounds from the mode's own list of ten. AddKanaSamples pushes each unit's per-keystroke time
 * and loss into those three histories, and UpdateKanaStats chains these steps between a whole-file
 * read and write.
 */
#include "records/kana_stats.h"

#include <QFileInfo>
#include <unordered_map>

#include "core/run_text.h"
#include "platform/record_io.h"
#include "records/detail_log.h"
#include "records/record_files.h"

namespace kt {
namespace {

// A compound kana: up to three spellings, with unused slots left as empty views, and the column
// and row its samples go to. Its cell comes from its place in the mode's list.
struct Compound {
  std::array<std::string_view, 3> texts;
  int column;
  int row;
};

constexpr Compound kKya{{"kya"}, 0, 1};
constexpr Compound kKyu{{"kyu"}, 2, 1};
constexpr Compound kKyo{{"kyo"}, 4, 1};
constexpr Compound kSha{{"sha", "sya"}, 0, 2};
constexpr Compound kShu{{"shu", "syu"}, 2, 2};
constexpr Compound kSho{{"sho", "syo"}, 4, 2};
constexpr Compound kJa{{"ja", "zya", "jya"}, 0, 11};
constexpr Compound kJu{{"ju", "zyu", "jyu"}, 2, 11};
constexpr Compound kJo{{"jo", "zyo", "jyo"}, 4, 11};
constexpr Compound kCha{{"cha", "tya", "cya"}, 0, 3};
constexpr Compound kChu{{"chu", "tyu", "cyu"}, 2, 3};
constexpr Compound kCho{{"cho", "tyo", "cyo"}, 4, 3};
constexpr Compound kRyo{{"ryo"}, 4, 8};
constexpr Compound kThi{{"thi"}, 1, 3};
constexpr Compound kDhi{{"dhi"}, 1, 12};
constexpr Compound kFa{{"fa", "fwa"}, 0, 5};
constexpr Compound kFi{{"fi", "fwi", "fyi"}, 1, 5};
constexpr Compound kWo{{"wo"}, 4, 9};

// Cells 70..79 of each mode: each mode's word list has its own most frequent compounds.
constexpr std::array<std::array<const Compound*, KanaStatsLog::kCompoundCount>, 4> kCompoundCells{{
    {&kKyo, &kSha, &kShu, &kSho, &kJa, &kJu, &kJo, &kCha, &kCho, &kRyo},
    {&kKya, &kSha, &kShu, &kSho, &kJa, &kCha, &kThi, &kDhi, &kFa, &kFi},
    {&kKyu, &kKyo, &kSha, &kShu, &kSho, &kJu, &kJo, &kChu, &kCho, &kRyo},
    {&kKyu, &kKyo, &kSha, &kShu, &kSho, &kJu, &kJo, &kCho, &kRyo, &kWo},
}};

// The plain kana, cells 0..69, with every spelling that types them.
const std::unordered_map<std::string_view, KanaPlace>& PlainKana() {
  // Built once, on the first call, and shared by every later lookup. Each entry maps one spelling
  // to its cell, vowel column and consonant row.
  static const auto table = [] {
    std::unordered_map<std::string_view, KanaPlace> t;
    // A line of five cells: the vowel columns a i u e o in order.
    struct Line {
      int firstCell;
      int row;
      std::array<std::array<std::string_view, 3>, 5> texts;
    };
    // Rows 7 and 9 are absent here and are filled below with cells 35..38. A line's cells are its
    // firstCell plus the column.
    static constexpr Line kLines[] = {
        {0, 0, {{{"a"}, {"i"}, {"u"}, {"e"}, {"o"}}}},
        {5, 1, {{{"ka", "ca"}, {"ki"}, {"ku", "cu"}, {"ke"}, {"ko", "co"}}}},
        {10, 2, {{{"sa"}, {"si", "shi"}, {"su"}, {"se"}, {"so"}}}},
        {15, 3, {{{"ta"}, {"ti", "chi", "ci"}, {"tu", "tsu"}, {"te"}, {"to"}}}},
        {20, 4, {{{"na"}, {"ni"}, {"nu"}, {"ne"}, {"no"}}}},
        {25, 5, {{{"ha"}, {"hi"}, {"hu", "fu"}, {"he"}, {"ho"}}}},
        {30, 6, {{{"ma"}, {"mi"}, {"mu"}, {"me"}, {"mo"}}}},
        {40, 8, {{{"ra"}, {"ri"}, {"ru"}, {"re"}, {"ro"}}}},
        {45, 10, {{{"ga"}, {"gi"}, {"gu"}, {"ge"}, {"go"}}}},
        {50, 11, {{{"za"}, {"zi", "ji"}, {"zu"}, {"ze"}, {"zo"}}}},
        {55, 12, {{{"da"}, {"di"}, {"du"}, {"de"}, {"do"}}}},
        {60, 13, {{{"ba"}, {"bi"}, {"bu"}, {"be"}, {"bo"}}}},
        {65, 14, {{{"pa"}, {"pi"}, {"pu"}, {"pe"}, {"po"}}}},
    };
    for (const Line& line : kLines) {
      for (int column = 0; column < 5; ++column) {
        for (std::string_view text : line.texts[size_t(column)]) {
          // Empty spelling slots are skipped. Example: "shi" on the line starting at cell 10, in
          // column 1, gives cell 11, column 1, row 2.
          if (!text.empty()) t[text] = {line.firstCell + column, column, line.row};
        }
      }
    }
    t["ya"] = {35, 0, 7};
    t["yu"] = {36, 2, 7};
    t["yo"] = {37, 4, 7};
    t["wa"] = {38, 0, 9};
    // Both spellings of this kana share cell 39 but go to the other column and row.
    t["nn"] = {39, KanaStatsLog::kOtherColumn, KanaStatsLog::kOtherRow};
    t["n"] = {39, KanaStatsLog::kOtherColumn, KanaStatsLog::kOtherRow};
    return t;
  }();
  return table;
}

bool IsVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }

}  // namespace

KanaStatsLog KanaStatsLog::FromBytes(const QByteArray& bytes) { return ReadRecords<KanaStatsLog>(bytes); }

void KanaStatsLog::read(RecordReader& in) {
  for (auto& r : Cells) r.read(in);
  for (auto& r : Columns) r.read(in);
  for (auto& r : Rows) r.read(in);
}

QByteArray KanaStatsLog::toBytes() const {
  RecordWriter out;
  out.reserve(kFileSize);
  for (const auto& r : Cells) r.write(out);
  for (const auto& r : Columns) r.write(out);
  for (const auto& r : Rows) r.write(out);
  return out.bytes();
}

KanaPlace KanaPlaceOf(int modeIndex, std::string_view text, bool zyFlag) {
  // Zy-spelled forms skip the plain table and are looked up among the mode's compounds under the j
  // spelling; a mode whose list lacks that compound gives the default place. Example: mode 1 with
  // "za" and zyFlag becomes "ja", found at index 4 of its list: cell 74, column 0, row 11.
  if (zyFlag && (text == "za" || text == "zu" || text == "zo")) {
    text = text == "za" ? "ja" : text == "zu" ? "ju" : "jo";
  } else if (auto it = PlainKana().find(text); it != PlainKana().end()) {
    return it->second;
  }
  // A mode outside 0..3, or a spelling found in neither table, gives the default place: cell 100,
  // column 5, row 15.
  if (modeIndex < 0 || modeIndex >= int(kCompoundCells.size())) return {};
  const auto& cells = kCompoundCells[size_t(modeIndex)];
  for (int k = 0; k < KanaStatsLog::kCompoundCount; ++k) {
    const Compound& c = *cells[size_t(k)];
    for (std::string_view t : c.texts) {
      if (!t.empty() && t == text) return {KanaStatsLog::kFirstCompoundCell + k, c.column, c.row};
    }
  }
  return {};
}

KanaPlace KanaPlaceOf(int modeIndex, const KanaUnit& unit) {
  // A unit the run ended inside is no whole kana, whatever its letters.
  if (!unit.Closed) return {};
  return KanaPlaceOf(modeIndex, unit.Text, unit.ZyFlag);
}

std::vector<KanaUnit> CutKanaUnits(std::string_view letters, std::string_view codes, std::span<const bool> zySpelled,
                                   std::span<const float> keyInterval, std::span<const float> missLoss) {
  // The shortest input bounds the walk, so no span is read past its end.
  const size_t n = std::min({letters.size(), codes.size(), zySpelled.size(), keyInterval.size(), missLoss.size()});
  std::vector<KanaUnit> units;
  units.reserve(n);
  KanaUnit unit;
  for (size_t i = 0; i < n; ++i) {
    const char c = letters[i];
    if (c == '_' || c == '-') continue;
    unit.Text += c;
    unit.TimeSum += keyInterval[i];
    if (missLoss[i] > 0) unit.LossSum += missLoss[i];
    ++unit.Letters;
    if (zySpelled[i]) unit.ZyFlag = true;
    // A vowel ends a kana. An n ends one only where the pattern code is 1 or 2, so the n of "na"
    // stays with its vowel. Example: "kyo_u" gives "kyo" (3 letters) and "u".
    if (IsVowel(c) || (c == 'n' && (codes[i] == '1' || codes[i] == '2'))) {
      unit.Closed = true;
      units.push_back(std::move(unit));
      unit = {};
    }
  }
  // Letters left after the last boundary form an unclosed unit, which KanaPlaceOf sends to the
  // default place.
  if (unit.Letters > 0) units.push_back(std::move(unit));
  return units;
}

void AddKanaSamples(KanaStatsLog& log, int modeIndex, const std::vector<KanaUnit>& units) {
  // The first kana carries the reaction to GO: it is never counted.
  for (size_t u = 1; u < units.size(); ++u) {
    const KanaUnit& unit = units[u];
    const KanaPlace place = KanaPlaceOf(modeIndex, unit);
    // Seconds per keystroke: a "kyo" unit whose intervals sum to 450 ms gives 0.15.
    const float time = unit.averageTime();
    const float loss = unit.averageLoss();
    log.Cells[size_t(place.KanaCellIndex)].push(time, loss);
    log.Columns[size_t(place.VowelColumnIndex)].push(time, loss);
    log.Rows[size_t(place.KanaRowIndex)].push(time, loss);
  }
}

SaveResult UpdateKanaStats(const QString& programFolder, int modeIndex, const RunText& text,
                           const DetailRecord& lastRun) {
  const QString path = KanaStatsLogPath(programFolder, modeIndex);
  if (path.isEmpty()) return {};
  KanaStatsLog log;
  // A file that could not be read is left as it is, not replaced by this run's samples alone.
  const RecordFileRead read = ReadRecordFile(path, log);
  // The run's fixed length. Each span's first(n) needs its array to hold at least that many
  // entries.
  constexpr size_t n = RunText::RunLength;
  AddKanaSamples(log, modeIndex,
                 CutKanaUnits(std::string_view(text.RunRomaji.data(), n), std::string_view(text.RunPattern.data(), n),
                              std::span(text.ZSpelled).first(n), std::span(lastRun.KeyInterval).first(n),
                              std::span(lastRun.MissLoss).first(n)));
  return SaveAfterRead(path, read, log.toBytes());
}

}  // namespace kt
