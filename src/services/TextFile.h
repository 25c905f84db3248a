#pragma once
// Layout files on disk as bytes: reading a whole file, and saving so that a failure never
// loses or corrupts the previous version, and the file stays what it was.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// The largest file that is read: far above any real mask or resource script, and small enough
// that reading one never exhausts the memory.
constexpr qint64 kLargestReadFile = qint64(256) << 20;

// The whole content of a regular file. Raises EInOutError ("File not found", "Path not found",
// "File access denied", "Disk read error", ...); a folder, a named pipe, a device or a socket
// gives "File access denied" at once, without waiting for a writer or reading a stream. A file
// larger than kLargestReadFile is refused before anything of it is read.
QByteArray ReadTextFile(const QString &fileName);

// Makes bytes the whole content of fileName. A symbolic link is followed, also one whose file
// does not exist yet: the file it points at is written, the link stays. The bytes go to a
// temporary file ".NAME.kvfedit-XXXXXX" in the same folder, which takes the owner, group,
// permissions and extended attributes of the file and replaces it in one step only once it is
// complete, so that the file is never missing under its own name. Temporary files of the same
// file that a save ended by a crash or a kill left behind are removed. With makeBackup, the
// previous version is kept under the name with ".BAK" appended, replacing an older backup once
// the new version is in place; a backup that cannot be made is not reported. On any failure
// the file keeps its previous content under its own name, an older backup stays as it was, no
// temporary file is left, and EInOutError is raised.
//
// A file with several names (hard links), one whose owner or group a new file cannot be given,
// and one in a folder that takes no new file (or, with the sticky bit, lets the file be written
// but not replaced) is written in place instead: its previous content is read first, and put
// back when the write fails. The backup is then a copy, made only if the folder allows it,
// and left out without a report otherwise.
//
// The target says what the save may do to the name it writes to; the above is FollowLinks,
// for the user's own file. The others are for files named by the program (the masks of an
// import): they never follow a symbolic link at the name and never write a file in place,
// so that no other name of a file changes; the new content always comes in by a rename. A
// backup is made as above.
enum class SaveTarget {
    FollowLinks,
    // A new file only: a name that exists, a symbolic link among them (dangling or not), is left
    // as it is and "The file exists" raised; the name is taken in one step with the whole content,
    // never replacing what another program put there meanwhile.
    NewFile,
    // A new file, or one that replaces a regular file of that name (its other hard links keep
    // the previous content): a symbolic link is left as it is (EInOutError with ELOOP), as is
    // anything else that is not a regular file.
    NewOrRegularFile,
};
void SaveTextFile(const QString &fileName, const QByteArray &bytes, bool makeBackup,
                  SaveTarget target = SaveTarget::FollowLinks);

// Files known by what they are rather than by their names (device and inode), so that another
// spelling of a path, a symbolic link to one of them or another hard link is the same file:
// the files a write must leave alone.
class FileSet
{
public:
    // Adds the file path leads to (symbolic links followed); nothing when it leads to none.
    void add(const QString &path);
    // The path the file that path leads to (symbolic links followed) was added by; empty when
    // it is none of them.
    QString find(const QString &path) const;

private:
    struct Entry
    {
        quint64 device = 0;
        quint64 inode = 0;
        QString path;
    };
    QList<Entry> m_files;
};

// Whether both paths lead to the same existing file (symbolic links followed).
bool SameFile(const QString &a, const QString &b);

// The steps of reading and saving at which a test can make the file layer fail.
enum class FileStep { Open, Read, CreateTemp, Write, Flush, Backup, Commit, OpenInPlace, Truncate, KeepOwner };
// Consulted before each step (Read and Write before every single call; Backup before the
// previous version gets a second name, and again before that name becomes the backup name;
// Commit before each way a new file may take its name: the rename that replaces nothing, then
// where the file system has none the second name;
// OpenInPlace and Truncate when a file is written in place; KeepOwner before a temporary file
// takes the owner and group of the file it replaces): 0 lets the step run, an errno value
// makes it fail with that error.
using FileFaultHook = std::function<int(FileStep)>;
// Installs the hook (an empty one removes it); returns the previous one.
FileFaultHook SetFileFaultHook(FileFaultHook hook);
