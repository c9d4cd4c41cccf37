// The guide is the program's only help: every key the main window answers at READY, from the menu
// bar or from the READY button, is named in it, so that a new shortcut cannot be left out. A menu
// shortcut is named on a line with its item's caption, so that the user can find the item by it.
#include <gtest/gtest.h>

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <tuple>

#include "run/menu_table.h"
#include "run/ready_keys.h"

namespace kt {
namespace {

QString Guide() {
  QFile file(QStringLiteral(KT_BUILD_DIR "/ReadMe.txt"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll());
}

// The key as the guide writes it: "Ctrl+F5", "F2", the Menu key by its Japanese name.
QString GuideName(int key, int modifiers) {
  if (key == Qt::Key_Menu) return QStringLiteral("アプリケーションキー");
  Qt::KeyboardModifiers qt;
  if (modifiers & kShiftMask) qt |= Qt::ShiftModifier;
  if (modifiers & kCtrlMask) qt |= Qt::ControlModifier;
  if (modifiers & kAltMask) qt |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(qt, Qt::Key(key))).toString(QKeySequence::PortableText);
}

// Named as a whole key: "F5" inside "Ctrl+F5" or "F12" does not count.
bool Names(const QString& guide, const QString& key) {
  const QRegularExpression whole(QStringLiteral("(?<![\\w+])") + QRegularExpression::escape(key) +
                                 QStringLiteral("(?![\\w])"));
  return guide.contains(whole);
}

// A menu item's caption as the guide writes it: without its access key and trailing dots.
QString GuideCaption(const char16_t* caption) {
  QString text = QString::fromUtf16(caption);
  text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|\\.\\.\\.$")));
  return text;
}

bool NamesBesideCaption(const QString& guide, const QString& key, const QString& caption) {
  for (const QString& line : guide.split(u'\n'))
    if (line.contains(caption) && Names(line, key)) return true;
  return false;
}

TEST(Guide, NamesEveryShortcutOfTheMenusAndTheReadyButton) {
  const QString guide = Guide();
  ASSERT_FALSE(guide.isEmpty());
  QSet<QString> keys;
  for (const MenuRow& row : MainMenuTable()) {
    if (!*row.shortcut) continue;
    const QString key = QString::fromLatin1(row.shortcut);
    keys.insert(key);
    EXPECT_TRUE(NamesBesideCaption(guide, key, GuideCaption(row.caption)))
        << row.shortcut << " is not named beside " << GuideCaption(row.caption).toStdString();
  }
  // The READY button's keys: alone, and with Ctrl alone where that does something else (other
  // modifiers act as none).
  const auto action = [](int key, int modifiers) {
    const CompactReadyKey compact = ReadyKeyInCompactMode(key, modifiers);
    return std::tuple(ReadyKeyFirstStep(key, modifiers), compact.kind, compact.mode, QLatin1String(compact.item));
  };
  const auto none = std::tuple(ReadyKeyStep::None, CompactReadyKey::None, 0, QLatin1String(""));
  QList<int> candidates = {Qt::Key_Menu};
  for (int k = Qt::Key_F1; k <= Qt::Key_F12; ++k) candidates << k;
  for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) candidates << k;
  for (int key : candidates) {
    if (action(key, 0) != none) keys.insert(GuideName(key, 0));
    if (action(key, kCtrlMask) != none && action(key, kCtrlMask) != action(key, 0))
      keys.insert(GuideName(key, kCtrlMask));
  }
  EXPECT_GE(keys.size(), 20);
  for (const QString& key : keys) EXPECT_TRUE(Names(guide, key)) << key.toStdString() << " is not in the guide";
}

}  // namespace
}  // namespace kt
