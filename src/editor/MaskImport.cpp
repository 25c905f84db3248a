// Importing dialogs of a resource script: a dialog's labels, fields and frames become a new
// mask, or several dialogs become mask files, with what a mask could not take named.
#include "MaskEditor.h"

#include "Errors.h"
#include "MaskFile.h"
#include "MaskRules.h"
#include "TextFile.h"
#include "kvf/Layout.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <numeric>

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// A script's error as the program reports it: with the file and the line it is about.
[[noreturn]] void raiseScriptError(const QString &fileName, const kvf::ScriptError &error)
{
    throw Exception(text(kvf::LocatedMessage(fileName.toStdString(), error.line(), error.what())));
}

} // namespace

kvf::ResourceScript ReadScript(const QString &fileName, const QStringList &folders)
{
    // The script reads the bytes where they are, as long as it lives.
    const auto bytes = std::make_shared<const QByteArray>(ReadTextFile(fileName));
    kvf::IncludeOptions includes;
    includes.scriptPath = QFile::encodeName(fileName).toStdString();
    for (const QString &folder : folders)
        includes.folders.push_back(QFile::encodeName(folder).toStdString());
    try {
        return kvf::ResourceScript(BytesView(*bytes), bytes, includes);
    } catch (const kvf::ScriptError &error) {
        raiseScriptError(fileName, error);
    }
}

QStringList ScriptWarningLines(const QString &fileName, const std::vector<kvf::ScriptWarning> &warnings)
{
    QStringList lines;
    for (const std::string &line : kvf::WarningLines(fileName.toStdString(), warnings))
        lines << text(line);
    return lines;
}

// The dialog becomes a new document without a file name, so that Save asks for one and the
// script is never written over; it is unsaved, and its history starts empty.
QString MaskEditor::importFrom(const kvf::ImportedDialog &dialog)
{
    clear();
    MaskReading reading;
    reading.form = m_document->form();
    const auto fitted = [&](mask::TextRole role, const QString &value, const QString &what) {
        if (const std::optional<QString> problem = mask::TextProblem(role, value, what)) {
            reading.warnings.push_back({0, FittedTextWarning(*problem)});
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
    takeReading(reading, false);
    markUnsaved();
    return ChangedTextsReport(reading.warnings);
}

// Each dialog becomes the document and is saved as a mask file named after it (the names of
// all the script's dialogs are made together, so that a dialog's file is the same whichever
// others are written with it); what a dialog does not say is what the document said before
// the first, for every dialog alike. The document is left as the last mask written.
QString MaskEditor::writeMasks(const kvf::ResourceScript &script, const QString &fileName,
                               const std::vector<size_t> &indices, const QString &folder, bool makeBackup,
                               bool *allWritten)
{
    *allWritten = true;
    QDir().mkpath(folder);
    const std::vector<std::string> names = kvf::MaskFileNames(script.Dialogs());
    const FormValues before = m_document->form();
    QStringList lines = ScriptWarningLines(fileName, script.Warnings());
    size_t written = 0;
    for (const size_t index : indices) {
        const kvf::ImportedDialog dialog = script.Import(index);
        m_document->setForm(before);
        const QString changed = importFrom(dialog);
        const QString path = QDir(folder).filePath(text(names.at(index)));
        try {
            write(path, makeBackup);
            m_fileName = path;
            markSaved();
            lines << QStringLiteral("%1: %2").arg(path, text(kvf::ImportMessage(dialog)));
            ++written;
        } catch (const Exception &error) {
            lines << QStringLiteral("%1: %2").arg(path, ErrorReportText(error.Message));
            *allWritten = false;
        }
        if (!changed.isEmpty())
            lines << changed;
        lines << ScriptWarningLines(fileName, dialog.warnings);
    }
    const QString masks = indices.size() == 1 ? QStringLiteral("mask") : QStringLiteral("masks");
    const QString headline = written == indices.size()
                                 ? QStringLiteral("Wrote %1 %2 to %3.").arg(written).arg(masks, folder)
                                 : QStringLiteral("Wrote %1 of %2 %3 to %4.").arg(written).arg(indices.size()).arg(masks, folder);
    return (QStringList{headline} + lines).join(QLatin1Char('\n'));
}

QString MaskEditor::importOne(const kvf::ResourceScript &script, const QString &fileName, size_t index)
{
    const kvf::ImportedDialog dialog = script.Import(index);
    const QString changed = importFrom(dialog);
    const QString summary = text(kvf::ImportSummary(fileName.toStdString(), script, dialog));
    return changed.isEmpty() ? summary : summary + QLatin1Char('\n') + changed;
}

QString MaskEditor::importDialog(const QString &fileName, const QString &dialogName, const QStringList &includeFolders)
{
    const kvf::ResourceScript script = ReadScript(fileName, includeFolders);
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

QString MaskEditor::importAllDialogs(const QString &fileName, const QString &folder, const QStringList &includeFolders,
                                     bool makeBackup, bool *allWritten)
{
    const kvf::ResourceScript script = ReadScript(fileName, includeFolders);
    std::vector<size_t> all(script.Dialogs().size());
    std::iota(all.begin(), all.end(), size_t(0));
    return writeMasks(script, fileName, all, folder, makeBackup, allWritten);
}

