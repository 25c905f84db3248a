// The commands that add, delete and mark items, and the surface's input (shown through
// MainSurfaceView, which also makes the sizing pads).
#include "u_Main.h"
#include "MainSurfaceView.h"

#include "Guard.h"
#include "MaskFile.h"
#include "kvf/Layout.h"
#include "Surface.h"
#include "uQZTools.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRubberBand>
#include <QUndoStack>

// ---- Items ----------------------------------------------------------------------------------

// The Add commands put the new item at the default place, snapped to the raster, and make it
// the current item, so that its pads show where it landed.
void TfrmMain::tbtnAddLabelClick()
{
    const Raster r = raster();
    m_editor->addItem(m_editor->newItem(ItemKind::Label, {r.snap(6), r.snap(6), r.snap(75), r.snap(21)}, QString()),
                      tr("Add label", "a step"), true);
}

void TfrmMain::tbtnAddFieldClick()
{
    const Raster r = raster();
    m_editor->addItem(m_editor->newItem(ItemKind::Field, {r.snap(6), r.snap(6), r.snap(100), r.snap(21)}, QString()),
                      tr("Add field", "a step"), true);
}

void TfrmMain::tbtnAddFrameClick()
{
    const Raster r = raster();
    m_editor->addItem(m_editor->newItem(ItemKind::Frame, {r.snap(6), r.snap(6), r.snap(150), r.snap(75)}, QString()),
                      tr("Add frame", "a step"), true);
}

// Deletes every selected item, as one step; the items keep their names for an undo.
void TfrmMain::tbtnDeleteClick()
{
    const QList<ItemId> selected = m_editor->selectedInOrder();
    m_editor->remove(selected, tr("Delete %1", "a step: Delete label").arg(ItemsText(document(), selected)));
}

void TfrmMain::ClearKVF()
{
    m_editor->clear();
}

void TfrmMain::optMarkLabelsClick()
{
    MarkLabels = !MarkLabels;
    Surface->settingsChanged();
}

void TfrmMain::createInput()
{
    m_view = std::make_unique<MainSurfaceView>(*this);
    m_input = new SurfaceInput(*m_editor, *m_view, this);
    m_view->setInput(m_input);
    m_view->followSelection();
}
