#pragma once
#include <QByteArray>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>

namespace kt {

// Program-wide state that windows hand to one another. One instance lives for the whole session,
// owned by the application and passed by reference; the program's folder is part of it so that
// every file is found relative to it. Booleans keep the files' -1/0 convention on disk only.
struct SharedState {
  QString ProgramFolder;

  // Settings-backed variables, in the order of the settings file's lines 1..36.
  QString SettingReserved1;
  bool SettingReserved2 = false;
  uint8_t ModeIndex = 0;
  int32_t MainTop = 0;
  int32_t MainLeft = 0;
  bool SettingReserved4 = false;
  bool FlowingCharsOff = false;
  bool NoDetailAfterRun = false;
  bool GuideMissOnly = false;
  bool SoundOff = false;
  uint8_t SettingReserved3 = 0;
  bool MailManual = false;
  float WeakThreshold = 0;
  float IndicatorStepAhead = 0;
  float IndicatorStepBehind = 0;
  uint8_t SpellShi = 0;
  uint8_t SpellJi = 0;
  uint8_t SpellChi = 0;
  uint8_t SpellTsu = 0;
  uint8_t SpellFu = 0;
  uint8_t SpellSha = 0;
  uint8_t SpellReserved1 = 0;
  uint8_t SpellWho = 0;
  uint8_t SpellNn = 0;
  uint8_t SpellKa = 0;
  uint8_t SpellJa = 0;
  uint8_t SpellCha = 0;
  uint8_t CountdownChoice = 0;
  uint8_t SpellReserved2 = 0;
  bool RomajiSetupShown = false;  // lines 30 and 31 belong to the main window; kept here for the file
  bool SettingReserved5 = false;
  bool MissLimitInitDone = false;
  bool SaveInterrupted = false;
  bool Top99PerDate = false;
  bool RomajiResetDone = false;
  bool MissNeedsBackspace = false;

  // Option cells; the file keeps all 200 pairs, used or not.
  static constexpr int kCellCount = 200;
  std::array<int32_t, kCellCount> SettingNum{};
  std::array<QString, kCellCount> SettingStr{};

  // The bytes each string item of the settings file was read with: while its text is unchanged it
  // is saved with them again, byte for byte, even where code page 932 text would not round-trip.
  QByteArray SettingReserved1AsRead;
  std::array<QByteArray, kCellCount> SettingStrAsRead{};
  // The settings file was there but could not be read at start-up: the values above are not its,
  // so no save of this session replaces it.
  bool SettingsFileUnread = false;

  // Named cells.
  int32_t& EntryKind() { return SettingNum[0]; }
  int32_t& MissLimit() { return SettingNum[1]; }
  int32_t& AllRirekiFilter() { return SettingNum[2]; }
  int32_t& AllRirekiOrder() { return SettingNum[3]; }
  int32_t& KidouOrder() { return SettingNum[4]; }
  int32_t& DetailGraphMode() { return SettingNum[5]; }
  int32_t& RomajiCase() { return SettingNum[9]; }
  int32_t& HideElapsedTime() { return SettingNum[11]; }
  int32_t& HideLapTimes() { return SettingNum[12]; }
  int32_t& HideMissCount() { return SettingNum[13]; }
  int32_t& DetailSpeedUnit() { return SettingNum[100]; }
  int32_t& DetailShowPercents() { return SettingNum[101]; }
  int32_t& DisplaySize() { return SettingNum[102]; }
  int32_t& CompactMode() { return SettingNum[103]; }
  int32_t& AutoOpenShow(int n) { return SettingNum[size_t(194 + n)]; }  // n = 1..3
  QString& EntryHandleName() { return SettingStr[0]; }
  QString& KanaFont() { return SettingStr[1]; }
  QString& RomajiFont() { return SettingStr[2]; }
  QString& AutoOpenFile(int n) { return SettingStr[size_t(194 + n)]; }  // n = 1..3
  QString& MemoLastCurrent() { return SettingStr[198]; }
  QString& MemoLastAttainable() { return SettingStr[199]; }

  // Results handed between windows (not saved).
  uint8_t JuniIndex = 0;
  uint8_t TieCount = 0;
  bool TieFlag = false;
  // Why the last run has no place at all (its time log was not read, or its time is none a run
  // takes); else empty.
  QString NoPlaceReason;
  QString EntryName;
  int32_t DetailKind = 0;
  bool TopListFromMenu = false;
  bool KeyGuideShown = false;
  QString ReplayFilePath;

  // Session counters, turned into the start-log line at exit.
  QString SessionStartDate;
  QString SessionStartTime;
  QString SessionEndDate;
  QString SessionEndTime;
  float SessionSeconds = 0;
  float SessionRunSeconds = 0;
  int32_t SessionRunCount = 0;
  float SessionAbortSeconds = 0;
  int32_t SessionAbortCount = 0;

  // Outputs of lookups.
  QString LevelCode;
  QString LevelFontName;
  uint8_t GuideKey = 0;
  int32_t GuideShiftKey = 0;
  std::array<QString, 52> KeyGuideColors;

  // Geometry and scratch.
  int32_t FrameHeight = 0;
  int32_t FrameWidth = 0;
  QPoint CursorPos;
  QString ModeColor;  // decimal text of the current mode's colour number
};

// The display size windows are drawn at: a stored size outside 1..5 gets the designed geometry (4).
constexpr int ShownDisplaySize(int displaySize) { return displaySize >= 1 && displaySize <= 5 ? displaySize : 4; }

}  // namespace kt
