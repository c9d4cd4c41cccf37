#pragma once
#include <QString>
#include <cstdint>
#include <functional>

#include "core/run_text.h"
#include "platform/random.h"
#include "words/word_entry.h"

namespace kt {

struct SharedState;

// The romaji display choices that shape a run text (0 is the first spelling of each choice).
struct SpellingSettings {
  uint8_t SpellJi = 0;   // 0 zi, 1 ji
  uint8_t SpellFu = 0;   // 0 hu, 1 fu
  uint8_t SpellSha = 0;  // 0 sya, 1 sha
  uint8_t SpellWho = 0;  // 0 who, 1 ulo, 2 uxo
  uint8_t SpellNn = 0;   // 0 nn, 1 xn
  uint8_t SpellKa = 0;   // 0 ka, 1 ca
  uint8_t SpellCha = 0;  // 0 tya, 1 cha, 2 cya
};

SpellingSettings SpellingOf(const SharedState& state);

// Where a build takes its words: a lookup by index into one mode's list that, like GetModeWord,
// leaves the results alone for an index without an entry.
struct WordSource {
  int ModeIndex = 0;      // decides which indexes are place names
  int32_t WordCount = 0;  // draws are 0..WordCount - 1
  std::function<void(int32_t index, WordEntry& results)> Lookup;
};

// The compiled list of a mode, looked up with the SpellCha value the build runs with.
WordSource ModeWordSource(int mode, int spellCha);

// Lays one word out at position first with the user's spellings and writes the gap after it.
// Returns the next free position, or -1 when the word has no letters, its pattern does not match
// its romaji, or it would run past the position arrays.
int AppendWordPositions(RunText& text, const WordEntry& word, int ordinal, int first, const SpellingSettings& spelling);

// Whether the display cells of the word at index are drawn as a place name.
bool IsPlaceNameIndex(int mode, int32_t index);

constexpr int32_t kNoRememberedDraw = 10000;  // no word has this index

// One word's draw, uniform over 0..wordCount - 1 (wordCount > 0). A draw equal to the remembered one
// is drawn once more and that second draw stands as it is; any other draw becomes the remembered one.
int32_t DrawWordIndex(Random& random, int32_t wordCount, int32_t& remembered);

// The display cells of a word start left-aligned for these characters.
bool IsLeftAlignedKana(QChar c);

constexpr int kMaxBuildAttempts = 1001;

// What the user is told when no attempt fitted.
QString RunTextBuildFailedText();

struct RunTextBuild {
  bool Ok = false;
  int Attempts = 0;   // attempts made, the kept one included
  QString Message;    // for the user when no attempt fitted
  RunText Text;       // the kept attempt; empty when none fitted
};

// Draws words until 400 positions are full and keeps the first attempt whose display fits the
// visible cells and whose last position is a letter, at most 1001 attempts.
RunTextBuild BuildRunText(const WordSource& source, const SpellingSettings& spelling, Random& random);

}  // namespace kt
