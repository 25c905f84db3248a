/*
 * Puts the program's questions to the user in Qt's modal dialogs and turns the outcome into plain
 * values. InstallQtUserPrompt registers one shared QtUserPrompt, while TFileDialog::Execute asks
 * through UserPrompt() and does not name that class. Each request becomes a dialog on the stack,
 * run with exec() and read before it goes out of scope. A cancelled file or list dialog comes back
 * as an empty optional, a message box as one of the mr codes. Only TFileDialog carries anything
 * from one run to the next, in FileName.
 */
#include "QtUserPrompt.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every code but the three named gives Ok, mrOk included.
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

void InstallQtUserPrompt()
{
    // Static, so that the pointer handed over stays valid after the return; a second call hands
    // over the same object.
    static QtUserPrompt prompt;
    SetDefaultUserPrompt(&prompt);
}

int QtUserPrompt::messageBox(QWidget *parent, const MessageRequest &request)
{
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    box.setDetailedText(request.details);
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
        // With no escape button set, Qt looks for one itself and takes the only button of the No
        // role, so Escape gives mrNo.
        box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // Comes after the standard buttons, since Qt ignores a default that the box does not hold:
    // mrOk asked of a YesNo box maps to Ok, which is not there, and the choice is left to Qt.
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
    // The desktop's own file chooser where the platform offers one (its theme, or the desktop
    // portal), with the desktop's bookmarks and recent files; Qt's own elsewhere.
    QFileDialog dialog(parent);
    dialog.setNameFilter(request.filter);
    if (request.kind == FileDialogRequest::Folder) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    } else if (request.kind == FileDialogRequest::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The program asks before it replaces another file (it knows which is the document's own),
        // so the dialog does not ask too; a desktop portal's chooser may ask anyway.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        // Qt adds the suffix only to a name typed without one: with "txt", plan becomes plan.txt
        // and plan.md stays.
        dialog.setDefaultSuffix(request.defaultSuffix);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // A typed name of a missing file is accepted; opening it reports the error.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("UserPrompt", "&Open"));
    }
    QString caption = request.caption;
    if (caption.isEmpty())
        caption = request.kind == FileDialogRequest::Save ? QCoreApplication::translate("UserPrompt", "Save As")
                  : request.kind == FileDialogRequest::Folder
                      ? QCoreApplication::translate("UserPrompt", "Select Folder")
                      : QCoreApplication::translate("UserPrompt", "Open");
    dialog.setWindowTitle(caption);
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    // Acceptance alone is not enough: constFirst() below needs a list with at least one name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<ChoiceAnswer> QtUserPrompt::choose(QWidget *parent, const ChoiceRequest &request)
{
    QDialog dialog(parent ? parent : QApplication::activeWindow());
    dialog.setWindowTitle(request.caption);
    auto *layout = new QVBoxLayout(&dialog);
    auto *text = new QLabel(request.text, &dialog);
    text->setWordWrap(true);
    layout->addWidget(text);
    // A list rather than a drop-down, so that many entries can be read at once.
    auto *list = new QListWidget(&dialog);
    list->addItems(request.entries);
    list->setSelectionMode(request.several ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // Selects the first entry before the selection signal is connected; OK is enabled from the
    // start. With no entries nothing is selected and OK stays enabled too, which the check on
    // answer.chosen catches.
    list->setCurrentRow(0);
    text->setBuddy(list);
    layout->addWidget(list);
    QLineEdit *field = nullptr;
    if (!request.fieldLabel.isEmpty()) {
        auto *label = new QLabel(request.fieldLabel, &dialog);
        field = new QLineEdit(request.field, &dialog);
        label->setBuddy(field);
        layout->addWidget(label);
        layout->addWidget(field);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    QObject::connect(list, &QListWidget::itemSelectionChanged, &dialog, [&] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!list->selectedItems().isEmpty());
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    ChoiceAnswer answer;
    // Going by row gives ascending numbers whatever the order of the clicks: row 3 picked before
    // row 1 still yields 1, 3.
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            answer.chosen << row;
    if (answer.chosen.isEmpty())
        return std::nullopt;
    // Without an edit field the caller gets its own request.field back unchanged.
    answer.field = field ? field->text() : request.field;
    return answer;
}

// These four settings hold for every run of the dialog; Execute fills in only initialName. An
// empty caption is replaced in QtUserPrompt::fileDialog by a title that suits the kind.
TFileDialog::TFileDialog(FileDialogRequest::Kind kind, QString filter, QString defaultSuffix, QString caption)
{
    m_request.kind = kind;
    m_request.caption = std::move(caption);
    m_request.filter = std::move(filter);
    m_request.defaultSuffix = std::move(defaultSuffix);
}

bool TFileDialog::Execute(QWidget *parent)
{
    // The name last chosen is where the next run starts. A cancel leaves FileName as it was.
    m_request.initialName = FileName;
    const std::optional<QString> chosen = UserPrompt().fileDialog(parent, m_request);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}
