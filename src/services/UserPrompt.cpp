/*
 * Routes each request to one of three prompts, chosen anew from two shared pointers at every
 * UserPrompt() call, so a replacement takes effect at the next call. ShowInformation takes the
 * same route.
 */
#include "UserPrompt.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Before the program's windows install theirs, and in a program without windows: no box can be
// shown, so each message is written to standard error and every question is cancelled.
class StandardErrorPrompt : public IUserPrompt
{
public:
    int messageBox(QWidget *, const MessageRequest &request) override
    {
        const QString caption = request.caption.isEmpty() ? QCoreApplication::applicationName() : request.caption;
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(request.text));
        // A YesNo question gets mrCancel too, although it offers no such button, so callers must
        // handle that result; details and defaultButton are ignored.
        return request.buttons == MsgButtons::Ok ? mrOk : mrCancel;
    }
    std::optional<QString> fileDialog(QWidget *, const FileDialogRequest &) override { return std::nullopt; }
    std::optional<ChoiceAnswer> choose(QWidget *, const ChoiceRequest &) override { return std::nullopt; }
};

IUserPrompt &standardErrorPrompt()
{
    static StandardErrorPrompt prompt;
    return prompt;
}

// Neither pointer owns its prompt: whoever sets one keeps it alive until it is replaced.
IUserPrompt *g_default = nullptr;
IUserPrompt *g_prompt = nullptr;

} // namespace

IUserPrompt &UserPrompt()
{
    if (g_prompt)
        return *g_prompt;
    return g_default ? *g_default : standardErrorPrompt();
}

IUserPrompt *SetUserPrompt(IUserPrompt *prompt)
{
    IUserPrompt *previous = g_prompt;
    g_prompt = prompt;
    // Null when none was set; handing the result back to SetUserPrompt restores the earlier state,
    // so nested replacements must be undone in reverse order.
    return previous;
}

void SetDefaultUserPrompt(IUserPrompt *prompt)
{
    g_default = prompt;
}

void ShowInformation(QWidget *parent, const QString &text, const QString &details)
{
    if (text.isEmpty())
        return;
    MessageRequest report;
    report.caption = QStringLiteral("KVF Editor");
    report.icon = MsgIcon::Information;
    report.text = text;
    report.details = details;
    UserPrompt().messageBox(parent, report);
}
