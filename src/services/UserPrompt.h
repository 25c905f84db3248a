#pragma once
// The one seam through which the program asks the user anything: message boxes, file dialogs
// and lists to choose from, as requests and answers without widgets. The program reaches it
// through UserPrompt(); the windows install the real boxes and dialogs of Qt (QtUserPrompt.h),
// the modes without a display a prompt of their own, tests a scripted one.
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgIcon { Error, Question, Information };

// Results as the message boxes report them.
enum MsgResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

struct MessageRequest
{
    QString text;
    QString details; // shown on request below the text, when not empty
    QString caption;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::Error;
    int defaultButton = mrOk; // one of MsgResult
};

struct FileDialogRequest
{
    enum Kind { Open, Save, Folder };
    Kind kind = Open;
    QString filter;        // e.g. "KVF files (*.kvf)"
    QString defaultSuffix; // appended to a typed name without extension (Save only)
    QString initialName;   // the name last chosen in this dialog
    QString caption;       // the dialog's title; empty: "Open", "Save As" or "Select Folder" by kind
};

// A list to pick one entry from, or with several any number of them; with a field label, a
// line of text the user may change along with the choice.
struct ChoiceRequest
{
    QString caption;
    QString text;
    QStringList entries;
    bool several = false;
    QString fieldLabel;
    QString field;
};

struct ChoiceAnswer
{
    QList<int> chosen; // ascending; at least one
    QString field;
};

class IUserPrompt
{
public:
    virtual ~IUserPrompt() = default;
    virtual int messageBox(QWidget *parent, const MessageRequest &request) = 0;
    // The chosen full path, or nothing when the user cancelled.
    virtual std::optional<QString> fileDialog(QWidget *parent, const FileDialogRequest &request) = 0;
    // The chosen entries and the line of text, or nothing when the user cancelled.
    virtual std::optional<ChoiceAnswer> choose(QWidget *parent, const ChoiceRequest &request) = 0;
};

// The prompt set last, else the default one.
IUserPrompt &UserPrompt();
// Replaces the prompt (nullptr restores the default one); returns the previous one.
IUserPrompt *SetUserPrompt(IUserPrompt *prompt);
// The prompt UserPrompt() gives while none is set (the windows make Qt's the default). Without
// one, each message goes to standard error and every question is cancelled.
void SetDefaultUserPrompt(IUserPrompt *prompt);

// Tells the user something worth knowing after a command went through (what a read or a paste
// could not take as it stood): an information box captioned "KVF Editor". Nothing for an
// empty text.
// With details, they are shown on request below the text (every line of a long report).
void ShowInformation(QWidget *parent, const QString &text, const QString &details = {});
