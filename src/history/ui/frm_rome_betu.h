#pragma once
#include <QDialog>
#include <array>
#include <memory>

#include "history/kana_results.h"
#include "history/kana_results_view.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kt {

struct SharedState;

// カナ別成績: for the current mode, seconds per keystroke (or miss loss per keystroke in the miss
// view) of each vowel column, kana row and kana, as bars over two kana pages. It reads the mode's
// per-kana statistics at opening and writes nothing; the buttons show its page and view.
class frmRomeBetu : public QDialog {
  Q_OBJECT
 public:
  // mainSize: the main window's size, which this window takes so as to cover it; empty for the
  // designed size.
  frmRomeBetu(SharedState& state, QSize mainSize, QWidget* parent = nullptr);
  ~frmRomeBetu() override;

  const KanaResults& Results() const { return results_; }
  int PageShown() const { return view_.Page; }
  bool MissViewShown() const { return view_.MissView; }
  float SizeScale() const { return sizeScale_; }

  QGroupBox* Frame1 = nullptr;  // 母音別
  QGroupBox* Frame2 = nullptr;  // 行別
  QGroupBox* Frame3 = nullptr;  // カナ別
  std::array<QLabel*, 25> Label2{};  // 0..4 vowels, 10..24 rows
  std::array<QLabel*, 20> lblTimeBoin{};
  std::array<QFrame*, 20> GraphBoin{};
  std::array<QLabel*, 40> lblRomaji{};
  std::array<QLabel*, 40> lblRTime{};
  std::array<QFrame*, 40> speGraph{};
  std::array<QLabel*, 3> Label1{};  // "1", "2", "ﾐｽ"
  std::array<QFrame*, 2> Line1{};
  QPushButton* Page1 = nullptr;     // 前へ
  QPushButton* Page2 = nullptr;     // 次へ
  QPushButton* Command3 = nullptr;  // 通常
  QPushButton* Command2 = nullptr;  // ミス
  QPushButton* Command1 = nullptr;  // OK

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void Load();
  // The buttons for the page and view shown disabled, and everything drawn for them.
  void Show();
  void ShowEntry(QLabel* caption, QLabel* value, QFrame* bar, const EntryLook& look, bool fitValue);

  SharedState& state_;
  int modeIndex_ = 0;
  uint32_t modeColor_ = 0;
  float sizeScale_ = 1;
  KanaResults results_;
  KanaResultsView view_;
};

// Loads the window for the menu, not yet shown: it covers the main window once placed at its corner.
std::unique_ptr<QDialog> LoadFrmRomeBetu(QWidget* mainWindow, SharedState& state);

}  // namespace kt
