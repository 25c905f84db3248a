#pragma once
// Layout files on disk as bytes: reading a whole file, and saving so that a failure never
// loses or corrupts the previous version.
#include <QByteArray>
#include <QString>
#include <functional>

// The whole content of a regular file. Raises EInOutError ("File not found", "Path not found",
// "File access denied", "Disk read error", ...); a folder, a named pipe, a device or a socket
// gives "File access denied" at once, without waiting for a writer or reading a stream.
QByteArray ReadTextFile(const QString &fileName);

// Makes bytes the whole content of fileName. The bytes go to a temporary file in the same
// folder, which replaces the file in one step only once it is complete, so that the file is
// never missing under its own name. With makeBackup, the previous version is kept under the
// name with ".BAK" appended, replacing an older backup once the new version is in place; a
// backup that cannot be made is not reported. On any failure the file keeps its previous
// content under its own name, an older backup stays as it was, no temporary file is left, and
// EInOutError is raised.
//
// Where the folder takes no new file (or, with the sticky bit, lets the file be written but not
// replaced), an existing file is written in place instead: its previous content is read first,
// and put back when the write fails. The backup is then a copy, made only if the folder allows
// it after all, and left out without a report otherwise.
void SaveTextFile(const QString &fileName, const QByteArray &bytes, bool makeBackup);

// The steps of reading and saving at which a test can make the file layer fail.
enum class FileStep { Open, Read, CreateTemp, Write, Flush, Backup, Commit, OpenInPlace, Truncate };
// Consulted before each step (Read and Write before every single call; Backup before the
// previous version gets a second name, and again before that name becomes the backup name;
// OpenInPlace and Truncate when a file is written in place): 0 lets the step run, an errno
// value makes it fail with that error.
using FileFaultHook = std::function<int(FileStep)>;
// Installs the hook (an empty one removes it); returns the previous one.
FileFaultHook SetFileFaultHook(FileFaultHook hook);
