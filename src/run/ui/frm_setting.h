#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "run/ui/option_dialog.h"

class QFrame;
class QGroupBox;
class QRadioButton;

namespace kt {

// ローマ字表示設定: how the run text spells seven groups of kana, and the romaji case. A choice takes
// effect the moment it is clicked; ｷｬﾝｾﾙ and Esc put back what the window found.
class frmSetting : public OptionDialog {
  Q_OBJECT
 public:
  frmSetting(frmMain& main, SharedState& state);

  // A frame of options, by its frame's name ("Ji", "Sha", "Frame1"...).
  QGroupBox* Frame(const QString& name) const;
  // The options of an array ("OptJi", ...) in index order.
  const std::vector<QRadioButton*>& Options(const QString& array) const;
  std::array<QRadioButton*, 2> Option1{};  // 大文字, 小文字
  QFrame* Shape1 = nullptr;

 protected:
  void Ok() override { accept(); }
  void Cancel() override;  // RestoreRomajiSettings

 public:
  struct Group;

 private:
  void ChooseSpelling(const Group& group, int index);
  void ChooseCase(int index);
  void ApplyRomajiCase();
  static void Underline(const std::vector<QRadioButton*>& options, int index);

  std::vector<QGroupBox*> frames_;
  std::vector<std::pair<QString, std::vector<QRadioButton*>>> options_;
  std::array<uint8_t, 7> openingSpellings_{};
  int32_t openingCase_ = 0;
  bool loadFinished_ = false;
};

// The first start's offer of the romaji display settings (the start-up's romajiSetup step): modal,
// at the main window's top left corner.
void ShowRomajiSetupAtStart(QWidget* mainWindow, SharedState& state);

}  // namespace kt
