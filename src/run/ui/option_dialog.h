#pragma once
#include <QDialog>
#include <optional>

#include "layouts/layout_table.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kt {

struct OptionFieldRule;
struct SharedState;
class frmMain;

// What the option dialogs share: the OK and ｷｬﾝｾﾙ buttons, neither of them a default button; key
// preview (Enter is OK and Esc is ｷｬﾝｾﾙ wherever the focus is); the layout of the display size.
class OptionDialog : public QDialog {
  Q_OBJECT
 public:
  QPushButton* Command1 = nullptr;  // OK
  QPushButton* Command2 = nullptr;  // ｷｬﾝｾﾙ

 protected:
  OptionDialog(frmMain& main, SharedState& state, const QString& title);

  // The dialog's OK and cancel operations.
  virtual void Ok() = 0;
  virtual void Cancel() { reject(); }

  // Builds a control at its designed place (size 4 of the layout table).
  QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, bool specFont = true);
  QLineEdit* AddText(QWidget* parent, const QString& name);
  // The field's hint: its range in navy until OK refuses a value.
  QLabel* AddHint(QWidget* parent, const QString& name, const OptionFieldRule& rule);
  // Places every control by the layout of the display size, fits the labels sized to their text and
  // keeps the window at its layout's size. Returns the factor.
  double ApplySizeLayout(const WindowLayout& layout);
  // Below the main window's menu bar, 4600 twips right of its left edge.
  void PlaceBelowMenuBar();
  // Checks a text field; a refusal empties it, paints the hint red with the message and gives the
  // field the focus.
  std::optional<double> CheckField(QLineEdit* field, QLabel* hint, const OptionFieldRule& rule);
  // Key preview for every control built so far.
  void PreviewKeys();

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  frmMain& main_;
  SharedState& state_;

 private:
  bool TakeKey(QKeyEvent* event);
};

}  // namespace kt
