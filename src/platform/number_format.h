#pragma once
#include <QString>
#include <QStringView>

namespace kt {

// Formats a number by a digit pattern such as "#0.000", "##0.0", "0", "0.0%" or "#,##0": "0" is a
// digit always written, "#" one written only when needed, "," groups thousands, a trailing "%"
// multiplies by 100. The C locale is used and halves are rounded away from zero, on the value's
// 15 significant digits (so 7.25 with "#0.0" gives "7.3").
QString FormatNumber(double value, QStringView pattern);

}  // namespace kt
