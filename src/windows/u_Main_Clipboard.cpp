// The clipboard speaks the file's own language: copied items are their item lines, as the file
// holds them, and pasted text is read with the reader's rules for item lines, so that items
// travel between the editor, a text editor and a resource script.
#include "u_Main.h"

#include "UserPrompt.h"

#include <QClipboard>
#include <QGuiApplication>


void TfrmMain::tbtnCopyClick()
{
    if (!selection().isEmpty())
        QGuiApplication::clipboard()->setText(SelectionText());
}

void TfrmMain::tbtnCutClick()
{
    const QList<ItemId> selected = selectedInOrder();
    if (selected.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(SelectionText());
    m_editor->remove(selected, tr("Cut %1", "a step: Cut label").arg(ItemsText(document(), selected)));
}

void TfrmMain::tbtnPasteClick()
{
    ShowInformation(this, PasteText(QGuiApplication::clipboard()->text(),
                                    tr("Paste", "a step, with what it acts on after it: Paste label")));
}

void TfrmMain::optDuplicateClick()
{
    m_editor->duplicate(RasterStep);
}
