// Every window of the program, clicked as a user clicks: a press, a small move and a release
// through the window system on each of its controls in turn. The window must live through every
// click (only the controls listed as closing it may close it; it is opened again then) and still
// take keys and paint afterwards. Boxes and windows a click opens are closed as they appear.
//
// A new window is one line in kWindows: its name, how it opens on the desk, and the controls that
// close it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "core/shared_state.h"
#include "platform/file_store.h"
#include "platform/wall_clock.h"
#include "ranking/ranking_fixture.h"
#include "ranking/ui/form_soufu.h"
#include "ranking/ui/frm_copy_ok.h"
#include "ranking/ui/frm_load.h"
#include "ranking/ui/frm_webrkg.h"
#include "records/record_files.h"
#include "records/record_fixture.h"
#include "records/ui/form_d.h"
#include "records/ui/form_t.h"
#include "records/ui/frm_dialog.h"
#include "records/ui/frm_dialog2.h"
#include "run/run_fixture.h"
#include "run/ui/frm_indicator.h"
#include "run/ui/frm_keika_time.h"
#include "run/ui/frm_keikoku.h"
#include "run/ui/frm_main.h"
#include "run/ui/frm_miss.h"
#include "run/ui/frm_niga_settei.h"
#include "run/ui/frm_setting.h"
#include "run/ui/key_guid.h"

namespace kt {
namespace {

// The program's folder with records in every file a window reads (the kanji fixture logs, a ranking
// file), the settings of a user, and the main window every other window opens over.
struct Desk {
  Desk() {
    testing_fixture::SetWindowTestSettings(state, dir.path());
    state.FrameHeight = 900;
    state.FrameWidth = 120;
    test::WriteFixtureFolder(dir.path(), test::RankingFixtureBytes());
    using testing_fixture::RecordFixture;
    EXPECT_TRUE(ReplaceFileContents(TimeLogPath(dir.path(), 2), RecordFixture("TimeKNJ.log")).ok);
    EXPECT_TRUE(ReplaceFileContents(DetailLogPath(dir.path(), 2), RecordFixture("DtldKNJ.log")).ok);
    QDir(dir.path()).mkdir(QString::fromUtf16(RecordFiles::kHistoryFolder));
    services.ticks = &ticks;
    services.clock = &clock;
    services.builder = testing_fixture::BuildSakuraText;
    main = std::make_unique<frmMain>(state, services);
    main->show();
  }

  // Keeps a window for the desk's life and shows it.
  template <class W>
  QWidget* Show(std::unique_ptr<W> window) {
    window->show();
    windows.push_back(std::move(window));
    return windows.back().get();
  }

  ResultAnchor Anchor() const {
    ResultAnchor anchor;
    anchor.mainFrame = main->frameGeometry();
    anchor.mainClient = main->geometry();
    anchor.indicatorBottom = main->geometry().top() + 60;
    anchor.panelBottom = main->geometry().top() + 200;
    return anchor;
  }

  // Whatever a window would hand to the desktop is only noted.
  QStringList handedOver;

  QTemporaryDir dir;
  SharedState state;
  testing_fixture::FakeTicks ticks;
  FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  MainWindowServices services;
  std::unique_ptr<frmMain> main;
  std::vector<std::unique_ptr<QWidget>> windows;
};

struct WindowCase {
  const char* name;
  std::function<QWidget*(Desk&)> open;
  std::set<QString> closers;  // object names of the controls that close the window
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

const std::set<QString> kOkCancel = {u"Command1"_qs, u"Command2"_qs};

QWidget* OpenKanjiTop15(Desk& d) {
  d.state.ModeIndex = 2;
  d.state.TopListFromMenu = true;
  auto w = std::make_unique<FormT>(d.state);
  w->Load();
  return d.Show(std::move(w));
}

QWidget* OpenKanjiDetail(Desk& d) {
  d.state.ModeIndex = 2;
  d.state.DetailKind = 1;
  auto w = std::make_unique<FormD>(d.state);
  EXPECT_TRUE(w->Load());
  return d.Show(std::move(w));
}

QWidget* OpenRankingView(Desk& d) {
  auto w = std::make_unique<frmWebrkg>(d.state);
  w->openFile = [&d](const QString& path) { d.handedOver << path; };
  EXPECT_TRUE(w->Load(d.main.get()));
  return d.Show(std::move(w));
}

QWidget* OpenEntryForm(Desk& d) {
  FormSoufuHooks hooks;
  hooks.openUrl = [&d](const QString& url) {
    d.handedOver << url;
    return true;
  };
  hooks.showCopyNotice = [](QWidget*) {};
  hooks.closeKeyGuide = [] {};
  return d.Show(std::make_unique<FormSoufu>(d.state, d.main.get(), hooks));
}

QWidget* OpenPlaceDialog(Desk& d) {
  d.state.JuniIndex = 2;  // third place: the name is typed
  return d.Show(std::make_unique<frmDialog>(d.state, d.Anchor(), std::array<QString, 2>{}));
}

QWidget* OpenWarningBox(Desk& d) {
  auto w = std::make_unique<frmKeikoku>(d.main.get(), 4, false, d.state.FrameHeight, d.main->frameGeometry(), 3000);
  w->SetMessage(u"ミスが制限回数に達しました。"_qs);
  return d.Show(std::move(w));
}

const WindowCase kWindows[] = {
    {"frmMain", [](Desk& d) -> QWidget* { return d.main.get(); }, {}},
    {"frmSetting", [](Desk& d) { return d.Show(std::make_unique<frmSetting>(*d.main, d.state)); }, kOkCancel},
    {"frmMiss", [](Desk& d) { return d.Show(std::make_unique<frmMiss>(*d.main, d.state)); }, kOkCancel},
    {"frmNigaSettei", [](Desk& d) { return d.Show(std::make_unique<frmNigaSettei>(*d.main, d.state)); }, kOkCancel},
    {"frmKeikaTime", [](Desk& d) { return d.Show(std::make_unique<frmKeikaTime>(*d.main, d.state)); }, kOkCancel},
    {"frmIndicator", [](Desk& d) { return d.Show(std::make_unique<frmIndicator>(*d.main, d.state)); }, kOkCancel},
    {"frmKeikoku", OpenWarningBox, {u"Command1"_qs}},
    {"KeyGuid", [](Desk& d) { return d.Show(std::make_unique<KeyGuid>(d.state, d.main.get(), QPoint(40, 40))); }, {}},
    {"frmDialog", OpenPlaceDialog, {u"Command1"_qs}},
    {"frmDialog2", [](Desk& d) { return d.Show(std::make_unique<frmDialog2>(d.state, d.Anchor(), u"Time: 50.000s"_qs)); },
     {u"Command1"_qs}},
    {"FormT", OpenKanjiTop15, {u"Command1"_qs}},
    {"FormD", OpenKanjiDetail, {u"Command1"_qs}},
    {"frmWebrkg", OpenRankingView, {u"Command1"_qs}},
    {"FormSoufu", OpenEntryForm, {u"Label1"_qs, u"Command1"_qs}},
    {"frmCopyOK", [](Desk& d) { return d.Show(std::make_unique<frmCopyOK>(d.main.get(), 4)); }, {u"Command1"_qs}},
    {"frmLoad", [](Desk& d) { return d.Show(std::make_unique<frmLoad>()); }, {}},
};

// Closes menus and every modal box or window that opens over the windows being clicked.
class StrayCloser {
 public:
  explicit StrayCloser(std::function<bool(QWidget*)> keep) : keep_(std::move(keep)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseStrays(); });
    timer_.start(5);
  }
  void CloseStrays() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || keep_(w) || w->windowModality() == Qt::NonModal) continue;
      if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
      else w->close();
    }
  }

 private:
  std::function<bool(QWidget*)> keep_;
  QTimer timer_;
};

// Where a user can hit the control: its middle, if that lies inside the window.
std::optional<QPoint> HitPoint(QWidget* window, QWidget* control) {
  if (!control->isVisibleTo(window) || control->isWindow() || control->width() < 2 || control->height() < 2)
    return std::nullopt;
  const QPoint at = control->mapTo(window, control->rect().center());
  if (!window->rect().contains(at)) return std::nullopt;
  return at;
}

class ClickEveryControl : public testing::TestWithParam<WindowCase> {};

TEST_P(ClickEveryControl, PressMoveReleaseOnEachControlLeavesTheWindowWorking) {
  const WindowCase& c = GetParam();
  Desk desk;
  QPointer<QWidget> window = c.open(desk);
  ASSERT_TRUE(window);
  QApplication::processEvents();
  StrayCloser closer([&](QWidget* w) { return w == window || w == desk.main.get(); });

  const int count = int(window->findChildren<QWidget*>().size());
  int clicked = 0;
  for (int i = 0; i < count; ++i) {
    // A window closed by a control is opened again, with its controls in the same order.
    if (!window || !window->isVisible()) {
      window = c.open(desk);
      QApplication::processEvents();
    }
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    if (i >= controls.size()) break;
    QPointer<QWidget> control = controls[i];
    const std::optional<QPoint> at = HitPoint(window, control);
    if (!at) continue;
    const QString name = control->objectName();
    const QPoint moved = *at + QPoint(std::min(3, control->width() / 4), std::min(2, control->height() / 4));
    QWindow* handle = window->windowHandle();
    ASSERT_TRUE(handle);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, *at);
    if (window && handle == window->windowHandle()) QTest::mouseMove(handle, moved);
    if (window && handle == window->windowHandle()) QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, moved);
    else QTest::mouseRelease(desk.main->windowHandle(), Qt::LeftButton);  // the button is up again
    ++clicked;
    closer.CloseStrays();
    QApplication::processEvents();
    if (!window || !window->isVisible()) {
      EXPECT_TRUE(c.closers.count(name)) << c.name << ": control " << i << " \"" << name.toStdString()
                                         << "\" (" << controls[i]->metaObject()->className()
                                         << ") closed the window";
    } else {
      EXPECT_TRUE(window->isEnabled()) << c.name << ": control \"" << name.toStdString() << "\" left the window disabled";
    }
  }
  EXPECT_GT(clicked, 0) << c.name;

  if (!window || !window->isVisible()) window = c.open(desk);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible()) << c.name;
  EXPECT_FALSE(window->grab().isNull()) << c.name;
  // Still taking keys: a harmless key goes through the window's own handling.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  QApplication::sendEvent(window, &key);
  QApplication::processEvents();
  EXPECT_TRUE(window) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Windows, ClickEveryControl, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kt
