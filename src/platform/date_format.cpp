/*
 * Expands a stamp pattern by scanning it left to right, trying the longer letter codes first and
 * copying any other character as it stands.
 */
#include "platform/date_format.h"

namespace kt {
namespace {

// Pads to two digits: 5 becomes "05".
QString Two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

}  // namespace

QString FormatStamp(const QDateTime& at, QStringView pattern) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const QDate d = at.date();
  const QTime t = at.time();
  QString out;
  // Set at the first hh, after which mm gives minutes; so "hh:mm" prints a time while "yymm"
  // prints year and month.
  bool afterHour = false;
  for (qsizetype i = 0; i < pattern.size();) {
    QStringView rest = pattern.mid(i);
    if (rest.startsWith(u"yyyy")) {
      out += QString::number(d.year());
      i += 4;
    } else if (rest.startsWith(u"yy")) {
      // Keeps only the last two digits, padded, so a year ending in 05 gives "05".
      out += Two(d.year() % 100);
      i += 2;
    } else if (rest.startsWith(u"mmm")) {
      out += QLatin1String(kMonths[d.month() - 1]);
      i += 3;
    } else if (rest.startsWith(u"mm")) {
      out += afterHour ? Two(t.minute()) : Two(d.month());
      i += 2;
    } else if (rest.startsWith(u"dd")) {
      out += Two(d.day());
      i += 2;
    } else if (rest.startsWith(u"hh")) {
      out += Two(t.hour());
      afterHour = true;
      i += 2;
    } else if (rest.startsWith(u"nn")) {
      out += Two(t.minute());
      i += 2;
    } else if (rest.startsWith(u"ss")) {
      out += Two(t.second());
      i += 2;
    } else {
      out += pattern[i];
      ++i;
    }
  }
  return out;
}

}  // namespace kt
