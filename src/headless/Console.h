#pragma once
// What the program's runs without a display share (the modes of HeadlessModes.h, and the
// drawing of a mask's picture): Qt's own arguments, the prompt that reports on standard error,
// and a mask read as Open reads it, with its reports.
#include "MaskReader.h"
#include "UserPrompt.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <optional>

// The arguments after the program's name, decoded from the system's 8-bit encoding.
QStringList UserArguments(int argc, char *argv[]);

// Qt is given the program's name only: it would take its own options (-style, -reverse,
// -platform, ...) out of the user's arguments, and the first argument is always the file. The
// program may add its choice of window-system platform.
class QtArguments
{
public:
    explicit QtArguments(char *programName, const char *platform = nullptr);
    int &argc() { return m_argc; }
    char **argv() { return m_argv; }

private:
    int m_argc = 1;
    char m_option[10] = "-platform";
    QByteArray m_platform;
    char *m_argv[4];
};

// Standard error carries only the reports of the files; Qt's own notices would mix in. A
// message handler (qInstallMessageHandler) that lets only critical and fatal ones through.
void DropQtNotices(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Without a display no box is shown: the texts the error boxes would show are kept for the
// report on standard error, and any question is cancelled. It is the prompt while it lives.
class ConsolePrompt : public IUserPrompt
{
public:
    ConsolePrompt();
    ~ConsolePrompt() override;
    ConsolePrompt(const ConsolePrompt &) = delete;
    ConsolePrompt &operator=(const ConsolePrompt &) = delete;

    int messageBox(QWidget *, const MessageRequest &request) override;
    std::optional<QString> fileDialog(QWidget *, const FileDialogRequest &) override { return std::nullopt; }
    std::optional<ChoiceAnswer> choose(QWidget *, const ChoiceRequest &) override { return std::nullopt; }

    // Writes the messages gathered since the last report as "FILE: MESSAGE" lines, or
    // "FILE:LINE: MESSAGE" for a line a file stopped at; true when there were none.
    bool report(const QString &fileName, size_t line = 0);

private:
    QStringList m_messages;
    IUserPrompt *m_previous = nullptr;
};

// Reads a file as Open does, into values alone: no window is made. The lines that a mask cannot
// keep as they stand are warnings, and so is, when checking, a file without a mask's header;
// warnings do not fail the file. Without a header the form is a new document's. Nothing when
// the file cannot be read (its error reported).
std::optional<MaskReading> ReadMaskReporting(const QString &fileName, ConsolePrompt &prompt, bool checking);
