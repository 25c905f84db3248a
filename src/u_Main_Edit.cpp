// The one path of changes: commands on the history, undo and redo, and the commands that the
// dialogs' Ok makes.
#include "u_Main.h"

#include <QUndoStack>

std::unique_ptr<DocumentCommand> TfrmMain::NewCommand(const QString &text)
{
    return std::make_unique<DocumentCommand>(*m_document, *m_selection, text);
}

bool TfrmMain::Execute(std::unique_ptr<DocumentCommand> command)
{
    // A drag in progress is a step of its own, before whatever comes now.
    if (m_gesture)
        commitGesture();
    if (command->isEmpty())
        return false;
    m_history->push(command.release());
    return true;
}

void TfrmMain::EditItem(ItemId id, const ItemValues &values)
{
    if (!m_document->contains(id))
        return;
    std::unique_ptr<DocumentCommand> command = NewCommand(QStringLiteral("Edit %1").arg(KindName(values.kind)));
    command->setItem(id, values);
    Execute(std::move(command));
    MarkUnsaved();
}

void TfrmMain::EditForm(const FormValues &values, const QString &text)
{
    std::unique_ptr<DocumentCommand> command = NewCommand(text);
    command->setForm(values);
    Execute(std::move(command));
    MarkUnsaved();
}

bool TfrmMain::Saved() const
{
    return !m_unsavedMark && AtSavedState(*m_history);
}

void TfrmMain::MarkSaved()
{
    m_history->setClean();
    m_unsavedMark = false;
}

void TfrmMain::MarkUnsaved()
{
    m_unsavedMark = true;
}

// Undo and redo bring back the values and the selection of a step; the document is saved
// exactly when the history stands where it stood at the last save (Saved).
void TfrmMain::tbtnUndoClick()
{
    if (m_gesture)
        commitGesture();
    if (!m_history->canUndo())
        return;
    m_history->undo();
}

void TfrmMain::tbtnRedoClick()
{
    if (m_gesture)
        commitGesture();
    if (!m_history->canRedo())
        return;
    m_history->redo();
}
