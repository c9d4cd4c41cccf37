#pragma once
#include <QByteArray>

#include "platform/file_store.h"

namespace kt {

struct DetailRecord;
struct DetailLog;
struct SharedState;

// The keystroke dump of one detail record: a title and a header, one line per position (letter,
// ms spent, miss loss, the word on its first letter), the column sums, the laps, the total and the
// misses. Code page 932, every line ended by CR LF. romajiCase 1 keeps the letters as recorded;
// anything else writes them in upper case.
QByteArray DetailText(const DetailRecord& record, int modeIndex, int romajiCase);

// Rewrites "Detail.txt" in the program's folder from the detail slot that DetailKind names (the run
// just finished, as the end of the run leaves it at 0).
SaveResult WriteDetailText(SharedState& state, const DetailLog& detail);

// "Detail.txt" is a working copy for the user to open: it goes when the program ends.
void RemoveDetailText(const QString& programFolder);

}  // namespace kt
