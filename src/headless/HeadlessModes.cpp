#include "HeadlessModes.h"

#include "Console.h"
#include "Errors.h"
#include "Guard.h"
#include "MaskCheck.h"
#include "MaskEditor.h"
#include "MaskFile.h"
#include "MaskReader.h"
#include "TextFile.h"
#include "Translations.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

namespace {

struct ImportArguments
{
    QString script;
    QString dialog; // empty: the only one
    QString output; // the mask, or with all the folder
    bool all = false;
    bool force = false; // with all: replace the masks' files that exist
    QStringList folders;
};

// The arguments after --import, or none when they do not fit.
std::optional<ImportArguments> importArguments(const QStringList &arguments)
{
    ImportArguments parsed;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--include")) {
            if (++i == arguments.size())
                return std::nullopt;
            parsed.folders << arguments[i];
        } else if (arguments[i] == QLatin1String("--all")) {
            parsed.all = true;
        } else if (arguments[i] == QLatin1String("--force")) {
            parsed.force = true;
        } else {
            positional << arguments[i];
        }
    }
    if (positional.size() != 2 && (parsed.all || positional.size() != 3))
        return std::nullopt;
    if (parsed.force && !parsed.all)
        return std::nullopt;
    parsed.script = positional.constFirst();
    parsed.dialog = positional.size() == 3 ? positional.at(1) : QString();
    parsed.output = positional.constLast();
    return parsed;
}

// What the check of the mask finds in a mask just read, each with the line of its item; the
// number of findings.
int reportFindings(const QString &fileName, const MaskReading &reading)
{
    const QList<Finding> findings = CheckMask(reading.items, reading.form.width, reading.form.height);
    for (const Finding &finding : findings) {
        const size_t index = size_t(finding.item);
        const size_t line = index < reading.itemLines.size() ? reading.itemLines[index] : 0;
        std::fprintf(stderr, "%s:%zu: %s\n", qPrintable(fileName), line, qPrintable(finding.text));
    }
    return int(findings.size());
}

// With --strict first, a file also fails on what the check of the mask finds, on a warning of a
// value or a line that is not kept, and without a mask's header: a build that checks its masks
// wants each to come back from the editor as it stands.
int runCheck(QStringList files, ConsolePrompt &prompt)
{
    const bool strict = files.constFirst() == QLatin1String("--strict");
    if (strict)
        files.removeFirst();
    int status = 0;
    for (const QString &file : std::as_const(files)) {
        const std::optional<MaskReading> reading = ReadMaskReporting(file, prompt, true);
        if (!reading)
            status = 1;
        else if (reportFindings(file, *reading) > 0 && strict)
            status = 1;
        else if (strict && (reading->losesAnything() || !reading->sawHeader))
            status = 1;
    }
    return status;
}

// The mask is written as Save writes it: in the encoding it was read in, unless its texts need
// UTF-8; no backup is made.
int runConvert(const QString &input, const QString &output, ConsolePrompt &prompt)
{
    const std::optional<MaskReading> reading = ReadMaskReporting(input, prompt, false);
    if (!reading)
        return 1;
    Guarded([&] {
        SaveTextFile(output, SavedMaskText(reading->form, reading->items, reading->encoding), false);
    });
    return prompt.report(output) ? 0 : 1;
}

// The dialog becomes a mask in OUT, or every dialog a mask in the folder, made by the editor
// as the menu makes them, without a window; the summary of what was taken goes to standard
// error. Warnings do not fail an import. No backup is made: these modes read no settings, and
// the files they replace are the ones the user named.
int runImport(const ImportArguments &import, ConsolePrompt &prompt)
{
    MaskEditor editor;
    bool imported = false;
    MasksWritten all;
    FileSet sources;
    Guarded([&] {
        MaskWriting how;
        how.replaceAll = import.force;
        if (import.all)
            all = editor.importAllDialogs(import.script, import.output, import.folders, how);
        const QString summary =
            import.all ? all.summary : editor.importDialog(import.script, import.dialog, import.folders, &sources);
        imported = true;
        std::fprintf(stderr, "%s\n", qPrintable(summary));
    });
    if (!imported) {
        prompt.report(QStringLiteral("kvfedit"));
        return 2;
    }
    if (import.all) {
        if (all.existing > 0)
            std::fprintf(
                stderr, "%s\n",
                qPrintable(all.existing == 1
                               ? QCoreApplication::translate(
                                     "KVFEdit", "kvfedit: 1 existing file was left as it was: --force replaces them")
                               : QCoreApplication::translate(
                                     "KVFEdit",
                                     "kvfedit: %n existing files were left as they were: --force replaces them",
                                     nullptr, all.existing)));
        return all.notWritten == 0 ? 0 : 1;
    }
    const QString refused = WhyNotWritten(sources, import.script, import.output);
    if (!refused.isEmpty()) {
        std::fprintf(
            stderr, "%s\n",
            qPrintable(
                QCoreApplication::translate("KVFEdit", "%1: cannot be written: %2").arg(import.output, refused)));
        return 1;
    }
    Guarded([&] { editor.write(import.output, false); });
    return prompt.report(import.output) ? 0 : 1;
}

} // namespace

std::optional<HeadlessMode> HeadlessModeOf(const QString &option)
{
    if (option == QLatin1String("--check"))
        return HeadlessMode::Check;
    if (option == QLatin1String("--convert"))
        return HeadlessMode::Convert;
    if (option == QLatin1String("--import"))
        return HeadlessMode::Import;
    return std::nullopt;
}

bool HeadlessArgumentsFit(HeadlessMode mode, const QStringList &arguments)
{
    switch (mode) {
    case HeadlessMode::Check:
        return !arguments.isEmpty() && (arguments.constFirst() != QLatin1String("--strict") || arguments.size() >= 2);
    case HeadlessMode::Convert:
        return arguments.size() == 2;
    case HeadlessMode::Import:
        return importArguments(arguments).has_value();
    }
    return false;
}

int RunHeadlessMode(HeadlessMode mode, const QStringList &arguments)
{
    ConsolePrompt prompt;
    switch (mode) {
    case HeadlessMode::Check:
        return runCheck(arguments, prompt);
    case HeadlessMode::Convert:
        return runConvert(arguments.at(0), arguments.at(1), prompt);
    case HeadlessMode::Import:
        return runImport(*importArguments(arguments), prompt);
    }
    return 2;
}

int RunHeadless(HeadlessMode mode, char *programName, const QStringList &arguments)
{
    qInstallMessageHandler(DropQtNotices);
    QtArguments qtArguments(programName);
    QCoreApplication app(qtArguments.argc(), qtArguments.argv());
    QCoreApplication::setApplicationName(QStringLiteral("KVF Editor"));
    InstallTranslations();
    return RunHeadlessMode(mode, arguments);
}
