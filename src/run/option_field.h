#pragma once
#include <QString>
#include <optional>

namespace kt {

// The rules of one text field of a small option dialog.
struct OptionFieldRule {
  int longest;       // characters
  double lowest;
  double highest;
  QString rangeText; // the message of a refused value, also the field's hint at first
};

// What OK makes of a field's text: a value, or the message that the hint label then shows in red.
struct OptionFieldResult {
  std::optional<double> value;
  QString message;
};

// "数値を入れてください。" when the text is no number (checked first), the rule's range text when it
// is too long, empty, or out of range; otherwise the number. Full-width digits, sign and point read
// as their ASCII forms; blanks around the number are allowed.
OptionFieldResult CheckOptionField(const QString& text, const OptionFieldRule& rule);

QString NotANumberText();  // "数値を入れてください。"

// The three fields' rules.
const OptionFieldRule& MissLimitRule();       // 2 characters, 0..99
const OptionFieldRule& IndicatorStepRule();   // 3 characters, 0.1..2
const OptionFieldRule& WeakThresholdRule();   // 4 characters, 0.01..0.5

// The nearest whole number, a half to the even neighbour.
int RoundHalfEven(double value);

// The shortest decimal text that reads back as the same single-precision value (0.15, not
// 0.150000006).
QString ShortestSingleText(float value);

}  // namespace kt
