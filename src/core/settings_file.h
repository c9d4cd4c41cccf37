#pragma once
#include <QByteArray>
#include <QString>

#include "platform/file_store.h"

namespace kt {

struct SharedState;

// "ComQZ.kzb": 36 settings lines, then the 200 pairs of option cells, 436 CR LF lines in code page 932.
inline constexpr int kSettingsLineCount = 436;
inline constexpr int kLegacySettingsLineCount = 36;
QString SettingsFileName();        // "ComQZ.kzb"
QString LegacySettingsFileName();  // "CommonQZ.kzb"

// The file's bytes from the state.
QByteArray EncodeSettings(const SharedState& state);

// Reads up to `items` lines into the state. Each line is read on its own, so a damaged line
// never shifts the lines after it; missing lines keep the state's values and numbers out of their
// range are clamped.
void DecodeSettings(const QByteArray& bytes, int items, SharedState& state);

// True when every line up to `items` that the bytes hold has its item's form: no garbage, no
// control characters, no text in another encoding (UTF-8, UTF-16). A short file is well formed up
// to its end.
bool WellFormedSettings(const QByteArray& bytes, int items);

// Writes the whole file in the program's folder, never destroying the previous one on failure.
SaveResult WriteSettingsFile(const SharedState& state);

// Start-up's reading: imports the legacy file once, reads the settings file, or creates it.
// Returns the result of any write it made (for a message to the user).
SaveResult LoadSettingsAtStartup(SharedState& state);

// Start-up's corrections in memory. Returns true when the romaji display settings must open
// because they have never been offered.
bool ApplyStartupCorrections(SharedState& state);

// The forms of the items, exposed for tests: a Single's text, and the text that a string the
// program sets reads back as.
QString WriteSingleItem(float value);
QString SafeSettingString(const QString& text);

}  // namespace kt
