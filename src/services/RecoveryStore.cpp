/*
 * Keeps a window's unsaved mask on disk as three files sharing one base name: the mask, a note
 * about its document, and a lock. The first write picks the base name and takes the lock, later
 * writes replace the mask and note under it, and remove ends that cycle. A scan for leftovers
 * tries each copy's lock, so the lock alone tells a running window's copy from an abandoned one.
 * What the note writer puts down, the note reader must be able to parse back.
 */
#include "RecoveryStore.h"

#include "Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>

namespace {

// With the base "812-1700" the files are 812-1700.kvf, 812-1700.document and 812-1700.lock.
const QString kCopySuffix = QStringLiteral(".kvf");
const QString kDocumentSuffix = QStringLiteral(".document");
const QString kLockSuffix = QStringLiteral(".lock");

// The path must end in kCopySuffix: its length is cut off without a check.
QString baseOf(const QString &copyPath)
{
    return copyPath.chopped(kCopySuffix.size());
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a failure at any step
    // leaves the previous content in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Exception(QCoreApplication::translate("RecoveryStore", "Cannot write the recovery copy %1: %2")
                            .arg(path, file.errorString()));
}

// The note beside a copy: the document's absolute path on its first line, then what its file
// was, one "key=value" a line.
QByteArray documentNote(const QString &document, const FileFingerprint &original)
{
    // An empty note reads back as a copy without a document.
    if (document.isEmpty())
        return {};
    const QFileInfo file(document);
    // A path without a folder would be read in whatever folder the next start runs in.
    const QString path = file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    QByteArray note = path.toUtf8() + '\n';
    if (original.exists)
        note += "size=" + QByteArray::number(original.size) + "\nmodified=" +
                QByteArray::number(original.modified.toMSecsSinceEpoch()) + "\nsha256=" + original.digest.toHex() + '\n';
    return note;
}

void readDocumentNote(const QByteArray &note, RecoveryCopy &copy)
{
    const QList<QByteArray> lines = note.split('\n');
    const QString path = QString::fromUtf8(lines.value(0));
    // Returning here leaves the fingerprint at its defaults too, since it means nothing without a
    // usable path.
    if (path.isEmpty() || QDir::isRelativePath(path))
        return;
    copy.document = path;
    // Unknown keys are skipped, as is the empty piece after the final newline, where indexOf gives
    // -1 and no key matches.
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals), value = line.mid(equals + 1);
        if (key == "size")
            copy.original.size = value.toLongLong();
        else if (key == "modified")
            copy.original.modified = QDateTime::fromMSecsSinceEpoch(value.toLongLong());
        else if (key == "sha256")
            copy.original.digest = QByteArray::fromHex(value);
    }
    // The size starts at -1, so a note lacking its size or digest line counts as having no
    // fingerprint. A missing time is tolerated, because differsFrom then compares the digest.
    copy.original.exists = copy.original.size >= 0 && !copy.original.digest.isEmpty();
}

} // namespace

QString RecoveryStore::defaultFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // The base directory specification ignores a relative path.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/KVFEditor/recovery");
}

RecoveryStore::RecoveryStore(QString folder) : m_folder(std::move(folder)) {}

// Defined here, where QLockFile is a complete type, as unique_ptr needs. Destroying the lock
// releases it, so a copy still on disk becomes one that leftBehind can find.
RecoveryStore::~RecoveryStore() = default;

void RecoveryStore::write(const QByteArray &mask, const QString &document, const FileFingerprint &original)
{
    if (m_path.isEmpty()) {
        if (!QDir().mkpath(m_folder))
            throw Exception(
                QCoreApplication::translate("RecoveryStore", "Cannot create the folder %1 for recovery copies")
                    .arg(m_folder));
        // Named by the process and the moment, so that copies of several windows never meet.
        const QString base = QStringLiteral("%1/%2-%3")
                                 .arg(m_folder, QString::number(QCoreApplication::applicationPid()),
                                      QString::number(QDateTime::currentMSecsSinceEpoch()));
        auto lock = std::make_unique<QLockFile>(base + kLockSuffix);
        // Only a lock of a process that is gone is stale, however long it has been held.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            throw Exception(QCoreApplication::translate("RecoveryStore", "Cannot lock the recovery copy %1")
                                .arg(base + kCopySuffix));
        // Both members are set only once the lock is held, so a failed first attempt leaves
        // hasCopy false and the next write starts over with a new name.
        m_lock = std::move(lock);
        m_path = base + kCopySuffix;
    }
    // The note goes first because leftBehind searches for mask files: a crash between the two
    // first writes leaves no copy without its note.
    writeWhole(baseOf(m_path) + kDocumentSuffix, documentNote(document, original));
    writeWhole(m_path, mask);
}

void RecoveryStore::remove()
{
    if (m_path.isEmpty())
        return;
    const QString base = baseOf(m_path);
    QFile::remove(m_path);
    QFile::remove(base + kDocumentSuffix);
    // Released after the files are gone, so that no other window can take the lock and list a copy
    // being removed.
    m_lock.reset(); // removes the lock file
    m_path.clear();
}

QList<RecoveryCopy> RecoveryStore::leftBehind() const
{
    QList<RecoveryCopy> copies;
    const QDir folder(m_folder);
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*") + kCopySuffix}, QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &file : files) {
        const QString path = file.absoluteFilePath();
        if (path == m_path || !file.isFile())
            continue;
        const QString base = baseOf(path);
        // A copy whose lock can be taken belongs to no running window.
        QLockFile lock(base + kLockSuffix);
        lock.setStaleLockTime(0);
        // The lock is held for this pass of the loop only; its destructor releases it.
        if (!lock.tryLock(0))
            continue;
        RecoveryCopy copy;
        copy.path = path;
        copy.written = file.lastModified();
        QFile document(base + kDocumentSuffix);
        // A missing or unreadable note does not hide the copy, which is then listed without a
        // document. The read is capped at 64 KiB, whatever the file's size.
        if (QFileInfo(document).isFile() && document.open(QIODevice::ReadOnly))
            readDocumentNote(document.read(64 * 1024), copy);
        copies << copy;
    }
    std::sort(copies.begin(), copies.end(),
              [](const RecoveryCopy &a, const RecoveryCopy &b) { return a.written > b.written; });
    return copies;
}

// Takes no lock itself, so it relies on being given a copy that leftBehind returned.
void RecoveryStore::discard(const RecoveryCopy &copy) const
{
    const QString base = baseOf(copy.path);
    QFile::remove(copy.path);
    QFile::remove(base + kDocumentSuffix);
    QFile::remove(base + kLockSuffix);
}
