#include "history/level_bar.h"

#include <array>

#include "platform/fonts.h"

namespace kt {
namespace {

// The two-second levels, better first; level k has threshold 1,230,000 - 10,000 k.
constexpr std::array<const char*, 33> kTwoSecondLevels = {
    "ZA", "ZB", "ZC", "ZD", "ZE", "ZF", "ZG", "ZH", "ZI", "ZJ", "XX", "XS", "XA", "XB", "XC", "XD", "XE",
    "XF", "XG", "XH", "XI", "XJ", "SS", "SA", "SB", "SC", "SD", "SE", "SF", "SG", "SH", "SI", "SJ"};

struct WideLevel {
  const char* code;
  const char* left;
  const char* right;
  int32_t threshold;
  int32_t band;
};
constexpr WideLevel kWideLevels[] = {
    {"A", "SJ", "B", 900000, 20000}, {"B", "A", "C", 880000, 30000}, {"C", "B", "D", 850000, 40000},
    {"D", "C", "E", 810000, 50000},  {"E", "D", "F", 760000, 60000}, {"F", "E", "G", 700000, 70000},
    {"G", "F", "H", 630000, 80000},  {"H", "G", "I", 550000, 90000}, {"I", "H", "J", 460000, 100000},
    {"J", "I", "-", 360000, 110000},
};
constexpr int32_t kSlowestThreshold = 250000;  // of "-": J's lower end

// The font the level lookup gives a code: fixed-pitch for the two-letter codes below 76 s.
QString FontOfCode(const QString& code) {
  return (code.size() == 2 ? kGothicFont : kPGothicFont).toString();
}

// The marker runs from the left tick (none missing) to the right one (the whole band missing).
constexpr double kLeftTickTwips = 2430;
constexpr double kTickSpanTwips = 3180;

}  // namespace

QString ZsNote() { return QStringLiteral("レベルＺＳに到達しました！あなたは人間ではありません。"); }

LevelBar LevelBarOf(const QString& levelCode, int32_t totalPoints, float sizeFactor) {
  LevelBar bar;
  if (levelCode == u"ZS") {
    bar.Zs = true;
    return bar;
  }
  QString left, right;
  int32_t threshold = 0;
  int32_t band = 0;
  for (size_t k = 0; k < kTwoSecondLevels.size(); ++k) {
    if (levelCode == QLatin1String(kTwoSecondLevels[k])) {
      left = k == 0 ? QStringLiteral("ZS") : QLatin1String(kTwoSecondLevels[k - 1]);
      right = k + 1 < kTwoSecondLevels.size() ? QLatin1String(kTwoSecondLevels[k + 1]) : QStringLiteral("A");
      threshold = 1230000 - 10000 * int32_t(k);
      band = 10000;
    }
  }
  for (const WideLevel& w : kWideLevels) {
    if (levelCode == QLatin1String(w.code)) {
      left = QLatin1String(w.left);
      right = QLatin1String(w.right);
      threshold = w.threshold;
      band = w.band;
    }
  }
  if (levelCode == u"-") {
    left = QStringLiteral("J");
    right = QStringLiteral("-");
    threshold = kSlowestThreshold;
  }
  if (left.isEmpty()) return bar;

  bar.LeftLabel = left;
  bar.RightLabel = right;
  bar.LeftFont = FontOfCode(left);
  bar.RightFont = FontOfCode(right);
  bar.RemainingPoints = threshold - totalPoints;
  bar.NeededPoints = bar.RemainingPoints + 1;
  if (band == 0) {
    // Below J there is no band to place a marker in.
    bar.RightBox = true;
    return bar;
  }
  bar.LeftBox = bar.RemainingPoints > band / 2;
  bar.RightBox = !bar.LeftBox;
  bar.MarkerShown = true;
  bar.MarkerLeftTwips =
      kTickSpanTwips * double(sizeFactor) / band * bar.RemainingPoints + kLeftTickTwips * double(sizeFactor);
  return bar;
}

}  // namespace kt
