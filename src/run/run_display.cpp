/*
 * Holds the run window's cells as data (romaji grid cells in `moji`, kana cells in `kana`, the
 * panel's `big` cells) and records which ones changed so the window redraws only those. `Reset`
 * sets up READY in the mode's colour, `Go` fills everything from the RunText at GO, `ApplyKey`
 * applies each KeyResult of a key, `SwapPanelRows` moves the hidden rows, and `RedrawAfterRun`
 * recolours the kana at the end. Changed cells go through `TouchMoji` and `TouchKana`, whose
 * per-cell flags let each index enter its list once until `TakeDirty` hands the lists over and
 * clears the flags.
 */
#include "run/run_display.h"

#include <algorithm>

#include "core/pattern_code.h"

namespace kt {

using namespace run_colors;

namespace {

// The display cell after each word, drawn blank on the window's background.
bool IsGapCell(const CellLook& cell) { return cell.text == u"_"; }

// Columns 11..44 of the three rows from firstRow: where the panel stands over the romaji grid.
bool InPanelRows(int p, int firstRow) {
  // The grid is 50 cells wide, so its 400 cells make rows 0..7. For example, p = 230 is row 4,
  // column 30, which lies inside the rows that start at row 4.
  const int row = p / 50;
  const int column = p % 50;
  return p >= 0 && p < 400 && row >= firstRow && row <= firstRow + 2 && column >= 11 && column <= 44;
}

}  // namespace

const QString& RunDisplay::CellText(QChar c) {
  auto it = cellTexts_.find(c.unicode());
  // One string is cached per character, so repeated letters share a QString. A null QChar maps to
  // an empty string, which is how an empty cell is drawn.
  if (it == cellTexts_.end()) it = cellTexts_.emplace(c.unicode(), c.isNull() ? QString() : QString(c)).first;
  return it->second;
}

bool RunDisplay::InSecondHalfPanelRows(int p) { return InPanelRows(p, 4); }

bool RunDisplay::InFirstHalfPanelRows(int p) { return InPanelRows(p, 1); }

void RunDisplay::TouchMoji(int p) {
  if (!mojiDirty_[size_t(p)]) {
    mojiDirty_[size_t(p)] = 1;
    dirty_.moji.push_back(p);
  }
}

void RunDisplay::TouchKana(int c) {
  if (!kanaDirty_[size_t(c)]) {
    kanaDirty_[size_t(c)] = 1;
    dirty_.kana.push_back(c);
  }
}

RunDisplay::Dirty RunDisplay::TakeDirty() {
  // The lists are moved out and the flags cleared together, so a cell touched after this call is
  // listed again.
  Dirty out = std::move(dirty_);
  dirty_ = Dirty{};
  std::fill(mojiDirty_.begin(), mojiDirty_.end(), 0);
  std::fill(kanaDirty_.begin(), kanaDirty_.end(), 0);
  return out;
}

void RunDisplay::Reset(uint32_t modeColor) {
  for (int p = 0; p < kMojiCount; ++p) {
    CellLook& cell = moji[size_t(p)];
    cell.text.clear();
    cell.back = modeColor;
    cell.color = modeColor;
    cell.bold = false;
    // The compact strip hides the romaji grid.
    cell.visible = p != 401 && !(compact && p < RunText::RunLength);
    cell.boxSlot = -1;
  }
  for (CellLook& cell : big) {
    cell.text.clear();
    cell.color = kBlack;
  }
  // The countdown figures are red.
  if (compact) big[0].color = kRed;
  for (CellLook& cell : kana) {
    cell.text.clear();
    cell.color = kWindowBack;
    cell.back = kWindowBack;
    cell.leftAligned = false;
  }
  panelVisible = compact;
  dirty_.all = true;
}

void RunDisplay::ShowCountdownFigure(const QString& figure) {
  if (!compact || big[0].text == figure) return;
  big[0].text = figure;
  dirty_.big = true;
}

// The cells before, at and after position p, side by side in the romaji box.
void RunDisplay::ShowBox(int p) {
  for (int q = std::max(p - 1, 0); q <= std::min(p + 2, RunText::RunLength - 1); ++q) {
    CellLook& cell = moji[size_t(q)];
    // boxSlot runs from 0 for the cell before p to 3 for the cell two after it. At p = 0 the loop
    // starts at 0, so slot 0 stays empty.
    cell.boxSlot = q - p + 1;
    cell.visible = true;
    cell.bold = false;
    TouchMoji(q);
  }
}

void RunDisplay::ParkBox(int p) {
  for (int q = std::max(p - 1, 0); q <= std::min(p + 2, RunText::RunLength - 1); ++q) {
    CellLook& cell = moji[size_t(q)];
    // A cell that is already parked and hidden is skipped, so it is not redrawn for nothing.
    if (cell.boxSlot < 0 && !cell.visible) continue;
    cell.boxSlot = -1;
    cell.visible = false;
    TouchMoji(q);
  }
}

void RunDisplay::ShowLetter(int p, char letter, bool lowerCase) {
  // A zero letter gives a null QChar and so an empty cell. Upper-casing leaves it null.
  QChar c = letter ? QChar::fromLatin1(letter) : QChar();
  if (!lowerCase) c = c.toUpper();
  CellLook& cell = moji[size_t(p)];
  const QString& text = CellText(c);
  // The cell is marked changed only when its text really differs.
  if (cell.text != text) {
    cell.text = text;
    TouchMoji(p);
  }
}

int RunDisplay::Go(const RunText& text, bool lowerCase, bool flowingCharsOff) {
  int covered = 0;
  for (int p = 0; p < RunText::RunLength; ++p) {
    CellLook& cell = moji[size_t(p)];
    cell.back = kButtonFace;
    ShowLetter(p, text.RunRomaji[size_t(p)], lowerCase);
    const bool gap = text.RunRomaji[size_t(p)] == kGapLetter;
    if (gap) cell.color = kButtonFace;
    // `covered` counts the display characters: one for each gap cell and one for each cell that
    // ends a character.
    if (gap || EndsDisplayCharacter(text.RunPattern[size_t(p)])) ++covered;
    // Every cell starts the run visible; only the panel's rows are hidden below.
    cell.visible = true;
  }
  // A last cell that neither is a gap nor ends a character still counts as one more character.
  if (text.RunRomaji[399] != kGapLetter && !EndsDisplayCharacter(text.RunPattern[399])) ++covered;
  moji[kCover].visible = false;

  // The first word is bold, up to its gap but never past position 50.
  for (int p = 0; p <= 50 && text.RunRomaji[size_t(p)] != kGapLetter; ++p) moji[size_t(p)].bold = true;

  for (int c = 0; c < kKanaCount; ++c) {
    CellLook& cell = kana[size_t(c)];
    cell.text = CellText(text.KanaText[size_t(c)]);
    cell.leftAligned = text.KanaLeftAligned[size_t(c)];
    cell.color = kBlack;
    if (text.KanaPlaceName[size_t(c)]) cell.color = kPlaceName;
    // Kana cells from `covered` on have no romaji in the run and are drawn in the typed colour.
    if (c >= covered) cell.color = kTyped;
    if (IsGapCell(cell)) cell.color = kWindowBack;
  }
  // Panel slot 3 holds the kana at the cursor, so at GO slots 3 onward mirror kana 0 onward, the
  // same layout `RefreshPanel` uses.
  for (int j = 3; j < kBigCount; ++j) {
    big[size_t(j)].text = kana[size_t(j - 3)].text;
    big[size_t(j)].color = kana[size_t(j - 3)].color;
  }
  if (!flowingCharsOff) {
    for (int p = 0; p < RunText::RunLength; ++p)
      if (InSecondHalfPanelRows(p)) moji[size_t(p)].visible = false;
    panelVisible = true;
  }
  if (compact) {
    // The strip shows no grid: a romaji cell appears only in the box after a miss.
    for (int p = 0; p < RunText::RunLength; ++p) moji[size_t(p)].visible = false;
    big[0].text.clear();
    big[0].color = kDone;
    panelVisible = true;
  }
  dirty_.all = true;
  return covered;
}

uint32_t RunDisplay::NormalKanaColor(const RunText& text, int c) const {
  return text.KanaPlaceName[size_t(c)] ? kPlaceName : kButtonText;
}

void RunDisplay::RefreshPanel(int kanaCursor) {
  for (int j = 0; j < kBigCount; ++j) {
    // Slot j shows kana cursor-3+j. With kanaCursor 1, slot 0 is blank, slot 2 shows kana 0 and
    // slot 3 shows kana 1. A blank slot keeps its old colour.
    const int c = kanaCursor - 3 + j;
    CellLook& cell = big[size_t(j)];
    if (c < 0 || c >= kKanaCount) {
      cell.text.clear();
    } else {
      cell.text = kana[size_t(c)].text;
      cell.color = kana[size_t(c)].color;
    }
  }
  dirty_.big = true;
}

void RunDisplay::ApplyKey(const KeyResult& r, const RunText& text, int kanaCursor, bool lowerCase,
                          uint32_t modeColor) {
  const int p = r.position;
  // Bit i of letterMask redraws the letter at p+i. An Absorbed key redraws all three.
  for (int i = 0; i < 3 && p + i < kMojiCount; ++i)
    if ((r.letterMask & (1u << i)) || r.verdict == Verdict::Absorbed)
      ShowLetter(p + i, text.RunRomaji[size_t(p + i)], lowerCase);

  if (r.romajiMark != RomajiMark::None && p < kMojiCount) {
    CellLook& cell = moji[size_t(p)];
    cell.color = r.romajiMark == RomajiMark::Typed ? kTyped : r.romajiMark == RomajiMark::Missed ? kRed : modeColor;
    TouchMoji(p);
  }

  const int c = r.kanaCell;
  if (r.kanaMark != KanaMark::None && c >= 0 && c < kKanaCount) {
    CellLook& cell = kana[size_t(c)];
    switch (r.kanaMark) {
      case KanaMark::Normal:
        cell.color = NormalKanaColor(text, c);
        // Panel slot 3 is the cursor cell, so it takes the same colour as the marked kana.
        big[3].color = cell.color;
        break;
      case KanaMark::Completed:
        cell.color = kDone;
        break;
      case KanaMark::Missed:
        cell.color = kRed;
        big[3].color = kRed;
        break;
      case KanaMark::None:
        break;
    }
    TouchKana(c);
    dirty_.big = true;
  }
  if (r.advanced()) RefreshPanel(kanaCursor);
  if (compact) {
    // In compact mode the box appears only after a miss and is parked again once the key advances.
    if (r.advanced()) ParkBox(p);
    else if (r.verdict == Verdict::Miss || r.verdict == Verdict::BlockedMiss) ShowBox(p);
  }

  // Both bold ranges are clamped to 0..kCover-1, so an empty range (to < from) changes nothing.
  for (int q = std::max(r.boldOn.from, 0); q <= r.boldOn.to && q < kCover; ++q) {
    moji[size_t(q)].bold = true;
    TouchMoji(q);
  }
  for (int q = std::max(r.boldOff.from, 0); q <= r.boldOff.to && q < kCover; ++q) {
    moji[size_t(q)].bold = false;
    TouchMoji(q);
  }
}

void RunDisplay::SwapPanelRows() {
  for (int p = 0; p < RunText::RunLength; ++p) {
    // Rows 1..3 are hidden and rows 4..6 shown, so the panel now covers the first half's rows.
    if (InFirstHalfPanelRows(p)) {
      moji[size_t(p)].visible = false;
      TouchMoji(p);
    } else if (InSecondHalfPanelRows(p)) {
      moji[size_t(p)].visible = true;
      TouchMoji(p);
    }
  }
}

void RunDisplay::RedrawAfterRun(const RunText& text) {
  for (int c = 0; c < kKanaCount; ++c) {
    CellLook& cell = kana[size_t(c)];
    // After the run, a kana cell is red if it was missed and black otherwise, and gap cells take
    // the background colour.
    cell.color = text.KanaMissed[size_t(c)] ? kRed : kBlack;
    if (IsGapCell(cell)) cell.color = kWindowBack;
    TouchKana(c);
  }
  moji[399].bold = false;
  TouchMoji(399);
}

}  // namespace kt
