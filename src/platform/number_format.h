#pragma once
#include <QString>
#include <QStringView>
#include <concepts>
#include <cstdint>

namespace kt {

// Formats a number by a digit pattern such as "#0.000", "##0.0", "0", "0.0%" or "#,##0": "0" is a
// digit always written, "#" one written only when needed, "," groups thousands, a trailing "%"
// multiplies by 100. The C locale is used and halves are rounded away from zero, on the value's
// 15 significant digits (so 7.25 with "#0.0" gives "7.3").
QString FormatNumber(double value, QStringView pattern);

// A 32-bit value is formatted on its own 7 significant digits, the digits it stands for: 60.05f
// (held as 60.0499992...) gives "60.1" with "##0.0", where the same bits as a double give "60.0".
QString FormatSingle(float value, QStringView pattern);

// The nearest 32-bit integer (halves away from zero), held to the type's range; 0 for a value that
// is not finite.
int32_t RoundToInt32(double value);

// Picks FormatSingle for a float argument; other numbers go to the double overload unchanged.
template <typename T>
  requires std::same_as<T, float>
QString FormatNumber(T value, QStringView pattern) {
  return FormatSingle(value, pattern);
}

}  // namespace kt
