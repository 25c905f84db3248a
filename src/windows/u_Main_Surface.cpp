// The surface's parts that are the window's: the four sizing pads and the surface's input (made
// here, shown through MainSurfaceView); the commands that add, delete and mark items.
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

void TfrmMain::createPads()
{
    const struct {
        TPanel **pad;
        const char *name;
        PadSide side;
        int left;
    } pads[] = {
        {&shpPad1, "shpPad1", PadSide::Left, 24},
        {&shpPad2, "shpPad2", PadSide::Right, 36},
        {&shpPad3, "shpPad3", PadSide::Top, 48},
        {&shpPad4, "shpPad4", PadSide::Bottom, 60},
    };
    for (const auto &p : pads) {
        TPanel *pad = new TSizingPad(Surface, p.side);
        pad->setObjectName(QLatin1String(p.name));
        pad->SetColor(clr::Red());
        pad->setGeometry(p.left, 60, kPadSize, kPadSize);
        pad->setMouseTracking(true);
        *p.pad = pad;
    }
}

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
}
