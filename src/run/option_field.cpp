/*
 * Checks the numeric text fields of small option dialogs against per-field rules and formats
 * numbers for them. CheckOptionField parses the text with ReadNumber, then applies the length and
 * range limits.
 */
#include "run/option_field.h"

#include <charconv>
#include <cmath>

namespace kt {

QString NotANumberText() { return QStringLiteral("数値を入れてください。"); }

const OptionFieldRule& MissLimitRule() {
  static const OptionFieldRule rule{2, 0, 99, QStringLiteral("0回 ～ 99回の間で設定してください。")};
  return rule;
}

const OptionFieldRule& IndicatorStepRule() {
  static const OptionFieldRule rule{3, 0.1, 2,
                                    QStringLiteral("0.1秒 ～ 2.0秒（小数点第１位まで）の間で設定してください。")};
  return rule;
}

const OptionFieldRule& WeakThresholdRule() {
  static const OptionFieldRule rule{4, 0.01, 0.5,
                                    QStringLiteral("0.01秒 ～ 0.50秒（小数点第２位まで）の間で設定してください。")};
  return rule;
}

namespace {

// Plain decimal notation: an optional sign, digits with at most one point, at least one digit.
std::optional<double> ReadNumber(const QString& text) {
  // Width folding turns full-width digits, signs, points and the ideographic space into ASCII.
  const QString folded = text.normalized(QString::NormalizationForm_KC).trimmed();
  // Blank or whitespace-only text counts as no number.
  if (folded.isEmpty()) return std::nullopt;
  int i = 0;
  if (folded[0] == u'+' || folded[0] == u'-') ++i;
  bool digit = false, point = false;
  for (; i < folded.size(); ++i) {
    const QChar c = folded[i];
    if (c >= u'0' && c <= u'9') digit = true;
    else if (c == u'.' && !point) point = true;
    else return std::nullopt;
  }
  // A sign or a point alone, such as "-" or ".", has no digit and is refused.
  if (!digit) return std::nullopt;
  bool ok = false;
  const double value = folded.toDouble(&ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace

OptionFieldResult CheckOptionField(const QString& text, const OptionFieldRule& rule) {
  const std::optional<double> number = ReadNumber(text);
  if (!number) return {std::nullopt, NotANumberText()};
  // Length is measured on the text as typed, not folded, so surrounding blanks count: " 5" with
  // longest 2 is refused with the range text even though it reads as 5.
  if (text.size() > rule.longest || text.isEmpty() || *number > rule.highest || *number < rule.lowest)
    return {std::nullopt, rule.rangeText};
  return {number, QString()};
}

// nearbyint follows the current rounding mode, round-to-nearest-even by default: 2.5 gives 2 and
// 3.5 gives 4.
int RoundHalfEven(double value) { return int(std::nearbyint(value)); }

QString ShortestSingleText(float value) {
  char buffer[32];
  // to_chars without a format gives the shortest text that reads back as the same float.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

}  // namespace kt
