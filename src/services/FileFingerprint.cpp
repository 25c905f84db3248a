#include "FileFingerprint.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

} // namespace

FileFingerprint FileFingerprint::of(const QString &path)
{
    FileFingerprint print;
    const QFileInfo info(path);
    // Only a regular file is read: a pipe or a device could block for ever.
    if (!info.isFile())
        return print;
    print.exists = true;
    print.modified = info.lastModified();
    print.size = info.size();
    print.digest = digestOf(path);
    return print;
}

bool FileFingerprint::differsFrom(const QString &path, Reading reading) const
{
    const QFileInfo info(path);
    // A file that is gone holds nothing to lose or to read again.
    if (!info.isFile())
        return false;
    if (!exists)
        return true;
    if (info.size() != size)
        return true;
    if (reading == Reading::WhenTimeOrSizeDiffer && info.lastModified() == modified)
        return false;
    return digestOf(path) != digest;
}
