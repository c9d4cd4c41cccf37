#pragma once
#include <QFont>
#include <QString>
#include <QStringView>

namespace kt {

// The program stores and compares the classic Japanese font names ("ＭＳ ゴシック", "ＭＳ Ｐゴシック",
// "MS UI Gothic", "ＭＳ 明朝", "ＭＳ Ｐ明朝"); on this desktop they are drawn with the IPA fonts.
inline constexpr QStringView kGothicFont = u"ＭＳ ゴシック";
inline constexpr QStringView kPGothicFont = u"ＭＳ Ｐゴシック";
inline constexpr QStringView kUiGothicFont = u"MS UI Gothic";

void InstallFontSubstitutions();

// True when the named font, or the font that stands in for it, can be drawn.
bool IsFontInstalled(const QString& storedName);

// A font by its stored name, drawn with its stand-in; a size of 0 or less gives 9 points.
QFont SpecFont(const QString& storedName, double pointSize, bool bold = false);

}  // namespace kt
