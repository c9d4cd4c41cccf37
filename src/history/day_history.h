#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "records/history_lines.h"

namespace kt {

// One day's history file as the daily history browser lists it: its runs in five mode filters and
// three orders, the averages of the listed runs and the detail of one run. Lines that are not run
// lines (ReadHistoryLine, the rule the heavy-user scan shares) are left out, so a damaged line
// never shows as half a run; the runs are numbered among themselves.
class DayHistory {
 public:
  static constexpr int kFilters = 5;
  static constexpr int kOrders = 3;  // 時刻昇順, 時刻降順, タイム順

  struct Entry {
    QString lineNo;  // the run's number among the file's runs, right-aligned in 4
    HistoryLineTexts texts;
  };
  struct List {
    QStringList rows;
    std::vector<int> rowToLine;  // entry index of each row
    QString caption;
    std::array<QString, 11> averages;  // total, laps 1..8, level, misses
  };
  struct Detail {
    std::array<QString, 9> times;  // total, laps 1..8
    QString level, place, misses, stability;
    QString date, clock;
    QString heading;               // "個別記録　Record No. n / m"
  };

  // The filter list: all modes, then each mode by its short name; the titles take the filter's
  // colour (black, or the mode's).
  static QStringList FilterEntries();
  static uint32_t FilterColor(int filter);
  // The remembered filter (AllRirekiFilter: 0 all modes, else the current mode) and its entry.
  static int FilterEntryOf(int32_t setting, int modeIndex);
  static int32_t FilterSettingOf(int entry) { return entry == 0 ? 0 : 1; }
  // The remembered order (AllRirekiOrder: 0 時刻降順, 1 時刻昇順, 2 タイム順) and the order list's
  // entry (時刻昇順, 時刻降順, タイム順); any other stored value opens on 時刻降順.
  static int OrderEntryOf(int32_t setting);
  static int32_t OrderSettingOf(int entry);

  // The "*.txt" files of the history folder (the extension in any case), in ascending name order.
  // A name that holds no readable file (a named pipe, a link to nothing) is listed as well: choosing
  // it names it. Folders and hidden names are left out. A folder that cannot be read lists nothing
  // and is named in `unreadable`.
  static QStringList DayFiles(const QString& historyFolder, QString* unreadable = nullptr);
  // "240105Record" or "240105Escape".
  static QString DayFileEntry(const QString& fileName);
  // The seventh character of the name decides: "e" or "E" is an interruption file.
  static bool IsEscapeFile(const QString& fileName);

  // The history folder as the browser opens it: the folder and today's file are created when
  // missing, then the day files are listed.
  struct Folder {
    QString path;
    QStringList files;
    QString todayName;
    QString unreadable;  // the message naming the folder when it is there but cannot be read
  };
  static Folder OpenFolder(const QString& programFolder, const QDate& today);

  // Reads the folder's file (code page 932); a missing or unreadable file has no runs. Returns the
  // message for a file that is there but could not be read, else nothing.
  QString Load(const QString& folder, const QString& fileName);
  // From text already decoded, for the readers' tests.
  void LoadText(const QString& text, const QString& fileName);

  const QString& FileName() const { return fileName_; }
  bool Escape() const { return escape_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  int SkippedLines() const { return skipped_; }

  List Build(int filter, int order) const;
  Detail DetailOf(int entry) const;
  Detail Cleared() const;

  static QStringList HelpLines();

 private:
  QString fileName_;
  QString fileLabel_;
  bool escape_ = false;
  std::vector<Entry> entries_;
  int skipped_ = 0;
};

}  // namespace kt
