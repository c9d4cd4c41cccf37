#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/run_text.h"
#include "records/time_log.h"
#include "run/keystroke_matcher.h"
#include "run/run_clock.h"
#include "run/run_display.h"
#include "run/run_services.h"

namespace kt {

struct SharedState;
class WallClock;

enum class RunPhase { Ready, Building, Countdown, Running, Finishing };

// The labels around the grids, as data.
struct RunLabels {
  QString label3;                 // countdown and " GO!"
  uint32_t label3Color = run_colors::kBlack;
  QString keikaTime = QStringLiteral(" 0.0 ");
  std::array<QString, 8> lapTime;
  bool lapTimesVisible = false;
  QString label10 = QStringLiteral("-");  // level code
  QString label10Font;
  QString missNo = QStringLiteral("0");
  bool label9Visible = false;
  TargetResult target;
  int panelTop = 3990;            // Picture1's top, twips
  std::array<bool, 8> lapMarks{};  // compact mode: the lap's mark is black once the lap is closed
};

// One run from READY to its end, without widgets: the countdown, GO, each keystroke's effect on the
// run display, the laps, the clock and the end of the run. Every tick comes from the TickSource.
class RunController {
 public:
  RunController(SharedState& state, const TickSource& ticks, const WallClock& clock);

  // The run's part of the reset to READY.
  void Reset();

  // READY pressed: builds the text and starts the countdown. False when the build found no text.
  bool Build(const RunTextBuilder& builder);

  // One countdown tick; true when it reached GO (which has then run).
  bool CountdownTick();

  struct KeyOutcome {
    Verdict verdict = Verdict::Ignored;
    std::optional<RunStop> stop;
    bool finished = false;  // lap 8 closed and the run stands to be recorded
  };
  // One key, with the window system's stamp of it (0: none, see KeyStamps).
  KeyOutcome Key(char16_t key, uint64_t stamp = 0);
  // The window system's stamp of an event before the run's keys (the press that starts it): it
  // tells where the stamps lie on the run's ticks.
  void InputSeen(uint64_t stamp);

  // One run-clock tick; a stop when the run passed 400 s.
  std::optional<RunStop> ClockTick();

  RunPhase phase() const { return phase_; }
  bool RunClockRunning() const { return phase_ == RunPhase::Running; }

  RunText text;
  RunDisplay display;
  RunClock clock;
  RunLabels labels;
  TimeRecord CurrentRun;  // the run being typed

  int Position() const { return matcher_.Position(); }
  int KanaCursor() const { return matcher_.Progress().kanaCursor; }
  int MissCount() const { return matcher_.MissCount(); }
  float ElapsedSeconds = 0;
  int64_t ReadyTick = 0;
  int CountdownDelay = 4;  // 4 shows 3, 2, 1 before GO; 1 starts at the first tick
  float LapTarget = 0;     // seconds per lap; 0 = no target
  // GO and every accepted key call this once the display data are updated and before the tick of
  // the position reached is read (PosTick(0) at GO): the window draws them here.
  std::function<void()> DisplayUpdated;

 private:
  int ReadyPanelTop() const;  // where the panel stands at READY and at GO
  void Go(int64_t startTick);
  std::optional<RunStop> EndLap(int k, int64_t end);
  bool LowerCase() const;
  bool Compact() const;

  SharedState& state_;
  const TickSource& ticks_;
  const WallClock& clock_;
  KeystrokeMatcher matcher_{text};
  KeyStamps keyStamps_;
  RunPhase phase_ = RunPhase::Ready;
  uint32_t modeColor_ = 0;
  int64_t keikaTenth_ = -1;  // the tenth of a second the elapsed-time text shows
};

}  // namespace kt
