// Importing a dialog of a resource script: its labels, fields and frames become a new mask, and
// the user learns what a mask could not take.
#include "u_Main.h"

#include "Errors.h"
#include "MaskFile.h"
#include "MaskReader.h"
#include "MaskRules.h"
#include "TextFile.h"
#include "kvf/Layout.h"
#include "kvf/ResourceScript.h"

namespace {

std::string_view bytesOf(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// A script's error as the program reports it: with the file and the line it is about.
[[noreturn]] void raiseScriptError(const QString &fileName, const kvf::ScriptError &error)
{
    throw Exception(QString::fromStdString(kvf::LocatedMessage(fileName.toStdString(), error.line(), error.what())));
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

// The dialog becomes a new document without a file name, so that Save asks for one and the
// script is never written over; it is unsaved, and its history starts empty.
QString TfrmMain::importFrom(const kvf::ResourceScript &script, size_t index)
{
    const kvf::ImportedDialog dialog = script.Import(index);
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
    QString message = text(kvf::ImportMessage(dialog));
    const QString changed = ChangedTextsReport(reading.warnings);
    if (!changed.isEmpty())
        message += QLatin1Char('\n') + changed;
    return message;
}

QString TfrmMain::ImportDialog(const QString &fileName, const QString &dialogName)
{
    const QByteArray bytes = ReadTextFile(fileName);
    try {
        const kvf::ResourceScript script(bytesOf(bytes));
        if (!dialogName.isEmpty()) {
            const std::optional<size_t> index = script.Find(dialogName.toStdString());
            if (!index)
                throw Exception(QStringLiteral("%1: there is no dialog named %2").arg(fileName, dialogName));
            return importFrom(script, *index);
        }
        if (script.Dialogs().size() == 1)
            return importFrom(script, 0);
        QStringList names;
        for (const kvf::ScriptDialog &dialog : script.Dialogs())
            names << text(dialog.name);
        throw Exception(QStringLiteral("%1 holds %2 dialogs; name the one to import: %3")
                            .arg(fileName)
                            .arg(names.size())
                            .arg(names.join(QStringLiteral(", "))));
    } catch (const kvf::ScriptError &error) {
        raiseScriptError(fileName, error);
    }
}

void TfrmMain::optImportClick()
{
    if (!QuerySavedContinue())
        return;
    if (!impDlg.Execute(this))
        return;
    const QString fileName = impDlg.FileName;
    const QByteArray bytes = ReadTextFile(fileName);
    QString message;
    try {
        const kvf::ResourceScript script(bytesOf(bytes));
        const std::vector<kvf::ScriptDialog> &dialogs = script.Dialogs();
        size_t chosen = 0;
        if (dialogs.size() > 1) {
            ChoiceRequest request;
            request.caption = QStringLiteral("Import dialog");
            request.text = QStringLiteral("%1 holds %2 dialogs. Import which one?").arg(fileName).arg(dialogs.size());
            for (const kvf::ScriptDialog &dialog : dialogs)
                request.entries << QStringLiteral("%1   \"%2\"   %3 \u00D7 %4")
                                       .arg(text(dialog.name), text(dialog.caption))
                                       .arg(dialog.size.width)
                                       .arg(dialog.size.height);
            const std::optional<int> answer = UserPrompt().choose(this, request);
            if (!answer)
                return;
            chosen = size_t(*answer);
        }
        message = importFrom(script, chosen);
    } catch (const kvf::ScriptError &error) {
        raiseScriptError(fileName, error);
    }
    ShowInformation(this, message);
}
