// Importing dialogs of a resource script: a dialog's labels, fields and frames become a new
// mask, or several dialogs become mask files, and the user learns what a mask could not take.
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
#include <numeric>

namespace {

// Warning lines the report box shows; the rest are in its details.
constexpr qsizetype kShownWarnings = 10;

std::string_view bytesOf(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// A script's error as the program reports it: with the file and the line it is about.
[[noreturn]] void raiseScriptError(const QString &fileName, const kvf::ScriptError &error)
{
    throw Exception(text(kvf::LocatedMessage(fileName.toStdString(), error.line(), error.what())));
}

kvf::ResourceScript readScript(const QString &fileName, const QStringList &folders)
{
    const QByteArray bytes = ReadTextFile(fileName);
    kvf::IncludeOptions includes;
    includes.scriptPath = QFile::encodeName(fileName).toStdString();
    for (const QString &folder : folders)
        includes.folders.push_back(QFile::encodeName(folder).toStdString());
    try {
        return kvf::ResourceScript(bytesOf(bytes), includes);
    } catch (const kvf::ScriptError &error) {
        raiseScriptError(fileName, error);
    }
}

QStringList warningLines(const QString &fileName, const std::vector<kvf::ScriptWarning> &warnings)
{
    QStringList lines;
    for (const std::string &line : kvf::WarningLines(fileName.toStdString(), warnings))
        lines << text(line);
    return lines;
}

// The folders of a line the user typed: separated by semicolons, blanks around them dropped.
QStringList foldersOf(const QString &line)
{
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
    const QString first = lines.takeFirst();
    report.text = first;
    if (lines.isEmpty())
        return report;
    report.text += QStringLiteral("\n\n") + lines.mid(0, kShownWarnings).join(QLatin1Char('\n'));
    if (lines.size() > kShownWarnings) {
        report.text += QStringLiteral("\n(%1 more lines in the details)").arg(lines.size() - kShownWarnings);
        report.details = lines.join(QLatin1Char('\n'));
    }
    return report;
}

} // namespace

// The dialog becomes a new document without a file name, so that Save asks for one and the
// script is never written over; it is unsaved, and its history starts empty.
QString TfrmMain::importFrom(const kvf::ImportedDialog &dialog)
{
    ClearKVF();
    MaskReading reading;
    reading.form = m_document->form();
    const auto fitted = [&](mask::TextRole role, const QString &value, const QString &what) {
        if (const std::optional<QString> problem = mask::TextProblem(role, value, what)) {
            reading.warnings.push_back({0, *problem});
            return mask::FittedText(role, value);
        }
        return value;
    };
    if (dialog.caption)
        reading.form.caption = fitted(mask::TextRole::FormCaption, text(*dialog.caption), QStringLiteral("caption"));
    if (dialog.size.width > 0 && dialog.size.height > 0) {
        reading.form.width = kvf::ToPixels(dialog.size.width);
        reading.form.height = kvf::ToPixels(dialog.size.height);
    }
    if (dialog.font.points)
        reading.form.fontSize = *dialog.font.points;
    if (!dialog.font.face.empty())
        reading.form.fontName = fitted(mask::TextRole::FontName, text(dialog.font.face), QStringLiteral("font name"));
    for (const std::string &note : dialog.notes)
        reading.form.notes << fitted(mask::TextRole::Note, text(note), QStringLiteral("note"));
    for (const kvf::ImportedItem &imported : dialog.items) {
        ItemValues item = ItemFromImport(imported);
        item.text = fitted(mask::RoleOf(item.kind), item.text,
                           item.kind == ItemKind::Field ? QStringLiteral("field's name") : QStringLiteral("caption"));
        reading.items << std::move(item);
    }
    takeReading(reading);
    RedrawAll();
    MarkUnsaved();
    return ChangedTextsReport(reading.warnings);
}

// Each dialog becomes the document and is saved as a mask file named after it (the names of
// all the script's dialogs are made together, so that a dialog's file is the same whichever
// others are written with it); what a dialog does not say is what the document said before
// the first, for every dialog alike. The document is left as the last mask written.
QString TfrmMain::writeMasks(const kvf::ResourceScript &script, const QString &fileName,
                             const std::vector<size_t> &indices, const QString &folder, bool *allWritten)
{
    *allWritten = true;
    QDir().mkpath(folder);
    const std::vector<std::string> names = kvf::MaskFileNames(script.Dialogs());
    const FormValues before = m_document->form();
    QStringList lines = warningLines(fileName, script.Warnings());
    size_t written = 0;
    for (const size_t index : indices) {
        const kvf::ImportedDialog dialog = script.Import(index);
        m_document->setForm(before);
        const QString changed = importFrom(dialog);
        const QString path = QDir(folder).filePath(text(names.at(index)));
        try {
            SaveKVFFile(path);
            FileName = path;
            MarkSaved();
            lines << QStringLiteral("%1: %2").arg(path, text(kvf::ImportMessage(dialog)));
            ++written;
        } catch (const Exception &error) {
            lines << QStringLiteral("%1: %2").arg(path, ErrorReportText(error.Message));
            *allWritten = false;
        }
        if (!changed.isEmpty())
            lines << changed;
        lines << warningLines(fileName, dialog.warnings);
    }
    const QString masks = indices.size() == 1 ? QStringLiteral("mask") : QStringLiteral("masks");
    const QString headline = written == indices.size()
                                 ? QStringLiteral("Wrote %1 %2 to %3.").arg(written).arg(masks, folder)
                                 : QStringLiteral("Wrote %1 of %2 %3 to %4.").arg(written).arg(indices.size()).arg(masks, folder);
    return (QStringList{headline} + lines).join(QLatin1Char('\n'));
}

QString TfrmMain::importOne(const kvf::ResourceScript &script, const QString &fileName, size_t index)
{
    const kvf::ImportedDialog dialog = script.Import(index);
    const QString changed = importFrom(dialog);
    const QString summary = text(kvf::ImportSummary(fileName.toStdString(), script, dialog));
    return changed.isEmpty() ? summary : summary + QLatin1Char('\n') + changed;
}

QString TfrmMain::ImportDialog(const QString &fileName, const QString &dialogName, const QStringList &includeFolders)
{
    const kvf::ResourceScript script = readScript(fileName, includeFolders);
    if (!dialogName.isEmpty()) {
        const std::optional<size_t> index = script.Find(dialogName.toStdString());
        if (!index)
            throw Exception(QStringLiteral("%1: there is no dialog named %2").arg(fileName, dialogName));
        return importOne(script, fileName, *index);
    }
    if (script.Dialogs().size() == 1)
        return importOne(script, fileName, 0);
    QStringList names;
    for (const kvf::ScriptDialog &dialog : script.Dialogs())
        names << text(dialog.name);
    throw Exception(QStringLiteral("%1 holds %2 dialogs; name the one to import: %3")
                        .arg(fileName)
                        .arg(names.size())
                        .arg(names.join(QStringLiteral(", "))));
}

QString TfrmMain::ImportAllDialogs(const QString &fileName, const QString &folder, const QStringList &includeFolders,
                                   bool *allWritten)
{
    const kvf::ResourceScript script = readScript(fileName, includeFolders);
    std::vector<size_t> all(script.Dialogs().size());
    std::iota(all.begin(), all.end(), size_t(0));
    return writeMasks(script, fileName, all, folder, allWritten);
}

void TfrmMain::optImportClick()
{
    if (!QuerySavedContinue())
        return;
    if (!impDlg.Execute(this))
        return;
    const QString fileName = impDlg.FileName;
    QStringList folders = ImportFolders();
    kvf::ResourceScript script = readScript(fileName, folders);
    std::vector<size_t> chosen{0};
    const std::vector<kvf::ScriptDialog> &dialogs = script.Dialogs();
    // The list is also where the folders of included files are named: it comes up whenever
    // the script says something is missing.
    if (dialogs.size() > 1 || !script.Warnings().empty()) {
        ChoiceRequest request;
        request.caption = QStringLiteral("Import dialog");
        request.text = dialogs.size() > 1 ? QStringLiteral("%1 holds %2 dialogs. Import which ones? Several become "
                                                           "mask files in a folder.")
                                                .arg(fileName)
                                                .arg(dialogs.size())
                                          : QStringLiteral("%1 holds 1 dialog.").arg(fileName);
        const QStringList warnings = warningLines(fileName, script.Warnings());
        if (!warnings.isEmpty())
            request.text += QStringLiteral("\n\n") + warnings.mid(0, kShownWarnings).join(QLatin1Char('\n'));
        for (const kvf::ScriptDialog &dialog : dialogs)
            request.entries << QStringLiteral("%1   \"%2\"   %3 \u00D7 %4")
                                   .arg(text(dialog.name), text(dialog.caption))
                                   .arg(dialog.size.width)
                                   .arg(dialog.size.height);
        request.several = true;
        request.fieldLabel = QStringLiteral("Folders of included files, after the script's own (separated by ;):");
        request.field = folders.join(QStringLiteral("; "));
        const std::optional<ChoiceAnswer> answer = UserPrompt().choose(this, request);
        if (!answer)
            return;
        const QStringList named = foldersOf(answer->field);
        if (named != folders) {
            SetImportFolders(named);
            folders = named;
            script = readScript(fileName, folders);
        }
        chosen.assign(answer->chosen.begin(), answer->chosen.end());
    }
    QString summary;
    if (chosen.size() == 1) {
        summary = importOne(script, fileName, chosen.front());
    } else {
        FileDialogRequest request;
        request.kind = FileDialogRequest::Folder;
        request.initialName = QFileInfo(fileName).absolutePath();
        const std::optional<QString> folder = UserPrompt().fileDialog(this, request);
        if (!folder)
            return;
        bool allWritten = true;
        summary = writeMasks(script, fileName, chosen, *folder, &allWritten);
    }
    UserPrompt().messageBox(this, reportOf(summary));
}
