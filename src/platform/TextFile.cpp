#include "TextFile.h"

#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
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
        const char *data = bytes.constData();
        size_t left = static_cast<size_t>(bytes.size());
        while (left > 0) {
            const ssize_t written = runStep(FileStep::Write, [&] { return ::write(m_fd, data, std::min(left, kChunk)); });
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                fail(errno);
            }
            data += written;
            left -= static_cast<size_t>(written);
        }
    }

    // Everything on the disk before the file takes the target's place.
    void finish()
    {
        if (runStep(FileStep::Flush, [&] { return ::fsync(m_fd); }) != 0 && errno != EINVAL && errno != ENOTSUP)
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
    const int fd = runStep(FileStep::Open, [&] { return ::open(path.constData(), O_RDONLY | O_CLOEXEC); });
    if (fd < 0)
        raiseFileError(errno, fileName, false);
    FileDescriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        raiseFileError(errno, fileName, false);
    if (S_ISDIR(info.st_mode))
        raiseFileError(EISDIR, fileName, false);
    QByteArray bytes;
    if (S_ISREG(info.st_mode))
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

    const QByteArray backup = target + ".BAK";
    const bool backedUp =
        makeBackup && exists &&
        runStep(FileStep::Backup, [&] { return ::rename(target.constData(), backup.constData()); }) == 0;
    if (const int err = temp.commitAs(target)) {
        // The previous version goes back under its own name.
        if (backedUp)
            ::rename(backup.constData(), target.constData());
        temp.fail(err);
    }
}
