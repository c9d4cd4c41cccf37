#include <gtest/gtest.h>

#include "run/target_indicator.h"

namespace kt {
namespace {

constexpr uint32_t O = TargetIndicator::kOff;
constexpr uint32_t B = TargetIndicator::kAhead;
constexpr uint32_t Y = TargetIndicator::kBehind;
constexpr uint32_t R = TargetIndicator::kFarBehind;

// The bar as a string, one letter a block: o off, b blue, y yellow, r red.
std::string Bar(const TargetIndicator& indicator) {
  std::string bar;
  for (uint32_t c : indicator.blocks) bar += c == O ? 'o' : c == B ? 'b' : c == Y ? 'y' : c == R ? 'r' : '?';
  return bar;
}

TEST(TargetIndicator, BlocksForPacesAheadAndBehind) {
  // Target SS: 7 s a lap, 0.14 s a keystroke; at position 100 the target time is 14.0 s.
  struct Case {
    int position;
    float elapsed;
    const char* bar;
    int lastBlock;
  };
  const Case cases[] = {
      {100, 13.2f, "bboooooooooooooooooo", 1},
      {100, 14.0f, "booooooooooooooooooo", 0},  // exactly on the pace counts as ahead
      {100, 16.5f, "yyyooooooooooooooooo", 2},
      {100, 26.3f, "yyyyyyyyyyrrrooooooo", 12},
      {100, 40.0f, "yyyyyyyyyyrrrrrrrrrr", 20},
      {0, 0.05f, "yooooooooooooooooooo", 0},  // before the first keystroke
      {300, 20.0f, "bbbbbbbbbbbbbbbbbbbb", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed);
    TargetIndicator indicator;
    indicator.Go(7.0f);
    EXPECT_TRUE(indicator.Tick(c.position, c.elapsed, 0.5f, 1.0f));
    EXPECT_EQ(Bar(indicator), c.bar);
    EXPECT_EQ(indicator.IndicatorLastBlock, c.lastBlock);
  }
}

TEST(TargetIndicator, AFullBarIsPaintedOnceAndShrinksAgain) {
  TargetIndicator indicator;
  indicator.Go(7.0f);
  EXPECT_TRUE(indicator.Tick(100, 40.0f, 0.5f, 1.0f));
  EXPECT_FALSE(indicator.Tick(100, 41.0f, 0.5f, 1.0f));  // left alone while block 19 stays lit
  EXPECT_TRUE(indicator.Tick(100, 17.5f, 0.5f, 1.0f));
  EXPECT_EQ(Bar(indicator), "yyyyoooooooooooooooo");
  indicator.Clear();
  EXPECT_EQ(Bar(indicator), "oooooooooooooooooooo");
}

TEST(TargetIndicator, AZeroStepGivesAFullBarNotACrash) {
  TargetIndicator indicator;
  indicator.Go(7.0f);
  EXPECT_TRUE(indicator.Tick(100, 16.0f, 0.5f, 0.0f));
  EXPECT_EQ(Bar(indicator), "yyyyyyyyyyrrrrrrrrrr");
}

}  // namespace
}  // namespace kt
