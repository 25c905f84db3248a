// Importing dialogs of a resource script: a dialog's labels, fields and frames become a new
// mask, or several dialogs become mask files, with what a mask could not take named.
#include "MaskImport.h"

#include "MaskEditor.h"

#include "Errors.h"
#include "MaskFile.h"
#include "MaskRules.h"
#include "TextFile.h"
#include "kvf/Layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <climits>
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

ScriptFile ReadScript(const QString &fileName, const QStringList &folders)
{
    // The script reads the bytes where they are, as long as it lives.
    const auto bytes = std::make_shared<const QByteArray>(ReadTextFile(fileName));
    FileSet sources;
    sources.add(fileName);
    kvf::IncludeOptions includes;
    includes.scriptPath = QFile::encodeName(fileName).toStdString();
    for (const QString &folder : folders)
        includes.folders.push_back(QFile::encodeName(folder).toStdString());
    // Every file the script includes is kept from being written over, also one too large to read.
    includes.read = [&sources](const std::string &path) {
        kvf::IncludedFile file = kvf::FindIncludedFile(path);
        if (file.status != kvf::IncludedFile::Status::Missing)
            sources.add(QFile::decodeName(QByteArray::fromStdString(file.identity.empty() ? path : file.identity)));
        return file;
    };
    try {
        kvf::ResourceScript script(BytesView(*bytes), bytes, includes);
        return ScriptFile{fileName, std::move(script), std::move(sources)};
    } catch (const kvf::ScriptError &error) {
        raiseScriptError(fileName, error);
    }
}

QString WhyNotWritten(const FileSet &sources, const QString &scriptName, const QString &path)
{
    const QString source = sources.find(path);
    if (source.isEmpty())
        return QString();
    if (SameFile(source, scriptName))
        return QCoreApplication::translate("MaskImport", "it is the resource script being imported");
    return QCoreApplication::translate("MaskImport", "it is %1, which the resource script includes").arg(source);
}

QString ScriptFile::whyNotWritten(const QString &path) const
{
    return WhyNotWritten(sources, fileName, path);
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
    // what names the text: a source text of this file's context.
    const auto fitted = [&](mask::TextRole role, const QString &value, const char *what) {
        return FitTextWarning(role, value, "MaskImport", what, 0, reading.warnings);
    };
    if (dialog.caption)
        reading.form.caption =
            fitted(mask::TextRole::FormCaption, text(*dialog.caption), QT_TRANSLATE_NOOP("MaskImport", "The caption"));
    if (dialog.size.width > 0 && dialog.size.height > 0) {
        reading.form.width = kvf::ToPixels(dialog.size.width);
        reading.form.height = kvf::ToPixels(dialog.size.height);
    }
    if (dialog.font.points)
        reading.form.fontSize = *dialog.font.points;
    if (!dialog.font.face.empty())
        reading.form.fontName =
            fitted(mask::TextRole::FontName, text(dialog.font.face), QT_TRANSLATE_NOOP("MaskImport", "The font name"));
    for (const std::string &note : dialog.notes)
        reading.form.notes << fitted(mask::TextRole::Note, text(note), QT_TRANSLATE_NOOP("MaskImport", "The note"));
    for (const kvf::ImportedItem &imported : dialog.items) {
        ItemValues item = ItemFromImport(imported);
        item.text = fitted(mask::RoleOf(item.kind), item.text,
                           item.kind == ItemKind::Field ? QT_TRANSLATE_NOOP("MaskImport", "The field's name")
                                                        : QT_TRANSLATE_NOOP("MaskImport", "The caption"));
        reading.items << std::move(item);
    }
    takeReading(reading, false);
    markUnsaved();
    return ChangedTextsReport(reading.warnings);
}

namespace {

// A mask's file as it is before the masks are written.
enum class MaskFileState { Free, Regular, Link, Other };

MaskFileState stateOf(const QString &path)
{
    const QFileInfo file(path);
    if (file.isSymLink())
        return MaskFileState::Link; // dangling or not
    if (!file.exists())
        return MaskFileState::Free;
    return file.isFile() ? MaskFileState::Regular : MaskFileState::Other;
}

// The paths of the masks of the dialogs in folder, by index of the script's dialogs (the names
// of all of them are made together, so that a dialog's file is the same whichever others are
// written with it).
QStringList maskPaths(const kvf::ResourceScript &script, const QString &folder)
{
    QStringList paths;
    for (const std::string &name : kvf::MaskFileNames(script.Dialogs()))
        paths << QDir(folder).filePath(text(name));
    return paths;
}

} // namespace

QStringList MaskEditor::existingMaskFiles(const ScriptFile &script, const std::vector<size_t> &indices,
                                          const QString &folder) const
{
    const QStringList paths = maskPaths(script.script, folder);
    QStringList existing;
    for (const size_t index : indices) {
        const QString &path = paths.at(qsizetype(index));
        if (stateOf(path) == MaskFileState::Regular && script.whyNotWritten(path).isEmpty())
            existing << path;
    }
    return existing;
}

// Each dialog becomes the document and is saved as a mask file; what a dialog does not say is
// what the document said before the first, for every dialog alike. The document is left as
// the last mask written.
MasksWritten MaskEditor::writeMasks(const ScriptFile &script, const std::vector<size_t> &indices, const QString &folder,
                                    const MaskWriting &how)
{
    QDir().mkpath(folder);
    const QStringList paths = maskPaths(script.script, folder);
    const std::vector<kvf::ScriptDialog> &dialogs = script.script.Dialogs();
    const FormValues before = m_document->form();
    const QSet<QString> agreed(how.replace.cbegin(), how.replace.cend());
    MasksWritten result;
    QStringList lines = ScriptWarningLines(script.fileName, script.script.Warnings());
    for (const size_t index : indices) {
        const kvf::ImportedDialog dialog = script.script.Import(index);
        m_document->setForm(before);
        const QString changed = importFrom(dialog);
        const QString &path = paths.at(qsizetype(index));
        // Where the file's name is not the dialog's, the summary says which dialog it holds.
        const QString name = text(dialogs.at(index).name);
        const QString where = QFileInfo(path).fileName() == name + QStringLiteral(".kvf")
                                  ? path
                                  : QCoreApplication::translate("MaskImport", "%1 (dialog \"%2\")").arg(path, name);
        QString refused = script.whyNotWritten(path);
        const MaskFileState state = stateOf(path);
        bool exists = false;
        if (refused.isEmpty() && state == MaskFileState::Link) {
            refused = QCoreApplication::translate("MaskImport", "it is a symbolic link, which is not written through");
        } else if (refused.isEmpty() && state == MaskFileState::Other) {
            refused = QCoreApplication::translate(
                "MaskImport", "it is no regular file (a folder, a pipe or a device) and is left as it is");
        } else if (refused.isEmpty() && state == MaskFileState::Regular && !how.replaceAll && !agreed.contains(path)) {
            refused = QCoreApplication::translate("MaskImport", "a file of this name exists and is left as it is");
            exists = true;
        }
        if (refused.isEmpty()) {
            try {
                SaveTextFile(path, maskBytes(), how.makeBackup,
                             state == MaskFileState::Free ? SaveTarget::NewFile : SaveTarget::NewOrRegularFile);
                m_fileName = path;
                markSaved();
                lines << QCoreApplication::translate("MaskImport", "%1: %2", "a mask file and what its import took")
                             .arg(where, text(kvf::ImportMessage(dialog)));
                ++result.written;
            } catch (const EInOutError &error) {
                // A file that came in its place since the look at the folder stays.
                exists = error.ErrorCode == EEXIST;
                refused = exists ? QCoreApplication::translate("MaskImport",
                                                               "a file of this name exists and is left as it is")
                                 : ErrorReportText(error.Message);
            } catch (const Exception &error) {
                refused = ErrorReportText(error.Message);
            }
        }
        if (!refused.isEmpty()) {
            lines << QCoreApplication::translate("MaskImport", "%1: not written: %2").arg(where, refused);
            ++result.notWritten;
            result.existing += exists ? 1 : 0;
        }
        if (!changed.isEmpty())
            lines << changed;
        lines << ScriptWarningLines(script.fileName, dialog.warnings);
    }
    const int count = int(std::min<size_t>(indices.size(), INT_MAX));
    QString headline;
    if (result.notWritten == 0)
        headline = count == 1
                       ? QCoreApplication::translate("MaskImport", "Wrote 1 mask to %1.").arg(folder)
                       : QCoreApplication::translate("MaskImport", "Wrote %n masks to %1.", nullptr, count).arg(folder);
    else
        headline = count == 1 ? QCoreApplication::translate("MaskImport", "Wrote %1 of 1 mask to %2.")
                                    .arg(QString::number(result.written), folder)
                              : QCoreApplication::translate("MaskImport", "Wrote %1 of %n masks to %2.", nullptr, count)
                                    .arg(QString::number(result.written), folder);
    result.summary = (QStringList{headline} + lines).join(QLatin1Char('\n'));
    return result;
}

QString MaskEditor::importOne(const kvf::ResourceScript &script, const QString &fileName, size_t index)
{
    const kvf::ImportedDialog dialog = script.Import(index);
    const QString changed = importFrom(dialog);
    const QString summary = text(kvf::ImportSummary(fileName.toStdString(), script, dialog));
    return changed.isEmpty() ? summary : summary + QLatin1Char('\n') + changed;
}

QString MaskEditor::importDialog(const QString &fileName, const QString &dialogName, const QStringList &includeFolders,
                                 FileSet *sources)
{
    const ScriptFile read = ReadScript(fileName, includeFolders);
    if (sources)
        *sources = read.sources;
    const kvf::ResourceScript &script = read.script;
    if (!dialogName.isEmpty()) {
        const std::optional<size_t> index = script.Find(dialogName.toStdString());
        if (!index)
            throw Exception(
                QCoreApplication::translate("MaskImport", "%1: there is no dialog named %2").arg(fileName, dialogName));
        return importOne(script, fileName, *index);
    }
    if (script.Dialogs().size() == 1)
        return importOne(script, fileName, 0);
    QStringList names;
    for (const kvf::ScriptDialog &dialog : script.Dialogs())
        names << text(dialog.name);
    throw Exception(QCoreApplication::translate("MaskImport", "%1 holds %n dialogs; name the one to import: %2",
                                                nullptr, int(names.size()))
                        .arg(fileName, names.join(QStringLiteral(", "))));
}

MasksWritten MaskEditor::importAllDialogs(const QString &fileName, const QString &folder,
                                          const QStringList &includeFolders, const MaskWriting &how)
{
    const ScriptFile script = ReadScript(fileName, includeFolders);
    std::vector<size_t> all(script.script.Dialogs().size());
    std::iota(all.begin(), all.end(), size_t(0));
    return writeMasks(script, all, folder, how);
}
