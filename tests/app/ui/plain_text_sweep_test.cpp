// Text from files (names, dates, words, levels of the records and the ranking file, the names of
// the settings) is shown as it stands: markup in it is never interpreted. Every window opens on
// files full of markup and is clicked through; after each click every label and tool tip of every
// window shown must take such a text as plain text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTextDocument>

#include "app/ui/program_windows.h"

namespace kt {
namespace {

using testing_fixture::Desk;
using testing_fixture::kMarkupStart;
using testing_fixture::WindowCase;

// Where a text holding the markup would be interpreted.
QStringList InterpretedTexts() {
  QStringList found;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets << top;
    for (QWidget* w : widgets) {
      const QString where = QString::fromLatin1(top->metaObject()->className()) + u'/' + w->objectName();
      if (auto* label = qobject_cast<QLabel*>(w); label && label->text().contains(kMarkupStart)) {
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
          found << where + QStringLiteral(" text");
      }
      if (w->toolTip().contains(kMarkupStart) && Qt::mightBeRichText(w->toolTip())) found << where + QStringLiteral(" tip");
    }
  }
  found.removeDuplicates();
  return found;
}

class PlainTextSweep : public testing::TestWithParam<WindowCase> {};

TEST_P(PlainTextSweep, MarkupFromFilesIsShownAsPlainText) {
  const WindowCase& c = GetParam();
  Desk desk(testing_fixture::DeskFiles::Markup);
  QPointer<QWidget> window = c.open(desk);
  ASSERT_TRUE(window);
  QApplication::processEvents();
  EXPECT_EQ(InterpretedTexts().join(u", ").toStdString(), "") << c.name << " as it opens";
  QStringList afterClicks;
  testing_fixture::PressMoveReleaseEach(c, desk, window, [&](QWidget*) { afterClicks << InterpretedTexts(); });
  afterClicks.removeDuplicates();
  EXPECT_EQ(afterClicks.join(u", ").toStdString(), "") << c.name << " after clicks";
}

INSTANTIATE_TEST_SUITE_P(Windows, PlainTextSweep, testing::ValuesIn(testing_fixture::ProgramWindows()),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kt
