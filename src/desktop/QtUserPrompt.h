#pragma once
// The prompt as the user sees it: Qt's message boxes, file dialogs and lists to choose from.
#include "UserPrompt.h"

// The real boxes and dialogs of Qt.
class QtUserPrompt : public IUserPrompt
{
public:
    int messageBox(QWidget *parent, const MessageRequest &request) override;
    std::optional<QString> fileDialog(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<ChoiceAnswer> choose(QWidget *parent, const ChoiceRequest &request) override;
};

// Makes Qt's boxes and dialogs the default prompt (SetDefaultUserPrompt), for the rest of the
// program's run; the program's windows do it as they are created.
void InstallQtUserPrompt();

// A dialog of the common file-dialog kind, holding the name last chosen in it.
class TFileDialog
{
public:
    TFileDialog(FileDialogRequest::Kind kind, QString filter, QString defaultSuffix = {}, QString caption = {});
    // Shows the dialog; true and FileName set when the user chose a file.
    bool Execute(QWidget *parent);
    QString FileName;

private:
    FileDialogRequest m_request;
};
