/*
 * Shows the runs of one practice day in a modal dialog. Load opens the history folder for today's
 * date, fills the day list (List5) newest first and reads today's file. It then restores the
 * remembered order and filter through ChooseOrder and ChooseFilter, and each of those rebuilds the
 * run list. BuildList asks day_ for the filtered, ordered rows, the averages and the caption, and
 * ShowRun maps a list row to a file line through list_.rowToLine for the detail grid. The filling_
 * flag is raised around every change the code makes to a list, so the currentRowChanged handlers
 * do not call back into the choose methods.
 */
#include "history/ui/frm_all_rireki.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/shared_state.h"
#include "layouts/daily_history_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/date_format.h"
#include "platform/fonts.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget_colors.h"
#include "platform/ui/whole_text.h"
#include "platform/wall_clock.h"
#include "records/record_files.h"

namespace kt {
namespace {

using namespace system_colors;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kHeading = 0x400000;
constexpr uint32_t kHeadingBack = 0xE0E0E0;
constexpr uint32_t kPlaceCaption = 0x404040;

constexpr const char16_t* kColumnCaptions[] = {u"   No", u"Mode", u"Time", u"Lvl",  u"Lap1", u"Lap2", u"Lap3",
                                               u"Lap4",  u"Lap5", u"Lap6", u"Lap7", u"Lap8", u"Mis",  u"Ju"};
constexpr const char16_t* kGridTitles[] = {u"Time", u"Level", u"Miss", u"Stable", u"Lap1", u"Lap2", u"Lap3",
                                           u"Lap4", u"Lap5",  u"Lap6", u"Lap7",   u"Lap8", u"Rank"};

// Builds a list box in the given font with uniform row heights, so row 0's height holds for every
// row when BuildControls sizes the choice lists from it.
QListWidget* List(QWidget* parent, const QString& name, QStringView font, double points) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setFont(SpecFont(font.toString(), points));
  list->setUniformItemSizes(true);
  return list;
}

}  // namespace

// Only builds the controls; nothing is read until Load, which LoadFrmAllRireki calls before
// handing the dialog out.
frmAllRireki::frmAllRireki(SharedState& state, const WallClock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      state_(state),
      clock_(clock) {
  setObjectName(QStringLiteral("frmAllRireki"));
  setModal(true);
  setAutoFillBackground(true);
  SetColors(this, kButtonText, kButtonFace);
  BuildControls();
}

frmAllRireki::~frmAllRireki() = default;

// Creates every control and applies the designed layout for the frame size kept in state_. It then
// corrects caption positions and list heights from measured font sizes; those corrections read the
// laid-out geometry, so they must follow ApplyLayout.
void frmAllRireki::BuildControls() {
  const QStringView g = kGothicFont;
  const QStringView p = kPGothicFont;
  Label1 = MakeLabel(this, QStringLiteral("Label1"), QString(), p, 9);
  Label1->setAutoFillBackground(true);
  // Fourteen captions, one for each entry of kColumnCaptions and each slot of Label2.
  for (int c = 0; c < 14; ++c) {
    Label2[size_t(c)] = MakeLabel(this, Indexed("Label2", c), QString::fromUtf16(kColumnCaptions[c]), g, 9);
    SetTextColor(Label2[size_t(c)], kWhite);
  }
  List1 = List(this, QStringLiteral("List1"), g, 9);
  // A row the user selects shows that run's detail; while BuildList or ShowHelp refills the list,
  // filling_ keeps this from firing.
  connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_) ShowRun(row);
  });

  Label12[0] = MakeLabel(this, QStringLiteral("Label12_0"), QStringLiteral("Average"), p, 9, Qt::AlignCenter);
  Label12[0]->setAutoFillBackground(true);
  SetTextColor(Label12[0], kWhite);
  Label13 = MakeLabel(this, QStringLiteral("Label13"), QString(), p, 9);
  Label13->setFrameShape(QFrame::Box);
  Label13->setAutoFillBackground(true);
  SetColors(Label13, kWindowText, kWindowBack);
  // Eleven average cells: BuildList fills them from list_.averages, and ShowHelp resets them to
  // the dash.
  for (int k = 0; k < 11; ++k)
    Label14[size_t(k)] = MakeLabel(this, Indexed("Label14", k), QStringLiteral("   -  "), g, 9, Qt::AlignRight | Qt::AlignVCenter);

  Label5 = MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("日別履歴ファイル"), p, 9);
  List5 = List(this, QStringLiteral("List5"), g, 9.75);
  // List5 runs newest first, so ChooseDay turns the row back into an index of the ascending
  // files_.
  connect(List5, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_) ChooseDay(row);
  });
  Command2 = new QPushButton(QStringLiteral("?"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setAutoDefault(false);
  connect(Command2, &QPushButton::clicked, this, &frmAllRireki::ShowHelp);
  List2 = List(this, QStringLiteral("List2"), g, 9);
  List2->addItems(DayHistory::FilterEntries());
  // A click on the chosen entry chooses it again, as the list boxes of the design do.
  connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseFilter(List2->row(item)); });
  // Keyboard moves choose the filter as well; a row of -1, as when the list empties, is ignored.
  connect(List2, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_ && row >= 0) ChooseFilter(row);
  });
  List4 = List(this, QStringLiteral("List4"), g, 9);
  List4->addItems({QStringLiteral("時刻昇順"), QStringLiteral("時刻降順"), QStringLiteral("タイム順")});
  connect(List4, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseOrder(List4->row(item)); });
  connect(List4, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_ && row >= 0) ChooseOrder(row);
  });

  Label7[0] = MakeLabel(this, QStringLiteral("Label7_0"), QString(), p, 9);
  Label7[0]->setAutoFillBackground(true);
  SetBackColor(Label7[0], kHeadingBack);
  Label6 = MakeLabel(this, QStringLiteral("Label6"), QString(), g, 9.75);
  SetTextColor(Label6, kHeading);
  for (int k = 0; k < 2; ++k) {
    QLabel* l = MakeLabel(this, Indexed("Label8", k), QStringLiteral("-"), g, 9.75, Qt::AlignCenter);
    l->setAutoFillBackground(true);
    SetColors(l, kWindowText, kWindowBack);
    Label8[size_t(k)] = l;
  }
  // Thirteen title/value pairs: title k goes to Label4[2k] and its value cell to Label4[2k+1].
  // PaintTitles later recolours only the even, title slots.
  for (int pair = 0; pair < 13; ++pair) {
    QLabel* title = MakeLabel(this, Indexed("Label4", 2 * pair), QString::fromUtf16(kGridTitles[pair]), p, 9, Qt::AlignCenter);
    title->setAutoFillBackground(true);
    SetColors(title, kWhite, kBlack);
    QLabel* cell = MakeLabel(this, Indexed("Label4", 2 * pair + 1), QString(), p, 9.75);
    cell->setAutoFillBackground(true);
    SetColors(cell, kWindowText, kWindowBack);
    Label4[size_t(2 * pair)] = title;
    Label4[size_t(2 * pair + 1)] = cell;
  }
  // The values stand in the white cells of their titles.
  const auto value = [&](const QString& name, int pair) {
    // The figure is a child of the value cell, so once laid out it can take the cell's rect as its
    // own.
    QLabel* figure = MakeLabel(Label4[size_t(2 * pair + 1)], name, QString(), g, 9.75, Qt::AlignRight | Qt::AlignVCenter);
    SetInCell(figure);
    return figure;
  };
  Label10[0] = value(QStringLiteral("Label10_0"), 0);
  // Lap k sits in pair 3+k, after Time, Level, Miss and Stable: lap 1 goes in pair 4, under the
  // Lap1 title.
  for (int k = 1; k <= 8; ++k) Label10[size_t(k)] = value(Indexed("Label10", k), 3 + k);
  // Label11 follows the Detail order of level, place, misses and stability, so place goes to pair
  // 12 (Rank) while misses and stability take pairs 2 and 3.
  Label11[0] = value(QStringLiteral("Label11_0"), 1);
  Label11[1] = value(QStringLiteral("Label11_1"), 12);
  Label11[2] = value(QStringLiteral("Label11_2"), 2);
  Label11[3] = value(QStringLiteral("Label11_3"), 3);
  Label3 = MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("記録達成時順位"), p, 9);
  SetTextColor(Label3, kPlaceCaption);

  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setAutoDefault(false);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

  // The frame size kept in state_ is passed to the layout; the figures are sized only afterwards,
  // because they copy their cell's final rect.
  ApplyLayout(this, LayoutForSize(DailyHistoryLayout(), 4, {}), WindowFrame{state_.FrameWidth, state_.FrameHeight});
  // Each figure fills its cell, inset 2 px on the left and 4 px on the right.
  for (QLabel* l : Label10) l->setGeometry(l->parentWidget()->rect().adjusted(2, 0, -4, 0));
  for (QLabel* l : Label11) l->setGeometry(l->parentWidget()->rect().adjusted(2, 0, -4, 0));
  // Each caption shrinks to its text so its right edge can be measured below, and is raised so no
  // sibling laid over it hides it.
  for (QLabel* l : Label2) {
    l->adjustSize();
    l->raise();
  }
  // The column captions run wider in the stand-in font: one that would touch the next moves left,
  // so that "Lvl" and "Lap1" read as two captions.
  for (size_t c = Label2.size() - 1; c > 0; --c) {
    QLabel* before = Label2[c - 1];
    // Example: the previous caption ends at x 99 and a space is 6 px wide, so it must end before
    // 100 + 3 = 103; with the next caption at x 101 the overlap is 2, and it moves 2 px left.
    // Walking from the last caption back lets a moved caption push the one before it in turn.
    const int overlap = before->geometry().right() + 1 + before->fontMetrics().horizontalAdvance(u' ') / 2 - Label2[c]->x();
    if (overlap > 0) before->move(before->x() - overlap, before->y());
  }
  // The two choice lists hold all their entries: where the stand-in font's rows run taller than the
  // designed ones the list grows down, so no entry is cut or scrolled away by a click.
  for (QListWidget* l : {List2, List4}) {
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->ensurePolished();
    // Entry count times row height, plus both frame edges: 3 entries of 16 px in a 1 px frame need
    // 50 px. The list only ever grows, never shrinks. ensurePolished makes the row height reflect
    // the final font and style.
    const int rows = l->count() * l->sizeHintForRow(0) + 2 * l->frameWidth();
    if (rows > l->height()) l->resize(l->width(), rows);
  }
  // Every child created up to here reports its key presses to eventFilter; a widget created later
  // would not.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Consumes the four closing keys before the focused control acts on them, so Space closes the
// dialog instead of pressing a button or moving in a list; every other event passes on.
bool frmAllRireki::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape: accept(); return true;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The day list is filled with filling_ raised, so selecting today's row does not also run
// ChooseDay.
void frmAllRireki::Load() {
  DayHistory::Folder folder = DayHistory::OpenFolder(state_.ProgramFolder, clock_.now().date());
  folder_ = std::move(folder.path);
  files_ = std::move(folder.files);
  const QString dayUnreadable = day_.Load(folder_, folder.todayName);
  // A folder that cannot be read is named, not today's file in it.
  const QString& unreadable = folder.unreadable.isEmpty() ? dayUnreadable : folder.unreadable;
  filling_ = true;
  List5->clear();
  for (auto it = files_.crbegin(); it != files_.crend(); ++it) List5->addItem(DayHistory::DayFileEntry(*it));
  const qsizetype todayIndex = files_.indexOf(folder.todayName);
  // files_ ascends while List5 descends: with 5 files and today at index 4, the row is 5 - 1 - 4 =
  // 0, the top. If today's name is not among the files, no row is selected.
  if (todayIndex >= 0) List5->setCurrentRow(int(files_.size() - 1 - todayIndex));
  filling_ = false;

  // Titles start black; ChooseFilter then repaints them in the filter's colour.
  PaintTitles(kBlack);
  // ChooseOrder builds the list with filter 0, and ChooseFilter right after rebuilds it with the
  // restored filter, so the list is built twice on load.
  filter_ = 0;
  ChooseOrder(DayHistory::OrderEntryOf(state_.AllRirekiOrder()));
  ChooseFilter(DayHistory::FilterEntryOf(state_.AllRirekiFilter(), state_.ModeIndex));
  Command1->setFocus();
  // The unreadable message comes only after the lists and detail are filled.
  ShowUnreadable(this, unreadable);
}

// Paints the 13 title cells (even Label4 slots 0 to 24), Label1 and the average heading in one
// colour.
void frmAllRireki::PaintTitles(uint32_t color) {
  for (int k = 0; k < 26; k += 2) SetBackColor(Label4[size_t(k)], color);
  SetBackColor(Label1, color);
  SetBackColor(Label12[0], color);
}

// Rebuilds the run list for filter_ and order_ and re-enables List1, which ShowHelp may have
// disabled. An empty result shows day_.Cleared() in the detail grid; otherwise row 0 is selected
// and shown.
void frmAllRireki::BuildList() {
  list_ = day_.Build(filter_, order_);
  setWindowTitle(list_.caption);
  filling_ = true;
  List1->setEnabled(true);
  List1->clear();
  List1->addItems(list_.rows);
  filling_ = false;
  for (int k = 0; k < 11; ++k) Label14[size_t(k)]->setText(list_.averages[size_t(k)]);
  if (list_.rows.isEmpty()) {
    ShowDetail(day_.Cleared());
  } else {
    List1->setCurrentRow(0);
    ShowRun(0);
  }
}

void frmAllRireki::ShowDetail(const DayHistory::Detail& d) {
  // Nine times: the total goes in Label10[0] and laps 1 to 8 follow it.
  for (int k = 0; k < 9; ++k) Label10[size_t(k)]->setText(d.times[size_t(k)]);
  Label11[0]->setText(d.level);
  Label11[1]->setText(d.place);
  Label11[2]->setText(d.misses);
  Label11[3]->setText(d.stability);
  Label8[0]->setText(d.date);
  Label8[1]->setText(d.clock);
  Label6->setText(d.heading);
}

// Ignores rows outside rowToLine, and every row while List1 is disabled, because it then holds
// help lines rather than runs.
void frmAllRireki::ShowRun(int row) {
  if (row < 0 || row >= int(list_.rowToLine.size()) || !List1->isEnabled()) return;
  ShowDetail(day_.DetailOf(list_.rowToLine[size_t(row)]));
}

// Maps the descending row back into files_: with 5 files, row 0 is files_[4]. Choosing the day
// already loaded does nothing, so the list is neither reloaded nor rebuilt.
void frmAllRireki::ChooseDay(int entry) {
  if (entry < 0 || entry >= int(files_.size())) return;
  const QString name = files_[files_.size() - entry - 1];
  if (name == day_.FileName()) return;
  const QString unreadable = day_.Load(folder_, name);
  BuildList();
  ShowUnreadable(this, unreadable);
}

// Selects the filter's row with filling_ raised so the row change does not call back. It then
// recolours the titles, stores the setting in state_ and rebuilds the list.
void frmAllRireki::ChooseFilter(int filter) {
  if (filter < 0 || filter >= DayHistory::kFilters) return;
  filter_ = filter;
  filling_ = true;
  List2->setCurrentRow(filter);
  filling_ = false;
  PaintTitles(DayHistory::FilterColor(filter));
  state_.AllRirekiFilter() = DayHistory::FilterSettingOf(filter);
  BuildList();
}

// Same steps as ChooseFilter without the recolouring; the order setting is written to state_ at
// once.
void frmAllRireki::ChooseOrder(int order) {
  if (order < 0 || order >= DayHistory::kOrders) return;
  order_ = order;
  filling_ = true;
  List4->setCurrentRow(order);
  filling_ = false;
  state_.AllRirekiOrder() = DayHistory::OrderSettingOf(order);
  BuildList();
}

// Replaces the runs with help lines and disables List1, so ShowRun ignores rows until BuildList
// enables it again. The detail grid keeps the last run shown.
void frmAllRireki::ShowHelp() {
  filling_ = true;
  List1->clear();
  List1->addItems(DayHistory::HelpLines());
  List1->setEnabled(false);
  filling_ = false;
  for (QLabel* l : Label14) l->setText(QStringLiteral("   -  "));
}

// Handles the closing keys when the dialog itself has focus, since the event filter watches only
// its children.
void frmAllRireki::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: accept(); return;
    default: QDialog::keyPressEvent(event);
  }
}

// Builds the dialog as a child of the main window and loads it before returning; the caller owns
// and shows it.
std::unique_ptr<QDialog> LoadFrmAllRireki(QWidget* mainWindow, SharedState& state, const WallClock& clock) {
  auto window = std::make_unique<frmAllRireki>(state, clock, mainWindow);
  window->Load();
  return window;
}

}  // namespace kt
