// The record-detail window on a typed fixture run: what the load shows, every key, closing, and
// the viewer with good and bad files.
#include <gtest/gtest.h>

#include <limits>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <random>
#include <tuple>

#include "messages_shown.h"
#include "special_files.h"
#include "core/level.h"
#include "core/shared_state.h"
#include "history/ui/frm_heavy.h"
#include "platform/cp932.h"
#include "platform/fonts.h"
#include "platform/number_format.h"
#include "platform/twips.h"
#include "records/detail_analysis.h"
#include "records/mode_records.h"
#include "records/record_files.h"
#include "records/typed_run_fixture.h"
#include "records/ui/detail_window_open.h"
#include "records/ui/form_d.h"

namespace kt {
namespace {

using testing_fixture::TypedRun;

QString Text(const QLabel* l) { return l->text(); }
QColor TextColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor BackColor(const QWidget* w) { return w->palette().color(QPalette::Window); }

void Press(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

// Closes the next message box that opens, remembering its text.
struct MessageWatcher {
  QString text;
  void Arm() {
    QTimer::singleShot(0, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
          text = box->text();
          box->accept();
          return;
        }
      }
      Arm();
    });
  }
};

class FormDTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.ProgramFolder = dir_.path();
    state_.ModeIndex = 0;
    state_.DisplaySize() = 4;
    state_.RomajiFont() = kGothicFont.toString();
    state_.ModeColor = QString::number(0x800000);
    state_.DetailGraphMode() = 1;
    QDir(dir_.path()).mkdir(QString::fromUtf16(RecordFiles::kHistoryFolder));
    run_ = TypedRun();
    for (int s = 0; s < DetailLog::kSlotCount; ++s) log_[s] = run_;
    log_[0].PlaceOrDay = 151;  // unplaced in its time
    log_[1].PlaceOrDay = 4;
    WriteFile(DetailLogPath(dir_.path(), 0), log_.toBytes());
    for (int k = 0; k < TimeLog::kTopListSize; ++k) times_[k].Time = 62 + k * 0.5f;
    WriteFile(TimeLogPath(dir_.path(), 0), times_.toBytes());
  }

  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  std::unique_ptr<FormD> Open(int detailKind) {
    state_.DetailKind = detailKind;
    auto window = std::make_unique<FormD>(state_);
    EXPECT_TRUE(window->Load());
    window->show();
    return window;
  }

  QTemporaryDir dir_;
  SharedState state_;
  DetailRecord run_;
  DetailLog log_;
  TimeLog times_;
};

TEST_F(FormDTest, LoadShowsTheRunAndItsAnalysis) {
  auto d = Open(2);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("記録詳細 〔 基本常用語 〕"));
  EXPECT_EQ(state_.DetailKind, 0);  // the slot
  EXPECT_EQ(Text(d->lblTime), QStringLiteral("65.900"));
  EXPECT_EQ(Text(d->lblMiss), QStringLiteral("ミス 2 回"));
  EXPECT_EQ(Text(d->lblJun), QStringLiteral("- 位"));
  EXPECT_EQ(Text(d->lblGrade), LevelFor(65.9f).code);
  EXPECT_EQ(Text(d->lblLap[2]), QStringLiteral("12.500"));
  EXPECT_EQ(Text(d->Label27[2]), LevelFor(100).code);
  EXPECT_EQ(Text(d->Label15), QStringLiteral("0.170秒"));
  EXPECT_EQ(Text(d->Label22[0]), QStringLiteral("500.0"));
  EXPECT_EQ(Text(d->Label22[1]), QStringLiteral("150.0"));
  EXPECT_EQ(Text(d->Label32), QStringLiteral("364.2"));
  EXPECT_EQ(Text(d->Label14), QStringLiteral("48.3%"));
  // Upper-case letters; the gap grey, the misses red, the rest in the mode's colour.
  EXPECT_EQ(Text(d->Label1[0]), QStringLiteral("S"));
  EXPECT_EQ(Text(d->Label1[6]), QStringLiteral("_"));
  EXPECT_EQ(TextColor(d->Label1[6]), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(TextColor(d->Label1[10]), QColor(Qt::red));
  EXPECT_EQ(TextColor(d->Label1[0]), QColor(0, 0, 0x80));
  EXPECT_EQ(d->Label1[10]->toolTip(), QStringLiteral("0.150(0.050)秒"));
  EXPECT_EQ(d->Label1[11]->toolTip(), QStringLiteral("0.150秒"));
  // Fast word 69 (えき at 372..374), slow word 19 (ことり at 102..107).
  EXPECT_EQ(Text(d->GW[0]), QStringLiteral("えき"));
  EXPECT_EQ(Text(d->lblGoodTime[0]), QStringLiteral("0.120 秒"));
  EXPECT_EQ(Text(d->BW[0]), QStringLiteral("ことり"));
  EXPECT_EQ(Text(d->lblLoss[0]), QStringLiteral("-     "));
  EXPECT_EQ(BackColor(d->Label1[372]), QColor(0xC7, 0xE3, 0xFE));
  EXPECT_EQ(BackColor(d->Label1[102]), QColor(0xFE, 0xD8, 0xF0));
  EXPECT_EQ(Text(d->lblMojinarabi[0]), QStringLiteral("KO"));
  EXPECT_EQ(d->lblMojinarabi[0]->toolTip(), QStringLiteral("0.400 秒"));
  // Laps of 7.5 are faster than the best run's average lap (62 / 8); 12.5 and 8.4 are not.
  EXPECT_EQ(Text(d->lblRekidai[0]), QStringLiteral("+"));
  EXPECT_EQ(Text(d->lblRekidai[2]), QString());
  EXPECT_EQ(Text(d->Label16), QStringLiteral("ミスなしの場合"));
  EXPECT_TRUE(Text(d->Label17).startsWith(u"65.730秒 ")) << Text(d->Label17).toStdString();
  EXPECT_TRUE(d->Frame5->isVisible());
  EXPECT_TRUE(d->Picture2->isVisible());

  if (const QByteArray shots = qgetenv("KT_GRAB_DIR"); !shots.isEmpty()) {
    d->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/form_d.png"));
    state_.DetailGraphMode() = 0;
    d->NextPanelMode();
    d->NextPanelMode();
    d->NextPanelMode();
    d->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/form_d_lists.png"));
  }
}

TEST_F(FormDTest, SlotsAndCaptions) {
  struct Case {
    int kind;
    const char16_t* caption;
    int slot;
    const char16_t* place;
  };
  const Case cases[] = {
      {0, u"前回の記録詳細 〔 基本常用語 〕", 0, u"- 位"},
      {1, u"最高記録詳細 〔 基本常用語 〕", 1, u"5 位"},
      {10, u"ノーミス最高記録詳細 〔 基本常用語 〕", 2, u"- 位"},
      {11, u"1-4ミス最高記録詳細 〔 基本常用語 〕", 3, u"- 位"},
  };
  for (const Case& c : cases) {
    auto d = Open(c.kind);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf16(c.caption));
    EXPECT_EQ(d->Slot(), c.slot);
    EXPECT_EQ(state_.DetailKind, c.slot);
    EXPECT_EQ(Text(d->lblJun), QString::fromUtf16(c.place)) << c.kind;
    d->close();
    EXPECT_EQ(state_.DetailKind, 0);
  }
  // A best-without-miss run whose time stands in the top list takes that place.
  times_[8].Time = 65.9f;
  WriteFile(TimeLogPath(dir_.path(), 0), times_.toBytes());
  EXPECT_EQ(Text(Open(10)->lblJun), QStringLiteral("9 位"));
}

TEST_F(FormDTest, EveryKey) {
  auto d = Open(0);
  QPushButton* ok = d->Command1;

  // F1 cycles graph, meter, lists; the cell remembers it.
  Press(ok, Qt::Key_F1);
  EXPECT_EQ(state_.DetailGraphMode(), 2);
  EXPECT_TRUE(d->Frame5->isVisible());
  EXPECT_FALSE(d->Picture2->isVisible());
  Press(ok, Qt::Key_F1);
  EXPECT_EQ(state_.DetailGraphMode(), 0);
  EXPECT_FALSE(d->Frame5->isVisible());
  EXPECT_TRUE(d->GW[0]->isVisible());
  Press(ok, Qt::Key_F1);
  EXPECT_EQ(state_.DetailGraphMode(), 1);
  EXPECT_TRUE(d->Picture2->isVisible());

  // F3 and a click on the figure switch its unit.
  ASSERT_EQ(state_.DetailSpeedUnit(), 0);
  EXPECT_EQ(Text(d->Label13), QStringLiteral("6.07"));
  Press(ok, Qt::Key_F3);
  EXPECT_EQ(Text(d->Label13), QStringLiteral("0.165"));
  EXPECT_EQ(Text(d->Label18), QStringLiteral("秒/打 [F3]"));
  EXPECT_EQ(state_.DetailSpeedUnit(), 1);
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(d->Label21, &click);
  EXPECT_EQ(Text(d->Label18), QStringLiteral("打/秒 [F3]"));

  // F4 shows and hides the percentages; a stored 3 hides them and stores 0.
  EXPECT_FALSE(d->Label14->isVisible());
  Press(ok, Qt::Key_F4);
  EXPECT_TRUE(d->Label14->isVisible());
  EXPECT_EQ(state_.DetailShowPercents(), 1);
  state_.DetailShowPercents() = 3;
  Press(ok, Qt::Key_F4);
  EXPECT_FALSE(d->Label14->isVisible());
  EXPECT_EQ(state_.DetailShowPercents(), 0);

  // F7 cycles the three what-if figures.
  const QString noMiss = Text(d->Label17);
  Press(ok, Qt::Key_F7);
  EXPECT_EQ(Text(d->Label16), QStringLiteral("前半最速ペース維持"));
  EXPECT_GE(d->Label16->width(), d->Label16->fontMetrics().horizontalAdvance(Text(d->Label16)));  // not cut off
  EXPECT_TRUE(Text(d->Label17).startsWith(u"60.000秒 "));
  EXPECT_EQ(TextColor(d->Label17), QColor(0x80, 0x80, 0xFF));
  Press(ok, Qt::Key_F7);
  EXPECT_EQ(Text(d->Label16), QStringLiteral("後半最速ペース維持"));
  EXPECT_TRUE(Text(d->Label17).startsWith(u"64.513秒 "));
  Press(ok, Qt::Key_F7);
  EXPECT_EQ(Text(d->Label17), noMiss);

  // F6 without the hook or history does nothing; with both it opens the comparison.
  int heavy = 0;
  FormDHooks hooks;
  hooks.openHeavyComparison = [&](QDialog&) { ++heavy; };
  state_.DetailKind = 0;
  FormD withHook(state_, nullptr, hooks);
  ASSERT_TRUE(withHook.Load());
  Press(withHook.Command1, Qt::Key_F6);
  EXPECT_EQ(heavy, 0);  // fewer than 100 runs in the top list, no history
  for (int k = 0; k < TimeLog::kTopListSize; ++k) times_[k].Date = QStringLiteral("26.12.01");
  WriteFile(TimeLogPath(dir_.path(), 0), times_.toBytes());
  const QString history = HistoryFolderPath(dir_.path());
  for (int day = 1; day <= 30; ++day) WriteFile(history + QStringLiteral("/2611%1t.txt").arg(day, 2, 10, QChar(u'0')), {});
  FormD again(state_, nullptr, hooks);
  ASSERT_TRUE(again.Load());
  Press(again.Command1, Qt::Key_F6);
  EXPECT_EQ(heavy, 1);

  // Space on OK does not close; another key leaves the focus on OK; Enter closes.
  Press(ok, Qt::Key_Space);
  Press(ok, Qt::Key_Escape);
  EXPECT_TRUE(d->isVisible());
  Press(ok, Qt::Key_Return);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(state_.DetailKind, 0);
}

TEST_F(FormDTest, F6OpensTheHeavyUserComparisonOnTheShownRecord) {
  for (int k = 0; k < TimeLog::kTopListSize; ++k) times_[k].Date = QStringLiteral("26.12.01");
  WriteFile(TimeLogPath(dir_.path(), 0), times_.toBytes());
  const QString history = HistoryFolderPath(dir_.path());
  for (int day = 1; day <= 29; ++day) WriteFile(history + QStringLiteral("/2611%1t.txt").arg(day, 2, 10, QChar(u'0')), {});
  WriteFile(history + QStringLiteral("/test.txt"), {});  // not a day of history
  auto d = Open(0);

  QString caption, total, lap3;
  int tries = 0;
  std::function<void()> watch = [&] {
    if (auto* heavy = qobject_cast<frmHeavy*>(QApplication::activeModalWidget())) {
      caption = heavy->windowTitle();
      total = heavy->lblTime[0]->text();
      lap3 = heavy->lblTime[3]->text();
      heavy->reject();
    } else if (++tries < 500) {
      QTimer::singleShot(1, watch);
    }
  };
  Press(d->Command1, Qt::Key_F6);
  EXPECT_TRUE(caption.isEmpty());  // 29 days: nothing opened, nothing to wait for

  WriteFile(history + QStringLiteral("/261130T.TXT"), {});
  QTimer::singleShot(0, watch);
  Press(d->Command1, Qt::Key_F6);
  EXPECT_EQ(caption, d->windowTitle() + QStringLiteral(" 補足データ"));
  EXPECT_EQ(total, Text(d->lblTime));
  EXPECT_EQ(lap3, Text(d->lblLap[2]));
  EXPECT_TRUE(d->isVisible());
}

TEST_F(FormDTest, ViewerShowsTheFilesBestRecordWithoutPlaces) {
  const QString path = dir_.path() + QStringLiteral("/other/DtldKNJ.log");
  QDir(dir_.path()).mkdir(QStringLiteral("other"));
  DetailLog other;
  other[1] = run_;
  other[1].PlaceOrDay = 0;
  WriteFile(path, other.toBytes());
  state_.ReplayFilePath = path;
  state_.DetailKind = 1;
  FormD d(state_);
  ASSERT_TRUE(d.Load());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("最高記録詳細 〔 漢　字 〕 - 外部リプレイファイル"));
  EXPECT_EQ(d.Slot(), 1);
  EXPECT_TRUE(Text(d.Label17).endsWith(u"  -"));
  for (QLabel* mark : d.lblRekidai) EXPECT_EQ(Text(mark), QString());
  Press(d.Command1, Qt::Key_F7);
  EXPECT_TRUE(Text(d.Label17).endsWith(u"  -"));
}

TEST_F(FormDTest, ViewerRefusesBadFilesWithAMessageAndWritesNothing) {
  std::mt19937 random(7);
  QByteArray noise(20000, '\0');
  for (char& b : noise) b = char(random());
  const QByteArray good = log_.toBytes();
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* says = " を読み込めませんでした。";  // after the file's name
  };
  const Case cases[] = {
      {"truncated", good.left(9000)},  // slot 1 reads as zeros: no total
      {"random bytes", noise},
      {"empty", QByteArray()},
      {"over the cap", QByteArray(kMaxReplayFileBytes + 1, '\x01'), " は大きすぎて読み込めませんでした。"},
  };
  for (const Case& c : cases) {
    const QString path = dir_.path() + QStringLiteral("/DTLDKHJY.LOG");
    WriteFile(path, c.bytes);
    const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    MessageWatcher message;
    message.Arm();
    EXPECT_FALSE(RunDetailViewer(nullptr, state_, path)) << c.name;
    EXPECT_EQ(message.text, QStringLiteral("DTLDKHJY.LOG") + QString::fromUtf8(c.says)) << c.name;
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before) << c.name;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), c.bytes) << c.name;
  }
  // A named pipe on the command line held the start before any window; a link to a device read
  // without end.
  for (testing_fixture::NoFile kind : {testing_fixture::NoFile::Pipe, testing_fixture::NoFile::DeviceLink}) {
    const QString path = dir_.path() + QStringLiteral("/special/DtldKHJY.log");
    ASSERT_TRUE(QDir().mkpath(dir_.path() + QStringLiteral("/special")));
    QFile::remove(path);
    ASSERT_TRUE(testing_fixture::MakeNoFile(kind, path));
    MessageWatcher refused;
    refused.Arm();
    EXPECT_FALSE(RunDetailViewer(nullptr, state_, path)) << testing_fixture::NameOf(kind);
    EXPECT_EQ(refused.text, QStringLiteral("DtldKHJY.log を読み込めませんでした。（同じ名前の、ファイルではないものがあります）"));
    EXPECT_TRUE(testing_fixture::StillThere(kind, path));
  }
  MessageWatcher message;
  message.Arm();
  EXPECT_FALSE(RunDetailViewer(nullptr, state_, dir_.path() + QStringLiteral("/missing/DtldKHJY.log")));
  EXPECT_FALSE(QDir(dir_.path() + QStringLiteral("/missing")).exists());
}

// A record the analysis refuses costs its own window only: the program and its other records go on.
TEST_F(FormDTest, ARecordThatCannotBeShownLeavesTheProgramRunning) {
  log_[0].KeyInterval[7] = std::numeric_limits<float>::quiet_NaN();
  WriteFile(DetailLogPath(dir_.path(), 0), log_.toBytes());
  QMainWindow main;
  main.show();
  for (int attempt = 0; attempt < 2; ++attempt) {
    MessageWatcher message;
    message.Arm();
    state_.DetailKind = 0;
    if (attempt == 0) ShowFormD(&main, state_);
    else EXPECT_EQ(LoadFormD(&main, state_), nullptr);
    EXPECT_EQ(message.text, QStringLiteral("DtldKHJY.log を読み込めませんでした。")) << attempt;
    QTest::qWait(20);
    EXPECT_TRUE(main.isVisible()) << attempt;
  }
  state_.DetailKind = 1;
  EXPECT_NE(LoadFormD(&main, state_), nullptr);
}

// A run typed at an even pace, its speed the same in every window, is shown like any other: its
// curves and the replay's bars lie flat on the slowest speed.
TEST_F(FormDTest, AnEvenRunShowsFlat) {
  log_[0].KeyInterval.fill(150);
  WriteFile(DetailLogPath(dir_.path(), 0), log_.toBytes());
  testing_fixture::FakeTicks ticks;
  state_.DetailKind = 0;
  FormD d(state_, nullptr, {}, &ticks);
  ASSERT_TRUE(d.Load());
  d.show();
  EXPECT_EQ(Text(d.Label22[0]), Text(d.Label22[1]));  // 400.0 a minute, fastest and slowest
  QTest::mouseClick(d.Command2, Qt::LeftButton);
  ASSERT_TRUE(d.ReplayRunning());
  ticks.now += 10000;
  d.Timer2Tick();
  EXPECT_EQ(d.Picture1[0]->width(), 0);
  EXPECT_EQ(d.Picture1[1]->width(), 0);
  ticks.now += 60000;
  d.Timer2Tick();
  EXPECT_FALSE(d.ReplayRunning());
}

TEST_F(FormDTest, ReplayRunsToItsEndOnTheTick) {
  testing_fixture::FakeTicks ticks;
  state_.DetailKind = 0;
  FormD d(state_, nullptr, {}, &ticks);
  ASSERT_TRUE(d.Load());
  d.show();
  Press(d.Command1, Qt::Key_R);
  EXPECT_EQ(d.Command2->text(), QStringLiteral("ｷｬﾝｾﾙ"));
  EXPECT_TRUE(d.Timer2->isActive());
  EXPECT_EQ(Text(d.lblLap[0]), QString());

  // "Ready" blinks in the first half of each second until the first full 20-keystroke window.
  ticks.now += 200;
  d.Timer2Tick();
  EXPECT_EQ(Text(d.Label33), QStringLiteral("Ready"));
  EXPECT_FALSE(d.Label31->isVisible());
  ticks.now += 500;
  d.Timer2Tick();
  EXPECT_EQ(Text(d.Label33), QString());

  // A late tick catches up: everything up to 7.6 s shows at once, lap 1 with it.
  ticks.now += 6900;
  d.Timer1Tick();
  d.Timer2Tick();
  EXPECT_EQ(Text(d.lblTime), QStringLiteral("7.600"));
  EXPECT_EQ(Text(d.lblLap[0]), QStringLiteral("7.500"));
  EXPECT_EQ(Text(d.lblLap[1]), QString());
  EXPECT_EQ(TextColor(d.Label1[0]), QColor(Qt::white));
  EXPECT_EQ(TextColor(d.Label1[10]), QColor(Qt::red));  // a missed letter
  EXPECT_EQ(TextColor(d.Label1[60]), QColor(0, 0, 0x80));  // not yet typed
  EXPECT_EQ(BackColor(d.Label1[372]), BackColor(d.Label1[0]));  // no word colours while replaying
  EXPECT_EQ(Text(d.Label30), QStringLiteral("50"));
  EXPECT_EQ(Text(d.Label34[0]), QStringLiteral("400.0"));
  EXPECT_EQ(Text(d.Label33), QString());
  // F7 waits for the replay; F1 switches to the meter without stopping it.
  Press(d.Command1, Qt::Key_F7);
  EXPECT_EQ(Text(d.Label16), QStringLiteral("ミスなしの場合"));
  Press(d.Command1, Qt::Key_F1);
  EXPECT_TRUE(d.ReplayRunning());
  EXPECT_TRUE(d.Label31->isVisible());  // the farthest point of the average bar
  if (const QByteArray shots = qgetenv("KT_GRAB_DIR"); !shots.isEmpty()) {
    d.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/form_d_meter.png"));
  }

  ticks.now += 60000;
  d.Timer2Tick();
  EXPECT_EQ(Text(d.Label30), QStringLiteral("400"));
  EXPECT_FALSE(d.ReplayRunning());
  EXPECT_FALSE(d.Timer1->isActive());
  EXPECT_EQ(Text(d.lblTime), QStringLiteral("65.900"));
  EXPECT_EQ(Text(d.lblLap[7]), QStringLiteral("8.400"));
  EXPECT_EQ(Text(d.Label34[0]), Text(d.Label32));
  EXPECT_EQ(TextColor(d.Label1[0]), QColor(0, 0, 0x80));
  EXPECT_EQ(BackColor(d.Label1[372]), QColor(0xC7, 0xE3, 0xFE));
}

TEST_F(FormDTest, CancelledReplayRestoresTheRunAndItsPaceLine) {
  testing_fixture::FakeTicks ticks;
  state_.DetailKind = 0;
  FormD d(state_, nullptr, {}, &ticks);
  ASSERT_TRUE(d.Load());
  d.show();
  Press(d.Command1, Qt::Key_F7);  // first-half pace line
  const QImage full = d.Picture2->image();
  d.Command2->click();
  ticks.now += 20000;
  d.Timer2Tick();
  EXPECT_NE(d.Picture2->image(), full);  // only part of the curves
  Press(d.Command1, Qt::Key_R);
  EXPECT_FALSE(d.ReplayRunning());
  EXPECT_EQ(d.Picture2->image(), full);
  EXPECT_EQ(Text(d.lblLap[5]), QStringLiteral("7.500"));
  EXPECT_EQ(Text(d.lblTime), QStringLiteral("65.900"));
  EXPECT_EQ(TextColor(d.Label1[10]), QColor(Qt::red));
  // Closing during a replay stops both timers.
  Press(d.Command1, Qt::Key_R);
  d.close();
  EXPECT_FALSE(d.Timer1->isActive());
  EXPECT_FALSE(d.Timer2->isActive());
}

TEST_F(FormDTest, HoverExplainsKeystrokesWordsAndWindows) {
  auto d = Open(0);
  d->HoverCell(18);
  EXPECT_FALSE(d->Picture3->isVisible());
  d->HoverCell(19);
  EXPECT_TRUE(d->Picture3->isVisible());
  EXPECT_EQ(Text(d->Label36), QStringLiteral("400.0 st"));
  EXPECT_EQ(BackColor(d->Label1[19]), QColor(Qt::white));
  d->HoverCell(200);  // a missed keystroke: the cursor line turns light red
  EXPECT_EQ(BackColor(d->Line10), QColor(0xFF, 0xC0, 0xC0));
  d->HoverCell(399);
  EXPECT_EQ(Text(d->Label42), Text(d->lblGrade));
  EXPECT_EQ(Text(d->Label38), Text(d->Label37) + QStringLiteral(" st"));
  // The graph at the column of keystroke 119 (the slowest window's end), and over a lap gap.
  const double x = KeyColumn(119) * 15 + 270;
  d->HoverGraph(QPoint(TwipsToPixels(x), TwipsToPixels(800)));
  EXPECT_EQ(Text(d->Label36), QStringLiteral("150.0 st"));
  d->HoverGraph(QPoint(TwipsToPixels(50 * 15 + 270), TwipsToPixels(800)));
  EXPECT_EQ(Text(d->Label36), QStringLiteral("150.0 st"));
  d->HoverGraph(QPoint(TwipsToPixels(x), TwipsToPixels(1900)));
  EXPECT_FALSE(d->Picture3->isVisible());
  // Words: the hovered fast word turns light yellow, the others keep their colours.
  d->HoverWord(true, 1);
  EXPECT_EQ(BackColor(d->Label1[376]), QColor(0xFF, 0xFF, 0xC0));  // あおい, word 70
  EXPECT_EQ(BackColor(d->Label1[372]), QColor(0xC7, 0xE3, 0xFE));
  EXPECT_EQ(BackColor(d->Label1[102]), QColor(0xFE, 0xD8, 0xF0));
}

// The same answers reached through the pointer itself, as the window system delivers it.
TEST_F(FormDTest, ThePointerOverTheGraphAndTheGridExplainsWhatIsUnderIt) {
  auto d = Open(0);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
  const double x = KeyColumn(119) * 15 + 270;
  QTest::mouseMove(d->Picture2, QPoint(TwipsToPixels(x), TwipsToPixels(800)));
  EXPECT_TRUE(d->Picture3->isVisible());
  EXPECT_EQ(Text(d->Label36), QStringLiteral("150.0 st"));
  // Caption, value and level code side by side, none cut off by the next.
  for (auto [caption, value, level] : {std::tuple{d->Label39, d->Label36, d->Label41}, {d->Label40, d->Label38, d->Label42}}) {
    EXPECT_GE(value->x(), caption->x() + caption->fontMetrics().horizontalAdvance(Text(caption)));
    EXPECT_GE(level->x(), value->x() + value->fontMetrics().horizontalAdvance(Text(value)));
  }
  QTest::mouseMove(d->Label1[19], d->Label1[19]->rect().center());
  EXPECT_EQ(BackColor(d->Label1[19]), QColor(Qt::white));
  Press(d->Command1, Qt::Key_F1);
  Press(d->Command1, Qt::Key_F1);  // the panel hidden: the word lists show
  QTest::mouseMove(d->GW[1], d->GW[1]->rect().center());
  EXPECT_EQ(BackColor(d->Label1[376]), QColor(0xFF, 0xFF, 0xC0));
  EXPECT_EQ(BackColor(d->Label1[19]), BackColor(d->Label1[18]));
}

TEST_F(FormDTest, F5PlacesAnUnplacedRunAmongTheHistoryOnce) {
  const QString history = HistoryFolderPath(dir_.path());
  QFile f(history + QStringLiteral("/261214t.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  for (const char* total : {"60.000", "65.900", "70.000"}) {
    QString line = QStringLiteral("Dec.14.26, 09:30:00, 基本常用,") + QString::fromLatin1(total).rightJustified(8);
    f.write(ToCp932(line.leftJustified(120, u' ')) + "\r\n");
  }
  f.close();
  auto d = Open(0);
  ASSERT_EQ(Text(d->lblJun), QStringLiteral("- 位"));
  Press(d->Command1, Qt::Key_F5);
  EXPECT_EQ(Text(d->lblJun), QStringLiteral("2 位"));
  EXPECT_EQ(d->lblJun->toolTip(), QStringLiteral("打切り 3 回"));
  EXPECT_TRUE(d->Command1->isEnabled());
  // A best run shows its top-100 place: F5 leaves it.
  auto best = Open(1);
  Press(best->Command1, Qt::Key_F5);
  EXPECT_EQ(Text(best->lblJun), QStringLiteral("5 位"));
}

// A time log that cannot be read is named as the window opens and gives no place, no what-if place
// and no marks; a history folder that cannot be listed is named by F5 and F6, and gives no place.
TEST_F(FormDTest, RecordsThatCannotBeReadAreNamedAndGiveNoPlace) {
  using namespace testing_fixture;
  const QString timeLog = TimeLogPath(dir_.path(), 0);
  ASSERT_TRUE(QFile::remove(timeLog) && QDir().mkdir(timeLog));
  std::unique_ptr<FormD> d;
  const QStringList timeLogNamed{QStringLiteral("TimeKHJY.log を読み込めませんでした。（同じ名前のフォルダーがあります）")};
  // Right after a run the result has named it, as the reason the run has no place.
  state_.DetailKind = 2;
  state_.NoPlaceReason = QStringLiteral("TimeKHJY.log を読み込めないため");
  EXPECT_EQ(MessagesShownWhile([&] { EXPECT_TRUE(FormD(state_).Load()); }), QStringList());
  state_.NoPlaceReason.clear();
  state_.DetailKind = 2;
  EXPECT_EQ(MessagesShownWhile([&] { EXPECT_TRUE(FormD(state_).Load()); }), timeLogNamed);
  state_.DetailKind = 10;
  EXPECT_EQ(MessagesShownWhile([&] {
              d = std::make_unique<FormD>(state_);
              EXPECT_TRUE(d->Load());
            }),
            timeLogNamed);
  d->show();
  EXPECT_EQ(Text(d->lblJun), QStringLiteral("- 位"));
  EXPECT_TRUE(Text(d->Label17).endsWith(u"  -")) << Text(d->Label17).toStdString();
  for (const QLabel* mark : d->lblRekidai) EXPECT_EQ(Text(mark), QString());
  EXPECT_TRUE(QFileInfo(timeLog).isDir());

  ASSERT_TRUE(QDir().rmdir(timeLog));
  for (int k = 0; k < TimeLog::kTopListSize; ++k) times_[k].Date = QStringLiteral("26.12.01");
  WriteFile(timeLog, times_.toBytes());
  const QString history = HistoryFolderPath(dir_.path());
  ASSERT_TRUE(QDir(history).removeRecursively());
  for (NoFile kind : AllNoFolders()) {
    SCOPED_TRACE(NameOf(kind));
    ASSERT_TRUE(MakeNoFile(kind, history));
    const QStringList named{QStringLiteral("QZ全履歴 を読み込めませんでした。（%1）").arg(WhyNotRead(kind, true))};
    auto last = Open(0);
    EXPECT_EQ(MessagesShownWhile([&] { Press(last->Command1, Qt::Key_F5); }), named);
    EXPECT_EQ(Text(last->lblJun), QStringLiteral("- 位"));
    EXPECT_TRUE(last->Command1->isEnabled());
    EXPECT_EQ(MessagesShownWhile([&] { Press(last->Command1, Qt::Key_F6); }), named);
    EXPECT_TRUE(StillThere(kind, history));
    ASSERT_TRUE(QFile::remove(history));
  }
}

}  // namespace
}  // namespace kt

namespace kt {
namespace {

// The run's caption, speed and graph level follow its average along the scale; when the average comes
// near or onto the worst or top speed they must stop beside that edge's caption, speed and level.
TEST_F(FormDTest, TheRunsMarksNeverPrintOverTheEdgesMarks) {
  const auto a = AnalyseDetail(run_);
  ASSERT_TRUE(a.has_value());
  const double shares[] = {-0.1, 0.0, 0.01, 0.05, 0.5, 0.9, 0.95, 0.99, 1.0, 1.1};
  for (int size : {1, 2, 3, 4, 5}) {
    for (double share : shares) {
      SCOPED_TRACE(testing::Message() << "size " << size << ", share " << share);
      state_.DisplaySize() = size;
      // A share of exactly 0 or 1 makes the run's speed equal the worst or top speed.
      log_[0].Time = float(24000 / (a->WorstSpeed + share * a->SpeedRange));
      WriteFile(DetailLogPath(dir_.path(), 0), log_.toBytes());
      auto d = Open(0);
      ASSERT_EQ(Text(d->Label28[3]), QStringLiteral("最終ｽﾋﾟｰﾄﾞ"));
      const std::tuple<QWidget*, QWidget*> pairs[] = {
          {d->Label28[3], d->Label28[2]}, {d->Label28[3], d->Label28[4]}, {d->Label32, d->Label29[0]},
          {d->Label32, d->Label29[1]},    {d->Label25[2], d->Label25[0]}, {d->Label25[2], d->Label25[1]},
      };
      for (const auto& [mark, edge] : pairs) {
        // Meter and graph are shown in turn (F1); each mark is there in its own view.
        ASSERT_TRUE(mark->isVisibleTo(mark->parentWidget()) && edge->isVisibleTo(edge->parentWidget()))
            << mark->objectName().toStdString();
        EXPECT_FALSE(mark->geometry().intersects(edge->geometry()))
            << mark->objectName().toStdString() << " over " << edge->objectName().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace kt
