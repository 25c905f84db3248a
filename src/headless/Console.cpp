/*
 * Errors travel through the prompt. ReadMaskReporting runs the reader under Guarded, ConsolePrompt
 * collects the text of each message box, and report prints the texts and tells whether there were
 * any. A prompt must therefore be installed before the reading and report called after it.
 */
#include "Console.h"

#include "Errors.h"
#include "Guard.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

QStringList UserArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Qt keeps using argc and argv, so this object must outlive the application built on it. With a
// platform argc goes from 1 to 3 and the closing null fills the fourth and last slot.
QtArguments::QtArguments(char *programName, const char *platform) : m_argv{programName, nullptr}
{
    if (platform) {
        m_platform = platform;
        m_argv[m_argc++] = m_option;
        m_argv[m_argc++] = m_platform.data();
        m_argv[m_argc] = nullptr;
    }
}

void DropQtNotices(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

ConsolePrompt::ConsolePrompt() : m_previous(SetUserPrompt(this)) {}

ConsolePrompt::~ConsolePrompt()
{
    SetUserPrompt(m_previous);
}

// A question's text is kept too, so it also makes the next report return false.
int ConsolePrompt::messageBox(QWidget *, const MessageRequest &request)
{
    m_messages << request.text;
    return request.buttons == MsgButtons::Ok ? mrOk : mrCancel;
}

bool ConsolePrompt::report(const QString &fileName, size_t line)
{
    const QString where = line ? QStringLiteral("%1:%2").arg(fileName, QString::number(line)) : fileName;
    for (const QString &message : std::as_const(m_messages))
        std::fprintf(stderr, "%s: %s\n", qPrintable(where), qPrintable(message));
    const bool clean = m_messages.isEmpty();
    m_messages.clear();
    return clean;
}

std::optional<MaskReading> ReadMaskReporting(const QString &fileName, ConsolePrompt &prompt, bool checking)
{
    MaskReading reading;
    bool opened = false;
    // A reading that stopped early is thrown as an error, yet opened is already true by then; it
    // stays false only when ReadMaskFile itself throws.
    Guarded([&] {
        reading = ReadMaskFile(fileName, FormValues());
        opened = true;
        if (reading.stopped())
            throw EConvertError(reading.error);
    });
    for (const QString &warning : ReadWarningLines(fileName, reading))
        std::fprintf(stderr, "%s\n", qPrintable(warning));
    const bool clean = prompt.report(fileName, reading.stoppedAt);
    if (checking && clean && !reading.sawHeader)
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                                    "KVFEdit", "%1: no line of this file is a mask's header (a line with DIALOG)")
                                    .arg(fileName)));
    if (!clean || !opened)
        return std::nullopt;
    return reading;
}
