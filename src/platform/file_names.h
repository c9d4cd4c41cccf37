#pragma once
#include <QString>

namespace kt {

// The path of `name` (one or more "/"-separated parts) inside `folder`. File names are matched
// without regard to case, as files copied from the old system may be spelt "TIMEKHJY.LOG" or
// "qz全履歴": each part that does not exist as spelt takes the name of an existing entry that
// differs only in case; a part with no such entry keeps the spelling given, so new files get the
// program's own names.
QString ResolveInFolder(const QString& folder, const QString& name);

}  // namespace kt
