/*
 * Turns a mode's per-kana statistics log into summaries, group scales and highlight picks, then
 * into the look of one page of the results window. KanaResultsOf averages each kana cell, vowel
 * column and row over its leading samples, takes each group's maxima and picks the fastest and
 * slowest entries. KanaPageLookOf reads those to format values, size bars against the group
 * maximum, grey empty entries and fill highlights, shifting kana indices by the page offset.
 * LoadKanaResults reads the file and runs KanaResultsOf, and captions come from fixed tables by
 * mode and page.
 */
#include "history/kana_results.h"

#include <algorithm>
#include <functional>

#include "platform/number_format.h"
#include "platform/record_io.h"
#include "records/record_files.h"

namespace kt {

EntrySummary SummaryOf(std::span<const float> timeHist, std::span<const float> lossHist) {
  EntrySummary s;
  float timeSum = 0;
  float lossSum = 0;
  const size_t n = std::min(timeHist.size(), lossHist.size());
  size_t count = 0;
  // Counting stops at the first slot IsHistorySample rejects. If it rejects the third slot, times
  // {0.3, 0.5, …} give count 2 and AvgTime 0.4.
  while (count < n && IsHistorySample(timeHist[count], lossHist[count])) {
    timeSum += timeHist[count];
    lossSum += lossHist[count];
    ++count;
  }
  // With no samples every field stays zero. Later code reads that as an empty entry: the pickers
  // skip a zero time and the page greys it.
  if (count == 0) return s;
  s.SampleCount = int32_t(count);
  s.AvgTime = timeSum / float(count);
  s.AvgLoss = lossSum / float(count);
  return s;
}

namespace {

template <size_t N>
GroupMaxima MaximaOf(const std::array<EntrySummary, N>& group) {
  GroupMaxima m;
  for (const EntrySummary& e : group) {
    // The maxima start at 0, so negative averages never raise them, and an all-empty group keeps
    // 0, which LookOf turns into no bar.
    if (e.AvgTime > m.MaxTime) m.MaxTime = e.AvgTime;
    if (e.AvgLoss > m.MaxLoss) m.MaxLoss = e.AvgLoss;
  }
  return m;
}

// The first entry, scanning upward, with the smallest non-zero time among those `allowed`; ties go
// to the lower index. -1 when none qualifies.
template <size_t N>
int FastestOf(const std::array<EntrySummary, N>& group, const std::function<bool(int)>& allowed) {
  int pick = -1;
  for (int i = 0; i < int(N); ++i) {
    const float v = group[size_t(i)].AvgTime;
    // The strict < keeps the earlier index on ties, and zero times are never picked.
    if (v != 0 && allowed(i) && (pick < 0 || v < group[size_t(pick)].AvgTime)) pick = i;
  }
  return pick;
}

// The largest time above 0 among those allowed; ties to the lower index.
template <size_t N>
int SlowestOf(const std::array<EntrySummary, N>& group, const std::function<bool(int)>& allowed) {
  int pick = -1;
  float best = 0;
  for (int i = 0; i < int(N); ++i) {
    const float v = group[size_t(i)].AvgTime;
    // Because best starts at 0, only positive times qualify; with every time zero the pick stays
    // -1.
    if (allowed(i) && v > best) {
      best = v;
      pick = i;
    }
  }
  return pick;
}

bool Among(std::span<const int> picks, int i) { return std::find(picks.begin(), picks.end(), i) != picks.end(); }

}  // namespace

KanaResults KanaResultsOf(const KanaStatsLog& log) {
  KanaResults r;
  for (size_t i = 0; i < r.Kana.size(); ++i) r.Kana[i] = SummaryOf(log.Cells[i].TimeHist, log.Cells[i].LossHist);
  for (size_t i = 0; i < r.Vowels.size(); ++i)
    r.Vowels[i] = SummaryOf(log.Columns[i].TimeHist, log.Columns[i].LossHist);
  for (size_t i = 0; i < r.Rows.size(); ++i) r.Rows[i] = SummaryOf(log.Rows[i].TimeHist, log.Rows[i].LossHist);
  r.KanaMax = MaximaOf(r.Kana);
  r.VowelMax = MaximaOf(r.Vowels);
  r.RowMax = MaximaOf(r.Rows);

  const auto any = [](int) { return true; };
  r.FastestVowel = FastestOf(r.Vowels, any);
  r.SlowestVowel = SlowestOf(r.Vowels, any);

  r.FastestRows[0] = FastestOf(r.Rows, any);
  r.SlowestRows[0] = SlowestOf(r.Rows, any);
  const int fastest = r.FastestRows[0];
  const int slowest = r.SlowestRows[0];
  r.SlowestRows[1] = SlowestOf(r.Rows, [&](int i) { return i != slowest; });
  // This pick excludes both first picks, while the second-slowest excludes only the slowest. With
  // three rows timed 1, 2 and 3, the 2 row is both second-fastest and second-slowest.
  r.FastestRows[1] = FastestOf(r.Rows, [&](int i) { return i != fastest && i != slowest; });

  // Each list excludes only its own earlier picks.
  for (size_t k = 0; k < kFastSlowKana; ++k) {
    // The spans cover only the picks made before k. An unset -1 pick matches no index. Once fewer
    // entries qualify, the later picks stay -1.
    const std::span<const int> fastSoFar(r.FastestKana.data(), k);
    const std::span<const int> slowSoFar(r.SlowestKana.data(), k);
    r.FastestKana[k] = FastestOf(r.Kana, [&](int i) { return !Among(fastSoFar, i); });
    r.SlowestKana[k] = SlowestOf(r.Kana, [&](int i) { return !Among(slowSoFar, i); });
  }
  return r;
}

namespace {

using namespace kana_colors;

const QString kZero = QStringLiteral("0.000");

EntryLook LookOf(const EntrySummary& e, bool miss, float max, double fullTwips, float scale, uint32_t fill) {
  EntryLook look;
  const float value = miss ? e.AvgLoss : e.AvgTime;
  look.Value = FormatSingle(value, u"#0.000");
  // For example, a value of 0.45 against a maximum of 0.9 gives a share of 0.5, so a kana bar at
  // scale 1 is 442.5 twips.
  double share = max != 0 ? double(value) / double(max) : 0;
  // Values no run writes (negative, infinite, not a number) draw no bar rather than a wild one.
  if (!(share >= 0 && share <= 1)) share = 0;
  look.BarTwips = fullTwips * double(scale) * share;
  look.Fill = fill;
  look.Tip = QStringLiteral("サンプル数　") + QString::number(e.SampleCount);
  return look;
}

// Vowel and row entries are greyed by their time alone, in either view: nothing gives them their
// colour back once the normal view has greyed them at opening.
void GreyByTime(EntryLook& look, const EntrySummary& e) {
  // Comparing formatted text means that a time rounding to 0.000 greys the entry, not only an
  // exact 0.
  if (FormatSingle(e.AvgTime, u"#0.000") == kZero) look.TextColor = kGrey;
}

void Highlight(std::span<EntryLook> looks, int index, int offset, uint32_t fill) {
  const int at = index - offset;
  // The index counts over the whole group. On page 2 the offset of 40 turns kana 45 into slot 5,
  // while picks on the other page, or -1, fall outside and are ignored.
  if (index >= 0 && at >= 0 && at < int(looks.size())) looks[size_t(at)].Fill = fill;
}

const char16_t* const kPage1Captions[kKanaPageSize] = {
    u"ア", u"イ", u"ウ", u"エ", u"オ", u"カ", u"キ", u"ク", u"ケ", u"コ", u"サ", u"シ", u"ス", u"セ",
    u"ソ", u"タ", u"チ", u"ツ", u"テ", u"ト", u"ナ", u"ニ", u"ヌ", u"ネ", u"ノ", u"ハ", u"ヒ", u"フ",
    u"ヘ", u"ホ", u"マ", u"ミ", u"ム", u"メ", u"モ", u"ヤ", u"ユ", u"ヨ", u"ワ", u"ン"};
const char16_t* const kPage2Captions[30] = {
    u"ラ", u"リ", u"ル", u"レ", u"ロ", u"ガ", u"ギ", u"グ", u"ゲ", u"ゴ", u"ザ", u"ジ", u"ズ", u"ゼ", u"ゾ",
    u"ダ", u"ヂ", u"ヅ", u"デ", u"ド", u"バ", u"ビ", u"ブ", u"ベ", u"ボ", u"パ", u"ピ", u"プ", u"ペ", u"ポ"};
// Cells 70..79 of each mode, in half-width katakana but for the full-width ヲ.
const char16_t* const kCompoundCaptions[4][10] = {
    {u"ｷｮ", u"ｼｬ", u"ｼｭ", u"ｼｮ", u"ｼﾞｬ", u"ｼﾞｭ", u"ｼﾞｮ", u"ﾁｬ", u"ﾁｮ", u"ﾘｮ"},
    {u"ｷｬ", u"ｼｬ", u"ｼｭ", u"ｼｮ", u"ｼﾞｬ", u"ﾁｬ", u"ﾃｨ", u"ﾃﾞｨ", u"ﾌｧ", u"ﾌｨ"},
    {u"ｷｭ", u"ｷｮ", u"ｼｬ", u"ｼｭ", u"ｼｮ", u"ｼﾞｭ", u"ｼﾞｮ", u"ﾁｭ", u"ﾁｮ", u"ﾘｮ"},
    {u"ｷｭ", u"ｷｮ", u"ｼｬ", u"ｼｭ", u"ｼｮ", u"ｼﾞｭ", u"ｼﾞｮ", u"ﾁｮ", u"ﾘｮ", u"ヲ"},
};

}  // namespace

QString KanaResultsTitle(int modeIndex) {
  switch (modeIndex) {
    case 0: return QStringLiteral("カナ別成績 〔 基本常用語 〕");
    case 1: return QStringLiteral("カナ別成績 〔 カタカナ語 〕");
    case 2: return QStringLiteral("カナ別成績 〔 漢　字 〕");
    case 3: return QStringLiteral("カナ字別成績 〔 慣用句・ことわざ 〕");
    default: return QStringLiteral("カナ別成績");
  }
}

std::array<QString, kKanaPageSize> KanaPageCaptions(int modeIndex, int page) {
  std::array<QString, kKanaPageSize> out;
  // Any page other than 2 shows the page-1 captions.
  if (page != 2) {
    for (size_t i = 0; i < out.size(); ++i) out[i] = QString::fromUtf16(kPage1Captions[i]);
    return out;
  }
  for (size_t i = 0; i < 30; ++i) out[i] = QString::fromUtf16(kPage2Captions[i]);
  // Modes outside 0..3 get mode 0's compound captions.
  const int mode = modeIndex >= 0 && modeIndex < 4 ? modeIndex : 0;
  for (size_t i = 0; i < 10; ++i) out[30 + i] = QString::fromUtf16(kCompoundCaptions[mode][i]);
  return out;
}

KanaPageLook KanaPageLookOf(const KanaResults& r, int modeIndex, int page, bool missView, uint32_t modeColor,
                            float sizeScale) {
  KanaPageLook look;
  const bool page2 = page == 2;
  const int offset = page2 ? kKanaPageSize : 0;
  const uint32_t fill = missView ? kRed : modeColor;
  // The miss view measures loss against the loss maxima and fills every bar red.
  const float vowelMax = missView ? r.VowelMax.MaxLoss : r.VowelMax.MaxTime;
  const float rowMax = missView ? r.RowMax.MaxLoss : r.RowMax.MaxTime;
  const float kanaMax = missView ? r.KanaMax.MaxLoss : r.KanaMax.MaxTime;

  for (size_t i = 0; i < look.Vowels.size(); ++i) {
    look.Vowels[i] = LookOf(r.Vowels[i], missView, vowelMax, kVowelBarTwips, sizeScale, fill);
    GreyByTime(look.Vowels[i], r.Vowels[i]);
  }
  for (size_t i = 0; i < look.Rows.size(); ++i) {
    look.Rows[i] = LookOf(r.Rows[i], missView, rowMax, kRowBarTwips, sizeScale, fill);
    GreyByTime(look.Rows[i], r.Rows[i]);
  }
  for (size_t i = 0; i < look.Kana.size(); ++i) {
    const EntrySummary& e = r.Kana[i + size_t(offset)];
    EntryLook& k = look.Kana[i];
    k = LookOf(e, missView, kanaMax, kKanaBarTwips, sizeScale, fill);
    // The miss view greys only entries without samples: one with samples and no loss keeps its colour.
    const bool grey = missView ? e.SampleCount == 0 : k.Value == kZero;
    if (grey) k.TextColor = kGrey;
  }

  if (!missView) {
    Highlight(look.Vowels, r.FastestVowel, 0, kFastest);
    Highlight(look.Vowels, r.SlowestVowel, 0, kSlowest);
    Highlight(look.Rows, r.FastestRows[0], 0, kFastest);
    Highlight(look.Rows, r.SlowestRows[0], 0, kSlowest);
    // Fills are applied in this order, so the later one wins. A row that is both fastest and
    // second-slowest, as when only two rows have times, ends pink. A row that is both
    // second-slowest and second-fastest ends blue.
    Highlight(look.Rows, r.SlowestRows[1], 0, kSlowest);
    Highlight(look.Rows, r.FastestRows[1], 0, kFastest);
    for (size_t k = 0; k < kFastSlowKana; ++k) {
      // A kana that is in both lists takes whichever fill comes later in this loop.
      Highlight(look.Kana, r.FastestKana[k], offset, kFastest);
      Highlight(look.Kana, r.SlowestKana[k], offset, kSlowest);
    }
  }

  look.Captions = KanaPageCaptions(modeIndex, page);
  look.Page1Mark = page2 ? kBlack : kRed;
  look.Page2Mark = page2 ? kRed : kBlack;
  look.MissMark = missView ? kRed : kBlack;
  return look;
}

QString LoadKanaResults(KanaResults& results, const QString& programFolder, int modeIndex) {
  KanaStatsLog log;
  // KanaResultsOf runs whatever message the read returns, so a failed read still gives results
  // from the log as the read left it.
  const QString message = ReadRecordFile(KanaStatsLogPath(programFolder, modeIndex), log).message;
  results = KanaResultsOf(log);
  return message;
}

}  // namespace kt
