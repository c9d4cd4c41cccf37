/*
 * Turns one day's practice log into the rows, averages and per-run detail of the daily history
 * browser. LoadText parses each line with ReadHistoryLine into numbered entries, and the file's
 * name tells it whether this is an escape file. Build filters the entries by mode, orders them,
 * formats a row per run and averages the kept runs, while DetailOf reads one entry for the detail
 * pane. The static helpers map the saved filter and order settings to the browser's list entries,
 * list the day files and create today's file. Load or LoadText must run before Build or DetailOf.
 */
#include "history/day_history.h"

#include <QDir>
#include <QFileInfo>
#include <QStringBuilder>
#include <algorithm>

#include "core/level.h"
#include "core/mode_table.h"
#include "layouts/daily_history_layout.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "platform/number_format.h"
#include "records/record_files.h"

namespace kt {
namespace {

// Indexed by the order: 0 is time ascending, 1 descending and 2 by total.
constexpr const char16_t* kOrderNames[] = {u"時刻昇順リスト", u"時刻降順リスト", u"タイム順リスト"};
const QString kNoAverage = QStringLiteral("   -  ");

// The leading number of a text, blanks skipped; 0 when there is none ("-" of a lap not reached).
double Value(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? v : 0;
}

}  // namespace

// Entry 0 is all modes; an entry f above 0 is the mode at table index f - 1, the numbering that
// Build's filter and FilterColor use.
QStringList DayHistory::FilterEntries() {
  QStringList entries{QStringLiteral("全　種目")};
  for (const PracticeMode& mode : ModeTable()) entries << mode.ModeShortName;
  return entries;
}

uint32_t DayHistory::FilterColor(int filter) {
  // All modes, or a filter out of range, give black.
  return filter >= 1 && filter <= kModeCount ? ModeTable()[size_t(filter - 1)].ModeColor : 0x000000;
}

int DayHistory::FilterEntryOf(int32_t setting, int modeIndex) {
  // Any nonzero setting filters to the current mode, clamped into the table: setting 1 with mode
  // index 3 gives entry 4.
  return setting == 0 ? 0 : std::clamp(modeIndex, 0, kModeCount - 1) + 1;
}

// Inverse of OrderSettingOf for settings 0..2: 1 maps to entry 0 and 2 to entry 2, while 0 or any
// other value maps to entry 1.
int DayHistory::OrderEntryOf(int32_t setting) { return setting == 1 ? 0 : setting == 2 ? 2 : 1; }

int32_t DayHistory::OrderSettingOf(int entry) {
  constexpr int32_t kSettings[] = {1, 0, 2};
  return kSettings[std::clamp(entry, 0, kOrders - 1)];
}

QStringList DayHistory::DayFiles(const QString& historyFolder, QString* unreadable) {
  // A hidden name (a copy's "._240105t.txt") is no day of the user's.
  QStringList names = FileNamesIn(historyFolder, [](QByteArrayView name) {
    // At least four bytes, so the ".txt" suffix test stays inside the name; the suffix matches in
    // any case.
    return name.size() >= 4 && name[0] != '.' &&
           QLatin1StringView(name.last(4)).compare(QLatin1StringView(".txt"), Qt::CaseInsensitive) == 0;
  }, FolderEntries::AllButFolders, unreadable);
  // Names list in ascending order.
  std::sort(names.begin(), names.end());
  return names;
}

bool DayHistory::IsEscapeFile(const QString& fileName) {
  // The seventh character marks the kind: "240105e.txt" is an escape file and "240105t.txt" is
  // not.
  return fileName.size() >= 7 && (fileName[6] == u'e' || fileName[6] == u'E');
}

QString DayHistory::DayFileEntry(const QString& fileName) {
  return fileName.left(6) + (IsEscapeFile(fileName) ? QStringLiteral("Escape") : QStringLiteral("Record"));
}

DayHistory::Folder DayHistory::OpenFolder(const QString& programFolder, const QDate& today) {
  Folder folder{HistoryFolderPath(programFolder), {}, {}, {}};
  EnsureFolder(folder.path);
  const QString todayPath = HistoryRecordPath(programFolder, today);
  // Today's empty file is created before listing so that the day appears before its first run;
  // todayName lets the browser select it.
  if (!NameIsTaken(todayPath)) AppendToFile(todayPath, {});
  folder.todayName = QFileInfo(todayPath).fileName();
  folder.files = DayFiles(folder.path, &folder.unreadable);
  return folder;
}

QString DayHistory::Load(const QString& folder, const QString& fileName) {
  FileRead read = ReadFileForWindow(QDir(folder).filePath(fileName), false, kMaxDayFileBytes);
  LoadText(FromCp932(read.bytes), fileName);
  return read.unreadable;
}

void DayHistory::LoadText(const QString& text, const QString& fileName) {
  fileName_ = fileName;
  escape_ = IsEscapeFile(fileName);
  fileLabel_ = fileName.left(6) + (escape_ ? QStringLiteral("(Escape)") : QString());
  entries_.clear();
  skipped_ = 0;
  for (QStringView line : TextLines(text)) {
    if (line.isEmpty()) continue;
    std::optional<HistoryLineTexts> t = ReadHistoryLine(line, escape_);
    if (!t) {
      // Non-empty lines that ReadHistoryLine rejects are counted here rather than listed; empty
      // lines are neither.
      ++skipped_;
      continue;
    }
    // A place of "00" is shown as " -".
    if (t->place == u"00") t->place = QStringLiteral(" -");
    // Numbered among the runs, as the detail's "Record No." counts them.
    entries_.push_back({QString::number(entries_.size() + 1).rightJustified(4), std::move(*t)});
  }
}

DayHistory::List DayHistory::Build(int filter, int order) const {
  List list;
  filter = std::clamp(filter, 0, kFilters - 1);
  order = std::clamp(order, 0, kOrders - 1);
  // Mode texts carry a leading blank, so the filter compares them against the short name with a
  // blank prepended.
  const QString mode = filter == 0 ? QString() : u' ' + ModeTable()[size_t(filter - 1)].ModeShortName;
  std::vector<int> kept;
  for (int i = 0; i < int(entries_.size()); ++i)
    if (filter == 0 || entries_[size_t(i)].texts.mode == mode) kept.push_back(i);
  // Order 0 keeps file order and order 1 reverses it; order 2's stable sort keeps runs of equal
  // total in file order.
  if (order == 1) std::reverse(kept.begin(), kept.end());
  // Totals are right-aligned in one width: their text order is their numeric order.
  if (order == 2)
    std::stable_sort(kept.begin(), kept.end(),
                     [&](int a, int b) { return entries_[size_t(a)].texts.total < entries_[size_t(b)].texts.total; });
  // Sums cover only the kept rows, in float, so averages follow the filter but not the order.
  std::array<float, 9> sums{};
  int32_t misses = 0;
  list.rows.reserve(qsizetype(kept.size()));
  list.rowToLine.reserve(kept.size());
  for (int i : kept) {
    const Entry& e = entries_[size_t(i)];
    const HistoryLineTexts& t = e.texts;
    // A day of many runs lists each in every order and filter: one allocation per row.
    QString row;
    row.reserve(RunRowCells());  // no character takes less than a cell
    row.append(e.lineNo).append(t.mode).append(u' ').append(t.total).append(u' ').append(t.level);
    for (const QString& lap : t.laps) row.append(u' ').append(lap);
    row.append(u' ').append(t.misses).append(u' ').append(t.place);
    list.rows << row;
    // rowToLine maps each shown row back to its entry index, the index DetailOf takes.
    list.rowToLine.push_back(i);
    sums[0] += float(Value(t.total));
    // A lap shown as "-" adds 0 to its sum, while the average still divides by every kept run.
    for (int k = 0; k < 8; ++k) sums[size_t(k + 1)] += float(Value(t.laps[size_t(k)]));
    misses += int32_t(Value(t.misses));
  }
  const QString filterName = filter == 0 ? QStringLiteral("全種目") : ModeTable()[size_t(filter - 1)].ModeName;
  list.caption = QStringLiteral("日別練習履歴 - ") % fileLabel_ % filterName % QStringView(kOrderNames[order]);
  // An escape file, or a filter that keeps no run, shows the placeholder in all eleven averages.
  if (escape_ || kept.empty()) {
    list.averages.fill(kNoAverage);
    return list;
  }
  const float n = float(kept.size());
  list.averages[0] = FormatNumber(sums[0] / n, u"#0.000");
  for (int k = 1; k <= 8; ++k) list.averages[size_t(k)] = FormatNumber(sums[size_t(k)] / n, u"#0.000");
  // The level of the average total; misses average to a whole number.
  list.averages[9] = LevelFor(sums[0] / n).code;
  list.averages[10] = FormatNumber(double(misses) / double(kept.size()), u"#0");
  return list;
}

DayHistory::Detail DayHistory::DetailOf(int entry) const {
  // Any index outside the entries gives the cleared detail, which still shows the run count.
  if (entry < 0 || entry >= int(entries_.size())) return Cleared();
  const HistoryLineTexts& t = entries_[size_t(entry)].texts;
  Detail d;
  d.times[0] = t.total;
  for (int k = 0; k < 8; ++k) d.times[size_t(k + 1)] = t.laps[size_t(k)];
  d.level = t.level;
  d.place = t.place;
  d.misses = t.misses;
  d.stability = t.stability;
  d.date = t.date;
  d.clock = t.clock;
  // Example: index 2 among 7 entries gives "Record No. 3 / 7".
  d.heading = QStringLiteral("個別記録　Record No. %1 / %2").arg(entry + 1).arg(entries_.size());
  return d;
}

DayHistory::Detail DayHistory::Cleared() const {
  Detail d;
  // Laps show "-  " and the total a plain "-"; place, misses and stability stay empty.
  d.times.fill(QStringLiteral("-  "));
  d.times[0] = QStringLiteral("-");
  d.level = QStringLiteral("-");
  d.date = QStringLiteral("-");
  d.clock = QStringLiteral("-");
  d.heading = QStringLiteral("個別記録　Record No. 0 / %1").arg(entries_.size());
  return d;
}

QStringList DayHistory::HelpLines() {
  // A rule of 77 dashes, indented by 12 blanks, frames the help text above and below.
  const QString rule = QString(12, u' ') + QString(77, u'-');
  return {QString(),
          QString(),
          QString(),
          rule,
          QStringLiteral("　　 　　　　「全履歴」フォルダに入っている日別履歴ファイルは CSV形式で保存されています。"),
          QStringLiteral("　 　　　　　そのため表計算ソフトを利用して加工することができます。"),
          QString(),
          QStringLiteral("　　 　　　　加工する場合は、加工したいファイルを別のディレクトリにコピーして、拡張子を"),
          QStringLiteral("　　　 　　　\".txt\"から\".csv\"に変更してください。日別履歴ファイルは直接編集しないように"),
          QStringLiteral("　　　 　　　注意してください。直接編集するとリストが正しく表示されなくなります。"),
          rule};
}

}  // namespace kt
