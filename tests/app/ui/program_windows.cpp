/*
 * Builds the desks and the window table that the UI sweep tests share, and the click loop they
 * run. A Desk fills its temporary folder with fixture records, rewritten with markup or at their
 * widest for those desk kinds, then builds and shows the main window on the written files. Each
 * WindowCase opens one window on a desk and names the controls whose click may close it.
 * PressMoveReleaseEach presses, moves and releases on every child control in turn, opening the
 * window again after a listed closer shuts it, while a StrayCloser closes any popups and the modal
 * windows it is not told to keep. It always hands back a window, opening one if the last click
 * closed it.
 */
#include "app/ui/program_windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QTest>

#include "history/ui/frm_heavy.h"
#include "history/ui/frm_reference.h"
#include "history/ui/frm_rome_betu.h"
#include "history/ui/frm_sougou.h"
#include "history/ui/frm_all_rireki.h"
#include "history/ui/frm_kidou.h"
#include "history/ui/frm_rireki.h"
#include "history/ui/frm_nigate.h"
#include "history/weak_drill_fixture.h"
#include "platform/file_store.h"
#include "ranking/ranking_fixture.h"
#include "ranking/ui/form_soufu.h"
#include "ranking/ui/frm_copy_ok.h"
#include "ranking/ui/frm_load.h"
#include "ranking/ui/frm_webrkg.h"
#include "platform/cp932.h"
#include "records/detail_log.h"
#include "records/history_lines.h"
#include "records/past_log.h"
#include "records/record_files.h"
#include "records/record_fixture.h"
#include "records/typed_run_fixture.h"
#include "records/time_log.h"
#include "records/word_stats.h"
#include "words/word_lookup.h"
#include "records/ui/form_d.h"
#include "records/ui/form_t.h"
#include "records/ui/frm_dialog.h"
#include "records/ui/frm_dialog2.h"
#include "run/session_log.h"
#include "run/ui/frm_indicator.h"
#include "run/ui/frm_keika_time.h"
#include "run/ui/frm_keikoku.h"
#include "run/ui/frm_miss.h"
#include "run/ui/frm_niga_settei.h"
#include "run/ui/frm_setting.h"
#include "run/ui/key_guid.h"

namespace kt::testing_fixture {

namespace {

void WriteMarkupRecords(const QString& folder) {
  for (int mode = 0; mode < kModeCount; ++mode) {
    const QString path = TimeLogPath(folder, mode);
    // A missing file reads as empty bytes, and the log is built from those.
    TimeLog log = TimeLog::FromBytes(ReadWholeFile(path).value_or(QByteArray()));
    for (int k = 0; k < TimeLog::kTopListSize; ++k) {
      // Only places holding a real time, above 0 and below kEmptyPlaceTime, get the markup, so
      // empty places stay empty.
      if (log[k].Time <= 0 || log[k].Time >= TimeLog::kEmptyPlaceTime) continue;
      log[k].Name = kMarkup;
      if (k == 1) log[k].Date = kMarkup;
    }
    log[TimeLog::kTopLap10 + 1].Name = kMarkup;  // the last entry name
    EXPECT_TRUE(ReplaceFileContents(path, log.toBytes()).ok);
  }
  // Only the kanji mode (2) has a detail log from the fixture, so only that file is rewritten.
  const QString detailPath = DetailLogPath(folder, 2);
  DetailLog detail = DetailLog::FromBytes(ReadWholeFile(detailPath).value_or(QByteArray()));
  for (int s = 0; s < DetailLog::kSlotCount; ++s) {
    for (size_t w = 0; w < size_t(DetailRecord::kWordOrdinals); ++w)
      if (!detail[s].RunWordText[w].isEmpty()) detail[s].RunWordText.set(w, kMarkup);
    detail[s].KeyLetter.set(0, kMarkup);
  }
  EXPECT_TRUE(ReplaceFileContents(detailPath, detail.toBytes()).ok);
}

QByteArray MarkupRanking() {
  // Every participant's name and level.
  QByteArray bytes = test::RankingFixtureBytes();
  for (const char* level : {",XA\r", ",SS\r", ",SB\r", ",SC\r", ",XC\r", ",XE\r", ",SG\r", ",B\r", ",ZE\r", ",XS\r", ",-\r"})
    bytes.replace(level, QByteArray(",<b>") + QByteArray(level + 1).chopped(1) + "</b>\r");
  // A name is wrapped wherever it appears in the bytes.
  for (const char* name : {"Alice", "Bob", "Kanou"}) bytes.replace(name, QByteArray("<b>") + name + "</b>");
  return bytes;
}

// A record of the wide desk: a slow run of even laps (100 % stability), under a twelve-byte name.
TimeRecord WideRun(float seconds) {
  TimeRecord run;
  run.Name = u"ＷＷＷＷＷＷ"_qs;
  run.Time = seconds;
  // Every lap gets the same share: a 212 s run gives laps of 26.5 s each.
  run.Lap.fill(seconds / 8);
  run.Misses = 99;
  run.Date = u"26.12.14"_qs;
  return run;
}

void WriteWideRecords(Desk& d) {
  const QString folder = d.dir.path();
  const QDate today = d.clock.now().date();
  for (int mode = 0; mode < kModeCount; ++mode) {
    TimeLog log;
    // The best run four-digit fast, the slowest over 200 s.
    for (int k = 0; k < TimeLog::kTopListSize; ++k) log[k] = WideRun(k == 0 ? 10.5f : 100 + float(k) * 1.125f);
    for (int k = TimeLog::kTopSpeed10; k <= TimeLog::kFirstSpeed10 + 1; ++k) log[k].Lap.fill(2285.714f);
    for (int k = TimeLog::kTopLap10; k <= TimeLog::kTopLap10 + 1; ++k) log[k].Lap.fill(12.5f);
    // This entry lies outside the loop above, so it is given the twelve-byte name on its own, just
    // as the markup desk puts markup there.
    log[TimeLog::kTopLap10 + 1].Name = u"ＷＷＷＷＷＷ"_qs;
    EXPECT_TRUE(ReplaceFileContents(TimeLogPath(folder, mode), log.toBytes()).ok);
  }
  // A year of practice days, 300 runs a mode each, none of them fast.
  PastLog past;
  for (int k = 0; k < PastLog::kFoldedDays; ++k) {
    DayRecord& day = past[k];
    // Day k is today minus k days, written as yy.MM.dd, so the newest day comes first.
    day.DayDate = today.addDays(-k).toString(u"yy.MM.dd"_qs);
    for (ModeDay& m : day.Modes) m = ModeDay{212.0f, -1, 300};
  }
  EXPECT_TRUE(ReplaceFileContents(PastLogPath(folder), past.toBytes()).ok);
  // A day of two hundred runs and of interrupted ones.
  QStringList runs, escapes;
  for (int k = 0; k < 200; ++k) {
    // The runs start at 08:00 and fall one minute apart, so the 200 lines run to 11:19, with the
    // mode cycling through k % kModeCount.
    const QDateTime at(today, QTime(8, 0).addSecs(k * 60));
    runs << HistoryRecordLine(at, k % kModeCount, WideRun(212.0f), u"-"_qs, 99, 99);
    escapes << HistoryEscapeLine(at, k % kModeCount, 399.999f, WideRun(212.0f).Lap);
  }
  // Lines are joined with CRLF, end with one, and are encoded to CP932 before writing.
  EXPECT_TRUE(ReplaceFileContents(HistoryRecordPath(folder, today), ToCp932(runs.join(u"\r\n") + u"\r\n"_qs)).ok);
  EXPECT_TRUE(ReplaceFileContents(HistoryEscapePath(folder, today), ToCp932(escapes.join(u"\r\n") + u"\r\n"_qs)).ok);
  // Long sessions every day of the month.
  for (int k = 0; k < 28; ++k) {
    // The day number is zero-padded to two digits, so k = 0 gives 01 and the 28 sessions cover
    // days 01 to 28.
    BootLineFields session{u"Dec.%1.26"_qs.arg(k + 1, 2, 10, QChar(u'0')), u"08:00:00"_qs,
                           u"Dec.%1.26"_qs.arg(k + 1, 2, 10, QChar(u'0')), u"23:59:59"_qs, 57599, 99999, 99999, 99999, 99999};
    EXPECT_TRUE(AppendBootLine(folder, today, session).ok);
  }
}

}  // namespace

// Order matters: settings first, then every file, and the main window last, so that it opens on
// the finished folder with its services pointing at this desk's ticks and clock.
Desk::Desk(DeskFiles files, int displaySize) : files(files) {
  const bool markup = files == DeskFiles::Markup;
  SetWindowTestSettings(state, dir.path());
  state.DisplaySize() = displaySize;
  state.FrameHeight = 900;
  test::WriteFixtureFolder(dir.path(), markup ? MarkupRanking() : test::RankingFixtureBytes());
  // The kanji fixtures give mode 2 real places, which the markup rewrite then finds to change.
  EXPECT_TRUE(ReplaceFileContents(TimeLogPath(dir.path(), 2), RecordFixture("TimeKNJ.log")).ok);
  EXPECT_TRUE(ReplaceFileContents(DetailLogPath(dir.path(), 2), RecordFixture("DtldKNJ.log")).ok);
  QDir(dir.path()).mkdir(QString::fromUtf16(RecordFiles::kHistoryFolder));
  if (markup) {
    WriteMarkupRecords(dir.path());
    state.EntryName = kMarkup;
    state.EntryHandleName() = kMarkup;
  }
  // The wide records replace the time logs of every mode, including the kanji fixture just
  // written.
  if (files == DeskFiles::Wide) WriteWideRecords(*this);
  services.ticks = &ticks;
  services.clock = &clock;
  services.builder = BuildSakuraText;
  main = std::make_unique<frmMain>(state, services);
  main->show();
}

ResultAnchor Desk::Anchor() const {
  // The anchor is fixed offsets from the main window's client top (60 px and 200 px) with fixed
  // captions, so the result dialogs open at the same spot on every desk.
  ResultAnchor anchor;
  anchor.mainFrame = main->frameGeometry();
  anchor.mainClient = main->geometry();
  anchor.indicatorBottom = main->geometry().top() + 60;
  anchor.panelBottom = main->geometry().top() + 200;
  anchor.levelCaption = QStringLiteral("SS");
  anchor.missCaption = QStringLiteral("2");
  return anchor;
}

namespace {

// The two buttons that may close the settings dialogs.
const std::set<QString> kOkCancel = {u"Command1"_qs, u"Command2"_qs};

QWidget* OpenKanjiTop15(Desk& d) {
  // Mode 2 is the kanji mode, whose records the desk fills from the fixtures.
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

// The panel after a replay of a run whose first keystrokes are its fastest: the average bar starts
// full, so the marker of its farthest point stands past the scale's right end all along. Shown
// with the speed meter (panel mode 2) or with the graph box over the meter (mode 1).
QWidget* OpenReplayedPanel(Desk& d, int panelMode) {
  d.state.ModeIndex = 2;
  d.state.DetailKind = 1;
  d.state.DetailGraphMode() = panelMode;
  TypedRunScript script;
  // The first 20 keystrokes come 20 ms apart and the rest 150 ms apart, so the run is fastest at
  // its start; every slot holds this same run.
  script.stepMs = [](int p) -> int64_t { return p < 20 ? 20 : 150; };
  script.misses = {};
  DetailLog log;
  for (int s = 0; s < DetailLog::kSlotCount; ++s) log[s] = TypedRun(script);
  EXPECT_TRUE(ReplaceFileContents(DetailLogPath(d.dir.path(), 2), log.toBytes()).ok);
  auto w = std::make_unique<FormD>(d.state, nullptr, FormDHooks{}, &d.ticks);
  EXPECT_TRUE(w->Load());
  FormD* detail = w.get();
  d.Show(std::move(w));
  // The replay is started, then the desk's tick source jumps 120 000 ms, so that a single timer
  // tick must find no replay still running.
  detail->Command2->click();
  d.ticks.now += 120000;
  detail->Timer2Tick();
  EXPECT_FALSE(detail->ReplayRunning());
  return detail;
}

QWidget* OpenKanjiReference(Desk& d) {
  d.state.ModeIndex = 2;
  auto w = std::make_unique<frmReference>(d.state, d.main.get());
  w->Load();
  return d.Show(std::move(w));
}

QWidget* OpenKanjiKanaResults(Desk& d) {
  d.state.ModeIndex = 2;
  return d.Show(std::make_unique<frmRomeBetu>(d.state, d.main->size(), d.main.get()));
}

QWidget* OpenHeavyComparison(Desk& d) {
  d.state.ModeIndex = 2;
  HeavyRecord record;
  record.caption = u"最高記録詳細 〔 漢字 〕"_qs;
  record.total = u"52.345"_qs;
  record.grade = u"SC"_qs;
  record.laps.fill(u"6.543"_qs);
  record.lapGrades.fill(u"SC"_qs);
  return d.Show(std::make_unique<frmHeavy>(d.state, record, HistoryDayFiles(HistoryFolderPath(d.state.ProgramFolder)), d.clock,
                                           d.main.get()));
}

QWidget* OpenRankingView(Desk& d) {
  auto w = std::make_unique<frmWebrkg>(d.state);
  // Opened paths are collected in the desk's handedOver list, so clicks in the view only record
  // what they hand over.
  w->openFile = [&d](const QString& path) { d.handedOver << path; };
  EXPECT_TRUE(w->Load(d.main.get()));
  return d.Show(std::move(w));
}

QWidget* OpenEntryForm(Desk& d) {
  FormSoufuHooks hooks;
  // The link handler records the address and reports success, so the form never takes its failure
  // path here.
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

QWidget* OpenWeakDrill(Desk& d) {
  d.state.ModeIndex = 0;
  d.state.WeakThreshold = kDrillMargin;
  EXPECT_TRUE(WriteWeakWordRecords(d.dir.path()));
  // The loop scans indexes from 1 upward with SpellCha 1; GetModeWord leaves word unchanged for an
  // index without an entry, so those indexes are just passed over until a six-letter romaji turns
  // up.
  if (d.files == DeskFiles::Wide) {
    // The weakest word has six romaji letters: at the best run's pace its limit is over 10 s.
    WordStatsLog words = WordStatsLog::FromBytes(ReadWholeFile(WordStatsLogPath(d.dir.path(), 0)).value_or(QByteArray()));
    WordEntry word;
    int index = 0;
    do GetModeWord(word, 0, ++index, 1);
    while (word.WordRomaji.size() != 6);
    // Ten records of 9.999 s are pushed onto that word's statistics.
    for (int k = 0; k < 10; ++k) words.Records[size_t(index)].push(9.999f, 9.999f);
    EXPECT_TRUE(ReplaceFileContents(WordStatsLogPath(d.dir.path(), 0), words.toBytes()).ok);
  }
  // A word chosen, so that Start has something to start.
  QWidget* w = d.Show(LoadFrmNigate(d.main.get(), d.state));
  QTest::keyClick(w, Qt::Key_F1);
  return w;
}

QWidget* OpenWarningBox(Desk& d) {
  auto w = std::make_unique<frmKeikoku>(d.main.get(), 4, false, d.state.FrameHeight, d.main->frameGeometry(), 3000);
  w->SetMessage(u"ミスが制限回数に達しました。"_qs);
  return d.Show(std::move(w));
}

// Twenty practice days: the calendar's page buttons are live.
QWidget* OpenCalendar(Desk& d) {
  PastLog log = PastLog::FromBytes(ReadWholeFile(PastLogPath(d.dir.path())).value_or(QByteArray()));
  // The wide desk already holds a year of practice days, so the twenty added days are left out for
  // it.
  if (d.files != DeskFiles::Wide)
    for (int k = 0; k < 20; ++k) AddRunToPastLog(log, QDate(2026, 11, 1).addDays(k).toString(u"yy.MM.dd"_qs), 60, 5, 0);
  EXPECT_TRUE(ReplaceFileContents(PastLogPath(d.dir.path()), log.toBytes()).ok);
  return d.Show(LoadFrmRireki(nullptr, d.state));
}

}  // namespace

const std::vector<WindowCase>& ProgramWindows() {
  // The table is built once. Each case holds a name, an opener returning the shown window, and the
  // object names of the controls allowed to close it; the cases with an empty set may not be
  // closed by any click.
  static const std::vector<WindowCase> all = {
      {"frmMain", [](Desk& d) -> QWidget* { return d.main.get(); }, {}},
      // The miss count at its widest a user sees: 99, under a limit of 99 (the next miss stops the run).
      {"frmMain_99misses",
       [](Desk& d) -> QWidget* {
         // Sets the miss figure straight on the label, with no run played.
         d.main->lblMissNo->SetFigureText(u"99"_qs);
         return d.main.get();
       },
       {}},
      {"frmSetting", [](Desk& d) { return d.Show(std::make_unique<frmSetting>(*d.main, d.state)); }, kOkCancel},
      {"frmMiss", [](Desk& d) { return d.Show(std::make_unique<frmMiss>(*d.main, d.state)); }, kOkCancel},
      {"frmNigaSettei", [](Desk& d) { return d.Show(std::make_unique<frmNigaSettei>(*d.main, d.state)); }, kOkCancel},
      {"frmKeikaTime", [](Desk& d) { return d.Show(std::make_unique<frmKeikaTime>(*d.main, d.state)); }, kOkCancel},
      {"frmIndicator", [](Desk& d) { return d.Show(std::make_unique<frmIndicator>(*d.main, d.state)); }, kOkCancel},
      {"frmKeikoku", OpenWarningBox, {u"Command1"_qs}},
      {"KeyGuid", [](Desk& d) { return d.Show(std::make_unique<KeyGuid>(d.state, d.main.get(), QPoint(40, 40))); }, {}},
      {"frmDialog", OpenPlaceDialog, {u"Command1"_qs}},
      {"frmDialog2",
       [](Desk& d) { return d.Show(std::make_unique<frmDialog2>(d.state, d.Anchor(), u"Time: 50.000s"_qs)); },
       {u"Command1"_qs}},
      {"FormT", OpenKanjiTop15, {u"Command1"_qs}},
      {"FormD", OpenKanjiDetail, {u"Command1"_qs}},
      {"FormD_ReplayedMeter", [](Desk& d) { return OpenReplayedPanel(d, 2); }, {u"Command1"_qs}},
      {"FormD_ReplayedGraph", [](Desk& d) { return OpenReplayedPanel(d, 1); }, {u"Command1"_qs}},
      {"frmReference", OpenKanjiReference, {u"Command1"_qs}},
      {"frmHeavy", OpenHeavyComparison, {u"Command2"_qs}},
      {"frmWebrkg", OpenRankingView, {u"Command1"_qs}},
      {"FormSoufu", OpenEntryForm, {u"Label1"_qs, u"Command1"_qs}},
      {"frmCopyOK", [](Desk& d) { return d.Show(std::make_unique<frmCopyOK>(d.main.get(), 4)); }, {u"Command1"_qs}},
      {"frmLoad", [](Desk& d) { return d.Show(std::make_unique<frmLoad>()); }, {}},
      {"frmRomeBetu", OpenKanjiKanaResults, {u"Command1"_qs}},
      {"frmSougou",
       [](Desk& d) { return d.Show(std::make_unique<frmSougou>(d.state, d.main->frameGeometry(), d.main.get())); },
       {u"Command1"_qs}},
      {"frmRireki", OpenCalendar, {u"Command1"_qs}},
      {"frmAllRireki", [](Desk& d) { return d.Show(LoadFrmAllRireki(nullptr, d.state, d.clock)); }, {u"Command1"_qs}},
      {"frmNigate", OpenWeakDrill, {u"Command2"_qs}},
      {"frmKidou", [](Desk& d) { return d.Show(LoadFrmKidou(nullptr, d.state, d.clock)); }, {u"Command1"_qs}},
  };
  return all;
}

StrayCloser::StrayCloser(std::function<bool(QWidget*)> keep) : keep_(std::move(keep)) {
  // The timer closes strays every 5 ms, even while a click is waiting inside a modal loop.
  QObject::connect(&timer_, &QTimer::timeout, [this] { CloseStrays(); });
  timer_.start(5);
}

void StrayCloser::CloseStrays() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Hidden windows, kept ones and non-modal windows stay; a modal dialog is rejected, and any
    // other modal window is closed.
    if (!w->isVisible() || keep_(w) || w->windowModality() == Qt::NonModal) continue;
    if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
    else w->close();
  }
}

namespace {

// Where a user hits the control: its middle and, in a list, its first rows; only what lies inside
// the window.
std::vector<QPoint> HitPoints(QWidget* window, QWidget* control) {
  // Hidden controls, separate windows and controls under 2 px in either direction get no points.
  if (!control->isVisibleTo(window) || control->isWindow() || control->width() < 2 || control->height() < 2) return {};
  std::vector<QPoint> points{control->rect().center()};
  // For an item view's viewport, up to three rows' centres in column 0 are added; visualRect gives
  // them in viewport coordinates, which are the control's own.
  if (auto* view = qobject_cast<QAbstractItemView*>(control->parentWidget()); view && view->viewport() == control) {
    for (int row = 0; row < 3 && view->model() && row < view->model()->rowCount(); ++row)
      points.push_back(view->visualRect(view->model()->index(row, 0)).center());
  }
  std::vector<QPoint> inWindow;
  for (const QPoint& p : points) {
    const QPoint at = control->mapTo(window, p);
    // A point counts only if it lies in the control and its mapped point lies in the window, so a
    // row past the visible part or a clipped control adds nothing.
    if (control->rect().contains(p) && window->rect().contains(at)) inWindow.push_back(at);
  }
  return inWindow;
}

}  // namespace

QWidget* PressMoveReleaseEach(const WindowCase& c, Desk& desk, QWidget* opened,
                              const std::function<void(QWidget* window)>& afterEach) {
  QPointer<QWidget> window = opened;
  StrayCloser closer([&desk](QWidget* w) {
    if (w == desk.main.get()) return true;
    for (const auto& kept : desk.windows)
      if (kept.get() == w) return true;
    return false;
  });
  // The count is taken once. Index i picks from a fresh list on every pass, so a window opened
  // again continues at the next control and not from the first.
  const int count = int(window->findChildren<QWidget*>().size());
  int clicked = 0;
  for (int i = 0; i < count; ++i) {
    // A window closed by a control is opened again, with its controls in the same order.
    if (!window || !window->isVisible()) {
      // Reopening relies on the opener creating the controls in the same order.
      window = c.open(desk);
      QApplication::processEvents();
    }
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    // Stops when the fresh window has fewer controls than the count taken at the start.
    if (i >= controls.size()) break;
    QWidget* control = controls[i];
    const QString name = control->objectName();
    const QString className = QString::fromLatin1(control->metaObject()->className());
    for (const QPoint& at : HitPoints(window, control)) {
      if (!window || !window->isVisible()) break;
      // The move is at most 3 × 2 px and at most a quarter of the control, so a 40×20 button moves
      // (3, 2) and an 8×6 one moves (2, 1).
      const QPoint moved = at + QPoint(std::min(3, control->width() / 4), std::min(2, control->height() / 4));
      QWindow* handle = window->windowHandle();
      EXPECT_TRUE(handle) << c.name;
      if (!handle) break;
      QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
      // If the press closed or replaced the window, its handle no longer matches, and the release
      // goes to the main window so that the button is not left held.
      if (window && handle == window->windowHandle()) QTest::mouseMove(handle, moved);
      if (window && handle == window->windowHandle()) QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, moved);
      else QTest::mouseRelease(desk.main->windowHandle(), Qt::LeftButton);  // the button is up again
      ++clicked;
      // Strays are closed at once, besides the timer, before queued events run.
      closer.CloseStrays();
      QApplication::processEvents();
      if (!window || !window->isVisible()) {
        // A closed window is a failure unless the clicked control's name is among the case's
        // closers.
        EXPECT_TRUE(c.closers.count(name)) << c.name << ": control " << i << " \"" << name.toStdString() << "\" ("
                                           << className.toStdString() << ") closed the window";
      } else {
        EXPECT_TRUE(window->isEnabled()) << c.name << ": control \"" << name.toStdString()
                                         << "\" left the window disabled";
        // afterEach runs only while the window is still open and enabled.
        if (afterEach) afterEach(window);
      }
    }
  }
  EXPECT_GT(clicked, 0) << c.name;
  // Ensures the caller gets back a shown window even when the last click closed it.
  if (!window || !window->isVisible()) window = c.open(desk);
  return window;
}

}  // namespace kt::testing_fixture
