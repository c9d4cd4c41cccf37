/*
 * Lists the start and end log one month at a time. Load opens the log folder, lists its months in
 * List4 and selects the first; that selection loads the month, fills the nine totals and builds
 * the session rows in the order kept in state_. Choosing an order in List2 stores it and rebuilds
 * only the rows. Space and Enter close the dialog from any child control, and Escape pressed there
 * does nothing.
 */
#include "history/ui/frm_kidou.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "core/shared_state.h"
#include "layouts/start_log_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget_colors.h"
#include "platform/wall_clock.h"
#include "run/session_log.h"

namespace kt {
namespace {

using namespace system_colors;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

constexpr const char16_t* kCaptions[] = {u"   No",    u"起動日",  u"起動時刻",         u"終了日",
                                         u"終了時刻", u"使用時間", u"打切時間計・回数", u"Esc時間計・回数"};
constexpr const char16_t* kTitles[] = {u"平均使用時間", u"総起動回数", u"総使用時間 m", u"平均打切回数", u"総打切回数",
                                       u"総打切時間 m", u"平均Esc回数",  u"総Esc回数",   u"総Esc時間 m"};

// Every list here shares one font, with uniform row heights.
QListWidget* List(QWidget* parent, const QString& name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setFont(SpecFont(kGothicFont.toString(), 9));
  list->setUniformItemSizes(true);
  return list;
}

}  // namespace

// Only builds the controls; LoadFrmKidou calls Load before the dialog is shown.
frmKidou::frmKidou(SharedState& state, const WallClock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      state_(state),
      clock_(clock) {
  setObjectName(QStringLiteral("frmKidou"));
  setWindowTitle(QStringLiteral("起動・終了全ログ"));
  setModal(true);
  setAutoFillBackground(true);
  SetColors(this, kButtonText, kButtonFace);
  BuildControls();
}

frmKidou::~frmKidou() = default;

void frmKidou::BuildControls() {
  Label1 = MakeLabel(this, QStringLiteral("Label1"), QString(), kGothicFont, 9);
  Label1->setAutoFillBackground(true);
  SetBackColor(Label1, kBlack);
  for (int c = 0; c < 8; ++c) {
    label2[size_t(c)] = MakeLabel(this, Indexed("label2", c), QString::fromUtf16(kCaptions[c]), kGothicFont, 9);
    SetTextColor(label2[size_t(c)], kWhite);
  }
  List1 = List(this, QStringLiteral("List1"));
  // A click on a session row hands the focus to the order list.
  connect(List1, &QListWidget::itemClicked, this, [this] { List2->setFocus(); });
  List2 = List(this, QStringLiteral("List2"));
  // The row index of these entries is what ChooseOrder maps through OrderOfEntry.
  List2->addItems({QStringLiteral("日付昇順"), QStringLiteral("日付降順"), QStringLiteral("使用時間順"),
                   QStringLiteral("打切回数順"), QStringLiteral("Esc 回数順")});
  connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseOrder(List2->row(item)); });
  connect(List2, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_ && row >= 0) ChooseOrder(row);
  });
  // Nine title/value pairs; Label5 is filled from month_.Totals() in the same order.
  for (int k = 0; k < 9; ++k) {
    QLabel* title = MakeLabel(this, Indexed("Label3", k), QString::fromUtf16(kTitles[k]), kGothicFont, 9, Qt::AlignCenter);
    title->setAutoFillBackground(true);
    SetColors(title, kWhite, kBlack);
    QLabel* value = MakeLabel(this, Indexed("Label5", k), QString(), kGothicFont, 9, Qt::AlignRight | Qt::AlignVCenter);
    value->setAutoFillBackground(true);
    value->setFrameShape(QFrame::Box);
    SetColors(value, kWindowText, kWindowBack);
    Label3[size_t(k)] = title;
    Label5[size_t(k)] = value;
  }
  List4 = List(this, QStringLiteral("List4"));
  // The month list is two rows high: a horizontal scroll bar would leave room for less than one.
  List4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Selecting a month loads it; filling_ keeps Load's refill from loading each month as it is
  // added.
  connect(List4, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_) ChooseMonth(row);
  });
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setAutoDefault(false);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

  ApplyLayout(this, LayoutForSize(StartLogLayout(), 4, {}), WindowFrame{state_.FrameWidth, state_.FrameHeight});
  for (QLabel* l : label2) {
    l->adjustSize();
    l->raise();
  }
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

bool frmKidou::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter: accept(); return true;
      // Escape pressed in a child is consumed and neither closes the dialog nor reaches the
      // control.
      case Qt::Key_Escape: return true;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmKidou::Load() {
  BootHistory::Folder folder = BootHistory::OpenFolder(state_.ProgramFolder, clock_.now().date());
  folder_ = std::move(folder.path);
  files_ = std::move(folder.files);
  filling_ = true;
  List4->clear();
  for (const QString& name : files_) List4->addItem(BootHistory::MonthEntry(name));
  filling_ = false;
  // Beside its vertical scroll bar a month keeps its whole name: the narrow list grows left as far
  // as the stand-in font needs.
  const int wanted = List4->sizeHintForColumn(0) + 2 * List4->frameWidth() +
                     (List4->count() > 2 ? List4->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, List4) : 0);
  // Example: items needing 80 px, a 1 px frame and 3 months with a 16 px scroll bar want 98 px. A
  // 90 px list then moves its left edge 8 px left and keeps its right edge.
  if (wanted > List4->width()) List4->setGeometry(List4->geometry().adjusted(List4->width() - wanted, 0, 0, 0));
  // With filling_ down, this selection loads the first month through the handler; an empty list
  // selects nothing.
  List4->setCurrentRow(0);
  Command1->setFocus();
  ShowUnreadable(this, folder.unreadable);
}

// Months are indexed in files_ order. The totals are filled before the rows are built from the
// newly loaded month.
void frmKidou::ChooseMonth(int entry) {
  if (entry < 0 || entry >= int(files_.size())) return;
  const QString unreadable = month_.Load(folder_, files_[entry]);
  const std::array<QString, 9> totals = month_.Totals();
  for (int k = 0; k < 9; ++k) Label5[size_t(k)]->setText(totals[size_t(k)]);
  BuildList();
  ShowUnreadable(this, unreadable);
}

void frmKidou::BuildList() {
  // The stored order is clamped into range, so a stored -1 is shown as order 0.
  const int order = std::clamp(int(state_.KidouOrder()), 0, BootHistory::kOrders - 1);
  List1->clear();
  List1->addItems(month_.Rows(order));
  setWindowTitle(month_.Caption(order));
}

// Stores the chosen order and rebuilds the rows; the totals stay as they are.
void frmKidou::ChooseOrder(int entry) {
  if (entry < 0 || entry >= BootHistory::kOrders) return;
  state_.KidouOrder() = BootHistory::OrderOfEntry(entry);
  BuildList();
}

// Builds the dialog as a child of the main window and loads it; the caller owns and shows it.
std::unique_ptr<QDialog> LoadFrmKidou(QWidget* mainWindow, SharedState& state, const WallClock& clock) {
  auto window = std::make_unique<frmKidou>(state, clock, mainWindow);
  window->Load();
  return window;
}

}  // namespace kt
