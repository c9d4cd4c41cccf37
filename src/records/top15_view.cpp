/*
 * Works out every text of the top-15 window from a time log. Top15RowsOf turns places 1..15 into
 * rows, sharing places between equal times and underlining laps that equal an entry of the ten
 * fastest laps; Top15Points and PossibleOf give the figures under the rows. TenBestList reads the
 * four ten-entry lists and their latest indices once, in its constructor. It then fills entries_
 * for the list shown, by FillValues or FillLevels, each ending in MarkLatest. ComputePlaces
 * derives places_ from the entry texts, so it must run after FillValues; Cycle and ToggleLevels
 * only refill from the stored lists.
 */
#include "records/top15_view.h"

#include <algorithm>
#include <cmath>

#include "core/level.h"
#include "platform/fonts.h"
#include "platform/number_format.h"

namespace kt {
namespace {

// The level's code becomes the cell text and its font the cell font.
Top15Cell LevelCell(float equivalentSeconds) {
  Level level = LevelFor(equivalentSeconds);
  return {std::move(level.code), std::move(level.fontName)};
}

// The text of an entry that EmptyEntry counts as empty; ComputePlaces never lets two of these
// share a place.
const QString kEmptyEntry = QStringLiteral("-    ");

struct ListSource {
  TenListKind kind;
  const char* title;
  int firstRecord;
  const char16_t* format;
};

// Indexed by the TenListKind value in SourceOf, so the rows must stay in the enum's order: TopLap,
// TopSpeed, WorstSpeed, FirstSpeed.
constexpr ListSource kLists[] = {
    {TenListKind::TopLap, "TOP Lap 10", TimeLog::kTopLap10, u"#0.000"},
    {TenListKind::TopSpeed, "Top Speed 10", TimeLog::kTopSpeed10, u"#0.0"},
    {TenListKind::WorstSpeed, "Worst Speed 10", TimeLog::kWorstSpeed10, u"#0.0"},
    {TenListKind::FirstSpeed, "First Speed 10", TimeLog::kFirstSpeed10, u"#0.000"},
};

const ListSource& SourceOf(TenListKind kind) { return kLists[size_t(kind)]; }

// What counts as no entry in each list: a lap above 99 (the empty lap 99.999), a speed of 0, a
// first speed of 999 or 0.
bool EmptyEntry(TenListKind kind, float value) {
  switch (kind) {
    case TenListKind::TopLap: return value > 99;
    case TenListKind::TopSpeed:
    case TenListKind::WorstSpeed: return value == 0;
    case TenListKind::FirstSpeed: return value == 999 || value == 0;
  }
  return false;
}

}  // namespace

bool LevelFontIsFixedPitch(const QString& fontName) { return fontName == kGothicFont; }

Top15Rows Top15RowsOf(const TimeLog& log) {
  Top15Rows rows;
  const TenList best = ReadTenList(log, TimeLog::kTopLap10);
  for (int r = 0; r < kTop15RowCount; ++r) {
    const TimeRecord& run = log[r];
    Top15Row& row = rows[size_t(r)];
    // Equal times share the place of the first of them; empty places never do.
    const bool holdsRun = HoldsRun(run.Time);
    // Times 30.5, 30.5 and 31.0 give places 1, 1 and 3; an empty place after a run always gets its
    // own number.
    if (r > 0 && holdsRun && run.Time == log[r - 1].Time) row.place = rows[size_t(r - 1)].place;
    else row.place = QString::number(r + 1);

    // These flags are set before the holdsRun check, so they are set for empty places too.
    for (int k = 0; k < kTop15LapCount; ++k)
      for (float value : best)
        if (run.Lap[size_t(k)] == value) row.underlined[size_t(k)] = true;

    // Every run is listed, one without a name (a place below 15 when it was made) with its name
    // empty. Empty places stay blank.
    if (!holdsRun) continue;
    row.filled = true;
    row.name = run.Name;
    row.time = FormatSingle(run.Time, u"#00.0");
    row.timeTip = FormatSingle(run.Time, u"#00.000");
    // The level is taken from the time rounded to the millisecond, e.g. 30.1234 becomes 30.123.
    row.level = LevelCell(float(std::round(double(run.Time) * 1000) / 1000));
    // 400 keys times 60 seconds over the run time gives keystrokes per minute: 40 s gives 600.0.
    row.speed = FormatSingle(24000.0f / run.Time, u"#00.0");
    for (int k = 0; k < kTop15LapCount; ++k) {
      const float lap = run.Lap[size_t(k)];
      row.laps[size_t(k)] = FormatSingle(lap, u"#0.0");
      row.lapTips[size_t(k)] = FormatSingle(lap, u"#0.000");
      row.lapLevels[size_t(k)] = LevelCell(LapEquivalent(lap));
    }
    row.misses = FormatNumber(double(run.Misses), u"#0");
    row.date = run.Date;
  }
  return rows;
}

int32_t Top15Points(int modeIndex, float bestTime) {
  if (!HoldsRun(bestTime)) return 0;
  // R is computed in 64 bits; in mode 0 a best of 60.000 s gives 512000 - 120000 = 392000, in
  // another mode 256000 - 60000 = 196000.
  const int64_t r = RoundToInt32(double(bestTime) * 1000);
  const int64_t points = modeIndex == 0 ? 512000 - 2 * r : 256000 - r;
  return int32_t(std::max<int64_t>(points, 0));
}

PossibleFigure PossibleOf(const TimeLog& log) {
  const float sum = AttainableTime(log);
  return {FormatSingle(sum, u"#0.000"), LevelCell(sum)};
}

std::array<bool, 10> TopLapMarks(const TimeLog& log, int row) {
  std::array<bool, 10> marks{};
  if (row < 0 || row >= kTop15RowCount) return marks;
  // A working copy, so that each matched entry can be cleared without touching the log.
  TenList working = ReadTenList(log, TimeLog::kTopLap10);
  for (float lap : log[row].Lap) {
    for (size_t i = 0; i < working.size(); ++i) {
      if (working[i] != lap) continue;
      marks[i] = true;
      working[i] = 0;  // a second equal lap marks the next equal entry
      break;
    }
  }
  return marks;
}

TenBestList::TenBestList(const TimeLog& log, bool afterRun, int juniIndex) : afterRun_(afterRun) {
  for (const ListSource& source : kLists) {
    lists_[size_t(source.kind)] = ReadTenList(log, source.firstRecord);
    latest_[size_t(source.kind)] = LatestIndex(log, source.firstRecord);
  }
  // Red TOP Lap marks exist only after a run; a juniIndex outside 0..14 gives none, since
  // TopLapMarks returns all false.
  if (afterRun) topLapRed_ = TopLapMarks(log, juniIndex);
  FillValues();
  ComputePlaces();
}

QString TenBestList::title() const { return QLatin1String(SourceOf(kind_).title); }

TenList TenBestList::values() const { return lists_[size_t(kind_)]; }

void TenBestList::FillValues() {
  const ListSource& source = SourceOf(kind_);
  const TenList list = values();
  for (size_t i = 0; i < list.size(); ++i) {
    TenEntry& e = entries_[i];
    e = {};
    // Values use the list's own format, e.g. "#0.0" for the speed lists.
    e.text = EmptyEntry(kind_, list[i]) ? kEmptyEntry : FormatSingle(list[i], source.format);
    if (kind_ == TenListKind::TopLap) e.red = topLapRed_[i];
  }
  MarkLatest();
}

void TenBestList::FillLevels() {
  const TenList list = values();
  for (size_t i = 0; i < list.size(); ++i) {
    TenEntry& e = entries_[i];
    e = {};
    e.centred = true;
    // A zero entry shows "-" in place of a level.
    if (list[i] == 0) {
      e.text = QStringLiteral("-");
    } else {
      const Top15Cell level =
          LevelCell(kind_ == TenListKind::TopLap ? LapEquivalent(list[i]) : SpeedEquivalent(list[i]));
      e.text = level.text;
      e.font = level.font;
    }
    if (kind_ == TenListKind::TopLap) e.red = topLapRed_[i];
  }
  MarkLatest();
}

void TenBestList::MarkLatest() {
  // TOP Lap 10 is never marked here; its red comes only from topLapRed_.
  if (!afterRun_ || kind_ == TenListKind::TopLap) return;
  const float latest = latest_[size_t(kind_)];
  // 100: the latest run did not enter the list.
  if (!(latest < 99)) return;
  // The stored index is a float: 3.0 rounds to entry 3, the fourth line, which turns red.
  const long i = std::lround(latest);
  if (i >= 0 && i < long(entries_.size())) entries_[size_t(i)].red = true;
}

void TenBestList::ComputePlaces() {
  places_[0] = QStringLiteral("1");
  for (size_t i = 1; i < places_.size(); ++i) {
    // Places are compared on the shown texts, so values that format alike share a place: 612.34
    // and 612.31 both show as 612.3.
    const bool shared = entries_[i].text == entries_[i - 1].text && entries_[i].text != kEmptyEntry;
    places_[i] = shared ? places_[i - 1] : QString::number(i + 1);
  }
}

void TenBestList::Cycle() {
  levelsShown_ = false;
  // After FirstSpeed the cycle wraps to TopLap; a new list always opens with its values, not its
  // levels.
  kind_ = kind_ == TenListKind::FirstSpeed ? TenListKind::TopLap : TenListKind(int(kind_) + 1);
  FillValues();
  ComputePlaces();
}

void TenBestList::ToggleLevels() {
  levelsShown_ = !levelsShown_;
  // First Speed 10 has no levels: only the flag changes, until the next F2.
  if (kind_ == TenListKind::FirstSpeed) return;
  if (levelsShown_) FillLevels();
  else FillValues();
}

std::optional<AnimationStep> NewRecordAnimationStep(int step) {
  if (step < 0 || step >= kAnimationSteps) return std::nullopt;
  // Steps 0..13 turn cells 0..13 white; steps 14..27 turn the same cells red again, so step 20
  // gives cell 6 and not white.
  if (step < kRowCellCount) return AnimationStep{step, true};
  return AnimationStep{step - kRowCellCount, false};
}

}  // namespace kt
