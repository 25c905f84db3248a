#include "WorkKeeper.h"

#include "MaskEditor.h"
#include "u_Main.h"

#include "Guard.h"
#include "UserPrompt.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QScopeGuard>
#include <QTimer>
#include <QUndoStack>

namespace {

// The copy follows the last change after this long, so that it costs nothing while the user
// is at work.
constexpr int kRecoveryDelayMs = 3000;

int askUser(QWidget *parent, const QString &text, MsgButtons buttons, int defaultButton)
{
    MessageRequest question;
    question.text = text;
    question.caption = QStringLiteral("KVF Editor");
    question.buttons = buttons;
    question.icon = MsgIcon::Question;
    question.defaultButton = defaultButton;
    return UserPrompt().messageBox(parent, question);
}

} // namespace

WorkKeeper::WorkKeeper(TfrmMain &window, MaskEditor &editor, bool keepCopies)
    : QObject(&window), m_window(window), m_editor(editor)
{
    m_fileWatcher = new QFileSystemWatcher(this);
    // A write is noticed while the window is active; at other times, when it becomes active.
    const auto onDisk = [this] {
        QTimer::singleShot(0, this, [this] { Guarded([this] { checkFileOnDisk(); }); });
    };
    connect(m_fileWatcher, &QFileSystemWatcher::fileChanged, this, onDisk);
    connect(m_fileWatcher, &QFileSystemWatcher::directoryChanged, this, onDisk);
    if (!keepCopies)
        return;
    m_recovery = std::make_unique<RecoveryStore>();
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(kRecoveryDelayMs);
    connect(m_recoveryTimer, &QTimer::timeout, this, [this] { Guarded([this] { keepRecoveryCopy(); }); });
    // Every change of the document and every move of the history restarts the wait.
    const auto changed = [this] { m_recoveryTimer->start(); };
    const Document *document = &m_editor.document();
    connect(document, &Document::itemInserted, this, changed);
    connect(document, &Document::itemRemoved, this, changed);
    connect(document, &Document::itemChanged, this, changed);
    connect(document, &Document::itemMoved, this, changed);
    connect(document, &Document::formChanged, this, changed);
    connect(document, &Document::wasReset, this, changed);
    connect(&m_editor.history(), &QUndoStack::indexChanged, this, changed);
}

void WorkKeeper::keepRecoveryCopy()
{
    if (m_editor.saved()) {
        m_recovery->remove();
        return;
    }
    try {
        const QString &fileName = m_editor.fileName();
        const bool remembered = !fileName.isEmpty() && m_editor.fileOnDisk() == fileName;
        m_recovery->write(m_editor.maskBytes(), fileName, remembered ? m_editor.fileOnDiskWas() : FileFingerprint());
    } catch (...) {
        // Told once; the copy is tried again after the next change.
        if (m_recoveryFailed)
            return;
        m_recoveryFailed = true;
        throw;
    }
}

void WorkKeeper::dropRecoveryCopy()
{
    if (!m_recovery)
        return;
    m_recoveryTimer->stop();
    m_recovery->remove();
}

void WorkKeeper::offerRecovery()
{
    if (!m_recovery)
        return;
    for (const RecoveryCopy &copy : m_recovery->leftBehind()) {
        const QString written = copy.written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QString text =
            copy.document.isEmpty()
                ? TfrmMain::tr("The editor ended without saving a new mask. A recovery copy of it was kept at %1.").arg(written)
                : TfrmMain::tr("The editor ended without saving \"%1\". A recovery copy of it was kept at %2.")
                      .arg(copy.document, written);
        if (!copy.document.isEmpty() && copy.original.differsFrom(copy.document, FileFingerprint::Reading::Always))
            text += QStringLiteral("\n\n") +
                    TfrmMain::tr("The file has changed since: saving the restored mask will ask before it replaces the file.");
        const int answer =
            askUser(&m_window, text + QStringLiteral("\n\n") + TfrmMain::tr("Restore it?"), MsgButtons::YesNoCancel, mrYes);
        if (answer == mrNo) {
            m_recovery->discard(copy);
            continue;
        }
        // Cancel keeps the copy for the next start.
        if (answer != mrYes || !m_window.QuerySavedContinue())
            return;
        m_window.ClearKVF();
        m_window.LoadKVFFile(copy.path);
        m_editor.setFileName(copy.document);
        m_editor.markUnsaved();
        // The file is compared with what it was when the copy was taken, not with what it is
        // now: a save over a file that has changed since (or another file of that name) asks.
        m_editor.rememberFileOnDisk(copy.original);
        watchFileOnDisk();
        // The restore itself says so; the question to read the file again would throw the work
        // away.
        m_changeAskedAbout = FileFingerprint::of(copy.document);
        // The document is this window's own from now on: its copy is written before the old
        // one goes.
        keepRecoveryCopy();
        m_recovery->discard(copy);
        return;
    }
}

void WorkKeeper::watchFileOnDisk()
{
    m_changeAskedAbout = {};
    if (!m_fileWatcher->files().isEmpty())
        m_fileWatcher->removePaths(m_fileWatcher->files());
    if (!m_fileWatcher->directories().isEmpty())
        m_fileWatcher->removePaths(m_fileWatcher->directories());
    const QString &path = m_editor.fileOnDisk();
    if (path.isEmpty())
        return;
    // The folder too: a program that saves by renaming a new file over the old one leaves
    // the watch of the old one behind.
    const QFileInfo file(path);
    m_fileWatcher->addPath(file.absolutePath());
    if (file.isFile())
        m_fileWatcher->addPath(path);
}

bool WorkKeeper::confirmOverwrite()
{
    if (!m_editor.fileChangedOnDisk(FileFingerprint::Reading::Always))
        return true;
    return askUser(&m_window,
                   TfrmMain::tr("The file %1 was changed by another program since it was read or saved. Overwrite it?")
                       .arg(m_editor.fileName()),
                   MsgButtons::YesNo, mrNo) == mrYes;
}

void WorkKeeper::checkFileOnDisk()
{
    const QString path = m_editor.fileOnDisk();
    if (m_askingAboutFile || m_window.FirstActivate || path.isEmpty() || m_editor.fileName() != path ||
        !m_window.isActiveWindow())
        return;
    // A file saved by renaming over the old one is watched anew.
    if (!m_fileWatcher->files().contains(path) && QFileInfo(path).isFile())
        m_fileWatcher->addPath(path);
    if (!m_editor.fileChangedOnDisk())
        return;
    // Each change is asked about once.
    const FileFingerprint now = FileFingerprint::of(path);
    if (now.sameContentAs(m_changeAskedAbout))
        return;
    m_changeAskedAbout = now;
    m_askingAboutFile = true;
    const auto done = qScopeGuard([this] { m_askingAboutFile = false; });
    if (askUser(&m_window, TfrmMain::tr("The file was changed by another program. Reload it?"), MsgButtons::YesNo,
                mrYes) != mrYes)
        return;
    if (!m_editor.saved() &&
        askUser(&m_window, TfrmMain::tr("The changes to the mask that are not saved will be lost. Reload the file anyway?"),
                MsgButtons::YesNo, mrNo) != mrYes)
        return;
    m_window.OpenKVFFile(path);
}
