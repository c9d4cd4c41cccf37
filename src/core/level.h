#pragma once
#include <QString>

namespace kt {

struct SharedState;

struct Level {
  QString code;      // ZS..SJ, A..J or "-"
  QString fontName;  // fixed-pitch for the two-letter codes, proportional from 76 s on
};

// The level of a run time in seconds, compared on the 32-bit value itself: a time equal to a
// bound belongs to the slower row (10 is ZA, 76 is A, 206 is "-").
Level LevelFor(float seconds);

// Sets LevelCode and LevelFontName of the shared state, as every grading caller expects.
void LevelOf(SharedState& state, float seconds);

// Equivalent whole-run times, the scale on which every other quantity is graded.
inline float LapEquivalent(float lapSeconds) { return lapSeconds * 8; }
inline float SpeedEquivalent(float keysPerMinute) { return 24000.0f / keysPerMinute; }
inline float WindowEquivalent(float windowMs) { return windowMs * 0.02f; }
inline float PrefixEquivalent(float prefixMs, int lastIndex) { return prefixMs * 0.4f / float(lastIndex + 1); }

// The exclusive upper bound of a level code in seconds, or 0 for an unknown code.
int LevelBound(const QString& code);

}  // namespace kt
