#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kt {

struct SaveResult {
  bool ok = true;
  QString message;  // for the user: why it failed, or what a save that went well has to tell
};

// The whole file, or nothing when it is missing, unreadable, not a regular file (a named pipe, a
// device, a folder, or a link to one of them) or, with maxBytes, larger than that.
std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 maxBytes = -1);

// Opens the file named by `file` for reading when it is a regular file (see ReadWholeFile).
bool OpenFileForReading(QFile& file);

// A regular file, or a link to one: the only kind the program opens.
bool IsRegularFile(const QString& path);

// Something stands under the name, whatever it is (a link to nothing or a loop too), or the name
// cannot be looked up (a folder on the way may not be searched). Only a name that is not there at
// all reads as a missing file: anything else is a file that is there but cannot be read.
bool NameIsTaken(const QString& path);

// A file as a window needs it: what could be read, and the message naming the file when it is
// there but could not be read (not a regular file, no permission, a read error); empty otherwise.
struct FileRead {
  QByteArray bytes;
  QString unreadable;
};

// The whole file. A missing one reads as no bytes and, with createMissing, is created empty.
FileRead ReadFileForWindow(const QString& path, bool createMissing, qint64 maxBytes = -1);

// What belongs under a name: a file the program reads or writes, or a folder it lists or writes in.
enum class NameHolds { File, Folder };

// Why a file or folder that is there cannot be read, the one place its cause is told: no
// permission, the wrong kind under its name (a folder, a pipe or a device where a file belongs, a
// file where a folder belongs), a link to nothing, a link that loops; empty when no cause can be
// told (a read error).
QString UnreadableReason(const QString& path, NameHolds expected = NameHolds::File);

// The one message for a file that is there but could not be read, with its cause when one can be
// told; one larger than `maxBytes` (when given) is named as too large, which the user can act on.
QString UnreadableFileMessage(const QString& path, qint64 maxBytes = -1);

// The failure of a save that would replace a file that is there but could not be read (no
// permission, a read error, something that is no file). Such a file is never replaced: what it
// holds stays as it is until it can be read again.
SaveResult UnreadableFileNotSaved(const QString& path);

// Adds a message to one that may already hold another, one per line.
void AddMessage(QString& into, const QString& message);

// Adds a result to one that may already hold others: a failure makes it fail; every message is
// kept, one per line.
void AddFailure(SaveResult& into, const SaveResult& result);

// Writes the new content to a temporary file beside the old one and renames it over it, so that a
// crash or a full disk mid-save never destroys the previous file. An old file that cannot be read
// is not replaced (UnreadableFileNotSaved).
// zeroTail: that many zero bytes follow the content, left to the file system as a hole, so that a
// file of mostly empty rows costs no writing of them.
SaveResult ReplaceFileContents(const QString& path, const QByteArray& bytes, qint64 zeroTail = 0);

// The same for a record file, which is never shortened: the old file's bytes past the new content's
// end stay behind it, copied through a piece at a time, never held in memory whole. A tail that
// cannot be read fails the save.
SaveResult ReplaceFileKeepingTail(const QString& path, const QByteArray& bytes);

// Keeps a file whose bytes the program would not write back as they are (damaged, or written by
// something else) before a save replaces it: a copy beside it, "<name>_壊れていた控え_<yymmdd-hhnnss>"
// with the file's suffix, under a name no earlier copy holds, written whole or not at all. When a
// copy holding these bytes is there already, nothing is copied and nothing said: the read that made
// it told the user. ok: the bytes are kept; message: for the user, which file and where its copy
// is, or why no copy could be made (the caller then takes nothing from the file and never replaces it).
SaveResult KeepDamagedFile(const QString& path);

// Appends to a text file (history lines, start logs, the memo); creates it when missing. When the
// file's last line lacks its line end, the line end goes first so the new text starts a line. Both
// writers refuse, with a message, a name held by anything but a regular file; this one also a file
// whose end cannot be read (UnreadableFileNotSaved).
SaveResult AppendToFile(const QString& path, const QByteArray& bytes);

// Makes a file writable again (the record files may have been made read-only by hand); one that
// may not be read is left as it is.
void ClearReadOnly(const QString& path);

// A save killed between linking its temporary file and renaming it over the target leaves the
// temporary "<target>.XXXXXX" beside the target, holding the unfinished save's content. True when
// fileName is such a name; `target` then receives the target's name.
bool IsSaveTemporaryOf(const QString& fileName, QString* target = nullptr);

// Removes from the folder the temporaries of the targets that isSaveTarget accepts; returns how
// many went. Only the saver's own names: a user's "notes.backup1" must stay.
int RemoveSaveTemporaries(const QString& folder, const std::function<bool(const QString& target)>& isSaveTarget);

// Which entries of a folder FileNamesIn gives.
enum class FolderEntries {
  Files,          // regular files and links to them: what the program can read
  AllButFolders,  // also a named pipe, a device or a link to nothing, which a browser lists so that
                  // choosing it names it as unreadable instead of leaving it out without a word
  All,            // folders too ("." and ".." never): whatever holds a name the program would write
};

// The names of the entries of a folder that `keep` accepts, unsorted. `keep` sees each name as its
// bytes on disk: only the names it keeps become strings, so that a folder of thousands of files is
// looked through cheaply. A folder that is there but cannot be read gives no names and, with
// `unreadable`, the message naming it.
QStringList FileNamesIn(const QString& folder, const std::function<bool(QByteArrayView name)>& keep,
                        FolderEntries which = FolderEntries::Files, QString* unreadable = nullptr);

bool EnsureFolder(const QString& path);

// "folder/name" with one separator; an existing file or folder whose name differs only in case is
// found under its own spelling (ResolveInFolder).
QString JoinPath(const QString& folder, const QString& name);

}  // namespace kt
