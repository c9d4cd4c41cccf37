/*
 * Checks how a time in seconds maps to a level code and a level font: the exact float edges
 * between codes, the font change at 76 s, each code's exclusive upper bound from LevelBound, and
 * the fixed factors of the four equivalent-time helpers.
 */
#include <gtest/gtest.h>

#include "core/level.h"
#include "core/shared_state.h"

namespace kt {
namespace {

TEST(LevelOf, StepEdgesAndFonts) {
  const QString fixed = QStringLiteral("ＭＳ ゴシック");
  const QString proportional = QStringLiteral("ＭＳ Ｐゴシック");
  // A code holds from its own entry up to the next one, so 9.9999995f, which rounds to a float
  // just under 10, is still ZS while 10 is ZA, and every time from 206 up is "-".
  struct Case {
    float seconds;
    const char* code;
  } cases[] = {
      {-1, "ZS"},      {0, "ZS"},        {9.999f, "ZS"},  {9.9999995f, "ZS"}, {10, "ZA"},    {11.999f, "ZA"},
      {12, "ZB"},      {29.999f, "ZJ"},  {30, "XX"},      {32, "XS"},         {34, "XA"},    {53.999f, "XJ"},
      {54, "SS"},      {56, "SA"},       {75.999f, "SJ"}, {76, "A"},
      {80, "B"},       {86, "C"},        {94, "D"},       {104, "E"},         {116, "F"},    {130, "G"},
      {146, "H"},      {164, "I"},       {184, "J"},      {205.999f, "J"},    {206, "-"},    {999.9f, "-"},
  };
  SharedState state;
  for (const Case& c : cases) {
    LevelOf(state, c.seconds);
    EXPECT_EQ(state.LevelCode.toStdString(), c.code) << c.seconds;
    EXPECT_EQ(state.LevelFontName, c.seconds < 76 ? fixed : proportional) << c.seconds;
  }
  EXPECT_EQ(LevelFor(79.999f).code, QStringLiteral("A"));
}

TEST(LevelOf, EveryCodeHasItsBound) {
  int previous = 0;
  for (const char* code : {"ZS", "ZJ", "XX", "XJ", "SS", "SJ", "A", "J"}) {
    int bound = LevelBound(QString::fromLatin1(code));
    EXPECT_GT(bound, previous) << code;
    // Each bound is exclusive: ZS's bound must be 10, since 9.999 maps to ZS and 10 already maps
    // to ZA.
    EXPECT_EQ(LevelFor(float(bound) - 0.001f).code, QString::fromLatin1(code));
    previous = bound;
  }
  EXPECT_EQ(LevelBound(QStringLiteral("-")), 0);
}

TEST(LevelOf, EquivalentTimes) {
  EXPECT_FLOAT_EQ(LapEquivalent(7.5f), 60.0f);
  EXPECT_FLOAT_EQ(SpeedEquivalent(600.0f), 40.0f);
  EXPECT_FLOAT_EQ(WindowEquivalent(2000.0f), 40.0f);
  EXPECT_FLOAT_EQ(PrefixEquivalent(1000.0f, 9), 40.0f);
}

}  // namespace
}  // namespace kt
