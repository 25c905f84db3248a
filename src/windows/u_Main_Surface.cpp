// The design surface: adding, deleting and marking items; selection, the four sizing pads and
// mouse editing. Every change of the document here is a command; a drag is shown on the
// surface while it lasts and becomes one command when it ends.
#include "u_Main.h"
#include "u_Main_Input.h"

#include "Guard.h"
#include "MaskFile.h"
#include "kvf/Layout.h"
#include "Surface.h"
#include "uQZTools.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRubberBand>
#include <QUndoStack>

namespace {

bool isItemTag(int tag)
{
    return tag >= int(ItemKind::Label) && tag <= int(ItemKind::Frame);
}

} // namespace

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
    PlacePads();
}

void TfrmMain::ClearKVF()
{
    m_editor->clear();
    PlacePads();
}

void TfrmMain::optMarkLabelsClick()
{
    MarkLabels = !MarkLabels;
    Surface->settingsChanged();
}

// ---- Mouse editing: the window's side of the surface's input ------------------------------------

std::optional<int> TfrmMain::InputView::baselineOf(ItemId id) const
{
    const TControl *control = AsControl(m_window.Surface->widgetOf(id));
    return control ? control->Baseline() : std::nullopt;
}

QSize TfrmMain::InputView::surfaceSize() const
{
    return m_window.Surface->size();
}

void TfrmMain::InputView::showPreview(ItemId id, const Geometry &geometry)
{
    m_window.Surface->showGeometry(id, geometry);
}

void TfrmMain::InputView::showValues(ItemId id)
{
    m_window.Surface->showValues(id);
}

void TfrmMain::InputView::showSnapLines(const std::optional<SnapLines> &lines)
{
    if (lines)
        m_window.Surface->setSnapLines(*lines);
    else
        m_window.Surface->endSnapLines();
}

void TfrmMain::InputView::inputChanged()
{
    m_window.PlacePads();
    // Pads to the front once a drag has ended, so that they lie above every item.
    if (!m_window.Dragging())
        for (TPanel *pad : {m_window.shpPad1, m_window.shpPad2, m_window.shpPad3, m_window.shpPad4})
            pad->raise();
}

void TfrmMain::createInput()
{
    m_inputView = std::make_unique<InputView>(*this);
    m_input = new SurfaceInput(*m_editor, *m_inputView, this);
}

SurfaceHit TfrmMain::hitOf(QWidget *sender) const
{
    if (const auto *pad = dynamic_cast<const TSizingPad *>(sender))
        return SurfaceHit::onPad(pad->Side);
    if (isItemTag(TagOf(sender)))
        return SurfaceHit::onItem(ItemOf(sender));
    return SurfaceHit::bare();
}

bool TfrmMain::handleMouseEvent(QWidget *sender, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The back and forward buttons and the like do nothing on the surface.
        const Qt::MouseButton button = mouse->button();
        if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton)
            return true;
        const QPoint at = mouse->position().toPoint();
        Guarded([&] { CtlMouseDown(sender, button, at.x(), at.y(), mouse->modifiers()); });
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A drag whose release went astray ends at the first move without a button.
        if (Dragging() && mouse->buttons() == Qt::NoButton)
            Guarded([&] { CtlMouseUp(sender); });
        const QPoint at = mouse->position().toPoint();
        Guarded([&] { CtlMouseMove(sender, at.x(), at.y(), mouse->modifiers()); });
        return true;
    }
    case QEvent::MouseButtonRelease:
        // The bare surface reports no release, but a drag or a band ends wherever its button goes up.
        if (sender != Surface || !m_input->idle())
            Guarded([&] { CtlMouseUp(sender); });
        return true;
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// The press, the moves and the release reach the surface's input as points of the surface and
// what they are on.
void TfrmMain::CtlMouseDown(QWidget *Sender, Qt::MouseButton Button, int X, int Y, Qt::KeyboardModifiers Shift)
{
    // The keys that move and select items go to the surface from now on.
    Surface->setFocus(Qt::MouseFocusReason);
    m_input->press(hitOf(Sender), Sender->mapTo(Surface, QPoint(X, Y)), Button, Shift);
    if (Button != Qt::LeftButton && !OrderMode())
        tbtnPropertiesClick();
}

void TfrmMain::CtlMouseMove(QWidget *Sender, int X, int Y, Qt::KeyboardModifiers Shift)
{
    MouseMoved = true;
    m_input->move(hitOf(Sender), Sender->mapTo(Surface, QPoint(X, Y)), Shift);
}

void TfrmMain::CtlMouseUp(QWidget *)
{
    m_input->release();
}

void TfrmMain::showBand(const std::optional<QRect> &rect)
{
    if (!rect) {
        if (m_band)
            m_band->hide();
        return;
    }
    if (!m_band) {
        m_band = new QRubberBand(QRubberBand::Rectangle, Surface);
        m_band->setObjectName(QStringLiteral("Band"));
        m_band->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_band->setGeometry(*rect);
    m_band->show();
    m_band->raise();
}

void TfrmMain::PlacePads()
{
    showSelectionMarks();
    showReadout();
    const ItemId current = selection().current();
    TPanel *pads[] = {shpPad1, shpPad2, shpPad3, shpPad4};
    if (!current || !document().contains(current)) {
        for (TPanel *pad : pads)
            pad->hide();
        return;
    }
    const std::array<Geometry, 4> places = PadPlaces(m_input->shownGeometry(current));
    for (int i = 0; i < 4; ++i) {
        pads[i]->move(ShownRect(places[i]).topLeft());
        pads[i]->show();
    }
}

// In pixels, as the property dialogs show places and sizes, so that the two can be compared.
void TfrmMain::showReadout()
{
    const ItemId current = selection().current();
    QString text;
    if (current && document().contains(current)) {
        const Geometry g = m_input->shownGeometry(current);
        text = tr("%1, %2  %3 \u00D7 %4 px", "the readout: left, top, width, height in pixels")
                   .arg(g.left)
                   .arg(g.top)
                   .arg(g.width)
                   .arg(g.height);
    } else {
        text = tr("%1 \u00D7 %2 px", "the readout: the form's width and height in pixels").arg(Width()).arg(Height());
    }
    if (text != lblReadout->text())
        lblReadout->setText(text);
}

void TfrmMain::showSelectionMarks()
{
    QList<QRect> marks;
    for (ItemId id : selection().items())
        if (id != selection().current() && document().contains(id))
            marks << ShownRect(m_input->shownGeometry(id));
    Surface->setSelectionMarks(marks);
}
