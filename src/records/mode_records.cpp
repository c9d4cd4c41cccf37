/*
 * Loads, reads for display and saves a mode's record files. LoadModeRecords fills a ModeRecords
 * and lists in Unread every file it could not read. ModeRecords::save refuses those paths, so
 * SaveAll never overwrites a file whose records were not loaded. The detail window's readers build
 * their own DetailWindowLogs.
 */
#include "records/mode_records.h"

#include "platform/number_format.h"

#include "core/settings_file.h"
#include "core/shared_state.h"
#include "records/record_files.h"

namespace kt {

std::optional<DetailWindowLogs> ReadReplayLogs(const QString& path) {
  const std::optional<QByteArray> bytes = ReadWholeFile(path, kMaxReplayFileBytes);
  if (!bytes) return std::nullopt;
  // A replay file carries only a detail log, so no time log goes with it.
  return DetailWindowLogs{DetailLog::FromBytes(*bytes), std::nullopt, {}};
}

std::optional<DetailWindowLogs> ReadModeDetailLogs(const QString& folder, int modeIndex) {
  DetailWindowLogs logs{DetailLog(), TimeLog(), {}};
  const RecordFileRead detail = ReadRecordFile(DetailLogPath(folder, modeIndex), logs.detail);
  if (!detail.readable) return std::nullopt;
  const RecordFileRead time = ReadRecordFile(TimeLogPath(folder, modeIndex), *logs.time, false);
  // An unreadable time log is dropped rather than shown as zeros, and the detail log is still
  // returned on its own.
  if (!time.readable) logs.time.reset();
  logs.message = detail.message;
  AddMessage(logs.message, time.message);
  return logs;
}

SaveResult ModeRecords::save(const QString& path, const QByteArray& bytes) const {
  if (path.isEmpty()) return {};
  return Unread.contains(path) ? UnreadableFileNotSaved(path) : ReplaceFileKeepingTail(path, bytes);
}

void LoadModeRecords(ModeRecords& records, const QString& folder, int modeIndex) {
  // Cleared first, so a reload lists only this load's failures and messages.
  records.Unread.clear();
  records.UnreadMessage.clear();
  records.KeptMessage.clear();
  auto read = [&](auto& log, const QString& path) {
    const RecordFileRead read = ReadRecordFile(path, log);
    if (!read.readable) records.Unread << path;
    AddMessage(read.readable ? records.KeptMessage : records.UnreadMessage, read.message);
  };
  read(records.Time, TimeLogPath(folder, modeIndex));
  // The defaults go in before the target and the last name are taken from the time log below.
  records.Time.applyLoadDefaults();
  read(records.Detail, DetailLogPath(folder, modeIndex));
  read(records.Past, PastLogPath(folder));
  records.LapTarget = records.Time.lapTarget();
  records.TargetKind = records.Time.targetKind();
  records.LastEntryName = records.Time.lastEntryName();
}

SaveResult SaveAll(SharedState& state, ModeRecords& records, double windowTopTwips, double windowLeftTwips) {
  // The target travels in the target slot's fields and the last name in the slot after kTopLap10,
  // so the time log written below carries both.
  TimeRecord& target = records.Time[TimeLog::kTargetSlot];
  target.Lap[0] = records.LapTarget;
  target.Lap[1] = records.TargetKind;
  target.Misses = 0;
  target.Lap[4] = 100;
  records.Time[TimeLog::kTopLap10 + 1].Name = records.LastEntryName;
  state.MainTop = RoundToInt32(windowTopTwips);
  state.MainLeft = RoundToInt32(windowLeftTwips);

  SaveResult result;
  // Each file is attempted even after an earlier failure; AddFailure gathers the failures.
  AddFailure(result, records.save(TimeLogPath(state.ProgramFolder, state.ModeIndex), records.Time.toBytes()));
  AddFailure(result, records.save(DetailLogPath(state.ProgramFolder, state.ModeIndex), records.Detail.toBytes()));
  AddFailure(result, WriteSettingsFile(state));
  return result;
}

}  // namespace kt
