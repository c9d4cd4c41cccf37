#include "platform/file_names.h"

#include "platform/file_store.h"

#include <QDir>

namespace kt {
namespace {

QString Joined(const QString& folder, const QString& part) {
  if (folder.isEmpty()) return part;
  return folder.endsWith(u'/') ? folder + part : folder + u'/' + part;
}

// The exact name when something holds it (a link to nothing too); otherwise the first entry equal
// to it apart from case.
QString ResolvePart(const QString& folder, const QString& part) {
  const QString exact = Joined(folder, part);
  if (part.isEmpty() || part == u"." || part == u".." || NameIsTaken(exact)) return exact;
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  if (!dir.exists()) return exact;
  const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries)
    if (entry.compare(part, Qt::CaseInsensitive) == 0) return Joined(folder, entry);
  return exact;
}

}  // namespace

QString ResolveInFolder(const QString& folder, const QString& name) {
  QString path = folder;
  bool first = true;
  for (const QString& part : name.split(u'/')) {
    if (part.isEmpty() && !first) continue;
    path = first && folder.isEmpty() ? part : ResolvePart(path, part);
    first = false;
  }
  return path;
}

}  // namespace kt
