#pragma once
// The modes without a display: --check, --convert and --import read and write values through
// the reader and the editor alone. No window is made, and nothing of Qt's widgets is linked.
#include <QString>
#include <QStringList>

#include <optional>

enum class HeadlessMode { Check, Convert, Import };

// The mode a program's first argument names (--check, --convert, --import), or none.
std::optional<HeadlessMode> HeadlessModeOf(const QString &option);
// Whether the arguments after the option are what the mode takes.
bool HeadlessArgumentsFit(HeadlessMode mode, const QStringList &arguments);

// Runs the mode with the arguments after its option (which fit it) in the application object
// there is: a console prompt stands in for the user while it runs, and every report goes to
// standard error. The exit status.
int RunHeadlessMode(HeadlessMode mode, const QStringList &arguments);

// The program's run of the mode: Qt's notices stay off standard error, Qt is given the
// program's name alone and makes no window system's connection, and the reports are in the
// user's language. The exit status.
int RunHeadless(HeadlessMode mode, char *programName, const QStringList &arguments);
