/*
 * Takes an import from the choice of a script to the closing report. The script is read with the
 * folders kept in the settings; a list of its dialogs comes up if there are several or the reader
 * warned, and new folders named there cause a second reading. One chosen dialog goes into the
 * editor as the document, otherwise mask files are written to a folder. Cancelling any question
 * ends the import before a mask is made, though changed folders have been stored by then. Both
 * ways yield a summary, which reportOf turns into the final box.
 */
#include "ImportFlow.h"

#include "MaskEditor.h"
#include "SettingsStore.h"
#include "UserPrompt.h"
#include "u_Main.h"

#include "Errors.h"
#include "MaskFile.h"
#include "MaskReader.h"
#include "MaskRules.h"
#include "TextFile.h"
#include "kvf/Layout.h"
#include "kvf/ResourceScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <numeric>

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// Warning lines the report box shows; the rest are in its details.
constexpr qsizetype kShownWarnings = 10;

// The folders of a line the user typed: separated by semicolons, blanks around them dropped.
QStringList foldersOf(const QString &line)
{
    // A line such as " inc ; ;lib" gives "inc" and "lib": blank parts vanish, and an empty line
    // gives an empty list.
    QStringList folders;
    for (const QString &part : line.split(QLatin1Char(';')))
        if (!part.trimmed().isEmpty())
            folders << part.trimmed();
    return folders;
}

// A summary in a box: its first line and the first warnings; all of them in the details.
MessageRequest reportOf(const QString &summary)
{
    MessageRequest report;
    report.caption = QStringLiteral("KVF Editor");
    report.icon = MsgIcon::Information;
    QStringList lines = summary.split(QLatin1Char('\n'));
    // Splitting gives at least one part even for an empty summary, so there is a first line to
    // take.
    const QString first = lines.takeFirst();
    report.text = first;
    if (lines.isEmpty())
        return report;
    report.text += QStringLiteral("\n\n") + lines.mid(0, kShownWarnings).join(QLatin1Char('\n'));
    // With 13 lines after the first, the box shows 10 and says that 3 more are in the details,
    // which then hold all 13.
    if (lines.size() > kShownWarnings) {
        const int more = int(lines.size() - kShownWarnings);
        report.text += QLatin1Char('\n') + TfrmMain::tr("(%n more lines in the details)", nullptr, more);
        report.details = lines.join(QLatin1Char('\n'));
    }
    return report;
}

// Before masks replace files that exist: one question that lists them. Yes lets how replace
// them, No leaves them as they are; false (Cancel) writes nothing.
bool askToReplace(QWidget *parent, const QStringList &existing, MaskWriting &how)
{
    // Nothing to replace: the writing goes ahead without a question, and how.replace stays as it
    // was.
    if (existing.isEmpty())
        return true;
    MessageRequest question;
    question.caption = TfrmMain::tr("Import dialog");
    question.icon = MsgIcon::Question;
    question.buttons = MsgButtons::YesNoCancel;
    question.defaultButton = mrNo;
    question.text = existing.size() == 1 ? TfrmMain::tr("A mask's file exists already:")
                                         : TfrmMain::tr("%n masks' files exist already:", nullptr, int(existing.size()));
    question.text += QStringLiteral("\n\n") + existing.mid(0, kShownWarnings).join(QLatin1Char('\n'));
    if (existing.size() > kShownWarnings) {
        const int more = int(existing.size() - kShownWarnings);
        question.text += QLatin1Char('\n') + TfrmMain::tr("(%n more in the details)", nullptr, more);
        question.details = existing.join(QLatin1Char('\n'));
    }
    // The wording depends on how.makeBackup, so the caller must set it before asking.
    QString replace;
    if (existing.size() == 1)
        replace = how.makeBackup
                      ? TfrmMain::tr("Replace it? No writes the other masks and leaves it as it is. Replaced, it is kept as a "
                           ".BAK copy.")
                      : TfrmMain::tr("Replace it? No writes the other masks and leaves it as it is.");
    else
        replace = how.makeBackup
                      ? TfrmMain::tr("Replace them? No writes the other masks and leaves these as they are. Replaced, each is "
                           "kept as a .BAK copy.")
                      : TfrmMain::tr("Replace them? No writes the other masks and leaves these as they are.");
    question.text += QStringLiteral("\n\n") + replace;
    switch (UserPrompt().messageBox(parent, question)) {
    case mrYes:
        // Only Yes hands over the list. After No the function also returns true, but how.replace
        // names no file, which is how the two answers differ for the writing.
        how.replace = existing;
        return true;
    case mrNo:
        return true;
    default:
        return false;
    }
}

} // namespace

void ImportDialogs(TfrmMain &window)
{
    MaskEditor &editor = window.editor();
    // Asked before anything else, because a single imported dialog takes the place of the
    // document.
    if (!window.QuerySavedContinue())
        return;
    if (!window.impDlg.Execute(&window))
        return;
    const QString fileName = window.impDlg.FileName;
    QStringList folders = ReadImportFolders(*window.IniSettings);
    ScriptFile script = ReadScript(fileName, folders);
    // Indices into the script's dialogs. The first is taken unless the list below comes up and the
    // answer replaces it.
    std::vector<size_t> chosen{0};
    const std::vector<kvf::ScriptDialog> &dialogs = script.script.Dialogs();
    // The list is also where the folders of included files are named: it comes up whenever
    // the script says something is missing.
    if (dialogs.size() > 1 || !script.script.Warnings().empty()) {
        ChoiceRequest request;
        request.caption = TfrmMain::tr("Import dialog");
        // The plural form of a translation takes an int, so the size is capped at INT_MAX before
        // the conversion.
        const int count = int(std::min<size_t>(dialogs.size(), INT_MAX));
        request.text = count > 1 ? TfrmMain::tr("%1 holds %n dialogs. Import which ones? Several become mask files in a folder.",
                                      nullptr, count)
                                       .arg(fileName)
                                 : TfrmMain::tr("%1 holds 1 dialog.").arg(fileName);
        const QStringList warnings = ScriptWarningLines(fileName, script.script.Warnings());
        if (!warnings.isEmpty())
            request.text += QStringLiteral("\n\n") + warnings.mid(0, kShownWarnings).join(QLatin1Char('\n'));
        // The four values go into one arg call, which fills the places in a single pass. In
        // chained calls a caption that contains "%3" would itself be taken for a place to fill.
        for (const kvf::ScriptDialog &dialog : dialogs)
            request.entries << QStringLiteral("%1   \"%2\"   %3 \u00D7 %4")
                                   .arg(text(dialog.name), text(dialog.caption), QString::number(dialog.size.width),
                                        QString::number(dialog.size.height));
        request.several = true;
        request.fieldLabel = TfrmMain::tr("Folders of included files, after the script's own (separated by ;):");
        request.field = folders.join(QStringLiteral("; "));
        const std::optional<ChoiceAnswer> answer = UserPrompt().choose(&window, request);
        if (!answer)
            return;
        const QStringList named = foldersOf(answer->field);
        // Folders "inc" and "lib" are shown as "inc; lib" and parsed back to the same list, so an
        // untouched field neither writes the settings nor reads the script again.
        if (named != folders) {
            WriteImportFolders(*window.IniSettings, named);
            folders = named;
            script = ReadScript(fileName, folders);
        }
        chosen.assign(answer->chosen.begin(), answer->chosen.end());
    }
    QString summary;
    // The number chosen decides, not the number the script holds: one picked out of five still
    // becomes the document.
    if (chosen.size() == 1) {
        summary = editor.importOne(script.script, fileName, chosen.front());
    } else {
        FileDialogRequest request;
        request.kind = FileDialogRequest::Folder;
        // The folder dialog starts where the script lies.
        request.initialName = QFileInfo(fileName).absolutePath();
        const std::optional<QString> folder = UserPrompt().fileDialog(&window, request);
        if (!folder)
            return;
        MaskWriting how;
        how.makeBackup = window.MakeBAK;
        // Existing files are looked up before the first mask is written, so Cancel leaves the
        // folder as it was.
        if (!askToReplace(&window, editor.existingMaskFiles(script, chosen, *folder), how))
            return;
        summary = editor.writeMasks(script, chosen, *folder, how).summary;
    }
    UserPrompt().messageBox(&window, reportOf(summary));
}

