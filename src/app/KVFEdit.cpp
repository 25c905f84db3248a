// Program entry: the editor, or one of the modes that run without a display. --check,
// --convert and --import use the reader and the editor alone (HeadlessModes, which links no
// widgets); --render draws the mask with the widgets of the test run, off the screen.
#include "AppWindows.h"
#include "BuildInfo.h"
#include "Console.h"
#include "Guard.h"
#include "HeadlessModes.h"
#include "MaskPicture.h"
#include "Translations.h"

#include <QApplication>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// What the first argument asks for; the modes without a display are HeadlessModeOf's.
enum class Mode { Editor, Headless, Render, Version, Help };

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
    if (HeadlessModeOf(QString::fromLocal8Bit(argv[1])))
        return Mode::Headless;
    if (option == "--render")
        return Mode::Render;
    if (option == "--version")
        return Mode::Version;
    if (option == "--help")
        return Mode::Help;
    return Mode::Editor;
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

// The picture is drawn from the values read, with the widgets the test run shows, off the screen.
int drawPicture(const RenderArguments &render, ConsolePrompt &prompt)
{
    std::optional<MaskReading> reading = ReadMaskReporting(render.mask, prompt, false);
    if (!reading)
        return 1;
    Document document;
    ReadingIntoDocument(*reading, document);
    Guarded([&] { WriteMaskPicture(document, render.output, render.scale); });
    return prompt.report(render.output) ? 0 : 1;
}

// A picture is drawn by widgets, at the 96 dots per inch that masks are designed at, on no
// screen; the run is otherwise the headless modes' (RunHeadless).
int runRender(char *programName, const QStringList &arguments)
{
    qInstallMessageHandler(DropQtNotices);
    QtArguments qtArguments(programName, "offscreen");
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(qtArguments.argc(), qtArguments.argv());
    QApplication::setApplicationName(QStringLiteral("KVF Editor"));
    InstallTranslations();
    ConsolePrompt prompt;
    return drawPicture(*renderArguments(arguments), prompt);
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
    options.arguments = UserArguments(argc, argv);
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
    case Mode::Headless:
    case Mode::Render:
        break;
    }
    const QStringList given = UserArguments(argc, argv);
    const QStringList arguments = given.mid(1);
    // The modes without a display of the reader and the editor alone, or --render.
    const std::optional<HeadlessMode> headless = HeadlessModeOf(given.constFirst());
    if (!(headless ? HeadlessArgumentsFit(*headless, arguments) : renderArguments(arguments).has_value())) {
        printUsage(argv[0], stderr);
        return 2;
    }
    if (!headless)
        return runRender(argv[0], arguments);
    return RunHeadless(*headless, argv[0], arguments);
}
