// The small option dialogs' field check: a table of typed entries against the value or the message.
#include <gtest/gtest.h>

#include "run/option_field.h"

namespace kt {
namespace {

TEST(OptionField, TypedEntriesAgainstValueOrMessage) {
  const QString nan = NotANumberText();
  struct Case {
    const OptionFieldRule* rule;
    const char16_t* text;
    double value;            // when accepted
    const QString* message;  // when refused
  } cases[] = {
      // Miss limit: 2 characters, 0..99.
      {&MissLimitRule(), u"99", 99, nullptr},
      {&MissLimitRule(), u"0", 0, nullptr},
      {&MissLimitRule(), u"100", 0, &MissLimitRule().rangeText},  // too long
      {&MissLimitRule(), u"-1", 0, &MissLimitRule().rangeText},
      {&MissLimitRule(), u"x", 0, &nan},
      {&MissLimitRule(), u"", 0, &nan},
      {&MissLimitRule(), u"  ", 0, &nan},
      {&MissLimitRule(), u"1x1", 0, &nan},  // not a number comes first, even when too long
      {&MissLimitRule(), u"１２", 12, nullptr},  // full-width digits
      {&MissLimitRule(), u".5", 0.5, nullptr},
      {&MissLimitRule(), u"1e1", 0, &nan},
      // Indicator steps: 3 characters, 0.1..2.
      {&IndicatorStepRule(), u"2.0", 2, nullptr},
      {&IndicatorStepRule(), u"0.1", 0.1, nullptr},
      {&IndicatorStepRule(), u"2.05", 0, &IndicatorStepRule().rangeText},
      {&IndicatorStepRule(), u"0.05", 0, &IndicatorStepRule().rangeText},
      {&IndicatorStepRule(), u"1.25", 0, &IndicatorStepRule().rangeText},  // in range, too long
      {&IndicatorStepRule(), u".05", 0, &IndicatorStepRule().rangeText},   // short, below
      {&IndicatorStepRule(), u"2.1", 0, &IndicatorStepRule().rangeText},
      {&IndicatorStepRule(), u"１．５", 1.5, nullptr},
      // Weak threshold: 4 characters, 0.01..0.5.
      {&WeakThresholdRule(), u"0.5", 0.5, nullptr},
      {&WeakThresholdRule(), u"0.01", 0.01, nullptr},
      {&WeakThresholdRule(), u"0.125", 0, &WeakThresholdRule().rangeText},
      {&WeakThresholdRule(), u"0.6", 0, &WeakThresholdRule().rangeText},
      {&WeakThresholdRule(), u"0..1", 0, &nan},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    const OptionFieldResult r = CheckOptionField(text, *c.rule);
    if (c.message) {
      EXPECT_FALSE(r.value.has_value()) << text.toStdString();
      EXPECT_EQ(r.message, *c.message) << text.toStdString();
    } else {
      ASSERT_TRUE(r.value.has_value()) << text.toStdString();
      EXPECT_DOUBLE_EQ(*r.value, c.value) << text.toStdString();
    }
  }
}

TEST(OptionField, RoundingAndShortestText) {
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(98.6), 99);
  EXPECT_EQ(ShortestSingleText(0.15f), QStringLiteral("0.15"));
  EXPECT_EQ(ShortestSingleText(0.5f), QStringLiteral("0.5"));
  EXPECT_EQ(ShortestSingleText(0.123456f), QStringLiteral("0.123456"));
}

}  // namespace
}  // namespace kt
