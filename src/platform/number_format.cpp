#include "platform/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace kt {
namespace {

struct Pattern {
  int minIntDigits = 0;
  int decimals = 0;
  int minDecimals = 0;
  bool grouping = false;
  bool percent = false;
};

Pattern Parse(QStringView pattern) {
  Pattern p;
  bool afterPoint = false;
  for (QChar c : pattern) {
    if (c == u'.') {
      afterPoint = true;
    } else if (c == u'%') {
      p.percent = true;
    } else if (c == u',') {
      if (!afterPoint) p.grouping = true;
    } else if (c == u'0' || c == u'#') {
      if (afterPoint) {
        ++p.decimals;
        if (c == u'0') p.minDecimals = p.decimals;
      } else if (c == u'0') {
        ++p.minIntDigits;
      }
    }
  }
  return p;
}

// Adds one unit in the last place to a string of decimal digits; returns true on a carry out.
bool Increment(std::string& digits) {
  for (int i = int(digits.size()) - 1; i >= 0; --i) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return false;
    }
  }
  return true;
}

}  // namespace

QString FormatNumber(double value, QStringView pattern) {
  Pattern p = Parse(pattern);
  if (p.percent) value *= 100.0;
  if (!std::isfinite(value)) return QStringLiteral("0");
  bool negative = value < 0;
  value = std::fabs(value);

  // Exact decimal digits of the value at 15 significant digits, as "ddd" with a point position.
  // to_chars rounds exactly as printf does, without its locale and stream machinery: the run
  // clock formats its figure on every tick.
  char buffer[64];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  std::string mantissa;
  int exponent = 0;
  {
    const char* e = std::find(buffer, r.ptr, 'e');
    const char* expBegin = e + 1;
    if (expBegin < r.ptr && *expBegin == '+') ++expBegin;
    std::from_chars(expBegin, r.ptr, exponent);
    for (const char* c = buffer; c < e; ++c)
      if (*c >= '0' && *c <= '9') mantissa += *c;
  }
  // The value is 0.mantissa * 10^(exponent + 1). Build integer and fraction digit strings.
  int pointPos = exponent + 1;  // digits before the point
  std::string intDigits, fracDigits;
  if (value == 0) {
    intDigits = "0";
  } else if (pointPos <= 0) {
    intDigits = "0";
    fracDigits = std::string(size_t(-pointPos), '0') + mantissa;
  } else if (pointPos >= int(mantissa.size())) {
    intDigits = mantissa + std::string(size_t(pointPos - int(mantissa.size())), '0');
  } else {
    intDigits = mantissa.substr(0, size_t(pointPos));
    fracDigits = mantissa.substr(size_t(pointPos));
  }
  // Round half away from zero at the pattern's decimals.
  bool roundUp = int(fracDigits.size()) > p.decimals && fracDigits[size_t(p.decimals)] >= '5';
  fracDigits.resize(size_t(p.decimals), '0');
  if (roundUp) {
    std::string all = intDigits + fracDigits;
    if (Increment(all)) all.insert(all.begin(), '1');
    intDigits = all.substr(0, all.size() - fracDigits.size());
    fracDigits = all.substr(all.size() - fracDigits.size());
  }
  // Optional decimals drop their trailing zeros.
  while (int(fracDigits.size()) > p.minDecimals && fracDigits.back() == '0') fracDigits.pop_back();
  // Integer digits: no leading zeros beyond the pattern's minimum.
  size_t firstNonZero = intDigits.find_first_not_of('0');
  intDigits = firstNonZero == std::string::npos ? std::string() : intDigits.substr(firstNonZero);
  if (int(intDigits.size()) < p.minIntDigits)
    intDigits.insert(0, size_t(p.minIntDigits - int(intDigits.size())), '0');
  if (p.grouping) {
    for (int i = int(intDigits.size()) - 3; i > 0; i -= 3) intDigits.insert(size_t(i), 1, ',');
  }
  bool isZero = intDigits.find_first_not_of("0,") == std::string::npos &&
                fracDigits.find_first_not_of('0') == std::string::npos;
  std::string out;
  if (negative && !isZero) out += '-';
  out += intDigits;
  if (!fracDigits.empty()) out += '.' + fracDigits;
  if (p.percent) out += '%';
  return QString::fromLatin1(out.c_str());
}

int32_t RoundToInt32(double value) {
  if (!std::isfinite(value)) return 0;
  return int32_t(std::clamp(std::round(value), double(INT32_MIN), double(INT32_MAX)));
}

QString FormatSingle(float value, QStringView pattern) {
  if (!std::isfinite(value)) return FormatNumber(double(value), pattern);
  char buffer[32];
  const std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::scientific, 6);
  double rounded = 0;
  std::from_chars(buffer, r.ptr, rounded);
  return FormatNumber(rounded, pattern);
}

}  // namespace kt
