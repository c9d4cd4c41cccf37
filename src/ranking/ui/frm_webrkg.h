#pragma once
#include <QDate>
#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "ranking/ranking_data.h"
#include "ranking/ranking_lists.h"
#include "ranking/ranking_panel.h"

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kt {

struct SharedState;
class frmLoad;

// The national ranking view over "QZlkg.csv": the overall list by points and one list per mode
// by time with the user placed among the participants, two level histograms, the position panel
// of the user or of a chosen participant, and the ranking memo.
class frmWebrkg : public QDialog {
  Q_OBJECT
 public:
  explicit frmWebrkg(SharedState& state, QWidget* parent = nullptr);
  ~frmWebrkg() override;

  // Reads the time logs and the ranking file and fills everything, showing the loading box
  // centred on `mainWindow` meanwhile. False, after a message, when the file cannot be used.
  bool Load(QWidget* mainWindow);

  enum class Subject { Current, Attainable, Participant };
  Subject CurrentSubject() const { return subject_; }
  int ShownMode() const { return shownMode_; }
  bool ShowingDeviation() const { return showDeviation_; }
  const RankingData& Data() const { return data_; }
  const QString& CurrentText() const { return currentText_; }
  const QString& AttainableText() const { return attainableText_; }

  // What the keys and clicks do.
  void ChooseMode(int mode);
  void ChooseSubject(Subject subject);
  void ToggleDeviation();  // F2
  void WriteMemoAndOpen();  // F1

  // Where "today" and the shell come from, for tests.
  std::function<QDate()> today = [] { return QDate::currentDate(); };
  std::function<void(const QString& path)> openFile;

  // Controls, under their designed names.
  std::array<QLabel*, 2> Label2{};
  std::array<QLabel*, 8> Label3{};
  std::array<QLabel*, 6> Label1{};
  std::array<QLabel*, 15> Label4{};
  std::array<QLabel*, 5> lblSuji{}, lblLvl{}, lblJunni{};
  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QRadioButton*, 4> Option1{};
  std::array<QRadioButton*, 2> Option2{};
  QPushButton* Command1 = nullptr;
  std::array<QFrame*, 20> Shape1{};
  QWidget* Picture1 = nullptr;
  std::array<QLabel*, kLevelBarCount> lblG{}, lblM{};
  std::array<QFrame*, 2> Line1{};
  QFrame *Line2 = nullptr, *Line3 = nullptr, *Line4 = nullptr, *Line5 = nullptr;
  std::array<QLabel*, 10> Label5{};
  std::array<QLabel*, 3> Label6{};
  QLabel* Label7 = nullptr;
  QLabel* Label11 = nullptr;
  QFrame* Picture2 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;

  // The histogram popup for a point of the histogram panel, twips.
  void HoverAt(int x, int y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
  void FillOverallList();
  void FillModeList(int mode);
  void ShowHistogram(bool mode, const LevelCounts& counts);
  void ShowBlocks(const PanelBlocks& blocks);
  void ShowSubject();
  void SelectLine(QListWidget* list, int row);
  void MoveMarker(bool mode, const QString& level);
  void OnOverallRow(int line);
  void OnModeRow(int line);
  void Progress(int loadShape, int viewShape, uint32_t color);

  SharedState& state_;
  RankingData data_;
  LevelCounts overallCounts_;
  LevelCounts modeCounts_;
  HistogramBars overallBars_;
  HistogramBars modeBars_;
  int shownMode_ = 0;
  Subject subject_ = Subject::Current;
  int chosenRow_ = 0;  // the participant's overall row
  bool showDeviation_ = false;
  bool modeSwitching_ = false;
  bool selecting_ = false;  // a selection made by the program, not the user
  QString currentText_;
  QString attainableText_;
  std::unique_ptr<frmLoad> loading_;
};

}  // namespace kt
