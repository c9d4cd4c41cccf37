#pragma once
#include <QDateTime>
#include <QStringView>

namespace kt {

// Stamps by the fixed patterns of the record files: "mmm.dd.yy" (English month abbreviations,
// never from the locale), "hh:nn:ss", "yy.mm.dd", "yymmdd", "yymm". Letters: yyyy/yy year, mmm
// month name, mm month (minute after hh), dd day, hh hour, nn minute, ss second.
QString FormatStamp(const QDateTime& at, QStringView pattern);

}  // namespace kt
