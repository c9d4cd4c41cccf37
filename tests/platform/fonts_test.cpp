#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "platform/fonts.h"

namespace {

// The family of the face that draws `text` when it is laid out in `font`.
QString DrawingFamily(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

// Menus and dialogs draw Japanese in the UI font; it falls back to the face that stands in for
// the classic UI font, the face the main window draws with, so start-up opens one Japanese face.
TEST(FontsTest, JapaneseInTheUiFontIsDrawnWithTheUiGothicStandIn) {
  const QFont ui;
  const QString standIn = kt::SpecFont(kt::kUiGothicFont.toString(), 9).family();
  EXPECT_EQ(DrawingFamily(QStringLiteral("ファイル"), ui), standIn);
  EXPECT_EQ(DrawingFamily(QStringLiteral("ファイル"), kt::SpecFont(kt::kPGothicFont.toString(), 9)), standIn);
  // Latin text keeps the desktop's own UI face.
  EXPECT_EQ(DrawingFamily(QStringLiteral("File"), ui), QFontInfo(ui).family());
}

}  // namespace
