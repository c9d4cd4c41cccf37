/*
 * Writes one detail record as plain text, one line per keystroke position with the ms spent, the
 * miss loss and each word on its first letter, followed by column sums, laps, total and misses.
 * The result is encoded in code page 932 and replaces Detail.txt in the program folder. The text
 * file can be removed separately from this writing step.
 */
#include "records/detail_text.h"

#include <QFile>

#include "core/mode_table.h"
#include "core/run_text.h"
#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/number_format.h"
#include "records/detail_log.h"
#include "records/record_files.h"

namespace kt {
namespace {

// A text longer than the width is kept whole, so a large figure widens its line instead of being
// cut.
QString Right(const QString& text, int width) { return text.rightJustified(width, u' ', false); }

// A millisecond figure as plain decimal text: whole values show no decimals.
QString Plain(double ms) { return FormatNumber(ms, u"0.######"); }

}  // namespace

QByteArray DetailText(const DetailRecord& record, int modeIndex, int romajiCase) {
  const PracticeMode* mode = FindMode(modeIndex);
  // An unknown mode index leaves only the title prefix.
  QString text = QStringLiteral("カナトビ") + (mode ? mode->ModeName : QString()) + QStringLiteral("\r\n");
  text += QStringLiteral("    Time  Loss Word\r\n");

  double intervalSum = 0;
  int64_t lossSum = 0;
  int nextWord = 0;
  for (int i = 0; i < DetailRecord::kPositions; ++i) {
    const auto p = size_t(i);
    QString letter = record.KeyLetter[p];
    // Blanks are written as spaces, and an empty letter also becomes a space, so the columns after
    // it keep their place.
    if (letter == u"_") letter = QStringLiteral(" ");
    if (romajiCase != 1) letter = letter.toUpper();
    if (letter.isEmpty()) letter = QStringLiteral(" ");
    const float interval = record.KeyInterval[p];
    // Negative losses count as 0 in both the line and the sum.
    const float loss = record.MissLoss[p] > 0 ? record.MissLoss[p] : 0.0f;
    intervalSum += interval;
    // Each loss is rounded before adding, so the sum shown is a sum of whole ms, while the
    // interval sum keeps its decimals.
    lossSum += RoundToInt32(loss);

    // Each word is named once, on its first letter: position 0 and every position after a gap.
    QString word;
    const bool startsWord = i == 0 || record.KeyWordOrdinal[p - 1] == RunText::GapWord;
    // Words are taken from RunWordText in order; past its 201 entries, later word starts are left
    // without a word.
    if (startsWord && nextWord < DetailRecord::kWordOrdinals) word = record.RunWordText[size_t(nextWord++)];

    // For "k", 123.5 ms and no loss the line reads "k  123.5     0 " followed by the word, if any.
    text += letter.left(1) + Right(Plain(interval), 7) + Right(Plain(loss), 6) + u' ' + word + QStringLiteral("\r\n");
  }
  text += u' ' + Right(Plain(intervalSum), 7) + Right(QString::number(lossSum), 6) + QStringLiteral("\r\n\r\n");
  for (int k = 0; k < 8; ++k) {
    text += QStringLiteral("Lap ") + QString::number(k + 1) + Right(FormatNumber(record.Lap[size_t(k)], u"#0.000"), 9) +
            QStringLiteral("\r\n");
  }
  text += QStringLiteral("Total") + Right(FormatNumber(record.Time, u"#0.000"), 9) + QStringLiteral("\r\n");
  text += QStringLiteral("MsNo.") + Right(QString::number(record.Misses), 9) + QStringLiteral("\r\n\r\n");
  return ToCp932(text);
}

SaveResult WriteDetailText(SharedState& state, const DetailLog& detail) {
  // A DetailKind outside 0..3 falls back to the last run's slot.
  const int slot = state.DetailKind >= 0 && state.DetailKind < DetailLog::kSlotCount ? state.DetailKind
                                                                                     : DetailLog::kLastRunSlot;
  const QString path = DetailTextPath(state.ProgramFolder);
  // The read-only flag is cleared first so the replace can write over a file the user marked
  // read-only.
  ClearReadOnly(path);
  return ReplaceFileContents(path, DetailText(detail[slot], state.ModeIndex, state.RomajiCase()));
}

void RemoveDetailText(const QString& programFolder) { QFile::remove(DetailTextPath(programFolder)); }

}  // namespace kt
