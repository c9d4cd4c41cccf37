#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "run/session_log.h"

namespace kt {

// One month's start log as the monthly start-log browser lists it: its sessions in five orders,
// with the month's totals and averages. Lines that are not start-log lines are left out.
class BootHistory {
 public:
  static constexpr int kOrders = 5;  // KidouOrder: 日付降順, 日付昇順, 使用時間順, 打切回数順, Esc回数順

  // The KidouOrder of each entry of the order list, which starts with 日付昇順.
  static int32_t OrderOfEntry(int entry);

  struct Entry {
    QString rowNo;  // the line's number in the file, right-aligned in 4
    BootLineTexts texts;
  };

  // Every file of the folder, newest name first, and each one's month entry ("2401log"). As with
  // the day files, a name that holds no readable file is listed, and folders and hidden names are not.
  // A folder that cannot be read lists nothing and is named in `unreadable`.
  static QStringList MonthFiles(const QString& folder, QString* unreadable = nullptr);
  static QString MonthEntry(const QString& fileName) { return fileName.left(4) + QStringLiteral("log"); }
  // "HHhMMmSSs"; `session`: only the hours and minutes show "--" for zero.
  static QString TimeText(const QString& seconds, bool session);

  // The start-log folder as the browser opens it: the folder and this month's file are created when
  // missing, then the month files are listed, newest first. A folder at this month's name is left
  // out of the list and named in `unreadable`; so is the start-log folder when it cannot be read.
  struct Folder {
    QString path;
    QStringList files;
    QString unreadable;
  };
  static Folder OpenFolder(const QString& programFolder, const QDate& today);

  // Reads the folder's file (code page 932); a missing or unreadable file has no sessions. Returns
  // the message for a file that is there but could not be read, else nothing.
  QString Load(const QString& folder, const QString& fileName);
  void LoadText(const QString& text, const QString& fileName);

  const std::vector<Entry>& Entries() const { return entries_; }

  // Rows in the order of a KidouOrder, and the caption.
  QStringList Rows(int kidouOrder) const;
  QString Caption(int kidouOrder) const;
  // The nine figures: average, count and total of the sessions, the finished runs and the
  // interrupted runs.
  std::array<QString, 9> Totals() const;

 private:
  QString fileName_;
  std::vector<Entry> entries_;
};

}  // namespace kt
