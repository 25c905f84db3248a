// The document commands: New, Open, a recent-files entry, Save, Save As, and the questions
// before unsaved changes are dropped.
#include "u_Main.h"

#include "ImportFlow.h"
#include "WorkKeeper.h"

#include "MRUFileList.h"
#include "MaskPicture.h"
#include "Guard.h"
#include "TextFile.h"
#include "UserPrompt.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QUndoStack>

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

bool TfrmMain::QuerySavedContinue()
{
    if (Saved())
        return true;
    switch (ask(this, tr("KVF mask not saved. Save?"), MsgButtons::YesNoCancel, MsgIcon::Question, mrYes)) {
    case mrYes:
        tbtnSaveClick();
        return Saved();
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
    m_editor->open(fileName, fileSizeCounts());
    MRUFileList->AddItem(fileName);
    m_keeper->watchFileOnDisk();
    ReportDroppedLines();
}

void TfrmMain::ReportDroppedLines()
{
    // The message names the first few lines; every one is in its details.
    const QStringList lines = ReadWarningLines(FileName(), LastRead());
    ShowInformation(this, ReadingReport(LastRead(), kvf::DroppedFrom::File),
                    lines.size() > 1 ? lines.join(QLatin1Char('\n')) : QString());
}

void TfrmMain::MRUFileListMRUItemClick(const QString &AFilename)
{
    // Asked first, as New and Open do; a cancelled question leaves the entry in the list.
    if (!QuerySavedContinue())
        return;
    MRUFileList->RemoveItem(AFilename);
    OpenKVFFile(AFilename);
}

void TfrmMain::tbtnSaveClick()
{
    if (FileName().isEmpty()) {
        tbtnSaveAsClick();
        return;
    }
    if (!m_keeper->confirmOverwrite())
        return;
    m_editor->save(FileName(), MakeBAK);
    m_keeper->watchFileOnDisk();
    m_keeper->dropRecoveryCopy();
}

void TfrmMain::tbtnSaveAsClick()
{
    if (!savDlg.Execute(this))
        return;
    const QString chosen = savDlg.FileName;
    if (!ConfirmReplace(chosen))
        return;
    m_editor->save(chosen, MakeBAK);
    MRUFileList->AddItem(chosen);
    m_keeper->watchFileOnDisk();
    m_keeper->dropRecoveryCopy();
}

// The file dialog does not ask (one question is enough), and the document's own file is saved
// as Save saves it. What is no regular file is not replaced at all: the save says why.
bool TfrmMain::ConfirmReplace(const QString &fileName)
{
    if (!QFileInfo(fileName).isFile() || (!FileName().isEmpty() && SameFile(fileName, FileName())))
        return true;
    const QString text = MakeBAK ? tr("The file %1 exists already. Replace it? Its present content is kept as a .BAK "
                                      "copy.")
                                       .arg(fileName)
                                 : tr("The file %1 exists already. Replace it?").arg(fileName);
    return ask(this, text, MsgButtons::YesNo, MsgIcon::Question, mrNo) == mrYes;
}

void TfrmMain::FormCloseQuery(bool &CanClose)
{
    if (Saved())
        return;
    if (ask(this, tr("Current KVF form not saved. Do you want to quit?"), MsgButtons::YesNo, MsgIcon::Error, mrNo) !=
        mrYes)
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
        if (Saved() || !manager.allowsInteraction())
            return;
        bool endSession = true;
        Guarded([&] { endSession = QueryEndSession(); });
        manager.release();
        if (!endSession)
            manager.cancel();
    });
}

void TfrmMain::optExportPictureClick()
{
    ChoiceRequest kind;
    kind.caption = tr("Export picture");
    kind.text = tr("A picture of the mask as the test run shows it:");
    kind.entries = QStringList{tr("PNG picture at the form's size"), tr("PNG picture at twice the form's size"),
                               tr("SVG drawing")};
    const std::optional<ChoiceAnswer> chosen = UserPrompt().choose(this, kind);
    if (!chosen)
        return;
    const bool drawing = chosen->chosen.constFirst() == 2;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.filter = drawing ? tr("SVG drawings (*.svg)") : tr("PNG pictures (*.png)");
    request.defaultSuffix = drawing ? QStringLiteral("svg") : QStringLiteral("png");
    request.caption = tr("Export picture");
    if (!FileName().isEmpty())
        request.initialName = QFileInfo(FileName()).path() + QLatin1Char('/') + QFileInfo(FileName()).completeBaseName() +
                              QLatin1Char('.') + request.defaultSuffix;
    const std::optional<QString> fileName = UserPrompt().fileDialog(this, request);
    if (!fileName)
        return;
    if (QFileInfo(*fileName).exists() &&
        ask(this, tr("The file %1 exists already. Replace it?").arg(*fileName), MsgButtons::YesNo, MsgIcon::Question,
            mrNo) != mrYes)
        return;
    WriteMaskPicture(document(), *fileName, chosen->chosen.constFirst() == 1 ? 2.0 : 1.0);
}

void TfrmMain::optImportClick()
{
    ImportDialogs(*this);
}
