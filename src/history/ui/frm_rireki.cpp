#include "history/ui/frm_rireki.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "core/mode_table.h"
#include "core/shared_state.h"
#include "layouts/practice_results_layout.h"
#include "layouts/ui/layout_apply.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/whole_text.h"
#include "platform/ui/widget_colors.h"
#include "platform/record_io.h"
#include "records/record_files.h"

namespace kt {
namespace {

using namespace system_colors;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kDateHeader = 0x404040;

constexpr const char* kTimeNames[] = {"lblTime15", "lblTimeA", "lblTimeG", "lblTimeQ"};
constexpr const char* kLevelNames[] = {"lblLebel15", "lblLebelA", "llblLebelG", "lblLebelQ"};
constexpr const char* kCountNames[] = {"lnlHoshi15", "lblHoshiA", "lblHoshiG", "lblHishiQ"};
constexpr const char* kModeTotalNames[] = {"Label11", "Label13", "Label14", "Label15"};
constexpr const char16_t* kPageTips[] = {u"一番古い実績へ [F1]", u"ひとつ前の実績へ [F2]", u"次の実績へ [F3]",
                                         u"一番新しい実績へ [F4]"};

// A boxed label in the window colour: the frames and the figures.
QLabel* Boxed(QWidget* parent, const QString& name, double points = 9) {
  QLabel* l = MakeLabel(parent, name, QString(), kPGothicFont, points, Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameShape(QFrame::Box);
  // A figure stands two pixels off the border, as the design's boxes draw it, not half an "x".
  l->setIndent(2);
  l->setAutoFillBackground(true);
  SetColors(l, kWindowText, kWindowBack);
  return l;
}

// The page buttons' glyphs: a solid triangle `height` pixels tall pointing left or right, with a
// bar beyond its tip for the oldest and the newest page.
QPixmap PageGlyph(int button, int height) {
  const int half = height / 2;
  const bool bar = button == 0 || button == 3;
  const bool left = button <= 1;
  const int barWidth = bar ? std::max(2, height / 5) : 0;
  const int width = half + 1 + barWidth;
  QPixmap glyph(width, height);
  glyph.fill(Qt::transparent);
  QPainter p(&glyph);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  const double tipX = left ? barWidth : width - barWidth;
  const double baseX = left ? width : 0;
  p.drawPolygon(QPolygonF({QPointF(baseX, 0), QPointF(baseX, height), QPointF(tipX, height / 2.0)}));
  if (bar) p.drawRect(QRectF(left ? 0 : width - barWidth, 0, barWidth, height));
  return glyph;
}

}  // namespace

frmRireki::frmRireki(SharedState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state) {
  setObjectName(QStringLiteral("frmRireki"));
  setWindowTitle(QStringLiteral("カナトビ　　練習実績"));
  setModal(true);
  setAutoFillBackground(true);
  SetColors(this, kButtonText, kButtonFace);
  BuildControls();
}

frmRireki::~frmRireki() = default;

void frmRireki::BuildControls() {
  // OK first, so that it has the focus when the window opens.
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setFont(SpecFont(kPGothicFont.toString(), 9));
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

  // The frames, behind everything that stands in them.
  Label5 = Boxed(this, QStringLiteral("Label5"));
  Label7 = Boxed(this, QStringLiteral("Label7"));
  for (int c = 0; c < kModes; ++c) {
    Label6[size_t(c)] = Boxed(this, Indexed("Label6", c));
    Label8[size_t(c)] = Boxed(this, Indexed("Label8", c));
  }

  // The header band.
  for (int c = 0; c < 5; ++c) {
    QLabel* box = MakeLabel(this, Indexed("Label3", c), QString(), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
    box->setAutoFillBackground(true);
    SetColors(box, kWhite, c == 0 ? kDateHeader : ModeTable()[size_t(c - 1)].ModeColor);
    Label3[size_t(c)] = box;
  }
  for (int c = 0; c < kModes; ++c) {
    Label9[size_t(c)] = MakeLabel(this, Indexed("Label9", c), ModeTable()[size_t(c)].ModeCaptionName, kPGothicFont, 9, Qt::AlignHCenter | Qt::AlignTop, true);
    SetTextColor(Label9[size_t(c)], kWhite);
  }
  Label9[4] = MakeLabel(this, QStringLiteral("Label9_4"), QStringLiteral("日付"), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
  SetTextColor(Label9[4], kWhite);
  for (int c = 0; c < kModes; ++c) {
    Label4[size_t(c)] = MakeLabel(this, Indexed("Label4", c), QStringLiteral("Time"), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
    Label4[size_t(c + 4)] = MakeLabel(this, Indexed("Label4", c + 4), QStringLiteral("Lv"), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
    Label16[size_t(c)] = MakeLabel(this, Indexed("Label16", c), QStringLiteral("No"), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
  }
  for (QLabel* l : Label4) SetTextColor(l, kWhite);
  for (QLabel* l : Label16) SetTextColor(l, kWhite);

  // The day rows.
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
  for (int r = 0; r < kRows; ++r) {
    lblDate[size_t(r)] = MakeLabel(this, Indexed("lblDate", r), QStringLiteral("-"), kPGothicFont, 11.25, centre);
    for (int m = 0; m < kModes; ++m) {
      lblTime[size_t(m)][size_t(r)] = MakeLabel(this, Indexed(kTimeNames[m], r), QStringLiteral("-"), kPGothicFont, 11.25, centre);
      lblLebel[size_t(m)][size_t(r)] = MakeLabel(this, Indexed(kLevelNames[m], r), QStringLiteral("-"), kPGothicFont, 11.25, centre);
      QLabel* count = Boxed(this, Indexed(kCountNames[m], r), 9.75);
      count->hide();
      lblHoshi[size_t(m)][size_t(r)] = count;
    }
  }

  // The totals band and the bottom line.
  Label10[0] = MakeLabel(this, QStringLiteral("Label10_0"), QStringLiteral("日数"), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
  for (int c = 1; c <= kModes; ++c) Label10[size_t(c)] = MakeLabel(this, Indexed("Label10", c), QStringLiteral("通算回数"), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
  Label12 = Boxed(this, QStringLiteral("Label12"), 9.75);
  for (int m = 0; m < kModes; ++m) ModeTotals[size_t(m)] = Boxed(this, QLatin1String(kModeTotalNames[m]), 9.75);
  Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("総通算回数"), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
  Label2 = Boxed(this, QStringLiteral("Label2"), 11.25);
  lblBunshi[0] = MakeLabel(this, QStringLiteral("lblBunshi_0"), QString(), kPGothicFont, 9, right);
  Label17 = MakeLabel(this, QStringLiteral("Label17"), QStringLiteral("/"), kPGothicFont, 9, Qt::AlignLeft | Qt::AlignTop);
  lblBunshi[1] = MakeLabel(this, QStringLiteral("lblBunshi_1"), QString(), kPGothicFont, 9, right);
  for (int k = 0; k < 4; ++k) {
    auto* button = new QPushButton(this);
    button->setObjectName(Indexed("cmdKuri", k));
    button->setAutoDefault(false);
    button->setToolTip(QString::fromUtf16(kPageTips[k]));
    if (k == 1 || k == 2) {
      QFont bold = button->font();
      bold.setBold(true);
      button->setFont(bold);
    }
    connect(button, &QPushButton::clicked, this, [this, k] { PageMove(k); });
    cmdKuri[size_t(k)] = button;
  }
  // Tab walks the page buttons before OK, as they stand left to right.
  setTabOrder(cmdKuri[3], Command1);
}

void frmRireki::ApplySizeLayout() {
  displaySize_ = ShownDisplaySize(state_.DisplaySize());
  LayoutContext context;
  context.frameWidth = state_.FrameWidth;
  context.frameHeight = state_.FrameHeight;
  ApplyLayout(this, LayoutForSize(PracticeResultsLayout(), displaySize_, context),
              WindowFrame{state_.FrameWidth, state_.FrameHeight});
  // The captions fit their text at the size's font; the mode names are centred across their header.
  for (QLabel* l : {Label9[4], Label1, Label17}) l->adjustSize();
  for (QLabel* l : Label4) l->adjustSize();
  for (QLabel* l : Label16) l->adjustSize();
  for (QLabel* l : Label10) l->adjustSize();
  // The stand-in fonts are wider than the designed ones: a date takes the whole width of its frame,
  // still centred, so that "26.12.14" shows whole at every size.
  const QRect dates = Label5->geometry().adjusted(2, 0, -2, 0);
  for (QLabel* date : lblDate) date->setGeometry(dates.left(), date->y(), dates.width(), date->height());
  const int glyph = PageGlyphHeight(displaySize_);
  for (int k = 0; k < 4; ++k) {
    const QPixmap pixmap = PageGlyph(k, glyph);
    cmdKuri[size_t(k)]->setIcon(QIcon(pixmap));
    cmdKuri[size_t(k)]->setIconSize(pixmap.size());
  }
}

void frmRireki::Load() {
  ApplySizeLayout();
  const QString unreadable = ReadRecordFile(PastLogPath(state_.ProgramFolder), log_).message;
  calendar_ = std::make_unique<PracticeCalendar>(log_);
  FillPage();
  SetButtonStates();

  const PracticeCalendar& cal = *calendar_;
  Label12->setText(QString::number(cal.DayCount()));
  for (int m = 0; m < kModes; ++m) ModeTotals[size_t(m)]->setText(QString::number(cal.RunCount(m)));
  Label2->setText(QString::number(cal.AllRunCount()));
  // A heavy user's totals run wider than their boxes: a box grows left up to its caption, so that
  // no leading digit is cut.
  Fit(Label12, {.left = Label10[0]->geometry().right() + 2});
  for (int m = 0; m < kModes; ++m) Fit(ModeTotals[size_t(m)], {.left = Label10[size_t(m + 1)]->geometry().right() + 2});
  Fit(Label2, {.left = Label1->geometry().right() + 2});
  lblBunshi[1]->setText(cal.TotalPagesText());
  Command1->setFocus();
  ShowUnreadable(this, unreadable);
}

void frmRireki::FillPage() {
  const PracticeCalendar& cal = *calendar_;
  const auto rows = cal.Page();
  const bool replaceLevels = CalendarReplacesLevels(displaySize_);
  for (int r = 0; r < kRows; ++r) {
    const PracticeCalendar::Row& row = rows[size_t(r)];
    lblDate[size_t(r)]->setText(row.date);
    for (int m = 0; m < kModes; ++m) {
      const PracticeCalendar::Cell& cell = row.modes[size_t(m)];
      QLabel* time = lblTime[size_t(m)][size_t(r)];
      QLabel* level = lblLebel[size_t(m)][size_t(r)];
      QLabel* count = lblHoshi[size_t(m)][size_t(r)];
      time->setText(cell.time);
      time->setAlignment((cell.centred ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
      SetTextColor(time, cell.color);
      // The stand-in fonts are wider than the designed ones: a time takes the room to its left in
      // its column, and is narrowed where even that is too little, so that "123.456" shows whole
      // at every size and never over the column's line.
      Fit(time, {Label6[size_t(m)]->x() + 2, time->geometry().right() + 1});
      level->setText(cell.level);
      QFont font = SpecFont(cell.levelFont, level->font().pointSizeF());
      if (font != level->font()) level->setFont(font);
      // A level label keeps its Top when the day has no run of the mode.
      if (replaceLevels && cell.countShown) {
        const int nudge = cell.levelFont == kGothicFont ? CalendarLevelNudge(displaySize_) : 0;
        const int y = TwipsToPixels(CalendarRowTop(displaySize_) + CalendarRowPitch(displaySize_) * r + nudge);
        if (level->y() != y) level->move(level->x(), y);
      }
      count->setText(cell.count);
      count->setVisible(cell.countShown);
    }
  }
  lblBunshi[0]->setText(cal.CurrentPageText());
}

void frmRireki::SetButtonStates() {
  const PracticeCalendar& cal = *calendar_;
  cmdKuri[0]->setEnabled(cal.OlderEnabled());
  cmdKuri[1]->setEnabled(cal.OlderEnabled());
  cmdKuri[2]->setEnabled(cal.NewerEnabled());
  cmdKuri[3]->setEnabled(cal.NewerEnabled());
}

void frmRireki::PageMove(int button) {
  PracticeCalendar& cal = *calendar_;
  bool moved = true;
  switch (button) {
    case 0: moved = cal.ToOldest(); break;
    case 1: moved = cal.ToOlder(); break;
    case 2: moved = cal.ToNewer(); break;
    case 3: cal.ToNewest(); break;
    default: return;
  }
  if (moved) FillPage();
  SetButtonStates();
  Command1->setFocus();
}

void frmRireki::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_F1: PageMove(0); return;
    case Qt::Key_F2: PageMove(1); return;
    case Qt::Key_F3: PageMove(2); return;
    case Qt::Key_F4: PageMove(3); return;
    // The window has no cancel button: Esc does nothing.
    case Qt::Key_Escape: event->accept(); break;
    default: QDialog::keyPressEvent(event); break;
  }
  SetButtonStates();
  Command1->setFocus();
}

std::unique_ptr<QDialog> LoadFrmRireki(QWidget* mainWindow, SharedState& state) {
  auto window = std::make_unique<frmRireki>(state, mainWindow);
  window->Load();
  return window;
}

}  // namespace kt
