// Program entry: the editor, or one of the modes that run without a display: they use the
// reader and the editor alone, and make no window.
#include "AppWindows.h"
#include "BuildInfo.h"
#include "Guard.h"
#include "UserPrompt.h"
#include "MaskCheck.h"
#include "MaskEditor.h"
#include "MaskFile.h"
#include "MaskPicture.h"
#include "MaskReader.h"
#include "TextFile.h"
#include "Translations.h"
#include "Errors.h"

#include <QApplication>
#include <algorithm>
#include <memory>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

enum class Mode { Editor, Check, Convert, Import, Render, Version, Help };

// The usage, a source text of the context "KVFEdit": the option names and the placeholders
// (FILE, IN, OUT, RCFILE, DIALOGNAME, OUTDIR, DIR) stay as they are in a translation.
constexpr const char *kUsage = QT_TRANSLATE_NOOP(
    "KVFEdit", "Usage: kvfedit [FILE]\n"
               "       kvfedit --check [--strict] FILE...\n"
               "       kvfedit --convert IN OUT\n"
               "       kvfedit --import RCFILE [--include DIR]... [DIALOGNAME] OUT\n"
               "       kvfedit --import RCFILE [--include DIR]... --all [--force] OUTDIR\n"
               "       kvfedit --render FILE OUT.png|OUT.svg [--scale N]\n"
               "       kvfedit --version\n"
               "       kvfedit --help\n"
               "\n"
               "Without an option the editor starts, with the layout file FILE when one is given; the\n"
               "first argument is that file whatever its name, and further arguments are ignored.\n"
               "  --check [--strict] FILE...\n"
               "                    read each file as Open does; each that fails is reported as\n"
               "                    \"FILE:LINE: message\" on standard error; each line that a mask\n"
               "                    cannot keep as it stands, and each finding of the check of the\n"
               "                    mask (View, Check mask), as a warning; exit status 1 when any\n"
               "                    failed, or with --strict when the check found anything, a\n"
               "                    warning says a value or a line is not kept, or a file holds\n"
               "                    no mask header\n"
               "  --convert IN OUT  read IN as Open does and write it to OUT as Save As does (no .BAK copy);\n"
               "                    on an error the message goes to standard error, exit status 1\n"
               "  --import RCFILE [DIALOGNAME] OUT\n"
               "                    make the named dialog of a resource script (the only one, when no\n"
               "                    name is given) a mask and write it to OUT as Save As does; the\n"
               "                    summary of what it took and left out goes to standard error, each\n"
               "                    warning as \"FILE:LINE: message\"; exit status 2 when the script or\n"
               "                    the dialog cannot be read, 1 when OUT cannot be written (OUT is\n"
               "                    never the script or a file it includes, by any path)\n"
               "    --all OUTDIR    instead: every dialog as a mask in OUTDIR, named after the whole\n"
               "                    dialog name (characters a file name cannot hold as _, one file for\n"
               "                    each dialog; the summary names the dialog where the file's name\n"
               "                    differs); a file that exists is left as it is and not written\n"
               "                    (exit status 1), a symbolic link is never written through\n"
               "    --force         with --all: replace the regular files that exist (no .BAK copy)\n"
               "    --include DIR   look for included files in DIR after the script's folder (repeatable)\n"
               "  --render FILE OUT [--scale N]\n"
               "                    read FILE as Open does and draw the mask as the test run shows it\n"
               "                    (View, Test mask) into OUT: a PNG picture of the form's size times N\n"
               "                    (default 1, at most 8), or an SVG drawing when OUT ends in .svg;\n"
               "                    needs no display; on an error exit status 1\n"
               "  --version         print the program's version\n"
               "  --help            print this text\n");

Mode modeOf(int argc, char *argv[])
{
    if (argc < 2)
        return Mode::Editor;
    const std::string_view option = argv[1];
    if (option == "--check")
        return Mode::Check;
    if (option == "--convert")
        return Mode::Convert;
    if (option == "--import")
        return Mode::Import;
    if (option == "--render")
        return Mode::Render;
    if (option == "--version")
        return Mode::Version;
    if (option == "--help")
        return Mode::Help;
    return Mode::Editor;
}

// The arguments after the program's name, decoded from the system's 8-bit encoding.
QStringList userArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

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

struct RenderArguments
{
    QString mask;
    QString output;
    double scale = 1.0;
};

// The arguments after --render, or none when they do not fit.
std::optional<RenderArguments> renderArguments(const QStringList &arguments)
{
    RenderArguments parsed;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--scale")) {
            if (++i == arguments.size())
                return std::nullopt;
            bool number = false;
            parsed.scale = arguments[i].toDouble(&number);
            if (!number || !(parsed.scale > 0.0 && parsed.scale <= kMaxPictureScale))
                return std::nullopt;
        } else {
            positional << arguments[i];
        }
    }
    if (positional.size() != 2)
        return std::nullopt;
    parsed.mask = positional.at(0);
    parsed.output = positional.at(1);
    return parsed;
}

bool argumentsFit(Mode mode, int argc, char *argv[])
{
    switch (mode) {
    case Mode::Render:
        return renderArguments(userArguments(argc, argv).mid(1)).has_value();
    case Mode::Check:
        return argc >= 3 && (std::string_view(argv[2]) != "--strict" || argc >= 4);
    case Mode::Import:
        return importArguments(userArguments(argc, argv).mid(1)).has_value();
    default:
        return argc == 4;
    }
}

// Qt is given the program's name only: it would take its own options (-style, -reverse,
// -platform, ...) out of the user's arguments, and the first argument is always the file. The
// program may add its choice of window-system platform.
class QtArguments
{
public:
    explicit QtArguments(char *programName, const char *platform = nullptr) : m_argv{programName, nullptr}
    {
        if (platform) {
            m_platform = platform;
            m_argv[m_argc++] = m_option;
            m_argv[m_argc++] = m_platform.data();
            m_argv[m_argc] = nullptr;
        }
    }
    int &argc() { return m_argc; }
    char **argv() { return m_argv; }

private:
    int m_argc = 1;
    char m_option[10] = "-platform";
    QByteArray m_platform;
    char *m_argv[4];
};

// The floating toolbar keeps a place of its own, stays above its window and never takes the
// keyboard; all of this needs window positions and stacking, which Wayland gives no program.
// In a Wayland session that also runs an X server (XWayland), the editor runs through that.
// A platform the user chose (QT_QPA_PLATFORM) stands.
const char *chosenPlatform()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsSet("DISPLAY"))
        return nullptr;
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    return wayland ? "xcb" : nullptr;
}

// Without a display no box is shown: the texts the error boxes would show are kept for the
// report on standard error, and any question is cancelled.
class ConsolePrompt : public IUserPrompt
{
public:
    int messageBox(QWidget *, const MessageRequest &request) override
    {
        m_messages << request.text;
        return request.buttons == MsgButtons::Ok ? mrOk : mrCancel;
    }
    std::optional<QString> fileDialog(QWidget *, const FileDialogRequest &) override { return std::nullopt; }
    std::optional<ChoiceAnswer> choose(QWidget *, const ChoiceRequest &) override { return std::nullopt; }

    // Writes the messages gathered since the last report as "FILE: MESSAGE" lines, or
    // "FILE:LINE: MESSAGE" for a line a file stopped at; true when there were none.
    bool report(const QString &fileName, size_t line = 0)
    {
        const QString where = line ? QStringLiteral("%1:%2").arg(fileName).arg(line) : fileName;
        for (const QString &message : std::as_const(m_messages))
            std::fprintf(stderr, "%s: %s\n", qPrintable(where), qPrintable(message));
        const bool clean = m_messages.isEmpty();
        m_messages.clear();
        return clean;
    }

private:
    QStringList m_messages;
};

// Reads a file as Open does, into values alone: no window is made. The lines that a mask cannot
// keep as they stand are warnings, and so is, when checking, a file without a mask's header;
// warnings do not fail the file. Without a header the form is a new document's.
std::optional<MaskReading> readMask(const QString &fileName, ConsolePrompt &prompt, bool checking)
{
    MaskReading reading;
    bool opened = false;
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
        const std::optional<MaskReading> reading = readMask(file, prompt, true);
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
    const std::optional<MaskReading> reading = readMask(input, prompt, false);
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

// The picture is drawn from the values read, with the widgets the test run shows, off the screen.
int runRender(const RenderArguments &render, ConsolePrompt &prompt)
{
    const std::optional<MaskReading> reading = readMask(render.mask, prompt, false);
    if (!reading)
        return 1;
    Document document;
    QList<ItemId> order;
    QHash<ItemId, ItemValues> items;
    for (const ItemValues &item : reading->items) {
        const ItemId id = document.newId();
        order << id;
        items.insert(id, item);
    }
    document.reset(reading->form, order, std::move(items));
    Guarded([&] { WriteMaskPicture(document, render.output, render.scale); });
    return prompt.report(render.output) ? 0 : 1;
}

// Standard error carries only the reports of the files; Qt's own notices would mix in.
void dropQtNotices(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The headless modes read and write values alone (--import through the editor); no window is
// made.
int runHeadless(Mode mode, int argc, char *argv[])
{
    qInstallMessageHandler(dropQtNotices);
    const QStringList arguments = userArguments(argc, argv).mid(1);
    // A picture is drawn by widgets, at the 96 dots per inch that masks are designed at, on no
    // screen: the other modes need no window system at all.
    const bool drawing = mode == Mode::Render;
    QtArguments qtArguments(argv[0], drawing ? "offscreen" : nullptr);
    ConsolePrompt prompt;
    IUserPrompt *previous = SetUserPrompt(&prompt);
    if (drawing)
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    std::unique_ptr<QCoreApplication> app = drawing
                                                ? std::make_unique<QApplication>(qtArguments.argc(), qtArguments.argv())
                                                : std::make_unique<QCoreApplication>(qtArguments.argc(), qtArguments.argv());
    QCoreApplication::setApplicationName(QStringLiteral("KVF Editor"));
    InstallTranslations();
    int status = 0;
    switch (mode) {
    case Mode::Check:
        status = runCheck(arguments, prompt);
        break;
    case Mode::Convert:
        status = runConvert(arguments.at(0), arguments.at(1), prompt);
        break;
    case Mode::Render:
        status = runRender(*renderArguments(arguments), prompt);
        break;
    default:
        status = runImport(*importArguments(arguments), prompt);
        break;
    }
    SetUserPrompt(previous);
    return status;
}

int runEditor(int argc, char *argv[])
{
    // The masks are designed at 96 dots per inch; fonts in points map to the same pixels
    // everywhere.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QtArguments qtArguments(argv[0], chosenPlatform());
    QApplication app(qtArguments.argc(), qtArguments.argv());
    QApplication::setApplicationName(QStringLiteral("KVF Editor"));
    InstallTranslations();

    TMainOptions options;
    options.arguments = userArguments(argc, argv);
    CreateForms(options);
    frmMain->show();
    const int rc = QApplication::exec();
    DestroyForms();
    return rc;
}

// The usage in the user's language.
void printUsage(char *programName, FILE *to)
{
    QtArguments qtArguments(programName);
    QCoreApplication app(qtArguments.argc(), qtArguments.argv());
    InstallTranslations();
    std::fputs(qPrintable(QCoreApplication::translate("KVFEdit", kUsage)), to);
}

} // namespace

int main(int argc, char *argv[])
{
    const Mode mode = modeOf(argc, argv);
    switch (mode) {
    case Mode::Editor:
        return runEditor(argc, argv);
    case Mode::Version:
        std::printf("KVF Editor %s\n", KVF_VERSION_TEXT);
        return 0;
    case Mode::Help:
        printUsage(argv[0], stdout);
        return 0;
    case Mode::Check:
    case Mode::Convert:
    case Mode::Import:
    case Mode::Render:
        break;
    }
    if (!argumentsFit(mode, argc, argv)) {
        printUsage(argv[0], stderr);
        return 2;
    }
    return runHeadless(mode, argc, argv);
}
