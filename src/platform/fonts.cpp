#include "platform/fonts.h"

#include <QFontDatabase>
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
