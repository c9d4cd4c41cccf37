/*
 * Reads one month's start log, decoded from code page 932, into entries that hold each accepted
 * line's number in the file and its texts. It then lists them as fixed-layout rows in one of five
 * orders and sums them into nine figures. OpenFolder creates the folder and a missing
 * current-month file before listing the month files. Load or LoadText must run before Rows,
 * Caption or Totals, which read only the entries and file name it stored.
 */
#include "history/boot_history.h"

#include <QDir>
#include <QFileInfo>
#include <QStringBuilder>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/cp932.h"
#include "platform/file_store.h"
#include "platform/number_format.h"

namespace kt {
namespace {

// Indexed by KidouOrder 0..4; Caption clamps its index into this range.
constexpr const char16_t* kOrderNames[] = {u"日付降順", u"日付昇順", u"使用時間順", u"打切回数順", u"Esc回数順"};
// The abort count text of a session line without interrupted-run figures; Rows ranks such sessions
// last in order 4, and Totals leaves them out of the interrupted averages.
const QString kNoAbortCount = QStringLiteral("    -");
// Number, start, end, session time, run time and count, interrupted time and count.
constexpr int kRowWidth = 4 + 2 + 9 + 2 + 8 + 4 + 10 + 2 + 8 + 4 + 9 + 4 + 9 + 5 + 3 + 9 + 5;

// The number a field holds after trimming blanks, or 0 when the whole text is not a number.
double Value(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? v : 0;
}

// Zero-padded to at least two digits: 5 gives "05", while 123 stays "123".
QString Two(int64_t n) { return QString::number(n).rightJustified(2, u'0'); }

// Whole hours, then minutes: 3725 seconds gives "01:02", and the leftover seconds are dropped.
QString HoursMinutes(int64_t seconds) { return Two(seconds / 3600) + u':' + Two(seconds % 3600 / 60); }

// Two() appended in place: the rows show three times per session in every order.
void AppendTwo(QString& out, int64_t n) {
  // Wide enough for any int64_t in decimal, so to_chars cannot fail here; a single character gets
  // the same leading zero Two would add.
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  if (end - digits < 2) out.append(u'0');
  out.append(QLatin1String(digits, end - digits));
}

void AppendTimeText(QString& out, const QString& seconds, bool session) {
  // Fractional seconds are truncated. Example: 3725 gives 01h02m05s; 0 gives --h--m00s as a
  // session time but --h--m--s as a run time.
  const int64_t s = int64_t(Value(seconds));
  const auto part = [&](int64_t n, bool dashes, char16_t unit) {
    if (n == 0 && dashes) out.append(u"--");
    else AppendTwo(out, n);
    out.append(QChar(unit));
  };
  part(s / 3600, true, u'h');
  part(s % 3600 / 60, true, u'm');
  part(s % 60, !session, u's');
}

}  // namespace

int32_t BootHistory::OrderOfEntry(int entry) {
  // The order list shows 日付昇順 first, so entries 0 and 1 are swapped relative to KidouOrder;
  // entries out of range clamp to 0..4.
  constexpr int32_t kOrderOfEntry[] = {1, 0, 2, 3, 4};
  return kOrderOfEntry[std::clamp(entry, 0, kOrders - 1)];
}

QStringList BootHistory::MonthFiles(const QString& folder, QString* unreadable) {
  QStringList names = FileNamesIn(
      folder, [](QByteArrayView name) { return name[0] != '.'; }, FolderEntries::AllButFolders, unreadable);
  // Descending name order, so names that begin with year and month list the newest month first.
  std::sort(names.begin(), names.end(), std::greater<>());
  return names;
}

QString BootHistory::TimeText(const QString& seconds, bool session) {
  QString text;
  // Nine characters, the length of "HHhMMmSSs" while hours stay under 100.
  text.reserve(9);
  AppendTimeText(text, seconds, session);
  return text;
}

BootHistory::Folder BootHistory::OpenFolder(const QString& programFolder, const QDate& today) {
  Folder folder{JoinPath(programFolder, QString::fromUtf16(kBootLogFolder)), {}, {}};
  EnsureFolder(folder.path);
  const QString thisMonth = BootLogPath(programFolder, today);
  // Creating this month's empty file before listing lets it appear in the list the first time the
  // folder is opened that month.
  if (!NameIsTaken(thisMonth)) AppendToFile(thisMonth, {});
  folder.files = MonthFiles(folder.path, &folder.unreadable);
  // In a folder that cannot be read the folder is named, not each file of it.
  if (folder.unreadable.isEmpty() && !folder.files.contains(QFileInfo(thisMonth).fileName()) && NameIsTaken(thisMonth))
    folder.unreadable = UnreadableFileMessage(thisMonth);
  return folder;
}

QString BootHistory::Load(const QString& folder, const QString& fileName) {
  FileRead read = ReadFileForWindow(QDir(folder).filePath(fileName), false, kMaxBootLogBytes);
  LoadText(FromCp932(read.bytes), fileName);
  return read.unreadable;
}

void BootHistory::LoadText(const QString& text, const QString& fileName) {
  fileName_ = fileName;
  entries_.clear();
  int number = 0;
  const QList<QStringView> lines = TextLines(text);
  entries_.reserve(size_t(lines.size()));
  for (QStringView line : lines) {
    // Counted before the skips, so rowNo is the line's number in the file even after empty or
    // rejected lines: an entry on the fourth line shows "   4".
    ++number;
    if (line.isEmpty()) continue;
    if (std::optional<BootLineTexts> t = ReadBootLine(line))
      entries_.push_back({QString::number(number).rightJustified(4), std::move(*t)});
  }
}

QStringList BootHistory::Rows(int kidouOrder) const {
  std::vector<int> order(entries_.size());
  // Starts in file order, which order 1 and any unknown order keep; order 0 reverses it.
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  const auto by = [&](auto value) {
    // Each session's figure read once, not in every comparison of the sort.
    std::vector<double> figures(entries_.size());
    for (size_t i = 0; i < figures.size(); ++i) figures[i] = value(entries_[i].texts);
    // Larger values first; equal values list the later session first.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      const double va = figures[size_t(a)], vb = figures[size_t(b)];
      return va != vb ? va > vb : a > b;
    });
  };
  switch (kidouOrder) {
    case 0: std::reverse(order.begin(), order.end()); break;
    case 2: by([](const BootLineTexts& t) { return Value(t.sessionSeconds); }); break;
    case 3: by([](const BootLineTexts& t) { return Value(t.runCount); }); break;
    // Sessions without interrupted figures rank at -1, below any session with a count, zero
    // included.
    case 4: by([](const BootLineTexts& t) { return t.abortCount == kNoAbortCount ? -1.0 : Value(t.abortCount); }); break;
    default: break;
  }
  QStringList rows;
  rows.reserve(qsizetype(order.size()));
  const QString two = QStringLiteral("  "), four = QStringLiteral("    ");
  for (int i : order) {
    const Entry& e = entries_[size_t(i)];
    const BootLineTexts& t = e.texts;
    // A month of many sessions is listed in five orders: one allocation per row.
    QString row;
    row.reserve(kRowWidth);
    row.append(e.rowNo).append(two).append(t.startDate).append(two).append(t.startTime);
    row.append(QStringLiteral("  - ")).append(t.endDate).append(two).append(t.endTime);
    row.append(four);
    AppendTimeText(row, t.sessionSeconds, true);
    row.append(four);
    AppendTimeText(row, t.runSeconds, false);
    row.append(t.runCount).append(QStringLiteral("   "));
    AppendTimeText(row, t.abortSeconds, false);
    row.append(t.abortCount);
    rows << row;
  }
  return rows;
}

QString BootHistory::Caption(int kidouOrder) const {
  return QStringLiteral("月別起動履歴　-　") % QStringView(fileName_).left(4) %
         QStringView(kOrderNames[std::clamp(kidouOrder, 0, kOrders - 1)]);
}

std::array<QString, 9> BootHistory::Totals() const {
  const int64_t n = int64_t(entries_.size());
  int64_t sessionSeconds = 0, runs = 0, aborts = 0, abortSeconds = 0, abortLines = 0;
  double runSeconds = 0;
  for (const Entry& e : entries_) {
    const BootLineTexts& t = e.texts;
    // Rounded as each session is added, while run seconds stay a double rounded once at the end
    // and interrupted seconds are truncated per session.
    sessionSeconds = std::llround(double(sessionSeconds) + Value(t.sessionSeconds));
    runs += int64_t(Value(t.runCount));
    runSeconds += Value(t.runSeconds);
    // Sessions without interrupted figures still count toward n for the session and run averages,
    // but not toward abortLines.
    if (t.abortCount == kNoAbortCount) continue;
    aborts += int64_t(Value(t.abortCount));
    abortSeconds += int64_t(Value(t.abortSeconds));
    ++abortLines;
  }
  // Rounds half up: 7385 seconds over 2 sessions gives 3692.5, rounded to 3693 and shown as
  // "01:01:33"; with no sessions the result is "00:00:00".
  const int64_t average = n > 0 ? int64_t(std::floor(double(sessionSeconds) / double(n) + 0.5)) : 0;
  std::array<QString, 9> out;
  out[0] = Two(average / 3600) + u':' + Two(average % 3600 / 60) + u':' + Two(average % 60);
  out[1] = QString::number(n);
  out[2] = HoursMinutes(sessionSeconds);
  out[3] = n > 0 ? FormatNumber(double(runs) / double(n), u"#0") : QStringLiteral("0");
  out[4] = QString::number(runs);
  out[5] = HoursMinutes(std::llround(runSeconds));
  out[6] = abortLines > 0 ? FormatNumber(double(aborts) / double(abortLines), u"#0") : QStringLiteral("0");
  out[7] = QString::number(aborts);
  out[8] = HoursMinutes(abortSeconds);
  return out;
}

}  // namespace kt
