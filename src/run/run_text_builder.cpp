/*
 * Turns one mode's word list into a run text. Each drawn word writes its display characters into
 * the kana cells, followed by '_', and writes its romaji over the positions, letter by letter, by
 * pattern code and the user's spellings, with a gap after it. BuildRunText repeats whole attempts
 * until one fills 400 positions, keeps its display within the visible cells and ends on a letter.
 * Before each attempt it clears only what earlier attempts wrote.
 */
#include "run/run_text_builder.h"

#include <algorithm>

#include "core/mode_table.h"
#include "core/shared_state.h"
#include "words/word_lookup.h"

namespace kt {
namespace {

// Mode 1 indexes from this one up, and mode 2 indexes from the next one up, count as place names
// in IsPlaceNameIndex.
constexpr int kFirstKtknPlaceName = 2806;
constexpr int kFirstKnjPlaceName = 2521;

// Empties what an attempt wrote so that nothing of it survives into the next.
void ClearAttempt(RunText& text, int positions, int cells) {
  // positions and cells are the high-water marks over all earlier attempts, so only the prefix an
  // attempt could have touched is reset, not the whole arrays.
  std::fill_n(text.RunRomaji.begin(), positions, '\0');
  std::fill_n(text.RunPattern.begin(), positions, kGapCode);
  std::fill_n(text.PosWord.begin(), positions, 0);
  std::fill_n(text.KanaText.begin(), cells, QChar());
  std::fill_n(text.KanaPlaceName.begin(), cells, false);
}

}  // namespace

QString RunTextBuildFailedText() { return QStringLiteral("練習文を作成できませんでした。"); }

bool IsPlaceNameIndex(int mode, int32_t index) {
  return (mode == 1 && index >= kFirstKtknPlaceName) || (mode == 2 && index >= kFirstKnjPlaceName);
}

// Only an immediate repeat is redrawn, and only once. Example: remembered 5, draw 5, redraw 5
// returns 5 and remembered stays 5.
int32_t DrawWordIndex(Random& random, int32_t wordCount, int32_t& remembered) {
  int32_t draw = DrawIndex(random, wordCount);
  if (draw == remembered) return DrawIndex(random, wordCount);
  remembered = draw;
  return draw;
}

SpellingSettings SpellingOf(const SharedState& state) {
  return {state.SpellJi, state.SpellFu, state.SpellSha, state.SpellWho, state.SpellNn, state.SpellKa, state.SpellCha};
}

WordSource ModeWordSource(int mode, int spellCha) {
  WordSource source;
  source.ModeIndex = mode;
  const PracticeMode* row = FindMode(mode);
  source.WordCount = row != nullptr ? row->WordCount : 0;
  // mode and spellCha are captured by value, so the lookup does not depend on the caller's
  // variables.
  source.Lookup = [mode, spellCha](int32_t index, WordEntry& results) { GetModeWord(results, mode, index, spellCha); };
  return source;
}

bool IsLeftAlignedKana(QChar c) {
  switch (c.unicode()) {
    case u'み': case u'の': case u'ぬ': case u'か': case u'ふ': case u'へ': case u'が': case u'ぶ': case u'べ':
      return true;
    default:
      return false;
  }
}

// Codes that set dropNext stand for two romaji letters typed at one position. Example: romaji
// "abc" with such a code first writes first and first+1 from letters 0 and 2, puts the gap at
// first+2 and returns first+3.
int AppendWordPositions(RunText& text, const WordEntry& word, int ordinal, int first, const SpellingSettings& spelling) {
  const QString& romaji = word.WordRomaji;
  const QString& pattern = word.WordPattern;
  if (romaji.isEmpty() || pattern.size() != romaji.size()) return -1;
  int p = first;
  for (int k = 0; k < romaji.size(); ++k) {
    // Checked per letter: a long word starting near the end must not write past the arrays.
    if (p < 0 || p >= RunText::ArraySize) return -1;
    const char letter = romaji[k].toLatin1();
    const PatternCode code = pattern[k].toLatin1();
    char out = letter;
    PatternCode outCode = code;
    bool dropNext = false;
    switch (code) {
      case 'n': case 'u': dropNext = true; outCode = '1'; break;
      case 's': case 't': case 'o': case 'p': case 'w': dropNext = true; break;
      case 'c': out = 't'; dropNext = true; break;
      case 'k': out = 't'; break;
      case 'b': case 'e': out = 'j'; dropNext = true; break;
      case 'f': if (spelling.SpellFu == 1) out = 'f'; break;
      // The pattern code is rewritten whatever the spelling, here and for 'm', 'a' and 'i'.
      case 'l': if (spelling.SpellFu == 1) out = 'f'; outCode = '8'; break;
      case 'j': if (spelling.SpellJi == 1) out = 'j'; break;
      case 'm': if (spelling.SpellJi == 1) out = 'j'; outCode = '7'; break;
      case 'N': if (spelling.SpellNn == 1) out = 'x'; break;
      case 'x': case 'z': case 'V': case 'Q': case 'q': if (spelling.SpellKa == 1) out = 'c'; break;
      case 'a': if (spelling.SpellSha == 0) out = 'y'; outCode = '9'; break;
      case 'd': if (spelling.SpellSha == 0) out = 'y'; break;
      case 'g': if (spelling.SpellCha == 0) out = 't'; break;
      case 'h': if (spelling.SpellCha != 1) out = 'y'; break;
      case 'i': if (spelling.SpellCha != 1) out = 'y'; outCode = '9'; break;
      case 'W': if (spelling.SpellWho != 0) out = 'u'; break;
      case 'Y': if (spelling.SpellWho == 1) out = 'l'; else if (spelling.SpellWho == 2) out = 'x'; break;
      default: break;
    }
    text.RunRomaji[size_t(p)] = out;
    text.RunPattern[size_t(p)] = outCode;
    text.PosWord[size_t(p)] = ordinal;
    ++p;
    if (dropNext) ++k;
  }
  // The gap needs its own slot, so a word whose last letter lands on position 500 is refused.
  if (p >= RunText::ArraySize) return -1;
  text.RunRomaji[size_t(p)] = kGapLetter;
  text.RunPattern[size_t(p)] = kGapCode;
  text.PosWord[size_t(p)] = RunText::GapWord;
  return p + 1;
}

RunTextBuild BuildRunText(const WordSource& source, const SpellingSettings& spelling, Random& random) {
  RunTextBuild build;
  build.Message = RunTextBuildFailedText();
  if (source.WordCount <= 0 || !source.Lookup) return build;

  RunText& text = build.Text;
  WordEntry word;  // the lookup results; a draw without an entry repeats the previous word
  int32_t remembered = kNoRememberedDraw;
  int positionsUsed = 0, cellsUsed = 0;
  // remembered carries across attempts, so an attempt's first draw also avoids repeating the
  // previous attempt's last word.
  while (build.Attempts < kMaxBuildAttempts) {
    ++build.Attempts;
    ClearAttempt(text, positionsUsed, cellsUsed);
    int position = 0, cell = 0;
    bool full = false;
    for (int ordinal = 0; ordinal < RunText::MaxWords; ++ordinal) {
      const int32_t index = DrawWordIndex(random, source.WordCount, remembered);
      text.RunWordIndex[size_t(ordinal)] = index;
      source.Lookup(index, word);
      text.RunWordText[size_t(ordinal)] = word.WordText;

      const bool placeName = IsPlaceNameIndex(source.ModeIndex, index);
      // The word and its '_' must both fit; otherwise the attempt ends unfilled and is retried.
      if (cell + word.WordText.size() + 1 > RunText::CellCount) break;
      for (QChar c : word.WordText) {
        text.KanaText[size_t(cell)] = c;
        text.KanaPlaceName[size_t(cell)] = placeName;
        ++cell;
      }
      text.KanaText[size_t(cell++)] = QLatin1Char('_');

      const int next = AppendWordPositions(text, word, ordinal, position, spelling);
      // A refused word may have written letters up to the arrays' end before failing, so the whole
      // array counts as used for the next clear.
      positionsUsed = std::max(positionsUsed, next < 0 ? int(RunText::ArraySize) : next);
      if (next < 0) break;
      position = next;
      if (position >= RunText::RunLength) {
        full = true;
        break;
      }
    }
    cellsUsed = std::max(cellsUsed, cell);
    // An empty cell at VisibleCells means the display ended inside the visible cells. Position 399
    // is a gap when the last word ended at 398, and such an attempt is refused.
    if (full && text.KanaText[RunText::VisibleCells].isNull() &&
        text.RunRomaji[RunText::RunLength - 1] != kGapLetter) {
      // Alignment is worked out only for the kept attempt's cells.
      for (int c = 0; c < cell; ++c) text.KanaLeftAligned[size_t(c)] = IsLeftAlignedKana(text.KanaText[size_t(c)]);
      build.Ok = true;
      build.Message.clear();
      return build;
    }
  }
  // No half-written attempt is returned beside Ok false.
  build.Text = RunText{};
  return build;
}

}  // namespace kt
