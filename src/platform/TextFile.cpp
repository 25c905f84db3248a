#include "TextFile.h"

#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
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
        throw EInOutError(err, QStringLiteral("Path not found"));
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

// A temporary file in the target's folder that is removed again unless it was committed.
class TempFile
{
public:
    // Creates the file; error() tells whether that failed.
    TempFile(const QString &fileName, const QByteArray &target, mode_t mode)
        : m_fileName(fileName), m_path(tempPattern(target))
    {
        m_fd = runStep(FileStep::CreateTemp, [&] { return ::mkostemp(m_path.data(), O_CLOEXEC); });
        if (m_fd < 0) {
            m_error = errno;
            m_path.clear();
            return;
        }
        // A temporary file starts private; the saved file gets the mode the file had, or that
        // of a newly created file.
        if (::fchmod(m_fd, mode) != 0) {
            m_error = errno;
            discard();
        }
    }

    ~TempFile()
    {
        if (!m_committed)
            discard();
    }

    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;

    // The system's error number of a failed creation, else 0.
    int error() const { return m_error; }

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

    [[noreturn]] void fail(int err) { raiseFileError(err, m_fileName, true); }

    // A name next to the temporary file that nothing else uses.
    QByteArray siblingPath(const char *suffix) const { return m_path + suffix; }

private:
    void discard()
    {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
    }

    static QByteArray tempPattern(const QByteArray &target)
    {
        const qsizetype slash = target.lastIndexOf('/');
        return target.left(slash + 1) + ".kvfedit-XXXXXX";
    }

    QString m_fileName;
    QByteArray m_path;
    int m_fd = -1;
    int m_error = 0;
    bool m_committed = false;
};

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
// left out without a report.
class PendingBackup
{
public:
    PendingBackup(const QByteArray &target, QByteArray path, mode_t mode) : m_path(std::move(path))
    {
        if (runStep(FileStep::Backup, [&] { return ::link(target.constData(), m_path.constData()); }) == 0)
            return;
        const int err = errno;
        const bool noLinks = err == EPERM || err == ENOTSUP || err == EMLINK;
        if (!noLinks || !copyFile(target, m_path, mode))
            m_path.clear();
    }

    ~PendingBackup()
    {
        if (!m_path.isEmpty())
            ::unlink(m_path.constData());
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
};

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A link to a file is saved through: the file it points at is replaced, the link stays.
QString resolvedPath(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : fileName;
}

// The whole content of a file already opened for reading.
QByteArray readAll(int fd, const QString &fileName, qsizetype sizeHint)
{
    QByteArray bytes;
    bytes.reserve(sizeHint);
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

// Where no new file can be made in the folder, the file is written where it is, as a program
// without atomic replacement does: the previous content is read first and put back if the
// write fails. A backup is made by copy when the folder allows a new file after all (the
// sticky case), else left out without a report.
void rewriteInPlace(const QString &fileName, const QByteArray &target, const QByteArray &bytes, bool makeBackup,
                    mode_t mode)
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
    const QByteArray previous = readAll(fd, fileName, static_cast<qsizetype>(info.st_size));

    std::optional<TempFile> backup;
    if (makeBackup) {
        backup.emplace(fileName, target, mode);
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
    return readAll(fd, fileName, static_cast<qsizetype>(info.st_size));
}

void SaveTextFile(const QString &fileName, const QByteArray &bytes, bool makeBackup)
{
    const QString resolved = resolvedPath(fileName);
    const QByteArray target = QFile::encodeName(resolved);
    struct stat previous {};
    const bool exists = ::stat(target.constData(), &previous) == 0;
    if (exists && S_ISDIR(previous.st_mode))
        raiseFileError(EISDIR, fileName, true);
    if (exists && !S_ISREG(previous.st_mode))
        raiseFileError(EACCES, fileName, true);
    // A file the user may not write is not replaced, though its folder would allow it.
    if (exists && ::access(target.constData(), W_OK) != 0)
        raiseFileError(errno, fileName, true);
    const mode_t mode = exists ? previous.st_mode & 07777 : newFileMode();

    TempFile temp(fileName, target, mode);
    if (const int err = temp.error()) {
        if (exists && refusesNewFiles(err))
            return rewriteInPlace(fileName, target, bytes, makeBackup, mode);
        raiseFileError(err, fileName, true);
    }
    temp.write(bytes);
    temp.finish();

    std::optional<PendingBackup> backup;
    if (makeBackup && exists)
        backup.emplace(target, temp.siblingPath(".BAK"), mode);
    if (const int err = temp.commitAs(target)) {
        // A folder with the sticky bit lets a file of another owner be written, not replaced.
        if (exists && refusesNewFiles(err)) {
            backup.reset();
            return rewriteInPlace(fileName, target, bytes, makeBackup, mode);
        }
        temp.fail(err);
    }
    if (backup)
        backup->takeName(target + ".BAK");
}
