#pragma once
// What a file on disk is at one moment: its time, size and content. A document remembers the
// fingerprint of its file when it reads or saves it, to notice another program's write.
#include <QByteArray>
#include <QDateTime>
#include <QString>

struct FileFingerprint
{
    bool exists = false;
    QDateTime modified;
    qint64 size = -1;
    QByteArray digest; // of the content

    // The file as it is now; a name that is no regular file has no fingerprint.
    static FileFingerprint of(const QString &path);
    // Whether a file now at path holds other content than this fingerprint's (a file that is
    // gone does not): a file of the same time and size is taken as unchanged without reading
    // it, unless asked to read it always.
    enum class Reading { WhenTimeOrSizeDiffer, Always };
    // Whether both name files of the same content.
    bool sameContentAs(const FileFingerprint &other) const
    {
        return exists && other.exists && size == other.size && digest == other.digest;
    }
    bool differsFrom(const QString &path, Reading reading = Reading::WhenTimeOrSizeDiffer) const;
};
