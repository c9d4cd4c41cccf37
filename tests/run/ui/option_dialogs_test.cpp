// The option dialogs as a user meets them: typed values, Enter and Esc, the spellings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/shared_state.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/wall_clock.h"
#include "run/keystroke_matcher.h"
#include "run/option_field.h"
#include "run/run_fixture.h"
#include "run/run_text_builder.h"
#include "run/ui/frm_indicator.h"
#include "run/ui/frm_keika_time.h"
#include "run/ui/frm_main.h"
#include "run/ui/frm_miss.h"
#include "run/ui/frm_niga_settei.h"
#include "run/ui/frm_setting.h"

namespace kt {
namespace {

// Each test gets an empty temporary program folder and a shown main window built over state_.
// Dialogs are built against *main_ and the same state_, so whatever a dialog stores is read
// straight back from state_.
class OptionDialogsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    state_.ProgramFolder = dir_.path();
    // These are the starting values the tests compare against. The limit of 99 must survive the
    // cancels, 0.15 and the two indicator steps appear as "0.15", "0.5" and "1.0", and size 4 is
    // the one whose dialogs match the designed twips unscaled.
    state_.MissLimit() = 99;
    state_.DisplaySize() = 4;
    state_.KanaFont() = kPGothicFont.toString();
    state_.RomajiFont() = kGothicFont.toString();
    state_.WeakThreshold = 0.15f;
    state_.IndicatorStepAhead = 0.5f;
    state_.IndicatorStepBehind = 1.0f;
    state_.CountdownChoice = 3;
    // Only the clock and the text builder are handed in here; the main-window fixture also
    // supplies fake ticks.
    MainWindowServices services;
    services.clock = &clock_;
    services.builder = testing_fixture::BuildSakuraText;
    main_ = std::make_unique<frmMain>(state_, services);
    main_->show();
  }

  // Replaces the field's text as typing over its selection would (an input method's full-width
  // digits included).
  static void TypeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    // Selecting everything first makes insert replace the whole content, so the preset "50" never
    // survives beside the typed text; an empty text just clears the field.
    field->selectAll();
    field->insert(text);
  }

  QTemporaryDir dir_;
  SharedState state_;
  FixedClock clock_{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  std::unique_ptr<frmMain> main_;
};

TEST_F(OptionDialogsTest, MissLimitTakesTypedValuesAndRefusesOthers) {
  struct Case {
    const char16_t* typed;
    // In each case, stored is -1 when the value must be refused, and message is then the text
    // expected in Label2. ".5" is taken as 0 and the full-width "１２" as 12, while "100" and "-1"
    // fall outside 0..99.
    int stored;              // -1: refused
    const char16_t* message;
  } cases[] = {
      {u"99", 99, nullptr},  {u"0", 0, nullptr},       {u".5", 0, nullptr},  {u"１２", 12, nullptr},
      {u"100", -1, u"0回 ～ 99回の間で設定してください。"}, {u"-1", -1, u"0回 ～ 99回の間で設定してください。"},
      {u"x", -1, u"数値を入れてください。"},  {u"", -1, u"数値を入れてください。"},
  };
  for (const Case& c : cases) {
    // Resetting to 50 on every pass lets a refusal show as an unchanged 50. It also keeps the
    // accepted 0 from ".5" distinguishable from it.
    state_.MissLimit() = 50;
    frmMiss dialog(*main_, state_);
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("50"));
    // The dialog opens with the stored limit fully selected, ready to be typed over.
    EXPECT_EQ(dialog.Text1->selectedText(), QStringLiteral("50"));
    TypeInto(dialog.Text1, QString::fromUtf16(c.typed));
    // Enter runs OK even when ｷｬﾝｾﾙ has the focus.
    dialog.Command2->setFocus();
    // The focus sits on Command2, yet a valid value is still accepted. Return is therefore routed
    // to OK, not to the focused button.
    QTest::keyClick(dialog.Command2, Qt::Key_Return);
    const QString typed = QString::fromUtf16(c.typed);
    if (c.stored >= 0) {
      EXPECT_EQ(dialog.result(), QDialog::Accepted) << typed.toStdString();
      EXPECT_EQ(state_.MissLimit(), c.stored) << typed.toStdString();
    } else {
      // A refusal leaves the limit alone, shows its message in red and empties the field for a new
      // try.
      EXPECT_EQ(state_.MissLimit(), 50) << typed.toStdString();
      EXPECT_EQ(dialog.Label2->text(), QString::fromUtf16(c.message)) << typed.toStdString();
      EXPECT_EQ(dialog.Label2->palette().color(QPalette::WindowText), QColor(Qt::red));
      EXPECT_TRUE(dialog.Text1->text().isEmpty());
    }
  }
}

TEST_F(OptionDialogsTest, EscAndCancelChangeNothing) {
  // This is cleared so that ticking Check1 before Esc would show up in state_ if the cancel stored
  // anything.
  state_.MissNeedsBackspace = false;
  {
    frmMiss dialog(*main_, state_);
    TypeInto(dialog.Text1, QStringLiteral("7"));
    dialog.Check1->setChecked(true);
    QTest::keyClick(dialog.Text1, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  {
    frmNigaSettei dialog(*main_, state_);
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("0.15"));
    TypeInto(dialog.Text1, QStringLiteral("0.3"));
    // Command2 is the cancel button here, so 0.3 must not reach WeakThreshold.
    dialog.Command2->click();
  }
  EXPECT_EQ(state_.MissLimit(), 99);
  EXPECT_FALSE(state_.MissNeedsBackspace);
  EXPECT_FLOAT_EQ(state_.WeakThreshold, 0.15f);
  {
    frmNigaSettei dialog(*main_, state_);
    TypeInto(dialog.Text1, QStringLiteral("0.01"));
    // Key_Enter, the keypad key, accepts just as Return does and stores 0.01.
    QTest::keyClick(dialog.Text1, Qt::Key_Enter);
  }
  EXPECT_FLOAT_EQ(state_.WeakThreshold, 0.01f);
}

TEST_F(OptionDialogsTest, IndicatorKeepsTheFirstStepWhenTheSecondIsRefused) {
  frmIndicator dialog(*main_, state_);
  EXPECT_EQ(dialog.Text1->text(), QStringLiteral("0.5"));
  EXPECT_EQ(dialog.Text2->text(), QStringLiteral("1.0"));
  TypeInto(dialog.Text1, QStringLiteral("2.0"));
  TypeInto(dialog.Text2, QString());
  // The empty second field is refused, but the first field's 2.0 has already been stored. Label3
  // shows the not-a-number text.
  QTest::keyClick(dialog.Text2, Qt::Key_Return);
  EXPECT_FLOAT_EQ(state_.IndicatorStepAhead, 2.0f);
  EXPECT_FLOAT_EQ(state_.IndicatorStepBehind, 1.0f);
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label3"))->text(), NotANumberText());
  QTest::keyClick(dialog.Text1, Qt::Key_Escape);
  EXPECT_FLOAT_EQ(state_.IndicatorStepAhead, 2.0f);  // stays stored after the cancel
}

TEST_F(OptionDialogsTest, ElapsedDisplayHidesTheFiguresOnTheMainWindow) {
  frmKeikaTime dialog(*main_, state_);
  EXPECT_TRUE(dialog.Option1[0]->isChecked());
  // Option1[0] starts checked; choosing index 1 in all three groups sets each Hide flag to 1. The
  // main window then hides its figures by painting their text in the window colour.
  for (auto* option : {dialog.Option1[1], dialog.Option2[1], dialog.Option3[1]}) option->click();
  dialog.Command1->click();
  EXPECT_EQ(state_.HideElapsedTime(), 1);
  EXPECT_EQ(state_.HideLapTimes(), 1);
  EXPECT_EQ(state_.HideMissCount(), 1);
  const QColor face = main_->KeikaTime->palette().color(QPalette::Window);
  EXPECT_EQ(main_->KeikaTime->palette().color(QPalette::WindowText), face);
  EXPECT_EQ(main_->lblMissNo->palette().color(QPalette::WindowText), face);
  // And after every later reset.
  main_->LoadModeAndReset();
  EXPECT_EQ(main_->KeikaTime->palette().color(QPalette::WindowText), face);
}

TEST_F(OptionDialogsTest, SmallDialogsOpenBelowTheMenuBarAndScaleWithTheSize) {
  frmMiss designed(*main_, state_);
  // At display size 4 the dialog has its designed size in twips and sits 4600 twips right of the
  // main frame's left edge.
  EXPECT_EQ(designed.size(), QSize(TwipsToPixels(4545), TwipsToPixels(2625)));
  EXPECT_EQ(designed.pos().x(), main_->frameGeometry().left() + TwipsToPixels(4600));
  state_.DisplaySize() = 1;
  frmMiss large(*main_, state_);
  // Size 1 scales the dialog by 1.357 with a 12-point font. Size 5 below gives 8-point text, and
  // indicator block 3 lands at 330 + 3 × 150 = 780 twips across, 8 × 8 pixels.
  EXPECT_EQ(large.size(), QSize(TwipsToPixels(4545 * 1.357), TwipsToPixels(2625 * 1.357)));
  EXPECT_EQ(large.Command1->font().pointSizeF(), 12);
  EXPECT_EQ(large.Command1->geometry().topLeft(), QPoint(TwipsToPixels(2775), TwipsToPixels(2775)));
  state_.DisplaySize() = 5;
  frmMiss small(*main_, state_);
  EXPECT_EQ(small.Check1->width(), TwipsToPixels(3690));
  EXPECT_EQ(small.Check1->font().pointSizeF(), 8);
  frmIndicator indicator(*main_, state_);
  EXPECT_EQ(indicator.Shape1[3]->geometry(), QRect(TwipsToPixels(330 + 3 * 150), TwipsToPixels(1200), 8, 8));
}

TEST_F(OptionDialogsTest, RomajiSettingsChangeAtOnceAndCancelPutsThemBack) {
  state_.SpellJi = 0;
  state_.SpellCha = 1;
  // The dialog writes the case only as 0 or 1. Opening on 7 shows whether it normalises the value:
  // it stores 1 and checks Option1[1].
  state_.RomajiCase() = 7;  // neither of the two the dialog writes
  frmSetting dialog(*main_, state_);
  EXPECT_EQ(dialog.size(), main_->size());
  EXPECT_EQ(state_.RomajiCase(), 1);  // opened as 小文字
  EXPECT_TRUE(dialog.Option1[1]->isChecked());
  EXPECT_EQ(dialog.Options(QStringLiteral("OptSha"))[0]->text(), QStringLiteral("sya syu sye syo"));
  EXPECT_EQ(dialog.Options(QStringLiteral("OptJa"))[0]->text(), QStringLiteral("zya zyu zye zyo"));
  // The underline marks SpellCha's current choice, 1. OptShi offers only index 0, so its second
  // button is disabled.
  EXPECT_TRUE(dialog.Options(QStringLiteral("OptCha"))[1]->font().underline());
  EXPECT_TRUE(dialog.Options(QStringLiteral("OptShi"))[0]->isChecked());
  EXPECT_FALSE(dialog.Options(QStringLiteral("OptShi"))[1]->isEnabled());
  EXPECT_TRUE(dialog.Command1->hasFocus() || QApplication::focusWidget() == nullptr);

  dialog.Options(QStringLiteral("OptJi"))[1]->click();
  dialog.Options(QStringLiteral("OptCha"))[2]->click();
  dialog.Option1[0]->click();
  // The clicks take effect at once, with no OK. Esc then restores the values found at opening,
  // which for the case is the 1 written at open, not 7.
  EXPECT_EQ(state_.SpellJi, 1);
  EXPECT_EQ(state_.SpellCha, 2);
  EXPECT_EQ(state_.RomajiCase(), 0);
  EXPECT_EQ(dialog.Options(QStringLiteral("OptSha"))[0]->text(), QStringLiteral("SYA SYU SYE SYO"));
  QTest::keyClick(dialog.Options(QStringLiteral("OptJi"))[1], Qt::Key_Escape);
  EXPECT_EQ(state_.SpellJi, 0);
  EXPECT_EQ(state_.SpellCha, 1);
  EXPECT_EQ(state_.RomajiCase(), 1);  // what the window found, after it stored it
}

TEST_F(OptionDialogsTest, ASpellingChoiceChangesTheTextNotWhatIsAccepted) {
  {
    frmSetting dialog(*main_, state_);
    dialog.Options(QStringLiteral("OptJi"))[1]->click();
    QTest::keyClick(dialog.Command2, Qt::Key_Return);  // OK, wherever the focus is
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  EXPECT_EQ(state_.SpellJi, 1);
  WordEntry engine{QStringLiteral("エンジン"), QStringLiteral("ennzinn"), QStringLiteral("1n1j1u1")};
  RunText text;
  // With SpellJi 1, the word エンジン (ennzinn) is laid out in romaji from position 0.
  ASSERT_GT(AppendWordPositions(text, engine, 0, 0, SpellingOf(state_)), 0);
  QString laid;
  // The first five romaji positions hold the displayed spelling.
  for (int p = 0; p < 5; ++p) laid += QChar(text.RunRomaji[size_t(p)]);
  EXPECT_EQ(laid, QStringLiteral("enjin"));
  // The matcher still takes the other spelling.
  KeystrokeMatcher matcher(text);
  matcher.Start(MatchSettingsOf(state_), 0);
  // A range-for over the u"" array also visits its terminating zero, hence the break. Typing
  // "enzin" must reach position 5 with no Miss verdict.
  for (char16_t key : u"enzin") {
    if (!key) break;
    EXPECT_NE(matcher.MatchKey(key, 10).verdict, Verdict::Miss) << char(key);
  }
  EXPECT_EQ(matcher.Position(), 5);
}

TEST_F(OptionDialogsTest, ACaseClickedWithTheMouseIsTheOnlyOneChosen) {
  // All four opening/clicked pairs are tried with a real mouse click on a shown dialog. Exactly
  // the clicked button must end checked, and its case must be stored at once.
  for (int opening : {0, 1}) {
    for (int clicked : {0, 1}) {
      const std::string at = "opened " + std::to_string(opening) + ", clicked " + std::to_string(clicked);
      state_.RomajiCase() = opening;
      frmSetting dialog(*main_, state_);
      dialog.show();
      QTest::mouseClick(dialog.Option1[size_t(clicked)], Qt::LeftButton);
      EXPECT_TRUE(dialog.Option1[size_t(clicked)]->isChecked()) << at;
      EXPECT_FALSE(dialog.Option1[size_t(1 - clicked)]->isChecked()) << at;
      EXPECT_EQ(state_.RomajiCase(), clicked) << at;
      const QString sha = dialog.Options(QStringLiteral("OptSha"))[0]->text();
      // Case 0 shows upper-case spellings, case 1 lower-case.
      EXPECT_EQ(sha, clicked == 0 ? QStringLiteral("SYA SYU SYE SYO") : QStringLiteral("sya syu sye syo")) << at;
      // Every spelling group keeps its own choice.
      EXPECT_TRUE(dialog.Options(QStringLiteral("OptJi"))[state_.SpellJi]->isChecked()) << at;
      EXPECT_TRUE(dialog.Options(QStringLiteral("OptShi"))[0]->isChecked()) << at;
      // Return on Command1 accepts, and the clicked case stays stored.
      QTest::keyClick(dialog.Command1, Qt::Key_Return);
      EXPECT_EQ(state_.RomajiCase(), clicked) << at;
    }
  }
}

}  // namespace
}  // namespace kt
