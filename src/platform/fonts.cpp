#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace kt {
namespace {

struct Substitute {
  QStringView name;
  const char* ipa;
};

constexpr Substitute kSubstitutes[] = {
    {kGothicFont, "IPAGothic"},        {kPGothicFont, "IPAPGothic"},       {kUiGothicFont, "IPAPGothic"},
    {u"ＭＳ 明朝", "IPAMincho"},       {u"ＭＳ Ｐ明朝", "IPAPMincho"},     {u"MS Gothic", "IPAGothic"},
    {u"MS PGothic", "IPAPGothic"},
};

QString StandIn(const QString& storedName) {
  for (const auto& s : kSubstitutes)
    if (storedName == s.name) return QString::fromLatin1(s.ipa);
  return storedName;
}

}  // namespace

void InstallFontSubstitutions() {
  for (const auto& s : kSubstitutes) {
    QFont::insertSubstitutions(s.name.toString(),
                               {QString::fromLatin1(s.ipa), QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
  }
  // Japanese in the desktop's UI font (menus, message boxes) falls back to the stand-in of the classic
  // UI font, the face the main window draws with, rather than to whichever Japanese face the system
  // lists first: start-up then opens one Japanese face, not two.
  const QFont ui;
  QFont::insertSubstitutions(ui.family(), {QFontInfo(ui).family(), StandIn(kUiGothicFont.toString())});
}

bool IsFontInstalled(const QString& storedName) {
  return QFontDatabase::families().contains(StandIn(storedName), Qt::CaseInsensitive);
}

QFont SpecFont(const QString& storedName, double pointSize, bool bold) {
  QFont font(StandIn(storedName));
  font.setPointSizeF(pointSize > 0 ? pointSize : 9.0);
  font.setBold(bold);
  return font;
}

}  // namespace kt
