#include "run/run_display.h"

#include "run/pattern_code.h"

namespace kt {

using namespace run_colors;

namespace {

QString CellText(QChar c) { return c.isNull() ? QString() : QString(c); }

bool PanelColumns(int p) {
  const int column = p % 50;
  return column >= 11 && column <= 44;
}

}  // namespace

bool RunDisplay::InSecondHalfPanelRows(int p) {
  const int row = p / 50;
  return p >= 0 && p < 400 && row >= 4 && row <= 6 && PanelColumns(p);
}

bool RunDisplay::InFirstHalfPanelRows(int p) {
  const int row = p / 50;
  return p >= 0 && p < 400 && row >= 1 && row <= 3 && PanelColumns(p);
}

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
    cell.visible = p != 401;
  }
  for (CellLook& cell : big) {
    cell.text.clear();
    cell.color = kBlack;
  }
  for (CellLook& cell : kana) {
    cell.text.clear();
    cell.color = kWindowBack;
    cell.back = kWindowBack;
    cell.leftAligned = false;
  }
  panelVisible = false;
  dirty_.all = true;
}

void RunDisplay::ShowLetter(int p, char letter, bool lowerCase) {
  QChar c = letter ? QChar::fromLatin1(letter) : QChar();
  if (!lowerCase) c = c.toUpper();
  CellLook& cell = moji[size_t(p)];
  const QString text = CellText(c);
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
    if (gap || EndsDisplayCharacter(text.RunPattern[size_t(p)])) ++covered;
    // Every cell starts the run visible; only the panel's rows are hidden below.
    cell.visible = true;
  }
  if (text.RunRomaji[399] != kGapLetter && !EndsDisplayCharacter(text.RunPattern[399])) ++covered;
  moji[kCover].visible = false;

  for (int p = 0; p <= 50 && text.RunRomaji[size_t(p)] != kGapLetter; ++p) moji[size_t(p)].bold = true;

  for (int c = 0; c < kKanaCount; ++c) {
    CellLook& cell = kana[size_t(c)];
    cell.text = CellText(text.KanaText[size_t(c)]);
    cell.leftAligned = text.KanaLeftAligned[size_t(c)];
    cell.color = kBlack;
    if (text.KanaPlaceName[size_t(c)]) cell.color = kPlaceName;
    if (c >= covered) cell.color = kTyped;
    if (cell.text == QStringLiteral("_")) cell.color = kWindowBack;
  }
  for (int j = 3; j < kBigCount; ++j) {
    big[size_t(j)].text = kana[size_t(j - 3)].text;
    big[size_t(j)].color = kana[size_t(j - 3)].color;
  }
  if (!flowingCharsOff) {
    for (int p = 0; p < RunText::RunLength; ++p)
      if (InSecondHalfPanelRows(p)) moji[size_t(p)].visible = false;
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

void RunDisplay::AcceptKey(const RunText& text, int p, int& kanaCursor, bool lowerCase) {
  moji[size_t(p)].color = kTyped;
  TouchMoji(p);
  if (kanaCursor < kKanaCount) {
    kana[size_t(kanaCursor)].color = NormalKanaColor(text, kanaCursor);
    TouchKana(kanaCursor);
    big[3].color = kana[size_t(kanaCursor)].color;
    dirty_.big = true;
  }
  if (AdvancesDisplayCursor(text.RunPattern[size_t(p)])) {
    if (kanaCursor < kKanaCount) kana[size_t(kanaCursor)].color = kDone;
    ++kanaCursor;
    RefreshPanel(kanaCursor);
  }
  // The matcher may have rewritten this letter and the two after it.
  for (int q = p; q <= p + 2 && q < kMojiCount; ++q) ShowLetter(q, text.RunRomaji[size_t(q)], lowerCase);
}

void RunDisplay::GapStep(const RunText& text, int p, int& kanaCursor) {
  if (kanaCursor < kKanaCount) {
    kana[size_t(kanaCursor)].color = kDone;
    TouchKana(kanaCursor);
  }
  ++kanaCursor;
  moji[size_t(p)].color = kTyped;
  TouchMoji(p);
  RefreshPanel(kanaCursor);
  // The next word turns bold, the one just typed back to normal weight.
  for (int q = p + 1; q <= p + 50 && q < RunDisplay::kCover && text.RunRomaji[size_t(q)] != kGapLetter; ++q) {
    moji[size_t(q)].bold = true;
    TouchMoji(q);
  }
  for (int q = p - 1; q >= p - 50 && q >= 0 && text.RunRomaji[size_t(q)] != kGapLetter; --q) {
    moji[size_t(q)].bold = false;
    TouchMoji(q);
  }
}

void RunDisplay::Miss(RunText& text, int p, int kanaCursor) {
  moji[size_t(p)].color = kRed;
  TouchMoji(p);
  if (kanaCursor < kKanaCount) {
    kana[size_t(kanaCursor)].color = kRed;
    TouchKana(kanaCursor);
    text.KanaMissed[size_t(kanaCursor)] = true;
  }
  big[3].color = kRed;
  dirty_.big = true;
}

void RunDisplay::ReleaseMiss(const RunText& text, int p, int kanaCursor, uint32_t modeColor) {
  moji[size_t(p)].color = modeColor;
  TouchMoji(p);
  if (kanaCursor < kKanaCount) {
    kana[size_t(kanaCursor)].color = NormalKanaColor(text, kanaCursor);
    TouchKana(kanaCursor);
    big[3].color = kana[size_t(kanaCursor)].color;
    dirty_.big = true;
  }
}

void RunDisplay::UnboldLastWord() {
  for (int p = 399; p >= 350 && moji[size_t(p)].text != QStringLiteral("_"); --p) {
    moji[size_t(p)].bold = false;
    TouchMoji(p);
  }
}

void RunDisplay::SwapPanelRows() {
  for (int p = 0; p < RunText::RunLength; ++p) {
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
    cell.color = text.KanaMissed[size_t(c)] ? kRed : kBlack;
    if (cell.text == QStringLiteral("_")) cell.color = kWindowBack;
    TouchKana(c);
  }
  moji[399].bold = false;
  TouchMoji(399);
}

}  // namespace kt
