#pragma once
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kt {

struct SharedState;

// Where the main window opens, in twips: at the saved place, or centred on the screen when that
// place is unset (top 0) or lies off the screen.
QPoint PlaceMainWindow(int mainTop, int mainLeft, QSize screenTwips, QSize windowTwips);

// What the command line asks for: nothing, the record-detail window on one detail log (viewer
// mode), or more than one file, which is refused with a message.
enum class CommandLineRequest { None, Viewer, TwoFiles };
struct CommandLine {
  CommandLineRequest request = CommandLineRequest::None;
  QString path;        // the detail log of viewer mode
  int modeIndex = -1;  // the mode its name gives
};
// `args` are the arguments after the program's name.
CommandLine ClassifyCommandLine(const QStringList& args);
inline constexpr char16_t kTwoFilesMessage[] = u"参照できるファイルはひとつだけです。";
inline constexpr char16_t kAlreadyRunningMessage[] = u"すでに起動しています。";

// Makes the settings file and every record file writable again, in the old order.
void RepairReadOnlyFiles(const QString& programFolder);

// The history folder: a legacy "全履歴" takes the new name "QZ全履歴" (when that does not exist yet),
// or the folder is created; then the start-log folder. Failures are left silent, as the folders'
// first writers create them again.
void PrepareFolders(const QString& programFolder);

// Something is under the downloaded ranking file's name in the program's folder, readable or not
// (looked for once, at start-up).
bool RankingFilePresent(const QString& programFolder);
inline constexpr char16_t kRankingFileName[] = u"QZlkg.csv";

// The start-up entries to open, in order: the non-empty AutoOpenFile1..3.
QStringList AutoOpenEntries(SharedState& state);

}  // namespace kt
