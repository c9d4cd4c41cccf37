/*
 * Fills the table that sets one run's record against the mode's history lists. OpenHeavyTable
 * fills the record's own columns and two projected totals. LoadHeavyResults then fills the best
 * column, places and percents, and it needs those projections already in lblTime rows 9 and 10.
 * MarkHeavyResults then colours cells and marks laps, reading the shown texts and t.runs.
 * ShowRecordColumn later swaps the best column for the p-th record or the average of 99. Computed
 * times pass through Shown, so later steps read back the rounded value on screen rather than the
 * exact one.
 */
#include "history/heavy_results.h"

#include <algorithm>
#include <optional>

#include "core/level.h"
#include "platform/number_format.h"

namespace kt {
namespace {

using Ms = std::optional<int32_t>;

const QString kMissing = QStringLiteral("- ");
const QString kNoPlace = QStringLiteral("-- ");
// The best lap's place among all laps is only looked for among the first entries.
constexpr int kPooledSearch = 1000;
// How many of the best entries ShowRecordColumn averages in its place-0 column, or fewer if the
// list is shorter.
constexpr int kAverageOf = 99;

double Seconds(int32_t ms) { return double(ms) / 1000; }

// The first argument over the time in seconds, to two decimals: 24000 over 60000 ms shows
// "400.00".
QString Speed(double keys, Ms time) { return time ? FormatNumber(keys / Seconds(*time), u"0.00") : kMissing; }

QString LevelText(Ms equivalent) { return equivalent ? LevelFor(float(Seconds(*equivalent))).code : QStringLiteral("-"); }

// A time computed from others, shown "0.000"; its value is what the text shows.
Ms Shown(double seconds, QString& text) {
  // The text is rounded to milliseconds, so parsing it back gives the exact shown value. 23428.57
  // ms shows "23.429" and returns 23429.
  text = FormatNumber(seconds, u"0.000");
  return ParseFixedSeconds(text);
}

Ms Entry(const std::vector<int32_t>& list, size_t i) { return i < list.size() ? Ms(list[i]) : std::nullopt; }

// 1-based place of the first entry equal to the time, within the first `limit` entries; 0 for none.
int PlaceOf(const std::vector<int32_t>& list, Ms time, size_t limit = SIZE_MAX) {
  if (!time) return 0;
  const auto end = list.begin() + ptrdiff_t(std::min(limit, list.size()));
  const auto it = std::lower_bound(list.begin(), end, *time);
  // lower_bound finds the first entry not below the time, and only an equal one counts. In {10,
  // 12, 12, 15}, 12 gives place 2 and 13 gives 0.
  return it != end && *it == *time ? int(it - list.begin()) + 1 : 0;
}

QString PlaceText(int place) { return place > 0 ? QString::number(place) : kNoPlace; }

QString BestLapPlace(const HeavyLists& lists, Ms best) {
  const int place = PlaceOf(lists.pooled, best, kPooledSearch);
  // A place is searched only within the first 1000 pooled laps, and place 1000 itself also shows
  // "- ".
  return place > 0 && place <= kPooledSearch - 1 ? QString::number(place) : kMissing;
}

QString Percent(double value) { return FormatNumber(value, u"0.00"); }

Ms RecordLap(const HeavyRecord& record, int k) { return ParseFixedSeconds(record.laps[size_t(k - 1)]); }

// The laps of the record ordered by time, equal times by position: pairs (time, position).
std::array<std::pair<int32_t, int>, 8> LapOrder(const HeavyRecord& record) {
  std::array<std::pair<int32_t, int>, 8> order;
  // A lap with no readable time sorts last as INT32_MAX. Pairs sort by time, then by position.
  for (int k = 1; k <= 8; ++k) order[size_t(k - 1)] = {RecordLap(record, k).value_or(INT32_MAX), k};
  std::sort(order.begin(), order.end());
  return order;
}

void SetBest(HeavyTable& t, int row, Ms value, int width, double keys) {
  t.lblTimeB[size_t(row)].text = value ? FixedSecondsText(*value, width) : kMissing;
  // A lap row's level is judged on the lap times 8, as if all eight laps had taken that long. Rows
  // 0 and 9 use the time as it is.
  t.lblLvB[size_t(row)].text = LevelText(value ? Ms(*value * (row >= 1 && row <= 8 ? 8 : 1)) : std::nullopt);
  t.lblSpeedB[size_t(row)].text = Speed(keys, value);
}

// ％(a) of a lap: the record's shown speed against the shown best speed.
void SetLapPercent(HeavyTable& t, int k) {
  bool ok = false, okBest = false;
  const double mine = t.lblSpeed[size_t(k)].toDouble(&ok);
  const double best = t.lblSpeedB[size_t(k)].text.toDouble(&okBest);
  // Both speeds come from their shown texts. A missing or zero best gives "- ". 5.00 against 6.00
  // shows "83.33".
  t.lblPA[size_t(k)].text = ok && okBest && best > 0 ? Percent(mine * 100 / best) : kMissing;
}

// The lap marks against the best total shown: "+" on every lap faster than its average lap,
// otherwise "*" on the first fastest lap.
void MarkLaps(HeavyTable& t, const HeavyRecord& record) {
  const Ms best = ParseFixedSeconds(t.lblTimeB[0].text.trimmed());
  bool any = false;
  for (int k = 1; k <= 8; ++k) {
    const Ms lap = RecordLap(record, k);
    // A lap is faster when it beats an eighth of the best total. The product is taken in 64 bits
    // so it cannot overflow.
    const bool faster = best && lap && int64_t(*lap) * 8 < *best;
    // Every lap gets the "+" text, but only the faster ones are shown.
    t.lblRekidai[size_t(k)] = QStringLiteral("+");
    t.rekidaiShown[size_t(k)] = faster;
    any = any || faster;
  }
  if (any) return;
  const auto fastest = LapOrder(record)[0];
  if (fastest.first == INT32_MAX) return;
  // No lap beat its share, so only the first fastest lap is shown, as "*". If no lap has a time,
  // nothing is marked.
  t.lblRekidai[size_t(fastest.second)] = QStringLiteral("*");
  t.rekidaiShown[size_t(fastest.second)] = true;
}

HeavyTint ByPercent(const HeavyCell& cell, double red, double blue) {
  bool ok = false;
  const double v = cell.text.toDouble(&ok);
  // Red at or above `red`, blue at or above `blue`. A cell that is not a number, such as "- ",
  // stays normal. With 95/85, 96 is red and 90 is blue.
  return !ok ? HeavyTint::Normal : v >= red ? HeavyTint::Red : v >= blue ? HeavyTint::Blue : HeavyTint::Normal;
}

HeavyTint ByPlace(const HeavyCell& cell, double among) {
  bool ok = false;
  const int place = cell.text.toInt(&ok);
  // Red within the top 1% of `among` and blue within the top 5%. Among 1000, place 10 is red, 50
  // is blue and 51 is normal. "-- " and an `among` of 0 give normal.
  return !ok ? HeavyTint::Normal
             : place <= among * 0.01 ? HeavyTint::Red : place <= among * 0.05 ? HeavyTint::Blue : HeavyTint::Normal;
}

void TintBestRow(HeavyTable& t, int k, HeavyTint tint) {
  for (auto* column : {&t.lblTimeB, &t.lblLvB, &t.lblSpeedB}) (*column)[size_t(k)].tint = tint;
  t.lblJunC[size_t(k)].tint = tint;
}

// Best row 9: the eight lap bests shown above it, added up.
void SumOfLapBests(HeavyTable& t) {
  int64_t sum = 0;
  for (int k = 1; k <= 8; ++k) {
    const Ms lap = ParseFixedSeconds(t.lblTimeB[size_t(k)].text.trimmed());
    // If any lap best is missing, row 9 shows the missing marks and nothing is summed.
    if (!lap) return SetBest(t, 9, std::nullopt, 0, 24000);
    sum += *lap;
  }
  QString text;
  const Ms shown = Shown(Seconds(int32_t(sum)), text);
  t.lblTimeB[9].text = text;
  t.lblLvB[9].text = LevelText(shown);
  t.lblSpeedB[9].text = Speed(24000, shown);
}

}  // namespace

HeavyTable OpenHeavyTable(const HeavyRecord& record) {
  HeavyTable t;
  t.lblTime[0] = record.total;
  t.lblLv[0] = record.grade;
  t.lblSpeed[0] = Speed(24000, ParseFixedSeconds(record.total));
  for (int k = 1; k <= 8; ++k) {
    t.lblTime[size_t(k)] = record.laps[size_t(k - 1)];
    t.lblLv[size_t(k)] = record.lapGrades[size_t(k - 1)];
    t.lblSpeed[size_t(k)] = Speed(3000, RecordLap(record, k));
  }
  const auto order = LapOrder(record);
  // order[7] is the slowest lap. INT32_MAX there means a lap has no time, and rows 9 and 10 stay
  // empty.
  if (order[7].first == INT32_MAX) return t;  // a lap without a time: no projection
  for (int row : {9, 10}) {
    // Row 9 drops the slowest lap and row 10 the two slowest; the rest are scaled to eight laps.
    // Seven laps summing 21000 ms project 21000 * 8 / 7 = 24000, shown "24.000".
    const int kept = row == 9 ? 7 : 6;
    int64_t sum = 0;
    for (int i = 0; i < kept; ++i) sum += order[size_t(i)].first;
    const Ms shown = Shown(Seconds(int32_t(sum)) * 8 / kept, t.lblTime[size_t(row)]);
    t.lblLv[size_t(row)] = LevelText(shown);
    t.lblSpeed[size_t(row)] = Speed(24000, shown);
  }
  t.withoutSlowest = QStringLiteral("w/o %1").arg(order[7].second);
  t.withoutTwoSlowest = QStringLiteral("w/o %1 %2").arg(order[6].second).arg(order[7].second);
  return t;
}

void LoadHeavyResults(HeavyTable& t, const HeavyRecord& record, const HeavyLists& lists, bool cacheRead) {
  const Ms fastestLap = Entry(lists.pooled, 0);
  for (int k = 1; k <= 8; ++k) {
    const auto K = size_t(k);
    if (cacheRead) t.shapes[size_t(11 + k)] = true;
    const Ms best = Entry(lists.kiho[K], 0);
    SetBest(t, k, best, 6, 3000);
    t.lblJunC[K].text = BestLapPlace(lists, best);
    const Ms lap = RecordLap(record, k);
    // Place of the record's lap k among all lap-k times, then among every lap pooled.
    t.lblJunA[K].text = PlaceText(PlaceOf(lists.kiho[K], lap));
    t.lblJunB[K].text = PlaceText(PlaceOf(lists.pooled, lap));
    SetLapPercent(t, k);
    // Fastest lap of all over this lap. 9.000 against 10.000 shows "90.00".
    t.lblPB[K].text = fastestLap && lap ? Percent(Seconds(*fastestLap) * 100 / Seconds(*lap)) : kMissing;
  }
  const Ms bestTotal = Entry(lists.kiho[0], 0);
  SetBest(t, 0, bestTotal, 7, 24000);
  // The best total is always first among the totals.
  t.lblJunC[0].text = bestTotal ? QStringLiteral("1") : kMissing;
  t.shapes[20] = true;
  t.lblJunB[0].text = PlaceText(PlaceOf(lists.kiho[0], ParseFixedSeconds(record.total)));
  // The place a projection would take: ties share the better place.
  for (int row : {9, 10}) {
    const Ms projected = ParseFixedSeconds(t.lblTime[size_t(row)]);
    const auto& totals = lists.kiho[0];
    // lower_bound gives a projection equal to a stored total that total's place. A projection
    // slower than every total gets no place.
    const auto it = projected ? std::lower_bound(totals.begin(), totals.end(), *projected) : totals.end();
    t.lblJunB[size_t(row)].text = PlaceText(it == totals.end() ? 0 : int(it - totals.begin()) + 1);
  }
  t.runs = lists.Runs();
  for (int row : {0, 9, 10}) {
    const Ms time = ParseFixedSeconds(t.lblTime[size_t(row)]);
    t.lblPB[size_t(row)].text = bestTotal && time ? Percent(Seconds(*bestTotal) * 100 / Seconds(*time)) : kMissing;
  }
  SumOfLapBests(t);
  int64_t fastest8 = 0;
  // Best row 10 adds up the eight fastest laps ever. Fewer than eight pooled laps show missing.
  for (size_t i = 0; i < 8 && i < lists.pooled.size(); ++i) fastest8 += lists.pooled[i];
  QString text;
  const Ms shown = lists.pooled.size() >= 8 ? Shown(Seconds(int32_t(fastest8)), text) : std::nullopt;
  t.lblTimeB[10].text = shown ? text : kMissing;
  t.lblLvB[10].text = LevelText(shown);
  t.lblSpeedB[10].text = Speed(24000, shown);
  // Marking comes last because it reads the texts and t.runs set above.
  MarkHeavyResults(t, record);
}

void MarkHeavyResults(HeavyTable& t, const HeavyRecord& record) {
  // Without a run count, `among` is 0 and no place is tinted.
  const double runs = t.runs.value_or(0);
  for (int k = 1; k <= 8; ++k) {
    const auto K = size_t(k);
    t.lblPA[K].tint = ByPercent(t.lblPA[K], 95, 85);
    t.lblPB[K].tint = ByPercent(t.lblPB[K], 95, 85);
    t.lblJunA[K].tint = ByPlace(t.lblJunA[K], runs);
    // The pooled list holds eight laps per run, so its place is judged against runs * 8.
    t.lblJunB[K].tint = ByPlace(t.lblJunB[K], runs * 8);
    // A lap whose best is also the fastest of all laps gets its whole best row in red.
    if (t.lblJunC[K].text == u"1") TintBestRow(t, k, HeavyTint::Red);
  }
  // The total's percent needs more to be tinted than a lap's.
  t.lblPB[0].tint = ByPercent(t.lblPB[0], 97, 91);
  t.lblJunB[0].tint = ByPlace(t.lblJunB[0], runs);
  MarkLaps(t, record);
}

void ShowRecordColumn(HeavyTable& t, const HeavyRecord& record, const HeavyLists& lists, int place) {
  static const char16_t* const kHeaders[] = {u"Average 99", u"Best Record", u"2nd Record", u"3rd Record",
                                             u"4th Record", u"5th Record",  u"6th Record", u"7th Record",
                                             u"8th Record", u"9th Record"};
  // A place outside 0..9 leaves the table as it was.
  if (place < 0 || place > 9) return;
  t.header = QString::fromUtf16(kHeaders[place]);
  const bool average = place == 0;
  // The p-th best as stored, or the average of the best 99 (of those there are).
  const auto value = [&](const std::vector<int32_t>& list, int width, QString& text) -> Ms {
    if (!average) {
      const Ms v = Entry(list, size_t(place - 1));
      text = v ? FixedSecondsText(*v, width) : kMissing;
      return v;
    }
    const size_t n = std::min(list.size(), size_t(kAverageOf));
    if (n == 0) {
      text = kMissing;
      return std::nullopt;
    }
    int64_t sum = 0;
    for (size_t i = 0; i < n; ++i) sum += list[i];
    // The mean of the first n entries, rounded through Shown, so the column shows and uses the
    // same value.
    return Shown(double(sum) / double(n) / 1000, text);
  };
  t.junCLeft = average;
  for (int k = 1; k <= 8; ++k) {
    const auto K = size_t(k);
    const Ms v = value(lists.kiho[K], 6, t.lblTimeB[K].text);
    t.lblLvB[K].text = LevelText(v ? Ms(*v * 8) : std::nullopt);
    t.lblSpeedB[K].text = Speed(3000, v);
    t.lblJunC[K].text = BestLapPlace(lists, v);
  }
  const Ms total = value(lists.kiho[0], 7, t.lblTimeB[0].text);
  t.lblLvB[0].text = LevelText(total);
  t.lblSpeedB[0].text = Speed(24000, total);
  // The total's place column shows the chosen place, and "- " for the average.
  t.lblJunC[0].text = average ? kMissing : QString::number(place);
  // Row 9 is summed again from the lap values just written.
  SumOfLapBests(t);

  // The fastest position of the block in red, equal values by the lower position.
  std::array<std::pair<int32_t, int>, 8> order;
  for (int k = 1; k <= 8; ++k) {
    // Clears every lap row's tint first, so the red of the column shown before does not stay.
    TintBestRow(t, k, HeavyTint::Normal);
    order[size_t(k - 1)] = {ParseFixedSeconds(t.lblTimeB[size_t(k)].text.trimmed()).value_or(INT32_MAX), k};
  }
  std::sort(order.begin(), order.end());
  if (order[0].first != INT32_MAX) TintBestRow(t, order[0].second, HeavyTint::Red);
  if (average) {
    static const char16_t* const kMarks[] = {u" ☆", u" ②", u" ③", u" ④", u" ⑤", u" ⑥", u" ⑦", u" ●"};
    // For the average, each lap position's place cell shows its rank mark in order from fastest to
    // slowest.
    for (size_t i = 0; i < 8; ++i) t.lblJunC[size_t(order[i].second)].text = QString::fromUtf16(kMarks[i]);
  }
  // Marks and percents are worked out again against the best column now shown.
  MarkLaps(t, record);
  for (int k = 1; k <= 8; ++k) SetLapPercent(t, k);
}

}  // namespace kt
