// The top-15 window on the kanji fixture log (three runs, the last two tied at 60.000 s): opened
// from the menu and after a run, its keys, the animation, OK and the sizes.
#include "records/ui/form_t.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "core/shared_state.h"
#include "layouts/top15_window_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/file_store.h"
#include "platform/twips.h"
#include "platform/ui/whole_text.h"
#include "records/record_files.h"
#include "records/record_fixture.h"
#include "records/ui/form_d.h"
#include "messages_shown.h"

namespace kt {
namespace {

using testing_fixture::RecordFixture;

constexpr uint32_t kKanjiColor = 0x4A4000;

QColor TextColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

void Press(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

QString GrabFolder() {
  const QString folder = QDir::temp().filePath(QStringLiteral("kanatobi_grabs"));
  QDir().mkpath(folder);
  return folder;
}

// Closes every record-detail window that opens while it lives, remembering where it stood.
class DetailWatcher {
 public:
  DetailWatcher() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* d = qobject_cast<FormD*>(QApplication::activeModalWidget());
      if (!d) return;
      ++seen;
      pos = d->pos();
      title = d->windowTitle();
      d->Command1->click();
    });
    poll_.start(5);
  }
  int seen = 0;
  QPoint pos;
  QString title;

 private:
  QTimer poll_;
};

class FormTTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.ProgramFolder = dir_.path();
    state_.ModeIndex = 2;
    state_.ModeColor = QString::number(kKanjiColor);
    state_.DisplaySize() = 4;
    state_.FrameHeight = 300;
    ASSERT_TRUE(ReplaceFileContents(TimeLogPath(dir_.path(), 2), RecordFixture("TimeKNJ.log")).ok);
    ASSERT_TRUE(ReplaceFileContents(DetailLogPath(dir_.path(), 2), RecordFixture("DtldKNJ.log")).ok);
  }

  std::unique_ptr<FormT> Open(bool fromMenu, int juni = 0) {
    state_.TopListFromMenu = fromMenu;
    state_.JuniIndex = uint8_t(juni);
    auto t = std::make_unique<FormT>(state_);
    t->Load();
    t->show();
    return t;
  }

  static std::array<QLabel*, 14> Row(const FormT& t, int r) {
    const size_t i = size_t(r);
    return {t.lblJuni[i],    t.lblName[i],    t.lblTime[i],    t.lblLebel[i],   t.lblLapN[0][i],
            t.lblLapN[1][i], t.lblLapN[2][i], t.lblLapN[3][i], t.lblLapN[4][i], t.lblLapN[5][i],
            t.lblLapN[6][i], t.lblLapN[7][i], t.lblMiss[i],    t.lblDate[i]};
  }

  QTemporaryDir dir_;
  SharedState state_;
};

TEST_F(FormTTest, FromTheMenuShowsTheRowsListAndFiguresWithoutMarks) {
  auto t = Open(true);
  EXPECT_EQ(t->windowTitle(), QStringLiteral("カナトビ"));
  EXPECT_EQ(t->Label4[0]->text(), QStringLiteral("TOP 15  RANKING"));
  EXPECT_EQ(t->Label5[0]->text(), QStringLiteral("漢　字"));
  EXPECT_EQ(t->Label5[1]->text(), QStringLiteral("漢　字"));
  EXPECT_EQ(t->Label1[0]->palette().color(QPalette::Window), ColorFromBgr(kKanjiColor));
  EXPECT_EQ(t->focusWidget(), t->Command1);

  EXPECT_EQ(t->lblName[0]->text(), QStringLiteral("山田ﾀﾛｳ～"));
  EXPECT_EQ(t->lblTime[0]->text(), QStringLiteral("52.3"));
  EXPECT_EQ(t->lblTime[0]->toolTip(), QStringLiteral("52.345"));
  EXPECT_EQ(t->lblLebel[0]->text(), QStringLiteral("XJ"));
  EXPECT_EQ(t->lblLapN[7][0]->text(), QStringLiteral("6.7"));
  EXPECT_EQ(t->lblLapN[7][0]->toolTip(), QStringLiteral("6.655"));
  EXPECT_TRUE(t->lblLapN[7][0]->font().underline());
  EXPECT_EQ(t->lblMiss[0]->text(), QStringLiteral("3"));
  EXPECT_EQ(t->lblDate[0]->text(), QStringLiteral("14.01.12 *"));
  // The tied third run has no name: listed with its name empty at the shared place 2. The empty
  // places below are blank and count on.
  EXPECT_EQ(t->lblJuni[2]->text(), QStringLiteral("2"));
  EXPECT_TRUE(t->lblName[2]->text().isEmpty());
  EXPECT_EQ(t->lblTime[2]->text(), QStringLiteral("60.0"));
  EXPECT_EQ(t->lblDate[2]->text(), QStringLiteral("14.01.10"));
  EXPECT_TRUE(t->lblTime[3]->text().isEmpty());
  EXPECT_EQ(t->lblJuni[14]->text(), QStringLiteral("15"));
  EXPECT_EQ(TextColor(t->lblJuni[3]), ColorFromBgr(kKanjiColor));
  EXPECT_EQ(TextColor(t->lblJuni[4]), ColorFromBgr(0x800000));  // below the first empty row: designed

  EXPECT_EQ(t->Label4[1]->text(), QStringLiteral("TOP Lap 10"));
  EXPECT_EQ(t->lblLap10[0]->text(), QStringLiteral("6.400"));
  EXPECT_EQ(t->Label2[6]->text(), QStringLiteral("6"));  // 6.600 twice
  EXPECT_EQ(t->Label10->text(), QStringLiteral("52.350"));
  EXPECT_EQ(t->Label11->text(), QStringLiteral("XJ"));
  EXPECT_EQ(t->Label12->text(), QStringLiteral("203655"));

  for (int r = 0; r < 15; ++r)
    for (QLabel* cell : Row(*t, r)) EXPECT_NE(TextColor(cell), QColor(Qt::red)) << r;
  for (QLabel* entry : t->lblLap10) EXPECT_EQ(TextColor(entry), ColorFromBgr(kKanjiColor));
  EXPECT_FALSE(t->Timer1->isActive());

  t->grab().save(GrabFolder() + QStringLiteral("/top15_menu.png"));
  DetailWatcher detail;
  t->Command1->click();
  EXPECT_FALSE(t->isVisible());
  QApplication::processEvents();
  EXPECT_EQ(detail.seen, 0);
}

TEST_F(FormTTest, FunctionKeysWorkFromTheFocusedOkButton) {
  auto t = Open(true);
  const QStringList titles = {"Top Speed 10", "Worst Speed 10", "First Speed 10", "TOP Lap 10"};
  for (const QString& title : titles) {
    Press(t->Command1, Qt::Key_F2);
    EXPECT_EQ(t->Label4[1]->text(), title);
    EXPECT_EQ(t->Command4->isHidden(), title == QStringLiteral("First Speed 10"));
    EXPECT_EQ(t->Label15->isHidden(), title == QStringLiteral("First Speed 10"));
  }
  Press(t->Command1, Qt::Key_F3);
  EXPECT_EQ(t->lblLap10[9]->text(), QStringLiteral("SC"));
  EXPECT_TRUE(t->lblLap10[9]->alignment() & Qt::AlignHCenter);
  Press(t->Command1, Qt::Key_F3);
  EXPECT_EQ(t->lblLap10[9]->text(), QStringLiteral("7.500"));

  Press(t->Command1, Qt::Key_F1);
  EXPECT_TRUE(t->SpeedShown());
  EXPECT_EQ(t->Label6[2]->text(), QStringLiteral("Speed"));
  EXPECT_EQ(t->lblTime[1]->text(), QStringLiteral("400.0"));
  EXPECT_EQ(t->lblLapN[0][1]->text(), QStringLiteral("SC"));  // a lap of 7.5 s grades as 60 s
  EXPECT_TRUE(t->lblLapN[0][1]->alignment() & Qt::AlignHCenter);
  EXPECT_EQ(t->lblTime[2]->text(), QStringLiteral("400.0"));
  EXPECT_TRUE(t->lblTime[3]->text().isEmpty());
  t->grab().save(GrabFolder() + QStringLiteral("/top15_speeds.png"));
  Press(t->Command1, Qt::Key_F1);
  EXPECT_EQ(t->Label6[2]->text(), QStringLiteral("Time"));
  EXPECT_EQ(t->lblTime[1]->text(), QStringLiteral("60.0"));
  EXPECT_EQ(t->lblLapN[0][1]->text(), QStringLiteral("7.5"));

  // The buttons do the same and hand the focus back to OK; Esc does nothing.
  t->Command3->click();
  EXPECT_EQ(t->Label4[1]->text(), QStringLiteral("Top Speed 10"));
  EXPECT_EQ(t->focusWidget(), t->Command1);
  Press(t->Command1, Qt::Key_Escape);
  EXPECT_TRUE(t->isVisible());
}

TEST_F(FormTTest, AfterARunItsRowIsRedAndAnimates) {
  auto t = Open(false, 1);
  for (QLabel* cell : Row(*t, 1)) EXPECT_EQ(TextColor(cell), QColor(Qt::red)) << cell->objectName().toStdString();
  EXPECT_EQ(TextColor(t->lblName[0]), ColorFromBgr(kKanjiColor));
  // Its two laps of 7.5 are the last two TOP Lap entries.
  EXPECT_EQ(TextColor(t->lblLap10[8]), QColor(Qt::red));
  EXPECT_EQ(TextColor(t->lblLap10[9]), QColor(Qt::red));
  EXPECT_EQ(TextColor(t->lblLap10[7]), ColorFromBgr(kKanjiColor));
  ASSERT_TRUE(t->Timer1->isActive());
  EXPECT_EQ(t->Timer1->interval(), 100);

  t->AnimationTick();
  t->AnimationTick();
  EXPECT_EQ(TextColor(t->lblJuni[1]), QColor(Qt::white));
  EXPECT_EQ(TextColor(t->lblName[1]), QColor(Qt::white));
  EXPECT_EQ(TextColor(t->lblTime[1]), QColor(Qt::red));
  t->grab().save(GrabFolder() + QStringLiteral("/top15_animating.png"));
  // Back from the speeds F1 repaints the row red; the animation goes on from where it was.
  Press(t->Command1, Qt::Key_F1);
  EXPECT_EQ(TextColor(t->lblLapN[0][1]), QColor(Qt::red));  // a lap level of the run stays red
  Press(t->Command1, Qt::Key_F1);
  EXPECT_EQ(TextColor(t->lblJuni[1]), QColor(Qt::red));
  t->AnimationTick();
  EXPECT_EQ(TextColor(t->lblTime[1]), QColor(Qt::white));
  EXPECT_EQ(t->AnimationStepNow(), 3);
  for (int i = 3; i < 28; ++i) t->AnimationTick();
  EXPECT_FALSE(t->Timer1->isActive());
  for (QLabel* cell : Row(*t, 1)) EXPECT_EQ(TextColor(cell), QColor(Qt::red));

  // F1 twice returns exactly to the loaded display, red row and underlines included.
  const QImage before = t->grab().toImage();
  Press(t->Command1, Qt::Key_F1);
  EXPECT_NE(t->grab().toImage(), before);
  Press(t->Command1, Qt::Key_F1);
  EXPECT_EQ(t->grab().toImage(), before);
  before.save(GrabFolder() + QStringLiteral("/top15_after_run.png"));

  // F2 four times: back on TOP Lap 10 with the run's entries red.
  for (int i = 0; i < 4; ++i) Press(t->Command1, Qt::Key_F2);
  EXPECT_EQ(TextColor(t->lblLap10[9]), QColor(Qt::red));
  EXPECT_EQ(TextColor(t->lblLap10[0]), ColorFromBgr(kKanjiColor));
}

TEST_F(FormTTest, OkAfterARunLeadsToTheDetailWindowAtItsCorner) {
  struct Case {
    bool fromMenu;
    bool noDetailAfterRun;
    bool closeBox;
    int details;
  };
  const Case cases[] = {
      {false, false, false, 1},
      {false, true, false, 0},
      {true, false, false, 0},
      {false, false, true, 0},
  };
  for (const Case& c : cases) {
    state_.NoDetailAfterRun = c.noDetailAfterRun;
    state_.DetailKind = 0;
    auto t = Open(c.fromMenu, 0);
    t->move(40, 30);
    DetailWatcher detail;
    if (c.closeBox) t->close();
    else Press(t->Command1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(detail.seen, c.details) << c.fromMenu << c.noDetailAfterRun << c.closeBox;
    if (c.details) {
      EXPECT_EQ(detail.title, QStringLiteral("記録詳細 〔 漢　字 〕"));  // the run just finished
      EXPECT_EQ(detail.pos, t->pos());
    }
  }
}

TEST_F(FormTTest, AMissingLogShowsNoRunAndADamagedOneIsLeftAlone) {
  const QString path = TimeLogPath(dir_.path(), 2);
  ASSERT_TRUE(QFile::remove(path));
  {
    auto t = Open(true);
    EXPECT_TRUE(t->lblName[0]->text().isEmpty());
    EXPECT_EQ(t->lblJuni[14]->text(), QStringLiteral("15"));
    EXPECT_EQ(t->Label12->text(), QStringLiteral("0"));
    EXPECT_EQ(t->Label10->text(), QStringLiteral("799.992"));
    EXPECT_EQ(t->Label11->text(), QStringLiteral("-"));
  }
  // A name claiming more bytes than the file holds, then garbage: kept beside it, and said so once.
  const QByteArray damaged = QByteArray::fromHex("ff7f41424344") + QByteArray(37, '\xee');
  ASSERT_TRUE(ReplaceFileContents(path, damaged).ok);
  for (int open = 0; open < 2; ++open) {
    const QStringList shown = testing_fixture::MessagesShownWhile([&] {
      auto t = Open(false, 0);
      t->CycleTenBestList();
      t->ToggleTimeSpeed();
      for (int i = 0; i < 28; ++i) t->AnimationTick();
    });
    const QStringList kept = QDir(dir_.path()).entryList({QStringLiteral("TimeKNJ_壊れていた控え_*.log")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadWholeFile(dir_.filePath(kept[0])), damaged);
    EXPECT_EQ(shown, open == 0 ? QStringList{QStringLiteral("TimeKNJ.log には読めない部分がありました。元のファイルは「%1」として"
                                                            "同じフォルダーに残しました。").arg(kept[0])}
                               : QStringList());
  }
  EXPECT_EQ(*ReadWholeFile(path), damaged);
}

TEST_F(FormTTest, EverySizeKeepsRowsInsideTheirBoxesAndFindsEveryControl) {
  // A damaged file's figures too wide for their boxes: the 60000.0 keystrokes a minute of a run of
  // 0.4 s, the fastest a run can take, and misses.
  TimeLog log = TimeLog::FromBytes(RecordFixture("TimeKNJ.log"));
  log[0].Time = 0.4f;
  log[0].Misses = 1000000359;
  ASSERT_TRUE(ReplaceFileContents(TimeLogPath(dir_.path(), 2), log.toBytes()).ok);
  for (int size : {1, 2, 3, 4, 5}) {
    state_.DisplaySize() = size;
    auto t = Open(false, 0);
    // Inside their boxes they show whole, narrowed, or the dash.
    t->ToggleTimeSpeed();
    QApplication::processEvents();
    for (const QLabel* cell : {t->lblMiss[0], t->lblTime[0]}) {
      EXPECT_TRUE(cell->text() == u"-" || cell->text() == u"1000000359" || cell->text() == u"60000.0") << size;
      EXPECT_LE(LabelTextRoom(cell), cell->width()) << size;
      EXPECT_GE(cell->x(), 0) << size;
      EXPECT_LT(cell->geometry().right(), cell->parentWidget()->width()) << size;
    }
    t->ToggleTimeSpeed();
    if (size == 1 || size == 5)
      t->grab().save(GrabFolder() + QStringLiteral("/top15_size%1.png").arg(size));
    // Outer height: the main window's frame plus the designed height at the size's factor.
    const double heights[] = {5430 * 1.357, 5430 * 1.286, 5430 * 1.143 + 60, 5430, 5430 * 0.929};
    EXPECT_EQ(t->height(), TwipsToPixels(state_.FrameHeight + heights[size - 1])) << size;
    const QWidget* rankBox = t->lblJuni[14]->parentWidget();
    EXPECT_LE(t->lblJuni[14]->geometry().bottom(), rankBox->height()) << size;
    // The column band ends at the title bar's right edge.
    const QWidget* dateBox = t->lblDate[0]->parentWidget();
    EXPECT_EQ(dateBox->geometry().right(), t->Label1[0]->geometry().right()) << size;
    // The date with its backspace mark ends inside its box in the stand-in fonts too.
    const QLabel* date = t->lblDate[0];
    EXPECT_LE(date->x() + date->fontMetrics().horizontalAdvance(date->text()), dateBox->width() - 1)
        << size << " " << date->text().toStdString();
    // Row 1 stands one pitch below row 0.
    EXPECT_EQ(t->lblLapN[3][1]->y() - t->lblLapN[3][0]->y(), TwipsToPixels(RankRowPitch(size))) << size;
    // Every control of the layout is there under its name.
    LayoutContext context;
    context.frameHeight = state_.FrameHeight;
    EXPECT_TRUE(ApplyLayout(t.get(), LayoutForSize(Top15WindowLayout(), size, context),
                            WindowFrame{0, state_.FrameHeight})
                    .isEmpty())
        << size;
  }
}

}  // namespace
}  // namespace kt
