#pragma once
// What keeps the user's work when something else goes wrong: a recovery copy of an unsaved
// document, written a few seconds after the changes stop and offered again after a crash; and
// the document's file on disk, watched for another program's write, asked about before a save
// over it and offered to be read again.
#include "FileFingerprint.h"
#include "RecoveryStore.h"

#include <QObject>

#include <memory>

class MaskEditor;
class QFileSystemWatcher;
class QTimer;
class TfrmMain;

class WorkKeeper : public QObject
{
    Q_OBJECT
public:
    // Recovery copies only with keepCopies (a window that keeps its settings); the file on disk is
    // watched in any case.
    WorkKeeper(TfrmMain &window, MaskEditor &editor, bool keepCopies);

    // At the start: offers each recovery copy that a window left behind, the newest first; a
    // declined one is removed.
    void offerRecovery();
    // The document is saved, or the user let its changes go: no recovery copy is kept.
    void dropRecoveryCopy();
    // Before a save over the document's file: asks when another program changed it since it was
    // read or saved; false leaves the file alone.
    bool confirmOverwrite();
    // Notices another program's change of the document's file and offers to read it again.
    void checkFileOnDisk();
    // Watches the file the editor remembers on disk (and its folder) for another program's write.
    void watchFileOnDisk();

private:
    void keepRecoveryCopy();

    TfrmMain &m_window;
    MaskEditor &m_editor;
    // The recovery copy, written a few seconds after the last change.
    std::unique_ptr<RecoveryStore> m_recovery;
    QTimer *m_recoveryTimer = nullptr;
    bool m_recoveryFailed = false;
    // The last change of the document's file the user was asked about.
    FileFingerprint m_changeAskedAbout;
    QFileSystemWatcher *m_fileWatcher = nullptr;
    bool m_askingAboutFile = false;
};
