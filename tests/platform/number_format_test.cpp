#include <gtest/gtest.h>

#include "platform/number_format.h"

namespace kt {
namespace {

struct Case {
  double value;
  const char16_t* pattern;
  const char* expected;
};

TEST(FormatNumber, Patterns) {
  const Case cases[] = {
      {7.25, u"#0.0", "7.3"},        {7.35, u"#0.0", "7.4"},       {-7.25, u"#0.0", "-7.3"},
      {9.9999995, u"#0.000", "10.000"}, {0, u"#0.000", "0.000"},  {0.5, u"#0.000", "0.500"},
      {123.4564, u"##0.000", "123.456"}, {5.0, u"#00.000", "05.000"}, {99.95, u"##0.0", "100.0"},
      {2.5, u"0", "3"},              {-2.5, u"0", "-3"},           {0.4, u"0", "0"},
      {-0.0004, u"0.00", "0.00"},    {0.125, u"0.0%", "12.5%"},    {1234567, u"#,##0", "1,234,567"},
      {7, u"00", "07"},              {0, u"#", ""},                {3.456f, u"#0.00", "3.46"},
      {12, u"0000", "0012"},         {0.05, u"#0.0", "0.1"},
      // Far exponents either way: the digits and the point are read off the scientific form.
      {0.00012345, u"0.0000", "0.0001"}, {1.5e16, u"0", "15000000000000000"}, {123456.75, u"0.0", "123456.8"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, QStringView(c.pattern)).toStdString(), c.expected)
        << c.value << " with " << QString::fromUtf16(c.pattern).toStdString();
  }
}

// Times are 32-bit floats: they round on the digits they stand for, not on the bits of a double.
TEST(FormatNumber, SinglesRoundOnTheirOwnDigits) {
  const struct {
    float value;
    const char16_t* pattern;
    const char* expected;
  } cases[] = {
      {60.05f, u"##0.0", "60.1"},  {7.35f, u"#0.0", "7.4"},        {0.285f, u"0.00", "0.29"},
      {9.9999995f, u"#0.000", "10.000"}, {12.345f, u"#0.000", "12.345"}, {-7.35f, u"#0.0", "-7.4"},
      {999.9f, u"#00.0", "999.9"}, {0.0f, u"#0.000", "0.000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, QStringView(c.pattern)).toStdString(), c.expected)
        << c.value << " with " << QString::fromUtf16(c.pattern).toStdString();
  }
  EXPECT_EQ(FormatNumber(5, u"00"), QStringLiteral("05"));  // an integer still takes the double form
}

}  // namespace
}  // namespace kt
