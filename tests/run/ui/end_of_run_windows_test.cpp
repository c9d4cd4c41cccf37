// The windows that follow a typed run, at every display size: the place dialog leaves the run's
// level and misses readable, and the record detail is as tall as the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "records/ui/form_d.h"
#include "run/ui/frm_main.h"
#include "run/ui/main_window_fixture.h"

namespace kt {
namespace {

// The screen row just below the lowest drawn pixel of the label's text.
int InkBottom(QLabel* label) {
  QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return label->mapToGlobal(QPoint(0, y + 1)).y();
  }
  return label->mapToGlobal(QPoint(0, 0)).y();
}

// Closes each modal window with its OK button once `inspect` has seen it.
class EndOfRunWatcher {
 public:
  explicit EndOfRunWatcher(std::function<void(QWidget*)> inspect) : inspect_(std::move(inspect)) {
    QTimer::singleShot(0, &guard_, [this] { Poll(); });
  }
  QList<QPointer<QWidget>> seen;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // A window that opened the next one is active again once that one closes: seen once.
    if (modal && !seen.contains(modal)) {
      seen << modal;
      inspect_(modal);
      // Queued: an OK that opens the next window returns only when that one closes.
      if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("Command1")))
        QMetaObject::invokeMethod(ok, &QPushButton::click, Qt::QueuedConnection);
    }
    QTimer::singleShot(5, &guard_, [this] { Poll(); });
  }
  std::function<void(QWidget*)> inspect_;
  QObject guard_;  // its end stops the polling
};

class EndOfRunWindowsTest : public testing_fixture::MainWindowFixture, public testing::WithParamInterface<int> {};

TEST_P(EndOfRunWindowsTest, ThePlaceDialogLeavesLevelAndMissesReadableAndTheDetailIsAsTallAsTheMainWindow) {
  state_.DisplaySize() = GetParam();
  Open();
  int dialogTop = 0, detailHeight = 0;
  std::vector<std::pair<QString, int>> inkBottoms;
  EndOfRunWatcher watcher([&](QWidget* modal) {
    if (modal->objectName() == QStringLiteral("frmDialog")) {
      dialogTop = modal->frameGeometry().top();
      for (QLabel* l : std::initializer_list<QLabel*>{window_->Label12, window_->Label13, window_->Label10, window_->lblMissNo})
        inkBottoms.emplace_back(l->text(), InkBottom(l));
    }
    if (qobject_cast<FormD*>(modal)) detailHeight = modal->frameGeometry().height();
  });
  TypeWholeRun();  // the mode's first run: a new record, the top 15, then its detail
  ASSERT_EQ(watcher.seen.size(), 3);
  ASSERT_EQ(inkBottoms.size(), 4u);
  for (const auto& [text, bottom] : inkBottoms) EXPECT_LE(bottom, dialogTop) << text.toStdString();
  EXPECT_EQ(detailHeight, window_->frameGeometry().height());
}

INSTANTIATE_TEST_SUITE_P(DisplaySizes, EndOfRunWindowsTest, testing::Range(1, 6));

}  // namespace
}  // namespace kt
