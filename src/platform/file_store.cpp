#include "platform/file_store.h"

#include "platform/date_format.h"
#include "platform/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kt {
namespace {

const QString kNoReadPermission = QStringLiteral("読み込みの許可がありません");

// Something stands under the name that is not what belongs there: the wrong kind, a link to
// nothing or a link that loops.
bool HoldsOtherThan(const QString& path, NameHolds expected) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0) return false;
  if (::stat(name.constData(), &st) != 0) return true;
  return expected == NameHolds::Folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode);
}

QString NotRead(const QString& name, const QString& reason) {
  const QString message = QStringLiteral("%1 を読み込めませんでした。").arg(name);
  return reason.isEmpty() ? message : message + QStringLiteral("（%1）").arg(reason);
}

// Why a save failed, in words the user can act on. The state of the disk tells most causes for
// sure; errno, taken right after the failing call, tells a full disk; Qt's own text is the last resort.
QString Reason(const QString& path, const QFileDevice& file, int err, bool replacesFile) {
  const QFileInfo info(path);
  const QFileInfo folder(info.absolutePath());
  if (err == EISDIR || HoldsOtherThan(path, NameHolds::File)) return UnreadableReason(path);
  if (!folder.isDir()) return QStringLiteral("保存先のフォルダーがありません");
  if (err == EROFS || QStorageInfo(folder.absoluteFilePath()).isReadOnly())
    return QStringLiteral("読み取り専用の場所です");
  // Replacing writes a new file in the folder; appending needs only the file when it exists.
  const bool folderNeeded = replacesFile || !info.exists();
  if (err == EACCES || err == EPERM || (info.exists() && !info.isWritable()) || (folderNeeded && !folder.isWritable()))
    return QStringLiteral("書き込みの許可がありません");
  // A short write sets no error of its own; a full disk is its usual cause.
  if (err == ENOSPC || err == EDQUOT || err == EFBIG || file.error() == QFileDevice::NoError)
    return QStringLiteral("ディスクの空きが足りません");
  return file.errorString();
}

// A save in a folder whose name holds something else names the folder: no file can be written in
// it, and the folder is what the user must mend.
std::optional<SaveResult> FolderRefused(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!HoldsOtherThan(folder, NameHolds::Folder)) return std::nullopt;
  return SaveResult{false, QStringLiteral("%1 に書き込めませんでした。（%2）")
                               .arg(QFileInfo(folder).fileName(), UnreadableReason(folder, NameHolds::Folder))};
}

SaveResult Failed(const QString& path, const QFileDevice& file, int err, bool replacesFile) {
  if (std::optional<SaveResult> refused = FolderRefused(path)) return *refused;
  const QString what = replacesFile ? QStringLiteral("%1 を保存できませんでした。（%2）")
                                    : QStringLiteral("%1 に書き込めませんでした。（%2）");
  return {false, what.arg(QFileInfo(path).fileName(), Reason(path, file, err, replacesFile))};
}

// Opens only a regular file, or one to be created. A named pipe would block the open until a
// writer comes and a device (a link to /dev/zero) never ends: the type is checked before the open,
// and again on what was opened, without blocking, in case the name changed in between.
bool OpenRegular(QFile& file, int flags, QIODevice::OpenMode mode) {
  const QByteArray name = QFile::encodeName(file.fileName());
  struct stat st {};
  // A name that cannot be looked up keeps its cause (a folder that may not be searched) for the
  // message. Only a name that is not there at all is created: through a link to nothing the file
  // would appear wherever the link points.
  if (::stat(name.constData(), &st) != 0) {
    if (!(flags & O_CREAT) || ::lstat(name.constData(), &st) == 0) return false;
  } else if (!S_ISREG(st.st_mode)) {
    errno = 0;
    return false;
  }
  int fd;
  do {
    fd = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    errno = 0;
    return false;
  }
  return true;
}

}  // namespace

bool NameIsTaken(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

bool IsRegularFile(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool OpenFileForReading(QFile& file) { return OpenRegular(file, O_RDONLY, QIODevice::ReadOnly); }

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes) {
  QFile file(path);
  if (!OpenFileForReading(file)) return std::nullopt;
  QByteArray bytes;
  if (maxBytes < 0) {
    bytes = file.readAll();
  } else {
    // Refused by its length before a byte is read: a damaged file of gigabytes costs nothing.
    const qint64 size = file.size();
    if (size > maxBytes) return std::nullopt;
    bytes = file.read(size + 1);
    // One that grew since is read on only as far as the limit.
    if (bytes.size() > size) bytes += file.read(maxBytes + 1 - bytes.size());
  }
  // A read error is no end of file: what came before it is not the whole file.
  if (file.error() != QFileDevice::NoError || (maxBytes >= 0 && bytes.size() > maxBytes)) return std::nullopt;
  return bytes;
}

namespace {

enum class Copy { Done, ReadFailed, WriteFailed };

// Copies the bytes of `from` past `start` to the same places in `to`, a piece at a time. Holes of a
// sparse file are skipped, not read: they stay holes and read as the zeros they were.
Copy CopyTail(QFile& from, QFileDevice& to, qint64 start) {
  constexpr qint64 kPiece = qint64(1) << 20;
  const int fd = from.handle();
  const qint64 end = from.size();
  QByteArray piece(kPiece, Qt::Uninitialized);
  for (qint64 at = start; at < end;) {
    off_t data = ::lseek(fd, off_t(at), SEEK_DATA);
    if (data < 0 && errno == ENXIO) break;  // a hole to the end
    if (data < 0) data = off_t(at);         // a file system that does not tell: copy everything
    off_t hole = ::lseek(fd, data, SEEK_HOLE);
    if (hole < 0) hole = off_t(end);
    for (at = data; at < qint64(hole);) {
      const qint64 want = std::min(kPiece, qint64(hole) - at);
      ssize_t got;
      do {
        got = ::pread(fd, piece.data(), size_t(want), off_t(at));
      } while (got < 0 && errno == EINTR);
      if (got <= 0) return Copy::ReadFailed;
      if (!to.seek(at) || to.write(piece.constData(), got) != got) return Copy::WriteFailed;
      at += got;
    }
  }
  // A hole at the end is no write: the length says where the file ends.
  return to.size() >= end || to.resize(end) ? Copy::Done : Copy::WriteFailed;
}

// Writes `bytes`, then `zeroTail` zero bytes, then the bytes of `tail` past those (when given), to a
// temporary file beside `path` and renames it over `path`: the file is whole or as it was.
SaveResult WriteAndRename(const QString& path, const QByteArray& bytes, qint64 zeroTail, QFile* tail) {
  QSaveFile file(path);
  auto failed = [&] { return Failed(path, file, errno, true); };
  // Unbuffered: a buffered short write (disk full) is flushed by commit() without an error, which
  // would rename a cut-off file over the old one.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed();
  errno = 0;
  const qint64 size = bytes.size() + zeroTail;
  bool written = file.write(bytes) == bytes.size() && (zeroTail == 0 || file.resize(size)) && file.size() == size;
  if (written && tail && tail->size() > size) {
    const Copy copied = CopyTail(*tail, file, size);
    if (copied == Copy::ReadFailed) {
      file.cancelWriting();
      return UnreadableFileNotSaved(tail->fileName());
    }
    written = copied == Copy::Done && file.size() == tail->size();
  }
  if (!written) {
    const SaveResult result = failed();
    file.cancelWriting();  // the temporary file goes; the old file is untouched
    return result;
  }
  errno = 0;
  if (!file.commit()) return failed();
  return {};
}

SaveResult Replace(const QString& path, const QByteArray& bytes, bool keepTail, qint64 zeroTail = 0) {
  // What cannot be read is left as it is: what it holds would be lost with it. What is not a file
  // (a pipe, a device, a folder) would block the save, be filled without end or be replaced by a file.
  QFile old(path);
  if (NameIsTaken(path) && !OpenRegular(old, O_RDONLY, QIODevice::ReadOnly)) return UnreadableFileNotSaved(path);
  // A read-only target would make the rename fail; the record files are ours to rewrite.
  ClearReadOnly(path);
  return WriteAndRename(path, bytes, zeroTail, keepTail && old.isOpen() ? &old : nullptr);
}

// Whether two open files of the same size hold the same bytes, compared a piece at a time.
bool SameBytes(QFile& a, QFile& b) {
  constexpr qint64 kPiece = qint64(1) << 20;
  if (a.size() != b.size() || !a.seek(0) || !b.seek(0)) return false;
  while (!a.atEnd()) {
    const QByteArray piece = a.read(kPiece);
    if (piece.isEmpty() || b.read(piece.size()) != piece) return false;
  }
  return true;
}

}  // namespace

SaveResult ReplaceFileContents(const QString& path, const QByteArray& bytes, qint64 zeroTail) {
  return Replace(path, bytes, false, zeroTail);
}

SaveResult ReplaceFileKeepingTail(const QString& path, const QByteArray& bytes) { return Replace(path, bytes, true); }

SaveResult KeepDamagedFile(const QString& path) {
  const QFileInfo info(path);
  const QString fileName = info.fileName();
  QFile file(path);
  if (!OpenFileForReading(file)) return UnreadableFileNotSaved(path);
  const QString folder = info.path();
  const QString prefix = info.completeBaseName() + QStringLiteral("_壊れていた控え_");
  const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
  // A copy with these bytes is there already: made by an earlier read, and said then.
  const QByteArray encodedPrefix = QFile::encodeName(prefix), encodedSuffix = QFile::encodeName(suffix);
  const QStringList copies = FileNamesIn(folder, [&](QByteArrayView name) {
    return name.startsWith(encodedPrefix) && name.endsWith(encodedSuffix);
  });
  for (const QString& name : copies) {
    QFile copy(QDir(folder).filePath(name));
    if (OpenFileForReading(copy) && SameBytes(file, copy)) return {};
  }
  const QString stamp = FormatStamp(QDateTime::currentDateTime(), u"yymmdd-hhnnss");
  QString copyName;
  for (int n = 1; copyName.isEmpty() || NameIsTaken(QDir(folder).filePath(copyName)); ++n)
    copyName = prefix + stamp + (n > 1 ? QStringLiteral("_%1").arg(n) : QString()) + suffix;
  const SaveResult saved = WriteAndRename(QDir(folder).filePath(copyName), {}, 0, &file);
  if (!saved.ok)
    return {false, QStringLiteral("%1 には読めない部分がありました。元のファイルを残せなかったため、読み込みませんでした。\n%2")
                       .arg(fileName, saved.message)};
  return {true, QStringLiteral("%1 には読めない部分がありました。元のファイルは「%2」として同じフォルダーに残しました。")
                    .arg(fileName, copyName)};
}

SaveResult AppendToFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  auto failed = [&] { return Failed(path, file, errno, false); };
  constexpr QIODevice::OpenMode kMode = QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered;
  errno = 0;
  // The last byte must be looked at, so a file that may be written but not read is refused as
  // unreadable: appended blind, a cut last line would swallow the new one.
  if (!OpenRegular(file, O_RDWR | O_APPEND | O_CREAT, kMode)) {
    if (errno != EACCES || !OpenRegular(file, O_WRONLY | O_APPEND, kMode)) return failed();
    return UnreadableFileNotSaved(path);
  }
  const qint64 before = file.size();
  // A last line without its line end (a half-copied backup) would swallow the new line.
  QByteArray text = bytes;
  char last = '\n';
  if (!bytes.isEmpty() && before > 0) {
    if (::pread(file.handle(), &last, 1, before - 1) != 1) return UnreadableFileNotSaved(path);
    if (last != '\n') text.prepend(last == '\r' ? "\n" : "\r\n");
  }
  errno = 0;
  if (file.write(text) != text.size()) {
    const SaveResult result = failed();
    // A part of a line would shift every fixed-width line after it.
    file.resize(before);
    return result;
  }
  return {};
}

void ClearReadOnly(const QString& path) {
  // Only a file of our own: a link to a device must not change the device, and a file that may not
  // be read is no file the program rewrites.
  if (!IsRegularFile(path) || ::access(QFile::encodeName(path).constData(), R_OK) != 0) return;
  QFile file(path);
  file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

bool IsSaveTemporaryOf(const QString& fileName, QString* target) {
  // QSaveFile names its temporary file "<target>.XXXXXX", six letters or digits. Checked by hand: a
  // regular expression here pulls the whole regex engine and its compiler into every start-up.
  constexpr qsizetype kSuffix = 6;
  const qsizetype dot = fileName.size() - kSuffix - 1;
  if (dot < 1 || fileName[dot] != u'.') return false;
  for (qsizetype i = dot + 1; i < fileName.size(); ++i) {
    const char16_t c = fileName[i].unicode();
    if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
  }
  const QStringView base = QStringView(fileName).first(dot);
  if (base.contains(u'\n')) return false;
  if (target) *target = base.toString();
  return true;
}

int RemoveSaveTemporaries(const QString& folder, const std::function<bool(const QString&)>& isSaveTarget) {
  int removed = 0;
  // Only names with the saver's ".XXXXXX" ending become strings: start-up sweeps the history
  // folder, which holds a file a day.
  const QStringList names = FileNamesIn(folder, [](QByteArrayView name) { return name.size() > 7 && name[name.size() - 7] == '.'; });
  for (const QString& name : names) {
    QString target;
    if (IsSaveTemporaryOf(name, &target) && isSaveTarget(target) && QFile::remove(JoinPath(folder, name))) ++removed;
  }
  return removed;
}

QStringList FileNamesIn(const QString& folder, const std::function<bool(QByteArrayView name)>& keep,
                        FolderEntries which, QString* unreadable) {
  QStringList names;
  const QByteArray encoded = QFile::encodeName(folder);
  DIR* dir = ::opendir(encoded.constData());
  if (!dir) {
    if (unreadable && NameIsTaken(folder))
      *unreadable = NotRead(QFileInfo(folder).fileName(), UnreadableReason(folder, NameHolds::Folder));
    return names;
  }
  const bool filesOnly = which == FolderEntries::Files;
  const bool folders = which == FolderEntries::All;
  while (const dirent* entry = ::readdir(dir)) {
    const unsigned char type = entry->d_type;
    const QByteArrayView name(entry->d_name);
    if (folders ? name == "." || name == ".." : type == DT_DIR) continue;
    if (filesOnly && type != DT_REG && type != DT_LNK && type != DT_UNKNOWN) continue;
    if (!keep(name)) continue;
    // Only a link, or a file system that does not tell the type, costs a look at what the name holds.
    const bool looked = !folders && (type == DT_LNK || type == DT_UNKNOWN);
    struct stat st {};
    const bool found = looked && ::stat((encoded + '/' + entry->d_name).constData(), &st) == 0;
    if (looked && (filesOnly ? !(found && S_ISREG(st.st_mode)) : found && S_ISDIR(st.st_mode))) continue;
    names << QFile::decodeName(entry->d_name);
  }
  ::closedir(dir);
  return names;
}

FileRead ReadFileForWindow(const QString& path, bool createMissing, qint64 maxBytes) {
  if (path.isEmpty()) return {};
  if (std::optional<QByteArray> bytes = ReadWholeFile(path, maxBytes)) return {std::move(*bytes), {}};
  if (NameIsTaken(path)) return {{}, UnreadableFileMessage(path, maxBytes)};
  if (createMissing) AppendToFile(path, {});
  return {};
}

QString UnreadableReason(const QString& path, NameHolds expected) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0) return errno == EACCES ? kNoReadPermission : QString();
  if (S_ISLNK(st.st_mode) && ::stat(name.constData(), &st) != 0)
    return errno == EACCES ? kNoReadPermission
           : errno == ELOOP ? QStringLiteral("リンクが循環しています")
                            : QStringLiteral("リンク先がありません");
  if (expected == NameHolds::Folder) {
    if (!S_ISDIR(st.st_mode)) return QStringLiteral("同じ名前の、フォルダーではないものがあります");
    return ::access(name.constData(), R_OK | X_OK) != 0 ? kNoReadPermission : QString();
  }
  if (S_ISDIR(st.st_mode)) return QStringLiteral("同じ名前のフォルダーがあります");
  if (!S_ISREG(st.st_mode)) return QStringLiteral("同じ名前の、ファイルではないものがあります");
  if (::access(name.constData(), R_OK) != 0) return kNoReadPermission;
  return {};
}

SaveResult UnreadableFileNotSaved(const QString& path) {
  if (std::optional<SaveResult> refused = FolderRefused(path)) return *refused;
  QString reason = UnreadableReason(path);
  if (reason.isEmpty()) reason = QStringLiteral("ファイルを読み込めませんでした");
  return {false, QStringLiteral("%1 を保存できませんでした。（%2）").arg(QFileInfo(path).fileName(), reason)};
}

QString UnreadableFileMessage(const QString& path, qint64 maxBytes) {
  const QFileInfo info(path);
  if (maxBytes >= 0 && info.size() > maxBytes)
    return QStringLiteral("%1 は大きすぎて読み込めませんでした。").arg(info.fileName());
  return NotRead(info.fileName(), UnreadableReason(path));
}

void AddMessage(QString& into, const QString& message) {
  if (message.isEmpty()) return;
  into = into.isEmpty() ? message : into + u'\n' + message;
}

void AddFailure(SaveResult& into, const SaveResult& result) {
  if (!result.ok) into.ok = false;
  AddMessage(into.message, result.message);
}

bool EnsureFolder(const QString& path) { return QDir().mkpath(path); }

QString JoinPath(const QString& folder, const QString& name) { return ResolveInFolder(folder, name); }

}  // namespace kt
