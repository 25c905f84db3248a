/*
 * Stands between the widgets of the main window's surface and the surface's input. Pointer events
 * are turned into document points and a hit, and go to the input inside a step; the input answers
 * by asking for sizes and settings and by having previews, snap lines and the band shown. Changes
 * of the selection, the undo history or the current item all lead to showSelection, which a
 * running step puts off until its end. setInput and createPads must have run before the first
 * selection is shown, as the pads and the input are used there directly.
 */
#include "MainSurfaceView.h"

#include "Controls.h"
#include "Guard.h"
#include "Surface.h"
#include "u_Main.h"
#include "uQZTools.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRubberBand>
#include <QUndoStack>

#include <cmath>

namespace {

bool isItemTag(int tag)
{
    // Relies on the item kinds from Label to Frame having consecutive values; a kind placed
    // outside them would count as bare surface.
    return tag >= int(ItemKind::Label) && tag <= int(ItemKind::Frame);
}

} // namespace

MainSurfaceView::MainSurfaceView(TfrmMain &window) : m_window(window) {}

void MainSurfaceView::createPads()
{
    // The left values only set the pads out in a row, 12 pixels apart, until placePads gives them
    // their real places.
    const struct {
        TPanel *TfrmMain::*pad;
        const char *name;
        PadSide side;
        int left;
    } pads[] = {
        {&TfrmMain::shpPad1, "shpPad1", PadSide::Left, 24},
        {&TfrmMain::shpPad2, "shpPad2", PadSide::Right, 36},
        {&TfrmMain::shpPad3, "shpPad3", PadSide::Top, 48},
        {&TfrmMain::shpPad4, "shpPad4", PadSide::Bottom, 60},
    };
    for (const auto &p : pads) {
        // The side given here is what hitOf later reads back to tell which edge is being dragged.
        TPanel *pad = new TSizingPad(m_window.Surface, p.side);
        pad->setObjectName(QLatin1String(p.name));
        pad->SetColor(clr::Red());
        pad->setGeometry(p.left, 60, kPadSize, kPadSize);
        // Without tracking, Qt sends moves only while a button is down, and the input would not
        // hear of a pointer merely passing over a pad.
        pad->setMouseTracking(true);
        m_window.*(p.pad) = pad;
    }
}

void MainSurfaceView::followSelection()
{
    // The window is the context of all three connections, so they end with it. The lambdas hold
    // this view, which must therefore live as long as those signals can come.
    MaskEditor &editor = m_window.editor();
    QObject::connect(&editor.selection(), &Selection::changed, &m_window, [this] { showSelection(); });
    QObject::connect(&editor.history(), &QUndoStack::indexChanged, &m_window, [this] { showSelection(); });
    QObject::connect(&editor.document(), &Document::itemChanged, &m_window, [this](ItemId id) {
        if (id == m_window.selection().current())
            showSelection();
    });
}

// ---- What the input asks ----------------------------------------------------------------------

std::optional<int> MainSurfaceView::baselineOf(ItemId id) const
{
    // Nothing is returned when the item has no control on the surface or its control reports no
    // baseline.
    const TControl *control = AsControl(m_window.Surface->widgetOf(id));
    const std::optional<int> shown = control ? control->Baseline() : std::nullopt;
    if (!shown)
        return std::nullopt;
    // The control measures in zoomed pixels, the input in document points: a baseline of 27 at
    // zoom 2 is 13.5 and rounds to 14.
    return int(std::lround(*shown / m_window.Surface->zoom()));
}

QSize MainSurfaceView::surfaceSize() const
{
    // Takes the zoom out of the widget's size: 600 by 301 pixels at zoom 1.5 are 400 by 201 in the
    // document.
    const double zoom = m_window.Surface->zoom();
    const QSize shown = m_window.Surface->size();
    return {int(std::lround(shown.width() / zoom)), int(std::lround(shown.height() / zoom))};
}

QSize MainSurfaceView::formSize() const
{
    // The window's own values, which unlike the surface's widget size are not divided by the zoom.
    return {m_window.Width(), m_window.Height()};
}

Raster MainSurfaceView::raster() const
{
    // Read from the settings at each call, as are the two answers below, so nothing here has to be
    // refreshed when a setting changes.
    return m_window.settings().raster();
}

bool MainSurfaceView::keepsFileOrder() const
{
    return m_window.settings().keepFileOrder;
}

bool MainSurfaceView::framesCarryContents() const
{
    return m_window.settings().framesCarryContents;
}

// ---- What it shows ----------------------------------------------------------------------------

void MainSurfaceView::showPreview(ItemId id, const Geometry &geometry)
{
    m_window.Surface->showGeometry(id, geometry);
}

void MainSurfaceView::showValues(ItemId id)
{
    m_window.Surface->showValues(id);
}

void MainSurfaceView::showSnapLines(const std::optional<SnapLines> &lines)
{
    if (lines)
        m_window.Surface->setSnapLines(*lines);
    else
        m_window.Surface->endSnapLines();
}

void MainSurfaceView::showBand(const std::optional<QRect> &rect)
{
    if (!rect) {
        // Before the first band there is nothing to hide; afterwards the widget is kept for the
        // next one.
        if (m_band)
            m_band->hide();
        return;
    }
    if (!m_band) {
        m_band = new QRubberBand(QRubberBand::Rectangle, m_window.Surface);
        m_band->setObjectName(QStringLiteral("Band"));
        // Otherwise the band, lying under the pointer, would take mouse events meant for the
        // surface and its controls.
        m_band->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The rectangle comes in document points and is turned into the surface's pixels here.
    m_band->setGeometry(m_window.Surface->shownRect({rect->left(), rect->top(), rect->width(), rect->height()}));
    m_band->show();
    m_band->raise();
}

void MainSurfaceView::inputChanged()
{
    // Within a step this only notes that the selection is due, so the pads below are raised at
    // once but placed when the step ends.
    showSelection();
    // Pads to the front once a drag has ended, so that they lie above every item.
    if (!m_input->dragging())
        for (TPanel *pad : {m_window.shpPad1, m_window.shpPad2, m_window.shpPad3, m_window.shpPad4})
            pad->raise();
}

void MainSurfaceView::orderChanged()
{
    m_window.showOrder();
}

// ---- The selection ------------------------------------------------------------------------------

void MainSurfaceView::showSelection()
{
    // A press that changes both the selection and the undo history gets here more than once; each
    // call only sets the flag, and endStep shows the result a single time.
    if (m_steps > 0) {
        m_pending = true;
        return;
    }
    showMarks();
    showReadout();
    placePads();
}

void MainSurfaceView::endStep()
{
    // Only the outermost step shows anything: with two nested, the first end takes the count from
    // 2 to 1 and returns. As step calls this from a destructor, the count is also put right when
    // the step throws.
    if (--m_steps > 0 || !m_pending)
        return;
    m_pending = false;
    showSelection();
}

void MainSurfaceView::placePads()
{
    const Selection &selection = m_window.selection();
    const ItemId current = selection.current();
    TPanel *pads[] = {m_window.shpPad1, m_window.shpPad2, m_window.shpPad3, m_window.shpPad4};
    // The selection may name an item the document does not hold, so this is tested before its
    // geometry is asked for.
    if (!current || !m_window.document().contains(current)) {
        for (TPanel *pad : pads)
            pad->hide();
        return;
    }
    // The input's geometry is used rather than the document's, so that the pads follow a gesture
    // under way. Places and pads are matched by index, so PadPlaces must keep the order left,
    // right, top, bottom.
    const std::array<Geometry, 4> places = PadPlaces(m_input->shownGeometry(current));
    for (int i = 0; i < 4; ++i) {
        pads[i]->setGeometry(m_window.Surface->shownRect(places[i]));
        pads[i]->show();
    }
}

// In pixels, as the property dialogs show places and sizes, so that the two can be compared.
void MainSurfaceView::showReadout()
{
    const ItemId current = m_window.selection().current();
    QString text;
    if (current && m_window.document().contains(current)) {
        const Geometry g = m_input->shownGeometry(current);
        text = TfrmMain::tr("%1, %2  %3 \u00D7 %4 px", "the readout: left, top, width, height in pixels")
                   .arg(g.left)
                   .arg(g.top)
                   .arg(g.width)
                   .arg(g.height);
    } else {
        text = TfrmMain::tr("%1 \u00D7 %2 px", "the readout: the form's width and height in pixels")
                   .arg(m_window.Width())
                   .arg(m_window.Height());
    }
    if (text != m_window.lblReadout->text())
        m_window.lblReadout->setText(text);
}

void MainSurfaceView::showMarks()
{
    // The current item is left out because the pads mark it. The list is handed over even when
    // empty, so that earlier marks do not stay.
    const Selection &selection = m_window.selection();
    QList<QRect> marks;
    for (ItemId id : selection.items())
        if (id != selection.current() && m_window.document().contains(id))
            marks << m_window.Surface->shownRect(m_input->shownGeometry(id));
    m_window.Surface->setSelectionMarks(marks);
}

// ---- The pointer --------------------------------------------------------------------------------

SurfaceHit MainSurfaceView::hitOf(QWidget *sender) const
{
    // A pad is recognised by its type before any tag is looked at; a widget that is neither pad
    // nor item counts as bare surface.
    if (const auto *pad = dynamic_cast<const TSizingPad *>(sender))
        return SurfaceHit::onPad(pad->Side);
    if (isItemTag(TagOf(sender)))
        return SurfaceHit::onItem(ItemOf(sender));
    return SurfaceHit::bare();
}

// The press, the moves and the release reach the surface's input as points of the surface and
// what they are on.
bool MainSurfaceView::mouseEvent(QWidget *sender, QEvent *event)
{
    TSurface *surface = m_window.Surface;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so it is handled as a press; otherwise
    // the second of two quick presses would be lost.
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The back and forward buttons and the like do nothing on the surface.
        const Qt::MouseButton button = mouse->button();
        if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton)
            return true;
        // The position is relative to the sender, which must be the surface or lie inside it for
        // mapTo to work; documentPoint then takes it to document points.
        const QPoint at = surface->documentPoint(sender->mapTo(surface, mouse->position().toPoint()));
        Guarded([&] {
            // The keys that move and select items go to the surface from now on.
            surface->setFocus(Qt::MouseFocusReason);
            step([&] { m_input->press(hitOf(sender), at, button, mouse->modifiers()); });
            // Comes after the step has ended, so the pads and marks already show what was pressed
            // when the properties are asked for. While the order is being set, the other buttons
            // open nothing.
            if (button != Qt::LeftButton && !m_input->ordering())
                m_window.tbtnPropertiesClick();
        });
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = surface->documentPoint(sender->mapTo(surface, mouse->position().toPoint()));
        Guarded([&] {
            step([&] {
                // A drag whose release went astray ends at the first move without a button.
                if (m_input->dragging() && mouse->buttons() == Qt::NoButton)
                    m_input->release();
                m_window.MouseMoved = true;
                // After a release made up just above, this move is an ordinary one with no drag
                // behind it.
                m_input->move(hitOf(sender), at, mouse->modifiers());
            });
        });
        return true;
    }
    case QEvent::MouseButtonRelease:
        // The bare surface reports no release, but a drag or a band ends wherever its button goes up.
        if (sender != surface || !m_input->idle())
            Guarded([&] { step([&] { m_input->release(); }); });
        return true;
    // Taken without doing anything, so that a control on the surface neither opens a menu of its
    // own nor accepts a drop.
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
