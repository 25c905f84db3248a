#pragma once
// Recovery copies of unsaved documents, so that a crash or a kill loses no more than the last
// few seconds of work. They live in the program's folder of the user's state folder
// ($XDG_STATE_HOME, by default ~/.local/state), never beside a document. Each window's copy is
// a mask file with a note of the document's own file name beside it and a lock held while the
// window runs: a copy whose lock nobody holds was left by a window that ended without saving,
// and is offered at the next start.
#include "FileFingerprint.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QLockFile;

struct RecoveryCopy
{
    QString path;      // the copy, a mask file
    // The file the document was read from or saved to, as an absolute path; empty for a new
    // one (and for a copy of an older version of the program that kept a relative path).
    QString document;
    // What that file was when the document read or saved it: a restored document is saved
    // over it only after a question when it is no longer that.
    FileFingerprint original;
    QDateTime written; // when the copy was last written
};

class RecoveryStore
{
public:
    // The program's folder of recovery copies.
    static QString defaultFolder();

    explicit RecoveryStore(QString folder = defaultFolder());
    ~RecoveryStore(); // the copy stays: only a window that ends as the user chose removes it
    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    // Writes this window's copy anew (replacing the last one whole), with the document's file
    // (made absolute) and what that file was; throws on failure.
    void write(const QByteArray &mask, const QString &document, const FileFingerprint &original);
    // Removes this window's copy, if there is one.
    void remove();
    bool hasCopy() const { return !m_path.isEmpty(); }

    // The copies left by windows that no longer run, the newest first.
    QList<RecoveryCopy> leftBehind() const;
    // Removes a copy left behind (declined, or restored and kept anew by this window).
    void discard(const RecoveryCopy &copy) const;

private:
    QString m_folder;
    QString m_path; // this window's copy, once written
    std::unique_ptr<QLockFile> m_lock;
};
