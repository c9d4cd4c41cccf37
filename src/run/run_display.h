#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/run_text.h"
#include "run/accept_step.h"
#include "run/run_colors.h"

namespace kt {

// What one label of the run display shows.
struct CellLook {
  QString text;
  uint32_t color = run_colors::kBlack;
  uint32_t back = run_colors::kButtonFace;
  bool bold = false;
  bool visible = true;
  bool leftAligned = false;
  int boxSlot = -1;  // compact mode: its place 0..3 in the romaji box, -1 parked or in the grid
};

// The run display as data: the romaji cells, the display cells and the flowing characters, with
// the rules that colour and fill them. The window copies the cells that changed into its labels.
class RunDisplay {
 public:
  static constexpr int kMojiCount = 402;  // 0..399 typed, 400 the cover, 401 never shown
  static constexpr int kCover = 400;
  static constexpr int kKanaCount = 281;
  static constexpr int kBigCount = 15;

  std::array<CellLook, kMojiCount> moji;
  std::array<CellLook, kKanaCount> kana;
  std::array<CellLook, kBigCount> big;
  bool panelVisible = false;
  // Compact mode: the panel is the strip and always shown, lblBig(0) takes the countdown, and a
  // miss shows the letters around it in the romaji box.
  bool compact = false;

  // READY: the cover in the mode's colour over an empty grid, empty display cells.
  void Reset(uint32_t modeColor);

  // Compact mode's countdown figure in lblBig(0).
  void ShowCountdownFigure(const QString& figure);

  // GO: fills both grids from the run text and returns how many display cells the run covers.
  int Go(const RunText& text, bool lowerCase, bool flowingCharsOff);

  // The text of romaji cell p in the chosen case.
  void ShowLetter(int p, char letter, bool lowerCase);

  // What one judged keystroke changes: the romaji cell judged and any letters rewritten after it,
  // the display cell concerned, the bold word, and the flowing panel after an advance.
  void ApplyKey(const KeyResult& result, const RunText& text, int kanaCursor, bool lowerCase, uint32_t modeColor);

  // After lap 4, unless the panel is off: the panel moves over the first half's rows.
  void SwapPanelRows();
  // After lap 8: every display cell black, red where a miss happened, gaps blank.
  void RedrawAfterRun(const RunText& text);

  // The cells changed since the last call, for the window to copy.
  struct Dirty {
    std::vector<int> moji, kana;
    bool big = false;
    bool all = false;
  };
  Dirty TakeDirty();

  // The romaji cells the panel covers in each half of the run.
  static bool InSecondHalfPanelRows(int p);
  static bool InFirstHalfPanelRows(int p);

 private:
  void RefreshPanel(int kanaCursor);
  void ShowBox(int p);
  void ParkBox(int p);
  uint32_t NormalKanaColor(const RunText& text, int c) const;
  void TouchMoji(int p);
  void TouchKana(int c);
  // A cell's one character as a string made once: GO fills some 700 cells from a few dozen.
  const QString& CellText(QChar c);

  std::vector<uint8_t> mojiDirty_ = std::vector<uint8_t>(kMojiCount, 0);
  std::vector<uint8_t> kanaDirty_ = std::vector<uint8_t>(kKanaCount, 0);
  Dirty dirty_;
  std::unordered_map<char16_t, QString> cellTexts_;
};

}  // namespace kt
