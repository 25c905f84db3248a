#include "TextFile.h"

#include "Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr size_t kChunk = 64 * 1024;

FileFaultHook &faultHook()
{
    static FileFaultHook hook;
    return hook;
}

// Runs one system call of a step, unless the fault hook fails the step first; a failure
// returns -1 with errno set, as the call itself does.
template <class Call>
auto runStep(FileStep step, Call call) -> decltype(call())
{
    if (const FileFaultHook &hook = faultHook()) {
        if (const int err = hook(step)) {
            errno = err;
            return -1;
        }
    }
    return call();
}

// A missing file and a missing folder read differently to the user, though the system gives
// the same error for both.
[[noreturn]] void raiseFileError(int err, const QString &fileName, bool writing)
{
    if (err == ENOENT && !QFileInfo(fileName).absoluteDir().exists())
        throw EInOutError(err, QCoreApplication::translate("TextFile", "Path not found"));
    EInOutError::raiseErrno(err, writing);
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

private:
    int m_fd;
};

// Writes all of data, one chunk per call; false, with errno set, on a failure.
bool writeAll(int fd, const char *data, size_t left)
{
    while (left > 0) {
        const ssize_t written = runStep(FileStep::Write, [&] { return ::write(fd, data, std::min(left, kChunk)); });
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Everything on the disk; a flush that the file system does not offer is no failure.
bool flushed(int fd)
{
    return runStep(FileStep::Flush, [&] { return ::fsync(fd); }) == 0 || errno == EINVAL || errno == ENOTSUP;
}

// The folder part of a path, with its slash ("" for a bare name), and the name after it.
QByteArray folderOf(const QByteArray &path)
{
    return path.left(path.lastIndexOf('/') + 1);
}

QByteArray nameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

constexpr int kTempSuffixLength = 6; // the XXXXXX that mkostemp fills in

// Temporary files are ".NAME.kvfedit-XXXXXX" beside the file NAME they are for: hidden, and
// recognisably this program's and that file's. A long NAME is cut, so that the temporary
// file's name, with ".BAK" after it, stays within the 255 bytes that file systems allow.
QByteArray tempPrefix(const QByteArray &target)
{
    constexpr qsizetype kLongestName = 255;
    const QByteArray tag = ".kvfedit-";
    const qsizetype room = kLongestName - 1 - tag.size() - kTempSuffixLength - 4;
    return folderOf(target) + '.' + nameOf(target).left(room) + tag;
}

// The extended attributes of the file at path, given to the open file fd, as far as the file
// systems and the user's rights allow (the security and trusted ones may be refused); ACLs are
// among them.
void copyExtendedAttributes(const QByteArray &path, int fd)
{
    std::vector<char> names;
    for (;;) {
        const ssize_t size = ::listxattr(path.constData(), nullptr, 0);
        if (size <= 0)
            return;
        names.resize(static_cast<size_t>(size));
        const ssize_t got = ::listxattr(path.constData(), names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<size_t>(got));
            break;
        }
        if (errno != ERANGE)
            return;
    }
    std::vector<char> value;
    for (size_t at = 0; at < names.size();) {
        const char *name = names.data() + at;
        at += std::strlen(name) + 1;
        const ssize_t size = ::getxattr(path.constData(), name, nullptr, 0);
        if (size < 0)
            continue;
        value.resize(static_cast<size_t>(size));
        const ssize_t got = ::getxattr(path.constData(), name, value.data(), value.size());
        if (got >= 0)
            ::fsetxattr(fd, name, value.data(), static_cast<size_t>(got), 0);
    }
}

// A temporary file in the target's folder that is removed again unless it was committed.
// While it exists, it holds a lock that tells a later save it is not left over from a crash.
class TempFile
{
public:
    // Creates the file with the owner, group, permissions and extended attributes of like, the
    // file it is to replace, or the permissions of a new file when like is null; error() tells
    // whether that failed.
    TempFile(const QString &fileName, const QByteArray &target, const struct stat *like)
        : m_fileName(fileName), m_path(tempPrefix(target) + QByteArray(kTempSuffixLength, 'X'))
    {
        m_fd = runStep(FileStep::CreateTemp, [&] { return ::mkostemp(m_path.data(), O_CLOEXEC); });
        if (m_fd < 0) {
            m_error = errno;
            m_path.clear();
            return;
        }
        // The lock lives on a second descriptor of the same open file, so that the file can be
        // closed, with its errors seen, before it takes the target's place. A file system
        // without locks takes none; no save there removes a temporary file then.
        m_lock = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
        if (m_lock < 0) {
            m_error = errno;
            discard();
            return;
        }
        ::flock(m_lock, LOCK_EX | LOCK_NB);
        // A change of owner clears the set-user-ID and set-group-ID bits, so the permissions
        // come after it. A temporary file starts private.
        if (like)
            m_keepsOwner = runStep(FileStep::KeepOwner, [&] { return ::fchown(m_fd, like->st_uid, like->st_gid); }) == 0;
        if (::fchmod(m_fd, like ? like->st_mode & 07777 : newFileMode()) != 0) {
            m_error = errno;
            discard();
            return;
        }
        if (like)
            copyExtendedAttributes(target, m_fd);
    }

    ~TempFile()
    {
        if (!m_committed)
            discard();
        else if (m_lock >= 0)
            ::close(m_lock);
    }

    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;

    // The system's error number of a failed creation, else 0.
    int error() const { return m_error; }
    // Whether the file got the owner and group of the file it replaces.
    bool keepsOwner() const { return m_keepsOwner; }

    void write(const QByteArray &bytes)
    {
        if (!writeAll(m_fd, bytes.constData(), static_cast<size_t>(bytes.size())))
            fail(errno);
    }

    // The file complete and on the disk before it takes the target's place.
    void finish()
    {
        if (!flushed(m_fd))
            fail(errno);
        if (::close(std::exchange(m_fd, -1)) != 0)
            fail(errno);
    }

    // Renames the file to target; the system's error number on failure.
    int commitAs(const QByteArray &target)
    {
        if (runStep(FileStep::Commit, [&] { return ::rename(m_path.constData(), target.constData()); }) != 0)
            return errno;
        m_committed = true;
        return 0;
    }

    // Gives the file the name target where that name is free: EEXIST where anything has it (a
    // symbolic link too, which is not followed), ENOTSUP where the file system can take a name
    // only where it is free by creating the file there, else the system's error number.
    int commitAsNew(const QByteArray &target)
    {
        if (runStep(FileStep::Commit, [&] {
                return ::renameat2(AT_FDCWD, m_path.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
            }) == 0) {
            m_committed = true;
            return 0;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            return errno;
        // A file system without that rename: a second name, which link gives only where the
        // name is free, then the temporary one goes.
        if (runStep(FileStep::Commit, [&] { return ::link(m_path.constData(), target.constData()); }) == 0) {
            ::unlink(m_path.constData());
            m_committed = true;
            return 0;
        }
        return errno == EPERM || errno == ENOTSUP || errno == EMLINK || errno == ENOSYS ? ENOTSUP : errno;
    }

    [[noreturn]] void fail(int err) { raiseFileError(err, m_fileName, true); }

    // A name next to the temporary file that nothing else uses.
    QByteArray siblingPath(const char *suffix) const { return m_path + suffix; }

    static mode_t newFileMode()
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }

private:
    // The name goes before the lock, so that no later save sees the file unlocked.
    void discard()
    {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
        if (m_lock >= 0)
            ::close(std::exchange(m_lock, -1));
    }

    QString m_fileName;
    QByteArray m_path;
    int m_fd = -1;
    int m_lock = -1;
    int m_error = 0;
    bool m_keepsOwner = true;
    bool m_committed = false;
};

// Removes the file at path if it is a regular file that no running save holds locked, and the
// name still the file that was locked.
void removeUnlocked(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return;
    FileDescriptor file(fd);
    struct stat locked {}, named {};
    if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return;
    if (::lstat(path.constData(), &named) == 0 && named.st_dev == locked.st_dev && named.st_ino == locked.st_ino)
        ::unlink(path.constData());
}

// The temporary files of target that saves ended by a crash or a kill left behind, and the
// second names of previous versions they left: a running save holds both locked. Other files,
// those of other targets among them, stay; a file that cannot be removed is left.
void removeStaleTemporaries(const QByteArray &target)
{
    const QByteArray folder = folderOf(target);
    DIR *dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir)
        return;
    const QByteArray prefix = nameOf(tempPrefix(target));
    const auto isSuffix = [](const QByteArray &text) {
        return text.size() == kTempSuffixLength &&
               std::all_of(text.cbegin(), text.cend(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    };
    QList<QByteArray> stale;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix))
            continue;
        QByteArray suffix = name.mid(prefix.size());
        if (suffix.endsWith(".BAK"))
            suffix.chop(4);
        if (isSuffix(suffix))
            stale << folder + name;
    }
    ::closedir(dir);
    for (const QByteArray &path : std::as_const(stale))
        removeUnlocked(path);
}

// Copies the file from into the new file to; false, with nothing left behind, on any failure.
bool copyFile(const QByteArray &from, const QByteArray &to, mode_t mode)
{
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    FileDescriptor source(in);
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0)
        return false;
    // The copy gets the file's mode, whatever the umask.
    bool ok = ::fchmod(out, mode) == 0;
    char buffer[kChunk];
    while (ok) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = writeAll(out, buffer, static_cast<size_t>(got));
    }
    ok = flushed(out) && ok;
    ok = ::close(out) == 0 && ok;
    if (!ok)
        ::unlink(to.constData());
    return ok;
}

// The previous version of a file under a second name, made before the file is replaced; it
// takes the backup name only once the new version is in place. So the file is never missing
// under its own name, and a save that fails leaves an older backup as it was. Where the file
// system has no hard links, the second name holds a copy. A backup that cannot be made is
// left out without a report. Like a temporary file, the second name is held locked while it
// waits.
class PendingBackup
{
public:
    PendingBackup(const QByteArray &target, QByteArray path, mode_t mode) : m_path(std::move(path))
    {
        if (runStep(FileStep::Backup, [&] { return ::link(target.constData(), m_path.constData()); }) != 0) {
            const int err = errno;
            const bool noLinks = err == EPERM || err == ENOTSUP || err == EMLINK;
            if (!noLinks || !copyFile(target, m_path, mode)) {
                m_path.clear();
                return;
            }
        }
        m_lock = ::open(m_path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (m_lock >= 0)
            ::flock(m_lock, LOCK_EX | LOCK_NB);
    }

    // The name goes before the lock, so that no later save sees it unlocked.
    ~PendingBackup()
    {
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
        if (m_lock >= 0)
            ::close(m_lock);
    }

    PendingBackup(const PendingBackup &) = delete;
    PendingBackup &operator=(const PendingBackup &) = delete;

    // Replaces an older backup; a failure leaves the older one.
    void takeName(const QByteArray &backup)
    {
        if (m_path.isEmpty())
            return;
        if (runStep(FileStep::Backup, [&] { return ::rename(m_path.constData(), backup.constData()); }) == 0)
            m_path.clear();
    }

private:
    QByteArray m_path;
    int m_lock = -1;
};

// The file a path names, with every symbolic link on the way to it followed, also the last one
// when the file it points at does not exist yet. A loop of links gives ELOOP.
QByteArray followedLinks(QByteArray path, const QString &fileName)
{
    // The system's own limit on links followed in one path.
    constexpr int kMostLinks = 40;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        if (links == kMostLinks)
            raiseFileError(ELOOP, fileName, true);
        char buffer[PATH_MAX];
        const ssize_t size = ::readlink(path.constData(), buffer, sizeof buffer);
        if (size < 0)
            raiseFileError(errno, fileName, true);
        if (size == ssize_t(sizeof buffer))
            raiseFileError(ENAMETOOLONG, fileName, true);
        const QByteArray link(buffer, size);
        path = link.startsWith('/') ? link : folderOf(path) + link;
    }
}

[[noreturn]] void raiseTooLarge()
{
    throw EInOutError(EFBIG,
                      QCoreApplication::translate("TextFile", "File too large: files of more than %1 MiB are not read")
                          .arg(kLargestReadFile >> 20));
}

// The whole content of a file already opened for reading, whose size the system gave as size;
// a file that turns out larger than the largest that is read (one that grows, or one of the
// system's that gives no size) is refused when it passes that.
QByteArray readAll(int fd, const QString &fileName, off_t size)
{
    if (size > kLargestReadFile)
        raiseTooLarge();
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(size));
    char buffer[kChunk];
    for (;;) {
        const ssize_t got = runStep(FileStep::Read, [&] { return ::read(fd, buffer, sizeof buffer); });
        if (got < 0) {
            if (errno == EINTR)
                continue;
            raiseFileError(errno, fileName, false);
        }
        if (got == 0)
            return bytes;
        if (bytes.size() + got > kLargestReadFile)
            raiseTooLarge();
        bytes.append(buffer, got);
    }
}

// The errors of creating or renaming a file that mean the folder takes no new file, while the
// file itself may still be written.
bool refusesNewFiles(int err)
{
    return err == EACCES || err == EPERM;
}

// Makes bytes the content of the open file fd from its start; false, with errno set, on failure.
bool overwrite(int fd, const char *data, size_t size)
{
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    if (!writeAll(fd, data, size))
        return false;
    if (runStep(FileStep::Truncate, [&] { return ::ftruncate(fd, static_cast<off_t>(size)); }) != 0)
        return false;
    return flushed(fd);
}

// Puts the previous content back after a failed write in place, without the fault hook: the
// error the user reads is the one of the write.
void restore(const QByteArray &target, const QByteArray &previous)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    FileDescriptor file(fd);
    const char *data = previous.constData();
    for (size_t left = static_cast<size_t>(previous.size()); left > 0;) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        left -= static_cast<size_t>(written);
    }
    if (::ftruncate(fd, static_cast<off_t>(previous.size())) == 0)
        ::fsync(fd);
}

// Where the file cannot be replaced, it is written where it is, as a program without atomic
// replacement does: the previous content is read first and put back if the write fails. A
// backup is made by copy when the folder allows a new file, else left out without a report.
void rewriteInPlace(const QString &fileName, const QByteArray &target, const QByteArray &bytes, bool makeBackup)
{
    const int fd = runStep(FileStep::OpenInPlace, [&] {
        return ::open(target.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    });
    if (fd < 0)
        raiseFileError(errno, fileName, true);
    FileDescriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        raiseFileError(errno, fileName, true);
    if (!S_ISREG(info.st_mode))
        raiseFileError(EACCES, fileName, true);
    const QByteArray previous = readAll(fd, fileName, info.st_size);

    std::optional<TempFile> backup;
    if (makeBackup) {
        backup.emplace(fileName, target, &info);
        try {
            if (backup->error() == 0) {
                backup->write(previous);
                backup->finish();
            } else {
                backup.reset();
            }
        } catch (const EInOutError &) {
            backup.reset();
        }
    }

    if (!overwrite(fd, bytes.constData(), static_cast<size_t>(bytes.size()))) {
        const int err = errno;
        restore(target, previous);
        raiseFileError(err, fileName, true);
    }
    if (backup)
        backup->commitAs(target + ".BAK");
}

// Replaces the file by a new one that holds bytes; false, with nothing changed, where the file
// is to be written in place instead (when that is allowed): the folder takes no new file, the
// new one cannot have the file's owner and group, or (with the sticky bit) the file may be
// written but not replaced.
bool replace(const QString &fileName, const QByteArray &target, const QByteArray &bytes, bool makeBackup,
             const struct stat *previous, bool inPlaceAllowed = true)
{
    TempFile temp(fileName, target, previous);
    if (const int err = temp.error()) {
        if (inPlaceAllowed && previous && refusesNewFiles(err))
            return false;
        raiseFileError(err, fileName, true);
    }
    if (inPlaceAllowed && !temp.keepsOwner())
        return false;
    temp.write(bytes);
    temp.finish();

    std::optional<PendingBackup> backup;
    if (makeBackup && previous)
        backup.emplace(target, temp.siblingPath(".BAK"), previous->st_mode & 07777);
    if (const int err = temp.commitAs(target)) {
        if (inPlaceAllowed && previous && refusesNewFiles(err))
            return false;
        temp.fail(err);
    }
    if (backup)
        backup->takeName(target + ".BAK");
    return true;
}

[[noreturn]] void raiseExists()
{
    EInOutError::raiseErrno(EEXIST, true);
}

// A file where the name is free, created there with its whole content: a temporary file that
// takes the name only where nothing has it. Where the file system cannot do that, the file is
// created at the name, only where nothing has it, and written there.
void createNew(const QString &fileName, const QByteArray &target, const QByteArray &bytes)
{
    TempFile temp(fileName, target, nullptr);
    if (const int err = temp.error())
        raiseFileError(err, fileName, true);
    temp.write(bytes);
    temp.finish();
    const int err = temp.commitAsNew(target);
    if (err == 0)
        return;
    if (err == EEXIST)
        raiseExists();
    if (err != ENOTSUP)
        temp.fail(err);
    const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                          TempFile::newFileMode());
    if (fd < 0) {
        if (errno == EEXIST)
            raiseExists();
        raiseFileError(errno, fileName, true);
    }
    FileDescriptor file(fd);
    if (!writeAll(fd, bytes.constData(), static_cast<size_t>(bytes.size())) || !flushed(fd)) {
        const int failed = errno;
        ::unlink(target.constData());
        raiseFileError(failed, fileName, true);
    }
}

// A file the program named: the name itself is written, never a file a symbolic link there
// leads to, and never a file in place.
void saveNamedFile(const QString &fileName, const QByteArray &bytes, bool makeBackup, SaveTarget mode)
{
    const QByteArray target = QFile::encodeName(fileName);
    struct stat previous {};
    const bool exists = ::lstat(target.constData(), &previous) == 0;
    if (!exists && errno != ENOENT)
        raiseFileError(errno, fileName, true);
    if (exists) {
        if (mode == SaveTarget::NewFile)
            raiseExists();
        if (S_ISLNK(previous.st_mode))
            throw EInOutError(ELOOP, QCoreApplication::translate(
                                         "TextFile", "The file is a symbolic link, which is not written through"));
        if (S_ISDIR(previous.st_mode))
            raiseFileError(EISDIR, fileName, true);
        if (!S_ISREG(previous.st_mode))
            raiseFileError(EACCES, fileName, true);
        if (::access(target.constData(), W_OK) != 0)
            raiseFileError(errno, fileName, true);
    }
    removeStaleTemporaries(target);
    if (exists)
        replace(fileName, target, bytes, makeBackup, &previous, false);
    else
        createNew(fileName, target, bytes);
}

bool identityOf(const QString &path, struct stat &info)
{
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

FileFaultHook SetFileFaultHook(FileFaultHook hook)
{
    return std::exchange(faultHook(), std::move(hook));
}

QByteArray ReadTextFile(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    // Without O_NONBLOCK the open of a named pipe waits for a writer, perhaps for ever; what it
    // opened is looked at before anything is read.
    const int fd = runStep(FileStep::Open, [&] {
        return ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    });
    if (fd < 0)
        raiseFileError(errno, fileName, false);
    FileDescriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        raiseFileError(errno, fileName, false);
    // Only a regular file is a layout file: a pipe, a device or a socket may never end.
    if (S_ISDIR(info.st_mode))
        raiseFileError(EISDIR, fileName, false);
    if (!S_ISREG(info.st_mode))
        raiseFileError(EACCES, fileName, false);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
        raiseFileError(errno, fileName, false);
    return readAll(fd, fileName, info.st_size);
}

void SaveTextFile(const QString &fileName, const QByteArray &bytes, bool makeBackup, SaveTarget mode)
{
    if (mode != SaveTarget::FollowLinks)
        return saveNamedFile(fileName, bytes, makeBackup, mode);
    const QByteArray target = followedLinks(QFile::encodeName(fileName), fileName);
    // Errors are about the file that is written; its folder tells a missing path from a
    // missing file.
    const QString targetName = QFile::decodeName(target);
    struct stat previous {};
    const bool exists = ::stat(target.constData(), &previous) == 0;
    if (exists && S_ISDIR(previous.st_mode))
        raiseFileError(EISDIR, targetName, true);
    if (exists && !S_ISREG(previous.st_mode))
        raiseFileError(EACCES, targetName, true);
    // A file the user may not write is not replaced, though its folder would allow it.
    if (exists && ::access(target.constData(), W_OK) != 0)
        raiseFileError(errno, targetName, true);

    removeStaleTemporaries(target);
    // A file with several names stays one file under all of them.
    if (exists && previous.st_nlink > 1)
        return rewriteInPlace(targetName, target, bytes, makeBackup);
    if (!replace(targetName, target, bytes, makeBackup, exists ? &previous : nullptr))
        rewriteInPlace(targetName, target, bytes, makeBackup);
}

void FileSet::add(const QString &path)
{
    struct stat info {};
    if (identityOf(path, info))
        m_files.append({quint64(info.st_dev), quint64(info.st_ino), path});
}

QString FileSet::find(const QString &path) const
{
    struct stat info {};
    if (!identityOf(path, info))
        return QString();
    for (const Entry &file : m_files)
        if (file.device == quint64(info.st_dev) && file.inode == quint64(info.st_ino))
            return file.path;
    return QString();
}

bool SameFile(const QString &a, const QString &b)
{
    struct stat first {}, second {};
    return identityOf(a, first) && identityOf(b, second) && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}
