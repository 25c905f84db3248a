// The document commands: New, Open, a recent-files entry, Save, Save As, and the questions
// before unsaved changes are dropped.
#include "u_Main.h"

#include "MRUFileList.h"
#include "Guard.h"
#include "UserPrompt.h"

#include <QGuiApplication>
#include <QSessionManager>

bool TfrmMain::QuerySavedContinue()
{
    if (Saved)
        return true;
    MessageRequest question;
    question.text = QStringLiteral("KVF mask not saved. Save?");
    question.caption = QStringLiteral("???");
    question.buttons = MsgButtons::YesNoCancel;
    question.icon = MsgIcon::Question;
    question.defaultButton = mrYes;
    switch (UserPrompt().messageBox(this, question)) {
    case mrYes:
        tbtnSaveClick();
        // Yes lets the caller go on only if the save went through: a cancelled Save As leaves
        // Saved false.
        return Saved;
    case mrNo:
        return true;
    default:
        return false;
    }
}

void TfrmMain::tbtnNewClick()
{
    if (!QuerySavedContinue())
        return;
    ClearKVF();
}

void TfrmMain::tbtnOpenClick()
{
    if (!QuerySavedContinue())
        return;
    if (!opnDlg.Execute(this))
        return;
    OpenKVFFile(opnDlg.FileName);
}

void TfrmMain::OpenKVFFile(const QString &fileName)
{
    ClearKVF();
    LoadKVFFile(fileName);
    // Reached only when the load did not throw, so Save is never pointed at a file that was only
    // partly read.
    FileName = fileName;
    MRUFileList->AddItem(fileName);
    RedrawAll();
    Saved = true;
}

void TfrmMain::MRUFileListMRUItemClick(const QString &AFilename)
{
    // Asked first, as New and Open do; a cancelled question leaves the entry in the list.
    if (!QuerySavedContinue())
        return;
    // Removed before the load, so a file that fails to load drops off the list; OpenKVFFile adds a
    // loaded one again.
    MRUFileList->RemoveItem(AFilename);
    OpenKVFFile(AFilename);
}

void TfrmMain::tbtnSaveClick()
{
    if (FileName.isEmpty()) {
        tbtnSaveAsClick();
        return;
    }
    SaveKVFFile(FileName);
    Saved = true;
}

void TfrmMain::tbtnSaveAsClick()
{
    if (!savDlg.Execute(this))
        return;
    const QString chosen = savDlg.FileName;
    // If the write throws, FileName keeps its old value and the document still counts as unsaved.
    SaveKVFFile(chosen);
    FileName = chosen;
    MRUFileList->AddItem(chosen);
    Saved = true;
}

// CanClose is only ever set to false, so callers must pass it in as true. No save is offered here:
// Yes quits and drops the changes.
void TfrmMain::FormCloseQuery(bool &CanClose)
{
    if (Saved)
        return;
    MessageRequest question;
    question.text = QStringLiteral("Current KVF form not saved. Do you want to quit?");
    question.caption = QStringLiteral("???");
    question.buttons = MsgButtons::YesNo;
    question.icon = MsgIcon::Error;
    question.defaultButton = mrNo;
    if (UserPrompt().messageBox(this, question) != mrYes)
        CanClose = false;
}

bool TfrmMain::QueryEndSession()
{
    bool canClose = true;
    FormCloseQuery(canClose);
    return canClose;
}

void TfrmMain::connectSessionManager()
{
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        // With nothing unsaved, no interaction is requested; otherwise the session manager must
        // grant it before a message box may appear.
        if (Saved || !manager.allowsInteraction())
            return;
        // Stays true if the question fails with an error, so the session is then not held up.
        bool endSession = true;
        Guarded([&] { endSession = QueryEndSession(); });
        // Gives the interaction back, so that other programs can ask their own questions.
        manager.release();
        if (!endSession)
            manager.cancel();
    });
}
