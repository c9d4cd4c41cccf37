#include "records/mode_records.h"

#include "platform/number_format.h"

#include "core/settings_file.h"
#include "core/shared_state.h"
#include "records/record_files.h"

namespace kt {

std::optional<DetailWindowLogs> ReadReplayLogs(const QString& path) {
  const std::optional<QByteArray> bytes = ReadWholeFile(path, kMaxReplayFileBytes);
  if (!bytes) return std::nullopt;
  return DetailWindowLogs{DetailLog::FromBytes(*bytes), std::nullopt, {}};
}

std::optional<DetailWindowLogs> ReadModeDetailLogs(const QString& folder, int modeIndex) {
  DetailWindowLogs logs{DetailLog(), TimeLog(), {}};
  if (!ReadRecordFile(DetailLogPath(folder, modeIndex), [&](RecordReader& in) { logs.detail.read(in); }))
    return std::nullopt;
  const QString timeLog = TimeLogPath(folder, modeIndex);
  if (!ReadRecordFile(timeLog, [&](RecordReader& in) { logs.time->read(in); }, false)) {
    logs.time.reset();
    logs.unreadable = UnreadableFileMessage(timeLog);
  }
  return logs;
}

SaveResult ModeRecords::save(const QString& path, const QByteArray& bytes) const {
  if (path.isEmpty()) return {};
  return Unread.contains(path) ? UnreadableFileNotSaved(path) : ReplaceFileKeepingTail(path, bytes);
}

QString ModeRecords::unreadMessage() const {
  QString message;
  for (const QString& path : Unread) AddMessage(message, UnreadableFileMessage(path));
  return message;
}

void LoadModeRecords(ModeRecords& records, const QString& folder, int modeIndex) {
  records.Unread.clear();
  auto read = [&](auto& log, const QString& path) {
    if (!ReadRecordFile(path, log)) records.Unread << path;
  };
  read(records.Time, TimeLogPath(folder, modeIndex));
  records.Time.applyLoadDefaults();
  read(records.Detail, DetailLogPath(folder, modeIndex));
  read(records.Past, PastLogPath(folder));
  records.LapTarget = records.Time.lapTarget();
  records.TargetKind = records.Time.targetKind();
  records.LastEntryName = records.Time.lastEntryName();
}

SaveResult SaveAll(SharedState& state, ModeRecords& records, double windowTopTwips, double windowLeftTwips) {
  TimeRecord& target = records.Time[TimeLog::kTargetSlot];
  target.Lap[0] = records.LapTarget;
  target.Lap[1] = records.TargetKind;
  target.Misses = 0;
  target.Lap[4] = 100;
  records.Time[TimeLog::kTopLap10 + 1].Name = records.LastEntryName;
  state.MainTop = RoundToInt32(windowTopTwips);
  state.MainLeft = RoundToInt32(windowLeftTwips);

  SaveResult result;
  AddFailure(result, records.save(TimeLogPath(state.ProgramFolder, state.ModeIndex), records.Time.toBytes()));
  AddFailure(result, records.save(DetailLogPath(state.ProgramFolder, state.ModeIndex), records.Detail.toBytes()));
  AddFailure(result, WriteSettingsFile(state));
  return result;
}

}  // namespace kt
