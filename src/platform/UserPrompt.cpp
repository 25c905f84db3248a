/*
 * Asks the user questions through Qt dialogs: message boxes, file names and a choice from a list.
 * Callers go through UserPrompt(), which hands out the installed prompt or, when none is
 * installed, the Qt one, so another implementation can answer in place of real dialogs. The file
 * dialog wrapper and the information box take that same route. A cancelled file dialog or choice
 * comes back as an empty optional, a cancelled message box as mrCancel.
 */
#include "UserPrompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QtUserPrompt &realPrompt()
{
    static QtUserPrompt prompt;
    return prompt;
}

// Not owned: nothing here deletes it, so an installed prompt must outlive its use. Null selects
// the Qt prompt.
IUserPrompt *g_prompt = nullptr;

// Maps a request's default result to a Qt button; mrOk and every value without a case of its own
// become Ok.
QMessageBox::StandardButton standardButton(int result)
{
    switch (result) {
    case mrYes:
        return QMessageBox::Yes;
    case mrNo:
        return QMessageBox::No;
    case mrCancel:
        return QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

} // namespace

IUserPrompt &UserPrompt()
{
    return g_prompt ? *g_prompt : realPrompt();
}

void ShowInformation(QWidget *parent, const QString &text)
{
    // An empty text means there is nothing to report, so no box opens.
    if (text.isEmpty())
        return;
    MessageRequest report;
    report.caption = QStringLiteral("KVF Editor");
    report.icon = MsgIcon::Information;
    report.text = text;
    UserPrompt().messageBox(parent, report);
}

// Returns the prompt installed before, null for the Qt one, so that a caller can put it back
// afterwards.
IUserPrompt *SetUserPrompt(IUserPrompt *prompt)
{
    IUserPrompt *previous = g_prompt;
    g_prompt = prompt;
    return previous;
}

int QtUserPrompt::messageBox(QWidget *parent, const MessageRequest &request)
{
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    switch (request.icon) {
    case MsgIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (request.buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // Must follow setStandardButtons: Qt looks the button up among those in the box, and one that
    // is not there changes nothing.
    box.setDefaultButton(standardButton(request.defaultButton));
    box.setWindowModality(Qt::ApplicationModal);
    const int answer = box.exec();
    switch (answer) {
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    case QMessageBox::Ok:
        return mrOk;
    default:
        return mrCancel;
    }
}

std::optional<QString> QtUserPrompt::fileDialog(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilter(request.filter);
    if (request.kind == FileDialogRequest::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // No overwrite question: the .BAK copy is the safety net.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        // Qt appends this to a typed name that has no suffix: with "txt", "notes" becomes
        // "notes.txt".
        dialog.setDefaultSuffix(request.defaultSuffix);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // A typed name of a missing file is accepted; opening it reports the error.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Open"));
    }
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<int> QtUserPrompt::choose(QWidget *parent, const ChoiceRequest &request)
{
    QInputDialog dialog(parent ? parent : QApplication::activeWindow());
    dialog.setWindowTitle(request.caption);
    dialog.setLabelText(request.text);
    dialog.setComboBoxItems(request.entries);
    dialog.setComboBoxEditable(false);
    // A list rather than a drop-down, so that many entries can be read at once.
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems, true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog returns the text, not the row, so the index is looked up: with entries a, b, c,
    // choosing b gives 1. Equal entries all give the index of the first.
    const qsizetype chosen = request.entries.indexOf(dialog.textValue());
    if (chosen < 0)
        return std::nullopt;
    return int(chosen);
}

TFileDialog::TFileDialog(FileDialogRequest::Kind kind, QString filter, QString defaultSuffix)
{
    m_request.kind = kind;
    m_request.filter = std::move(filter);
    m_request.defaultSuffix = std::move(defaultSuffix);
}

// FileName goes in as the preselected name and comes out as the chosen one; on cancel it keeps its
// value.
bool TFileDialog::Execute(QWidget *parent)
{
    m_request.initialName = FileName;
    const std::optional<QString> chosen = UserPrompt().fileDialog(parent, m_request);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}
