#include "records/save_temporaries.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>

#include "core/mode_table.h"
#include "core/settings_file.h"
#include "platform/file_store.h"
#include "records/record_files.h"

namespace kt {
namespace {

QString NameOf(const QString& path) { return QFileInfo(path).fileName(); }

// The files that the program replaces whole in its own folder.
QSet<QString> ProgramFolderTargets(const QString& folder) {
  QSet<QString> names{SettingsFileName(), NameOf(PastLogPath(folder)), NameOf(DetailTextPath(folder))};
  for (const PracticeMode& mode : ModeTable()) {
    for (const QString& path : {TimeLogPath(folder, mode.ModeIndex), DetailLogPath(folder, mode.ModeIndex),
                                KanaStatsLogPath(folder, mode.ModeIndex), WordStatsLogPath(folder, mode.ModeIndex)})
      names.insert(NameOf(path));
  }
  return names;
}

// What follows the mode code in "KHJYTP99.txt", or per date "KHJY141231.txt".
bool IsTop99ReportRest(QStringView rest) {
  if (!rest.endsWith(u".txt")) return false;
  const QStringView stem = rest.chopped(4);
  if (stem == u"TP99") return true;
  return stem.size() == 6 && std::all_of(stem.begin(), stem.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool IsTop99Report(const QString& name) {
  for (const PracticeMode& mode : ModeTable())
    if (name.startsWith(mode.ModeCode) && IsTop99ReportRest(QStringView(name).mid(mode.ModeCode.size()))) return true;
  return false;
}

}  // namespace

int RemoveLeftoverSaveTemporaries(const QString& programFolder) {
  // Worked out only when the folder holds a temporary at all: finding each missing record file lists
  // the folder again.
  std::optional<QSet<QString>> targets;
  int removed = RemoveSaveTemporaries(programFolder, [&](const QString& target) {
    if (!targets) targets = ProgramFolderTargets(programFolder);
    return targets->contains(target);
  });
  removed += RemoveSaveTemporaries(Top99FolderPath(programFolder), IsTop99Report);
  removed += RemoveSaveTemporaries(HistoryFolderPath(programFolder), [](const QString& target) {
    return IsHeavyCacheName(target);
  });
  return removed;
}

}  // namespace kt
