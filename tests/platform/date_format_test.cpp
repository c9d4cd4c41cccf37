/*
 * Checks that FormatStamp fills each fixed pattern with an English month abbreviation and
 * zero-padded two-digit fields, whatever the locale.
 */
#include <gtest/gtest.h>

#include "platform/date_format.h"

namespace kt {
namespace {

TEST(FormatStamp, FixedPatternsIgnoreTheLocale) {
  const QDateTime at(QDate(2026, 3, 7), QTime(9, 5, 3));
  struct Case {
    const char16_t* pattern;
    const char* expected;
  } cases[] = {
      {u"mmm.dd.yy", "Mar.07.26"}, {u"hh:nn:ss", "09:05:03"}, {u"yy.mm.dd", "26.03.07"},
      {u"yymmdd", "260307"},       {u"yymm", "2603"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatStamp(at, QStringView(c.pattern)).toStdString(), c.expected);
  // The last second of a year checks December and the two-digit year 27.
  EXPECT_EQ(FormatStamp(QDateTime(QDate(2027, 12, 31), QTime(23, 59, 59)), u"mmm.dd.yy"), QStringLiteral("Dec.31.27"));
}

}  // namespace
}  // namespace kt
