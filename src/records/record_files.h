#pragma once
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>

namespace kt {

// Every file and folder that the record keeping reads or writes, by name, relative to the
// program's folder. Paths are built from the folder passed in, never from the current directory.
namespace RecordFiles {

inline constexpr char16_t kPastLog[] = u"Past.Log";
inline constexpr char16_t kDetailText[] = u"Detail.txt";
inline constexpr char16_t kHistoryFolder[] = u"QZ全履歴";
inline constexpr char16_t kTop99Folder[] = u"QZTOP99";

// Per-mode binary files: prefix + ModeCode + ".log".
inline constexpr char16_t kTimeLogPrefix[] = u"Time";
inline constexpr char16_t kDetailLogPrefix[] = u"Dtld";
inline constexpr char16_t kKanaStatsPrefix[] = u"Bptn";
inline constexpr char16_t kWordStatsPrefix[] = u"Poor";
inline constexpr char16_t kModeLogSuffix[] = u".log";

// Daily history files: "<yymmdd>" + suffix in the history folder.
inline constexpr char16_t kHistoryRecordSuffix[] = u"t.txt";
inline constexpr char16_t kHistoryEscapeSuffix[] = u"e.txt";

// The heavy-user comparison's cache: "<yymmdd><mode digit>" + suffix in the history folder.
inline constexpr char16_t kHeavyCacheSuffix[] = u".kzb";

// Top-99 reports: ModeCode + "TP99.txt", or ModeCode + "<yymmdd>.txt" per date.
inline constexpr char16_t kTop99Suffix[] = u"TP99.txt";

}  // namespace RecordFiles

// Empty when modeIndex is outside 0..3: such a mode has no files.
QString TimeLogPath(const QString& programFolder, int modeIndex);
QString DetailLogPath(const QString& programFolder, int modeIndex);
QString KanaStatsLogPath(const QString& programFolder, int modeIndex);
QString WordStatsLogPath(const QString& programFolder, int modeIndex);
QString Top99ReportPath(const QString& programFolder, int modeIndex, bool perDate, const QDate& today);

QString PastLogPath(const QString& programFolder);
QString DetailTextPath(const QString& programFolder);
QString HistoryFolderPath(const QString& programFolder);
QString Top99FolderPath(const QString& programFolder);
QString HistoryRecordPath(const QString& programFolder, const QDate& day);
QString HistoryEscapePath(const QString& programFolder, const QDate& day);

// The heavy-user cache's name for the day it is written on, and whether a name is one (of the
// given mode, or of any mode for -1; the suffix in any case), as a string or as its bytes on disk.
QString HeavyCacheName(const QDate& written, int modeIndex);
bool IsHeavyCacheName(QStringView name, int modeIndex = -1);
bool IsHeavyCacheName(QByteArrayView name, int modeIndex = -1);

}  // namespace kt
