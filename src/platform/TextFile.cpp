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
    TempFile(const QString &fileName, const QByteArray &target, mode_t mode)
        : m_fileName(fileName), m_path(tempPattern(target))
    {
        m_fd = runStep(FileStep::CreateTemp, [&] { return ::mkostemp(m_path.data(), O_CLOEXEC); });
        if (m_fd < 0)
            raiseFileError(errno, m_fileName, true);
        // A temporary file starts private; the saved file gets the mode the file had, or that
        // of a newly created file.
        if (::fchmod(m_fd, mode) != 0) {
            const int err = errno;
            discard();
            fail(err);
        }
    }

    ~TempFile()
    {
        if (!m_committed)
            discard();
    }

    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;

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
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.st_size));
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

    TempFile temp(fileName, target, exists ? previous.st_mode & 07777 : newFileMode());
    temp.write(bytes);
    temp.finish();

    std::optional<PendingBackup> backup;
    if (makeBackup && exists)
        backup.emplace(target, temp.siblingPath(".BAK"), previous.st_mode & 07777);
    if (const int err = temp.commitAs(target))
        temp.fail(err);
    if (backup)
        backup->takeName(target + ".BAK");
}
