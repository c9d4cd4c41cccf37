#include "records/ui/frm_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QApplication>

#include "core/shared_state.h"
#include "platform/twips.h"
#include "records/ui/frm_dialog2.h"

namespace kt {
namespace {

QString GrabFolder() {
  const QString folder = QDir::temp().filePath(QStringLiteral("kanatobi_grabs"));
  QDir().mkpath(folder);
  return folder;
}

class PlaceDialogTest : public testing::Test {
 protected:
  void SetUp() override { state_.DisplaySize() = 4; }

  std::unique_ptr<frmDialog> Open(int juni, int tieCount = 0, bool tie = false,
                                  std::array<QString, 2> differences = {}) {
    state_.JuniIndex = uint8_t(juni);
    state_.TieCount = uint8_t(tieCount);
    state_.TieFlag = tie;
    ResultAnchor anchor;
    anchor.mainFrame = QRect(100, 50, 656, 400);
    anchor.indicatorBottom = 120;
    anchor.hidePanel = [this] { ++panelHidden_; };
    auto dialog = std::make_unique<frmDialog>(state_, anchor, differences);
    dialog->show();
    return dialog;
  }

  static void Key(QWidget* to, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
  }
  static void TypeText(QWidget* to, const QString& text) {
    for (QChar c : text) Key(to, c.toUpper().unicode(), QString(c));
  }

  SharedState state_;
  int panelHidden_ = 0;
};

TEST_F(PlaceDialogTest, PlaceThreeTakesATypedNameWithEnter) {
  state_.EntryName = QStringLiteral("前回");
  auto d = Open(2);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("カナトビ"));
  EXPECT_EQ(d->Label1->text(), QStringLiteral("3"));
  EXPECT_EQ(d->Label2->text(), QStringLiteral("位にランクイン！"));
  EXPECT_TRUE(d->Text1->isEnabled());
  EXPECT_EQ(d->Text1->text(), QStringLiteral("前回"));
  EXPECT_EQ(d->Text1->selectedText(), QStringLiteral("前回"));
  EXPECT_TRUE(d->Label4->isVisible());
  EXPECT_FALSE(d->Frame1->isVisible());
  EXPECT_EQ(d->focusWidget(), d->Command1);
  EXPECT_TRUE(d->Timer1->isActive());
  EXPECT_EQ(d->Timer1->interval(), 250);
  // Placed centred over the main window, below its indicator row.
  EXPECT_EQ(d->pos(), QPoint(100 + (656 - 400) / 2, 120));
  EXPECT_EQ(d->size(), QSize(400, 123));

  d->Text1->setFocus();
  d->Text1->selectAll();
  TypeText(d->Text1, QStringLiteral("taro"));
  EXPECT_EQ(d->Text1->text(), QStringLiteral("taro"));
  Key(d->Text1, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(state_.EntryName, QStringLiteral("taro"));
  EXPECT_EQ(panelHidden_, 0);  // Enter in the name box leaves the panel
}

TEST_F(PlaceDialogTest, ThirteenCharactersAreRefusedAtTheNextKey) {
  state_.EntryName = QString();
  auto d = Open(5);
  d->Text1->setFocus();
  TypeText(d->Text1, QStringLiteral("abcdefghijklm"));  // the 13th is typed: the content was 12 before it
  EXPECT_EQ(d->Text1->text().size(), 13);
  EXPECT_TRUE(d->Hint().startsWith(QStringLiteral("半角12文字以内で名前")));
  Key(d->Text1, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->Hint(), QStringLiteral("半角12文字以内で入力してください。"));
  EXPECT_EQ(d->Label4->palette().color(QPalette::WindowText), ColorFromBgr(kNameRefusalColor));
  EXPECT_TRUE(state_.EntryName.isEmpty());
  // OK refuses it too; shortened, it passes, and the message stays until the dialog closes.
  d->Command1->click();
  EXPECT_TRUE(d->isVisible());
  Key(d->Text1, Qt::Key_Backspace);
  EXPECT_EQ(d->Hint(), QStringLiteral("半角12文字以内で入力してください。"));
  d->Command1->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(state_.EntryName, QStringLiteral("abcdefghijkl"));
  EXPECT_EQ(panelHidden_, 1);  // OK hides the main window's panel
}

TEST_F(PlaceDialogTest, ANameCodePage932CannotCarryIsRefused) {
  auto d = Open(1);
  d->Text1->setText(QStringLiteral("名前😀"));
  d->Command1->click();
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->Hint(), NameRefusal(NameCheck::NotInCodePage));
  EXPECT_TRUE(state_.EntryName.isEmpty());
}

TEST_F(PlaceDialogTest, SpaceOnOkIsIgnoredAndEnterPressesIt) {
  state_.EntryName = QStringLiteral("前回");
  auto d = Open(3);
  Key(d->Command1, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_TRUE(d->isVisible());
  Key(d->Command1, Qt::Key_Escape);
  EXPECT_TRUE(d->isVisible());
  Key(d->Command1, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(state_.EntryName, QStringLiteral("前回"));
}

TEST_F(PlaceDialogTest, ANewRecordAnimatesStarsAndTrails) {
  auto d = Open(0);
  EXPECT_FALSE(d->Label1->isVisible());
  EXPECT_EQ(d->Label2->text(), QStringLiteral("新記録樹立！"));
  EXPECT_TRUE(d->Label2->font().bold());
  EXPECT_EQ(d->Label2->x(), 64 - 6);  // 960 twips, 90 to the left
  EXPECT_TRUE(d->Timer2->isActive());
  EXPECT_TRUE(d->Timer3->isActive());
  EXPECT_FALSE(d->Timer1->isActive());
  d->StarTick();
  EXPECT_EQ(d->lblHoshi[0]->palette().color(QPalette::WindowText), QColor(Qt::white));
  d->StarTick();
  EXPECT_EQ(d->lblHoshi[1]->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
  for (int i = 0; i < 7; ++i) d->TrailTick();
  // The first dot of the left fan: 765 - 30 twips across, 900 down, black; the seventh tick starts
  // the second trail 60 twips further out, in light cyan.
  EXPECT_EQ(d->Trails().pixelColor(49, 60), QColor(Qt::black));
  EXPECT_EQ(d->Trails().pixelColor(47, 62), QColor(0, 0xFF, 0xFF));
  for (int i = 0; i < 40; ++i) d->TrailTick();
  d->grab().save(GrabFolder() + QStringLiteral("/place_dialog_new_record.png"));
}

TEST_F(PlaceDialogTest, BelowPlaceFifteenShowsTheDistances) {
  state_.EntryName = QStringLiteral("前回");
  auto d = Open(20, 0, false, {QStringLiteral("10.500 秒"), QStringLiteral("0.100 秒")});
  EXPECT_EQ(d->Label1->text(), QStringLiteral("21"));
  EXPECT_EQ(d->Label2->text(), QStringLiteral("位でした。"));
  EXPECT_EQ(d->Label3->text(), QStringLiteral("がんばってください"));
  EXPECT_FALSE(d->Text1->isEnabled());
  EXPECT_FALSE(d->Label4->isVisible());
  EXPECT_TRUE(d->Frame1->isVisible());
  EXPECT_EQ(d->Label6[0]->text(), QStringLiteral("10.500 秒"));
  EXPECT_EQ(d->Label2->x(), 64 + 24);  // 960 + 360 twips
  EXPECT_FALSE(d->Timer1->isActive());
  d->grab().save(GrabFolder() + QStringLiteral("/place_dialog_21.png"));
  d->Command1->click();
  EXPECT_EQ(state_.EntryName, QStringLiteral("前回"));
}

TEST_F(PlaceDialogTest, NotPlacedAndLargestSize) {
  state_.DisplaySize() = 1;
  auto d = Open(100);
  EXPECT_EQ(d->Label1->text(), QStringLiteral("100"));
  EXPECT_EQ(d->Label2->text(), QStringLiteral("位以内に入らず"));
  EXPECT_FALSE(d->lblHoshi[0]->isVisible());
  EXPECT_DOUBLE_EQ(d->SizeFactor(), 1.355);
  EXPECT_EQ(d->size(), QSize(542, 167));
  EXPECT_EQ(d->Text1->geometry(), QRect(33, 114, 218, 27));
  EXPECT_EQ(d->Label1->font().pointSize(), 20);
  d->grab().save(GrabFolder() + QStringLiteral("/place_dialog_size1_unplaced.png"));
}

TEST(CompactResultBoxWindow, ShowsPlaceTimeLevelAndMissesOverTheWindow) {
  SharedState state;
  state.DisplaySize() = 4;
  state.ModeIndex = 1;
  state.JuniIndex = 6;
  state.TieCount = 3;
  state.TieFlag = true;
  ResultAnchor anchor;
  anchor.mainFrame = QRect(100, 50, 410, 90);
  anchor.mainClient = QRect(101, 80, 408, 60);
  anchor.panelBottom = 80 + 60;
  anchor.levelCaption = QStringLiteral("SC");
  anchor.missCaption = QStringLiteral("3");
  frmDialog2 box(state, anchor, QStringLiteral("Time: 60.500s"));
  box.show();
  EXPECT_EQ(box.windowTitle(), QStringLiteral("カタカナ語　成績"));
  EXPECT_EQ(box.lbl1->text(), QStringLiteral("    4 位"));
  EXPECT_EQ(box.lbl2->text(), QStringLiteral("Time: 60.500s"));
  EXPECT_EQ(box.lbl3->text(), QStringLiteral("SC"));
  EXPECT_EQ(box.lbl4->text(), QStringLiteral("Ms: 3"));
  EXPECT_EQ(box.width(), 408);
  EXPECT_EQ(box.pos(), QPoint(100, 50));
  // Left to right with the gap between them, OK at the right edge.
  EXPECT_EQ(box.lbl2->x(), box.lbl1->geometry().right() + 1 + 16);
  EXPECT_EQ(box.Command1->geometry().right() + 1, 408 - 16);
  EXPECT_EQ(box.focusWidget(), box.Command1);
  box.grab().save(GrabFolder() + QStringLiteral("/compact_result.png"));
  box.Command1->click();
  EXPECT_FALSE(box.isVisible());
}

}  // namespace
}  // namespace kt
