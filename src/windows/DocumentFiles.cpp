/*
 * Runs the file commands by bringing together the window with its dialogs and recent-files list,
 * the editor that holds the document, and the keeper that watches its file. New, Open and a recent
 * entry pass through querySavedContinue first, which may run save and from there saveAs; openFile
 * itself asks nothing, so its callers must have settled unsaved changes. Save and saveAs return no
 * result: whether one took place is read from the editor's saved state. After a read or write of
 * the document the keeper is told to watch the file anew.
 */
#include "DocumentFiles.h"

#include "Guard.h"
#include "MRUFileList.h"
#include "MaskEditor.h"
#include "MaskPicture.h"
#include "TextFile.h"
#include "UserPrompt.h"
#include "WorkKeeper.h"
#include "u_Main.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>

namespace {

// The program's questions are boxes captioned "???"; the answer is the button pressed.
int ask(QWidget *parent, const QString &text, MsgButtons buttons, MsgIcon icon, int defaultButton)
{
    MessageRequest question;
    question.text = text;
    question.caption = QStringLiteral("???");
    question.buttons = buttons;
    question.icon = icon;
    question.defaultButton = defaultButton;
    return UserPrompt().messageBox(parent, question);
}

} // namespace

DocumentFiles::DocumentFiles(TfrmMain &window, MaskEditor &editor, WorkKeeper &keeper)
    : m_window(window), m_editor(editor), m_keeper(keeper)
{
}

bool DocumentFiles::querySavedContinue()
{
    if (m_editor.saved())
        return true;
    switch (ask(&m_window, TfrmMain::tr("KVF mask not saved. Save?"), MsgButtons::YesNoCancel, MsgIcon::Question, mrYes)) {
    case mrYes:
        save();
        // The user can still back out in the file dialog or at an overwrite question. An unnamed
        // mask answered with Yes and then cancelled in Save As is still unsaved here, so New does
        // not clear it.
        return m_editor.saved();
    case mrNo:
        return true;
    default:
        return false;
    }
}

void DocumentFiles::newDocument()
{
    if (!querySavedContinue())
        return;
    m_window.ClearKVF();
}

void DocumentFiles::open()
{
    if (!querySavedContinue())
        return;
    if (!m_window.opnDlg.Execute(&m_window))
        return;
    openFile(m_window.opnDlg.FileName);
}

void DocumentFiles::openFile(const QString &fileName, bool listed)
{
    // Opening comes first: if it throws, the file is neither listed nor watched.
    m_editor.open(fileName, m_window.fileSizeCounts());
    if (listed)
        m_window.MRUFileList->AddItem(fileName);
    m_keeper.watchFileOnDisk();
    reportDroppedLines();
}

void DocumentFiles::reportDroppedLines()
{
    // The message names the first few lines; every one is in its details.
    const QStringList lines = ReadWarningLines(m_editor.fileName(), m_editor.lastRead());
    // With a single line the details stay empty.
    ShowInformation(&m_window, ReadingReport(m_editor.lastRead(), kvf::DroppedFrom::File),
                    lines.size() > 1 ? lines.join(QLatin1Char('\n')) : QString());
}

void DocumentFiles::openRecent(const QString &AFilename)
{
    // Asked first, as New and Open do; a cancelled question leaves the entry in the list.
    if (!querySavedContinue())
        return;
    // openFile adds the entry again once the file is read. If reading throws, the entry stays off
    // the list.
    m_window.MRUFileList->RemoveItem(AFilename);
    openFile(AFilename);
}

void DocumentFiles::save()
{
    if (m_editor.fileName().isEmpty()) {
        saveAs();
        return;
    }
    if (!m_keeper.confirmOverwrite())
        return;
    m_editor.save(m_editor.fileName(), m_window.MakeBAK);
    m_keeper.watchFileOnDisk();
    // Dropped only after the write: if the save throws, the recovery copy is still there.
    m_keeper.dropRecoveryCopy();
}

void DocumentFiles::saveAs()
{
    if (!m_window.savDlg.Execute(&m_window))
        return;
    const QString chosen = m_window.savDlg.FileName;
    if (!confirmReplace(chosen))
        return;
    m_editor.save(chosen, m_window.MakeBAK);
    m_window.MRUFileList->AddItem(chosen);
    m_keeper.watchFileOnDisk();
    m_keeper.dropRecoveryCopy();
}

// The file dialog does not ask (one question is enough), and the document's own file is saved
// as Save saves it. What is no regular file is not replaced at all: the save says why.
bool DocumentFiles::confirmReplace(const QString &fileName)
{
    // An unnamed document has no file of its own, so the name is tested before SameFile, and an
    // existing regular file then gets the question.
    if (!QFileInfo(fileName).isFile() || (!m_editor.fileName().isEmpty() && SameFile(fileName, m_editor.fileName())))
        return true;
    return askReplace(fileName, m_window.MakeBAK);
}

// keptAsBackup changes only the wording, so it must match what the write that follows does.
bool DocumentFiles::askReplace(const QString &fileName, bool keptAsBackup)
{
    const QString text = keptAsBackup ? TfrmMain::tr("The file %1 exists already. Replace it? Its present content is kept as a .BAK "
                                                     "copy.")
                                            .arg(fileName)
                                      : TfrmMain::tr("The file %1 exists already. Replace it?").arg(fileName);
    return ask(&m_window, text, MsgButtons::YesNo, MsgIcon::Question, mrNo) == mrYes;
}

void DocumentFiles::closeQuery(bool &CanClose)
{
    // CanClose is only ever lowered, so the caller has to set it to true beforehand, as
    // queryEndSession does.
    if (m_editor.saved())
        return;
    if (ask(&m_window, TfrmMain::tr("Current KVF form not saved. Do you want to quit?"), MsgButtons::YesNo, MsgIcon::Error, mrNo) !=
        mrYes)
        CanClose = false;
}

bool DocumentFiles::queryEndSession()
{
    bool canClose = true;
    closeQuery(canClose);
    return canClose;
}

void DocumentFiles::connectSessionManager()
{
    // With the window as context the connection ends when the window goes; until then the lambda
    // uses this object, which must live as long.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &m_window, [this](QSessionManager &manager) {
        if (m_editor.saved() || !manager.allowsInteraction())
            return;
        // Starts as true: if queryEndSession throws, the assignment never happens and the logout
        // is not cancelled.
        bool endSession = true;
        Guarded([&] { endSession = queryEndSession(); });
        // Gives back the permission to interact that allowsInteraction obtained, once the question
        // is answered.
        manager.release();
        if (!endSession)
            manager.cancel();
    });
}

void DocumentFiles::exportPicture()
{
    ChoiceRequest kind;
    kind.caption = TfrmMain::tr("Export picture");
    kind.text = TfrmMain::tr("A picture of the mask as the test run shows it:");
    // The order counts: the index of the chosen entry is compared below, 1 for the double size and
    // 2 for SVG.
    kind.entries = QStringList{TfrmMain::tr("PNG picture at the form's size"), TfrmMain::tr("PNG picture at twice the form's size"),
                               TfrmMain::tr("SVG drawing")};
    const std::optional<ChoiceAnswer> chosen = UserPrompt().choose(&m_window, kind);
    if (!chosen)
        return;
    const bool drawing = chosen->chosen.constFirst() == 2;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.filter = drawing ? TfrmMain::tr("SVG drawings (*.svg)") : TfrmMain::tr("PNG pictures (*.png)");
    request.defaultSuffix = drawing ? QStringLiteral("svg") : QStringLiteral("png");
    request.caption = TfrmMain::tr("Export picture");
    // Suggests the mask's own folder and name: masks/a.b.kvf gives masks/a.b.png, since
    // completeBaseName drops only the last ending.
    if (!m_editor.fileName().isEmpty())
        request.initialName = QFileInfo(m_editor.fileName()).path() + QLatin1Char('/') + QFileInfo(m_editor.fileName()).completeBaseName() +
                              QLatin1Char('.') + request.defaultSuffix;
    const std::optional<QString> typed = UserPrompt().fileDialog(&m_window, request);
    if (!typed)
        return;
    // The kind chosen decides the picture: a name of the other kind gets this kind's ending.
    QString fileName = *typed;
    // With SVG chosen, form.png becomes form.png.svg, while FORM.SVG stays as typed. This precedes
    // the replace question, which must ask about the final name.
    if (!fileName.endsWith(QLatin1Char('.') + request.defaultSuffix, Qt::CaseInsensitive))
        fileName += QLatin1Char('.') + request.defaultSuffix;
    // A symbolic link is not written through (the write says so): no question for it.
    const QFileInfo target(fileName);
    // Passes false whatever MakeBAK says, so the question promises no backup of the old picture.
    if (target.isFile() && !target.isSymLink() && !askReplace(fileName, false))
        return;
    WriteMaskPicture(m_editor.document(), fileName, chosen->chosen.constFirst() == 1 ? 2.0 : 1.0);
}

