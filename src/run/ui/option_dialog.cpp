#include "run/ui/option_dialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/shared_state.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/ui/widget_colors.h"
#include "run/option_field.h"
#include "run/run_colors.h"
#include "run/ui/frm_main.h"

namespace kt {

namespace {

// The labels of the layout that are sized to their text: no width at the designed size.
bool SizedToText(const WindowLayout& layout, const QString& name) {
  for (const LayoutStep& step : layout.steps)
    if (const auto* place = std::get_if<PlaceStep>(&step))
      if (QString::fromStdString(place->control.ObjectName()) == name && place->rect[3].width == kKeep &&
          place->rect[3].left != kKeep)
        return true;
  return false;
}

}  // namespace

OptionDialog::OptionDialog(frmMain& main, SharedState& state, const QString& title)
    : QDialog(&main, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main),
      state_(state) {
  setWindowTitle(title);
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  for (QPushButton* b : {Command1, Command2}) {
    // Enter belongs to the key preview, never to a default button.
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(Command1, &QPushButton::clicked, this, [this] { Ok(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Cancel(); });
}

QLabel* OptionDialog::AddLabel(QWidget* parent, const QString& name, const QString& text, bool specFont) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  if (specFont) label->setFont(SpecFont(kGothicFont.toString(), 9));
  return label;
}

QLineEdit* OptionDialog::AddText(QWidget* parent, const QString& name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  return field;
}

double OptionDialog::ApplySizeLayout(const WindowLayout& layout) {
  const WindowFrame frame{0, 0};
  // The factor rule scales what the window is: start it from the designed client.
  for (const LayoutStep& step : layout.steps)
    if (const auto* win = std::get_if<WindowSizeStep>(&step))
      setFixedSize(TwipsToPixels(win->width[3]), TwipsToPixels(win->height[3]));
  // The designed geometry, then the display size's.
  ApplyLayout(this, kt::LayoutForSize(layout, 4, WindowLayoutContext(this, frame)), frame);
  const int size = state_.DisplaySize();
  if (size != 4) ApplyLayout(this, kt::LayoutForSize(layout, size, WindowLayoutContext(this, frame)), frame);
  for (QLabel* label : findChildren<QLabel*>())
    if (SizedToText(layout, label->objectName())) label->adjustSize();
  // An option whose caption runs taller in the stand-in font than its box grows about its middle.
  for (QAbstractButton* option : findChildren<QAbstractButton*>()) {
    if (qobject_cast<QPushButton*>(option)) continue;
    const int missing = option->sizeHint().height() - option->height();
    if (missing > 0) option->setGeometry(option->geometry().adjusted(0, -missing / 2, 0, missing - missing / 2));
  }
  return LayoutFactor(layout, size);
}

void OptionDialog::PlaceBelowMenuBar() {
  // FrameHeight holds the menu bar only: it counts from the top of the client area, below the
  // title bar, not from the top of the frame.
  const double top = PixelsToTwips(main_.geometry().top()) + state_.FrameHeight - PixelsToTwips(main_.Label5->height());
  const double left = PixelsToTwips(main_.frameGeometry().left()) + 4600;
  move(TwipsToPixels(left), TwipsToPixels(top));
}

QLabel* OptionDialog::AddHint(QWidget* parent, const QString& name, const OptionFieldRule& rule) {
  QLabel* hint = AddLabel(parent, name, rule.rangeText);
  SetTextColor(hint, run_colors::kNavy);
  return hint;
}

std::optional<double> OptionDialog::CheckField(QLineEdit* field, QLabel* hint, const OptionFieldRule& rule) {
  const OptionFieldResult result = CheckOptionField(field->text(), rule);
  if (result.value) return result.value;
  field->clear();
  SetTextColor(hint, run_colors::kRed);
  hint->setText(result.message);
  hint->adjustSize();
  field->setFocus();
  return std::nullopt;
}

void OptionDialog::PreviewKeys() {
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

bool OptionDialog::TakeKey(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Ok(); return true;
    case Qt::Key_Escape: Cancel(); return true;
    default: return false;
  }
}

bool OptionDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && TakeKey(static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}

void OptionDialog::keyPressEvent(QKeyEvent* event) {
  if (!TakeKey(event)) QDialog::keyPressEvent(event);
}

}  // namespace kt
