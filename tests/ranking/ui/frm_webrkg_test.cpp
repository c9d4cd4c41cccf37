#include "ranking/ui/frm_webrkg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <QDir>

#include "core/shared_state.h"
#include "messages_shown.h"
#include "records/record_files.h"
#include "platform/cp932.h"
#include "ranking/ranking_memo.h"
#include "../ranking_fixture.h"

namespace kt {
namespace {

class RankingViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.ProgramFolder = dir.path();
    state.ModeIndex = 0;
    test::WriteFixtureFolder(dir.path(), test::RankingFixtureBytes());
  }
  std::unique_ptr<frmWebrkg> Open() {
    auto view = std::make_unique<frmWebrkg>(state);
    view->today = [] { return QDate(2026, 12, 14); };
    view->openFile = [this](const QString& path) { opened << path; };
    EXPECT_TRUE(view->Load(nullptr));
    view->show();
    QApplication::processEvents();
    return view;
  }
  QString Panel(const frmWebrkg& v, int k) const {
    return v.lblSuji[size_t(k)]->text() + u'|' + v.lblLvl[size_t(k)]->text() + u'|' + v.lblJunni[size_t(k)]->text();
  }

  QTemporaryDir dir;
  SharedState state;
  QStringList opened;
};

TEST_F(RankingViewTest, OpensOnTheCurrentPositionWithBothListsFilled) {
  auto v = Open();
  EXPECT_EQ(v->windowTitle(),
            u"全国ランキング　26.12.01現在　参加者4名  [F1]：成績メモ  [F2]：タイム⇔偏差値切替");
  ASSERT_EQ(v->List1->count(), 6);
  EXPECT_EQ(v->List1->item(0)->text(), u"   1  900000 XA Alice");
  EXPECT_EQ(v->List2->count(), 6);
  EXPECT_TRUE(v->List2->isVisible());
  EXPECT_EQ(v->Label3[7]->text(), u"（基本常用）");
  EXPECT_TRUE(v->Option2[0]->isChecked());
  EXPECT_EQ(v->List1->currentRow(), 4);  // the user's current line
  EXPECT_EQ(v->List2->currentRow(), 2);
  EXPECT_EQ(Panel(*v, 0), u"627754| -|4位");
  EXPECT_EQ(Panel(*v, 1), u"45.123秒|XF|2位");
  EXPECT_EQ(Panel(*v, 3), u"-   秒|-|4位");
  // The histogram bars of the overall list: XA is bar 31, drawn at full height.
  EXPECT_TRUE(v->lblG[31]->isVisible());
  EXPECT_FALSE(v->lblG[1]->isVisible());
  EXPECT_FALSE(v->grab().isNull());
}

TEST_F(RankingViewTest, KeysChoosePositionsModesAndDeviation) {
  auto v = Open();
  QTest::keyClick(v->List1, Qt::Key_P, Qt::ShiftModifier);
  EXPECT_EQ(v->CurrentSubject(), frmWebrkg::Subject::Attainable);
  EXPECT_TRUE(v->Option2[1]->isChecked());
  EXPECT_EQ(Panel(*v, 0), u"640000| -|2位");
  QTest::keyClick(v->List2, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(v->CurrentSubject(), frmWebrkg::Subject::Current);

  QTest::keyClick(v->List1, Qt::Key_F2);
  EXPECT_EQ(v->lblSuji[1]->text(), u"51.27偏");
  EXPECT_EQ(v->lblSuji[2]->text(), u"-   偏");
  QTest::keyClick(v->List1, Qt::Key_F2);
  EXPECT_EQ(v->lblSuji[1]->text(), u"45.123秒");

  // A plain 2 and Alt+Shift+2 switch nothing; Alt+2 and Alt with keypad 4 do.
  QTest::keyClick(v->List1, Qt::Key_2);
  QTest::keyClick(v->List1, Qt::Key_2, Qt::AltModifier | Qt::ShiftModifier);
  QTest::qWait(150);
  EXPECT_EQ(v->ShownMode(), 0);
  QTest::keyClick(v->List1, Qt::Key_2, Qt::AltModifier);
  // Alt and the digit is also the option's access key, whose click comes a moment later.
  EXPECT_TRUE(QTest::qWaitFor([&] { return v->ShownMode() == 1; }, 10000));
  EXPECT_EQ(v->Label3[7]->text(), u"（カタカナ）");
  EXPECT_EQ(v->List2->item(2)->text(), u"   1    -     - Alice");
  EXPECT_EQ(v->List2->currentRow(), 1);  // the user's current line again
  QTest::keyClick(v->List1, Qt::Key_4, Qt::AltModifier | Qt::KeypadModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return v->ShownMode() == 3; }, 10000));
  EXPECT_TRUE(v->Option1[3]->isChecked());
}

TEST_F(RankingViewTest, AParticipantNamedCurrentIsShownAsTheParticipant) {
  auto v = Open();
  v->List1->setCurrentRow(5);  // the participant "Current"
  EXPECT_EQ(v->CurrentSubject(), frmWebrkg::Subject::Participant);
  EXPECT_FALSE(v->Option2[0]->isChecked());
  EXPECT_FALSE(v->Option2[1]->isChecked());
  EXPECT_EQ(Panel(*v, 0), u"627754|SC|   4位");
  EXPECT_EQ(Panel(*v, 1), u"60.000秒|SB|4位");
  EXPECT_EQ(v->List2->currentRow(), 5);  // the participant's line, not the user's

  // A mode switch keeps the participant.
  QTest::keyClick(v->List1, Qt::Key_3, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return v->ShownMode() == 2; }, 10000));
  EXPECT_EQ(v->List2->currentRow(), 5);
  EXPECT_EQ(v->CurrentSubject(), frmWebrkg::Subject::Participant);

  // A participant chosen in the mode list is chosen in the overall list too.
  v->List2->setCurrentRow(1);  // Bob
  EXPECT_EQ(v->List1->currentRow(), 2);
  EXPECT_EQ(v->lblSuji[0]->text(), u"640000");
  // The user's own line chooses that position.
  v->List2->setCurrentRow(3);
  EXPECT_EQ(v->CurrentSubject(), frmWebrkg::Subject::Attainable);
}

TEST_F(RankingViewTest, HistogramPopupNamesTheBarUnderThePointer) {
  auto v = Open();
  v->HoverAt(BarLeft(false, 31) + 10, 300);
  EXPECT_TRUE(v->Picture2->isVisible());
  EXPECT_EQ(v->Label8->text(), u"XA");
  EXPECT_EQ(v->Label9->text(), u"1名");
  v->HoverAt(BarLeft(false, 31) - 10, 300);  // the gap before the group
  EXPECT_FALSE(v->Picture2->isVisible());
}

TEST_F(RankingViewTest, F1AppendsTheStandingOnceAndOpensTheMemo) {
  auto v = Open();
  QTest::keyClick(v->List1, Qt::Key_F1);
  QTest::keyClick(v->List1, Qt::Key_F1);
  const QString path = RankingMemoPath(dir.path());
  EXPECT_EQ(opened, QStringList({path, path}));
  const QString memo = FromCp932(ReadWholeFile(path).value_or(""));
  EXPECT_EQ(memo.count(QStringLiteral("カレント")), 1);
  EXPECT_TRUE(memo.startsWith(QStringLiteral("\r\n-------- ランキング更新日：26.12.01、参加者：   4名、出力日：26.12.14 ")));
  EXPECT_EQ(state.MemoLastCurrent(), v->CurrentText());
  EXPECT_EQ(state.MemoLastAttainable(), v->AttainableText());
}

// Five-digit ranks and times past 100 s: the panel shows them whole, not cut on the left.
TEST_F(RankingViewTest, ThePanelShowsLongRanksAndTimesWhole) {
  constexpr int n = 10050;
  QByteArray bytes = "26.12.01\r\n";
  for (int i = 0; i < n; ++i) bytes += "P" + QByteArray::number(i) + "," + QByteArray::number(900000 - i) + ",A\r\n";
  bytes += "--\r\n";
  for (int m = 0; m < 4; ++m) {
    for (int i = 0; i < n; ++i)
      bytes += "P" + QByteArray::number(i) + "," + QByteArray::number(100 + i * 0.001, 'f', 3) + ",J\r\n";
    bytes += "--\r\n";
  }
  ASSERT_TRUE(ReplaceFileContents(JoinPath(dir.path(), QStringLiteral("QZlkg.csv")), bytes).ok);
  auto v = Open();
  const auto expectWhole = [&](const char* subject) {
    for (int k = 0; k < kPanelBlockCount; ++k) {
      for (QLabel* l : {v->lblSuji[size_t(k)], v->lblLvl[size_t(k)], v->lblJunni[size_t(k)]})
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
            << subject << " " << l->objectName().toStdString() << " " << l->text().toStdString();
    }
  };
  EXPECT_EQ(v->lblJunni[3]->text(), u"10051位");  // no record in that mode: behind everybody
  expectWhole("user");
  v->List1->setCurrentRow(n - 1);  // the last participant, above the user's two lines
  EXPECT_EQ(v->lblSuji[2]->text(), u"110.049秒");
  EXPECT_EQ(v->lblJunni[2]->text(), u"10050位");
  expectWhole("participant");
}

TEST_F(RankingViewTest, SpaceOrEnterClosesWhateverHasTheFocus) {
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    auto v = Open();
    v->Option1[1]->setFocus();
    QTest::keyClick(v->Option1[1], key);
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(v->ShownMode(), 0);
  }
}

TEST_F(RankingViewTest, ADamagedFileIsRefusedWithAMessageAndAReopenShowsNoOldRows) {
  auto first = Open();
  first.reset();
  ASSERT_TRUE(ReplaceFileContents(JoinPath(dir.path(), QStringLiteral("QZlkg.csv")), "26.12.01\r\nA,100\r\n").ok);
  // The load paints its loading box first: the message comes after timers have run.
  QString text;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
  answer.start(10);
  frmWebrkg v(state);
  EXPECT_FALSE(v.Load(nullptr));
  EXPECT_TRUE(text.contains(u"2行目")) << text.toStdString();
  EXPECT_EQ(v.List1->count(), 0);

  // A smaller file after a larger one: only its own rows.
  ASSERT_TRUE(ReplaceFileContents(JoinPath(dir.path(), QStringLiteral("QZlkg.csv")),
                                  "26.12.02\r\nZed,100,J\r\n--\r\n--\r\n--\r\n--\r\n--\r\n")
                  .ok);
  auto again = Open();
  EXPECT_EQ(again->List1->count(), 3);
  EXPECT_EQ(again->List2->count(), 2);
}

// Every table places the user's rows from the time logs: with one that cannot be read the view
// names it, with the ranking file's own fault in the same message, and stays shut.
TEST_F(RankingViewTest, ATimeLogThatCannotBeReadIsNamedAndTheViewStaysShut) {
  const QString named = QStringLiteral("TimeKTKN.log を読み込めませんでした。（同じ名前のフォルダーがあります）");
  const struct {
    const char* what;
    QByteArray rankingFile;  // empty: the fixture's
    QString message;
  } cases[] = {
      {"a sound ranking file", {}, named},
      {"no ranking file", "-", named + QStringLiteral("\nランキングファイル「QZlkg.csv」が見つかりません。")},
  };
  const QString timeLog = TimeLogPath(dir.path(), 1);
  QFile::remove(timeLog);
  ASSERT_TRUE(QDir().mkpath(timeLog));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.rankingFile.isEmpty()) {
      ASSERT_TRUE(QFile::remove(JoinPath(dir.path(), QStringLiteral("QZlkg.csv"))));
    }
    frmWebrkg v(state);
    bool loaded = true;
    EXPECT_EQ(testing_fixture::MessagesShownWhile([&] { loaded = v.Load(nullptr); }), QStringList{c.message});
    EXPECT_FALSE(loaded);
    EXPECT_EQ(v.List1->count(), 0);
  }
}

}  // namespace
}  // namespace kt
