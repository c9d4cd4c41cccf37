/*
 * Grades a time in seconds against one table of exclusive whole-second bounds, fastest first:
 * LevelFor takes the first row the time is below, LevelOf stores that code and font in the shared
 * state, and LevelBound maps a code back to its bound.
 */
#include "core/level.h"

#include "core/shared_state.h"
#include "platform/fonts.h"

namespace kt {
namespace {

struct LevelRow {
  const char* code;
  int bound;  // exclusive, whole seconds
};

constexpr LevelRow kLevelTable[] = {
    {"ZS", 10}, {"ZA", 12}, {"ZB", 14}, {"ZC", 16}, {"ZD", 18}, {"ZE", 20}, {"ZF", 22}, {"ZG", 24},
    {"ZH", 26}, {"ZI", 28}, {"ZJ", 30}, {"XX", 32}, {"XS", 34}, {"XA", 36}, {"XB", 38}, {"XC", 40},
    {"XD", 42}, {"XE", 44}, {"XF", 46}, {"XG", 48}, {"XH", 50}, {"XI", 52}, {"XJ", 54}, {"SS", 56},
    {"SA", 58}, {"SB", 60}, {"SC", 62}, {"SD", 64}, {"SE", 66}, {"SF", 68}, {"SG", 70}, {"SH", 72},
    {"SI", 74}, {"SJ", 76}, {"A", 80},  {"B", 86},  {"C", 94},  {"D", 104}, {"E", 116}, {"F", 130},
    {"G", 146}, {"H", 164}, {"I", 184}, {"J", 206},
};

}  // namespace

Level LevelFor(float seconds) {
  Level level;
  level.code = QStringLiteral("-");
  for (const auto& row : kLevelTable) {
    // A NaN compares false with every bound and so falls through to "-", as does any time of 206
    // or more; for example, 59.9 is below 60, giving SB.
    if (seconds < float(row.bound)) {
      level.code = QString::fromLatin1(row.code);
      break;
    }
  }
  // The two-letter codes (below 76 s) line up in the fixed-pitch font.
  level.fontName = (level.code.size() == 2 ? kGothicFont : kPGothicFont).toString();
  return level;
}

void LevelOf(SharedState& state, float seconds) {
  Level level = LevelFor(seconds);
  state.LevelCode = level.code;
  state.LevelFontName = level.fontName;
}

int LevelBound(const QString& code) {
  for (const auto& row : kLevelTable)
    if (code == QLatin1String(row.code)) return row.bound;
  return 0;
}

}  // namespace kt
