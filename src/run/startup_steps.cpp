#include "run/startup_steps.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "core/mode_table.h"
#include "core/settings_file.h"
#include "core/shared_state.h"
#include "platform/file_store.h"
#include "records/record_files.h"
#include "run/session_log.h"

namespace kt {

QPoint PlaceMainWindow(int mainTop, int mainLeft, QSize screenTwips, QSize windowTwips) {
  const int screenW = screenTwips.width(), screenH = screenTwips.height();
  const int windowW = windowTwips.width(), windowH = windowTwips.height();
  const bool centre = mainTop == 0 || mainTop > screenH - 480 || mainLeft > screenW - 480 || mainTop < 0 ||
                      mainLeft < 1020 - windowW;
  if (centre) return {(screenW - windowW) / 2, (screenH - windowH) / 2};
  return {mainLeft, mainTop};
}

CommandLine ClassifyCommandLine(const QStringList& args) {
  CommandLine line;
  if (args.isEmpty()) return line;
  // The shell has split the arguments already: a second one is a second file.
  if (args.size() > 1) {
    line.request = CommandLineRequest::TwoFiles;
    return line;
  }
  QString path = args.front();
  if (path.endsWith(u'"')) path = path.size() >= 2 ? path.mid(1, path.size() - 2) : QString();
  struct Suffix {
    const char16_t* name;
    int mode;
  };
  // Exactly these spellings: the names the program writes and their all-capital forms.
  static constexpr Suffix kSuffixes[] = {
      {u"DTLDKHJY.LOG", 0}, {u"DTLDKNJ.LOG", 2}, {u"DTLDKTKN.LOG", 1}, {u"DTLDKTWZ.LOG", 3},
      {u"DtldKHJY.log", 0}, {u"DtldKNJ.log", 2}, {u"DtldKTKN.log", 1}, {u"DtldKTWZ.log", 3},
  };
  for (const Suffix& suffix : kSuffixes) {
    if (path.endsWith(QString::fromUtf16(suffix.name), Qt::CaseSensitive)) {
      line.request = CommandLineRequest::Viewer;
      line.path = path;
      line.modeIndex = suffix.mode;
      return line;
    }
  }
  return line;
}

void RepairReadOnlyFiles(const QString& folder) {
  // Usually nothing is read-only: one listing settles that, where finding each record file (most
  // modes have none yet) would list the folder once per missing name.
  const QFileInfoList entries =
      QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  const QFileDevice::Permissions writable = QFileDevice::WriteOwner | QFileDevice::WriteUser;
  if (std::all_of(entries.begin(), entries.end(),
                  [&](const QFileInfo& entry) { return (entry.permissions() & writable) == writable; }))
    return;
  ClearReadOnly(JoinPath(folder, SettingsFileName()));
  for (auto path : {TimeLogPath, DetailLogPath, KanaStatsLogPath, WordStatsLogPath})
    for (int mode = 0; mode < kModeCount; ++mode) ClearReadOnly(path(folder, mode));
  ClearReadOnly(PastLogPath(folder));
}

void PrepareFolders(const QString& folder) {
  const QString history = HistoryFolderPath(folder);
  const QString legacy = JoinPath(folder, QStringLiteral("全履歴"));
  if (QFileInfo(legacy).isDir() && !NameIsTaken(history)) {
    QDir().rename(legacy, history);
  } else if (!NameIsTaken(history)) {
    EnsureFolder(history);
  }
  EnsureFolder(JoinPath(folder, QString::fromUtf16(kBootLogFolder)));
}

bool RankingFilePresent(const QString& folder) {
  // Whatever holds the name: the view names one that is no readable file, with its cause.
  return NameIsTaken(JoinPath(folder, QString::fromUtf16(kRankingFileName)));
}

QStringList AutoOpenEntries(SharedState& state) {
  QStringList entries;
  for (int n = 1; n <= 3; ++n)
    if (!state.AutoOpenFile(n).isEmpty()) entries << state.AutoOpenFile(n);
  return entries;
}

}  // namespace kt
