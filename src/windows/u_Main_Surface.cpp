// The design surface: adding, deleting and marking items; selection, the four sizing pads and
// mouse editing. Every change of the document here is a command; a drag is shown on the
// surface while it lasts and becomes one command when it ends.
#include "u_Main.h"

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

QWidget *TfrmMain::ActiveCtl() const
{
    return Surface->widgetOf(selection().current());
}

// ---- Items ----------------------------------------------------------------------------------

// Each kind counts its names on for the whole run: QZLabel1, QZLabel2, ...
void TfrmMain::AddLabel(int left, int top, int width, int height, int alignment, const QString &text)
{
    ItemValues label = m_editor->newItem(ItemKind::Label, {left, top, width, height}, text);
    label.alignment = alignment == taCenter ? taCenter : alignment == taRightJustify ? taRightJustify : taLeftJustify;
    m_editor->addItem(label, QStringLiteral("Add label"), false);
}

void TfrmMain::AddEdit(int left, int top, int width, int height, const QString &text, bool readOnly)
{
    ItemValues field = m_editor->newItem(ItemKind::Field, {left, top, width, height}, text);
    field.readOnly = readOnly;
    m_editor->addItem(field, QStringLiteral("Add field"), false);
}

void TfrmMain::AddFrame(int left, int top, int width, int height, const QString &text)
{
    m_editor->addItem(m_editor->newItem(ItemKind::Frame, {left, top, width, height}, text), QStringLiteral("Add frame"), false);
}

// The Add commands put the new item at the default place, snapped to the raster, and make it
// the current item, so that its pads show where it landed.
void TfrmMain::tbtnAddLabelClick()
{
    const Raster r = raster();
    m_editor->addItem(m_editor->newItem(ItemKind::Label, {r.snap(6), r.snap(6), r.snap(75), r.snap(21)}, QString()),
                      QStringLiteral("Add label"), true);
    RedrawAll();
}

void TfrmMain::tbtnAddFieldClick()
{
    const Raster r = raster();
    m_editor->addItem(m_editor->newItem(ItemKind::Field, {r.snap(6), r.snap(6), r.snap(100), r.snap(21)}, QString()),
                      QStringLiteral("Add field"), true);
}

void TfrmMain::tbtnAddFrameClick()
{
    const Raster r = raster();
    m_editor->addItem(m_editor->newItem(ItemKind::Frame, {r.snap(6), r.snap(6), r.snap(150), r.snap(75)}, QString()),
                      QStringLiteral("Add frame"), true);
}

// Deletes every selected item, as one step; the items keep their names for an undo.
void TfrmMain::tbtnDeleteClick()
{
    const QList<ItemId> selected = m_editor->selectedInOrder();
    m_editor->remove(selected, QStringLiteral("Delete %1").arg(ItemsText(document(), selected)));
    PlacePads();
}

void TfrmMain::ClearKVF()
{
    cancelGesture();
    m_editor->clear();
    PlacePads();
}

void TfrmMain::RedrawAll()
{
    Surface->setLabelColor(MarkLabels ? clr::Gray() : clr::BtnFace());
}

void TfrmMain::optMarkLabelsClick()
{
    MarkLabels = !MarkLabels;
    RedrawAll();
}

// ---- Mouse editing --------------------------------------------------------------------------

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
        if (sender != Surface || !std::holds_alternative<std::monostate>(m_input))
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

void TfrmMain::CtlMouseDown(QWidget *Sender, Qt::MouseButton Button, int X, int Y, Qt::KeyboardModifiers Shift)
{
    commitGesture();
    // A press never comes in the middle of a band; one whose release went astray ends here.
    dropBand();
    // The keys that move and select items go to the surface from now on.
    Surface->setFocus(Qt::MouseFocusReason);
    const int tag = TagOf(Sender);
    // In the order mode a click on an item gives it the next place, and does nothing else.
    if (OrderMode()) {
        if (Button == Qt::LeftButton && isItemTag(tag))
            pickForOrder(ItemOf(Sender));
        return;
    }
    const bool adding = Button == Qt::LeftButton && (Shift & (Qt::ShiftModifier | Qt::ControlModifier));
    bool collapse = false;
    if (tag == 0) {
        if (!adding)
            selection().clear();
        if (Button == Qt::LeftButton)
            m_input = BandGesture{QPoint(X, Y), selection().state()};
    } else {
        // Each press starts a gesture of its own: what it brings to the front and what it then
        // drags are one step, never one with an earlier gesture.
        ++m_gestureSerial;
        if (isItemTag(tag)) {
            const ItemId id = ItemOf(Sender);
            if (adding) {
                // In or out of the selection; an item added becomes the current one.
                SelectionState state = selection().state();
                if (state.items.removeAll(id)) {
                    if (state.current == id)
                        state.current = state.items.isEmpty() ? 0 : state.items.constLast();
                } else {
                    state.items << id;
                    state.current = id;
                }
                selection().set(state);
            } else {
                // A press on one of several selected items keeps them for a drag of them all;
                // a click without a move then selects it alone.
                SelectionState after{{id}, id};
                if (Button == Qt::LeftButton && selection().contains(id) && selection().items().size() > 1) {
                    after = selection().state();
                    after.current = id;
                    collapse = true;
                }
                const int index = document().indexOf(id);
                // A pressed label or field comes to the front, unless the settings keep the
                // file's order; a frame keeps its place.
                if (!KeepFileOrder && tag != int(ItemKind::Frame) && index >= 0 && index + 1 < document().count()) {
                    std::unique_ptr<DocumentCommand> command =
                        NewCommand(QStringLiteral("Bring %1 to front").arg(KindName(ItemKind(tag))));
                    command->moveItem(id, document().count() - 1);
                    command->setBringsToFront();
                    command->setSelectionAfter(after);
                    command->setMerge(DocumentCommand::Merge::Gesture, m_gestureSerial);
                    Execute(std::move(command));
                } else {
                    selection().set(after);
                }
            }
        }
        const ItemId current = selection().current();
        const auto *pad = dynamic_cast<const TSizingPad *>(Sender);
        if (Button == Qt::LeftButton && current && (pad || selection().contains(ItemOf(Sender)))) {
            Gesture gesture;
            gesture.sender = Sender;
            gesture.down = QPoint(X, Y);
            gesture.serial = m_gestureSerial;
            if (pad)
                gesture.pad = pad->Side;
            gesture.collapse = collapse;
            const QList<ItemId> moving = pad ? QList<ItemId>{current} : selection().items();
            for (ItemId id : moving) {
                gesture.start.insert(id, document().item(id).geometry);
                gesture.shown.insert(id, document().item(id).geometry);
            }
            // A single item moved catches with its text's baseline as well; a selection, with
            // the edges of its box alone.
            if (!pad && moving.size() == 1)
                gesture.baseline = baselineOf(moving.constFirst());
            m_input = std::move(gesture);
        }
    }
    PlacePads();
    if (Button != Qt::LeftButton)
        tbtnPropertiesClick();
}

Geometry TfrmMain::shownGeometry(ItemId id) const
{
    if (const Gesture *gesture = activeGesture()) {
        const auto it = gesture->shown.constFind(id);
        if (it != gesture->shown.constEnd())
            return *it;
    }
    return document().contains(id) ? document().item(id).geometry : Geometry{};
}

std::optional<int> TfrmMain::baselineOf(ItemId id) const
{
    const TControl *control = AsControl(Surface->widgetOf(id));
    return control ? control->Baseline() : std::nullopt;
}

SnapTargets TfrmMain::snapTargets(const QHash<ItemId, Geometry> &dragged) const
{
    std::vector<SnapItem> items;
    items.reserve(document().count());
    for (ItemId id : document().order())
        if (!dragged.contains(id))
            items.push_back({document().item(id).geometry, baselineOf(id)});
    return SnapTargets(items, Surface->width(), Surface->height());
}

void TfrmMain::CtlMouseMove(QWidget *Sender, int X, int Y, Qt::KeyboardModifiers Shift)
{
    MouseMoved = true;
    const int tag = TagOf(Sender);
    if (const auto *band = std::get_if<BandGesture>(&m_input); band && tag == 0)
        updateBand(QRect(band->origin, Sender->mapTo(Surface, QPoint(X, Y))).normalized());
    Gesture *active = activeGesture();
    if (active && Sender == active->sender && tag != 0) {
        Gesture &gesture = *active;
        const ItemId current = selection().current();
        const bool snapping = !(Shift & Qt::AltModifier);
        const int downX = gesture.down.x();
        const int downY = gesture.down.y();
        // Where the pointer alone takes what is dragged.
        const long long dx = static_cast<long long>(X) - downX;
        const long long dy = static_cast<long long>(Y) - downY;
        Snap snap;
        // What the edges catch on is gathered at the first move, so that a click costs nothing.
        if (snapping && !gesture.targets)
            gesture.targets = snapTargets(gesture.start);
        if (gesture.pad) {
            if (gesture.shown.contains(current)) {
                // The pad follows the pointer, and the item takes the rectangle of the pads; the
                // edge the pad moves catches on its neighbours.
                std::array<Geometry, 4> pads = PadPlaces(gesture.shown.value(current));
                const int which = int(*gesture.pad);
                if (snapping) {
                    const int padLeft = ClampedSum(pads[which].left, dx);
                    const int padTop = ClampedSum(pads[which].top, dy);
                    DraggedEdges edge;
                    switch (*gesture.pad) {
                    case PadSide::Left:
                        edge.left = ClampedSum(padLeft, kPadSize);
                        break;
                    case PadSide::Right:
                        edge.right = padLeft;
                        break;
                    case PadSide::Top:
                        edge.top = ClampedSum(padTop, kPadSize);
                        break;
                    case PadSide::Bottom:
                        edge.bottom = padTop;
                        break;
                    }
                    snap = FindSnap(edge, *gesture.targets);
                }
                const DragStep step =
                    StepDragTogether({pads[which]}, X, Y, downX, downY, Width(), Height(), raster(), snap).front();
                pads[which].left = step.left;
                pads[which].top = step.top;
                Geometry item = ItemFromPads(pads);
                gesture.shown.insert(current, item);
                Surface->showGeometry(current, item);
                MarkUnsaved();
            }
        } else {
            // Every item of the drag follows, each on the raster, or all of them by as much as
            // brings the edges of their box (or a label's baseline) onto a neighbour's.
            std::vector<ItemId> ids;
            std::vector<Geometry> places;
            ids.reserve(gesture.shown.size());
            places.reserve(gesture.shown.size());
            for (auto it = gesture.shown.cbegin(); it != gesture.shown.cend(); ++it) {
                ids.push_back(it.key());
                places.push_back(it.value());
            }
            if (snapping) {
                Geometry box = BoundingBox(places);
                box.left = ClampedSum(box.left, dx);
                box.top = ClampedSum(box.top, dy);
                snap = FindSnap(DraggedEdges::of(box, gesture.baseline), *gesture.targets);
            }
            const std::vector<DragStep> steps =
                StepDragTogether(places, X, Y, downX, downY, Width(), Height(), raster(), snap);
            for (size_t i = 0; i < ids.size(); ++i) {
                Geometry g = places[i];
                if (steps[i].leftOk)
                    g.left = steps[i].left;
                if (steps[i].topOk)
                    g.top = steps[i].top;
                if (g != places[i]) {
                    gesture.shown.insert(ids[i], g);
                    Surface->showGeometry(ids[i], g);
                }
            }
            MarkUnsaved();
        }
        Surface->setSnapLines(snap.lines);
    }
    PlacePads();
}

void TfrmMain::CtlMouseUp(QWidget *)
{
    if (std::holds_alternative<BandGesture>(m_input))
        finishBand();
    if (Gesture *gesture = activeGesture()) {
        // A click on one of several selected items, without a move, selects it alone.
        if (gesture->collapse && gesture->shown == gesture->start) {
            const ItemId pressed = ItemOf(gesture->sender);
            m_input = {};
            selection().select(pressed);
        }
        commitGesture();
        raisePads();
    }
}

void TfrmMain::updateBand(const QRect &rect)
{
    if (!m_band) {
        m_band = new QRubberBand(QRubberBand::Rectangle, Surface);
        m_band->setObjectName(QStringLiteral("Band"));
        m_band->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_band->setGeometry(rect);
    m_band->show();
    m_band->raise();
}

void TfrmMain::dropBand()
{
    if (std::holds_alternative<BandGesture>(m_input))
        m_input = {};
    if (m_band)
        m_band->hide();
}

// Every item the band touches is selected, added to the selection the band started from.
void TfrmMain::finishBand()
{
    const auto *gesture = std::get_if<BandGesture>(&m_input);
    if (!gesture)
        return;
    const SelectionState base = gesture->base;
    const bool drawn = m_band && !m_band->isHidden();
    dropBand();
    if (!drawn)
        return;
    const QRect band = m_band->geometry();
    SelectionState state = base;
    for (ItemId id : document().order())
        if (!state.items.contains(id) && TSurface::shownRect(document().item(id).geometry).intersects(band))
            state.items << id;
    if (!state.items.contains(state.current))
        state.current = selectedIn(state.items);
    selection().set(state);
}

void TfrmMain::raisePads()
{
    // Pads to the front, so that they lie above every item after a drag.
    shpPad1->raise();
    shpPad2->raise();
    shpPad3->raise();
    shpPad4->raise();
}

// The drag becomes one step: the moved or resized items take the places the drag showed.
void TfrmMain::commitGesture()
{
    if (!activeGesture())
        return;
    Gesture gesture = std::move(*activeGesture());
    m_input = {};
    Surface->endSnapLines();
    // In the document's order, so that the step lists them as the file does.
    QList<ItemId> changed;
    const auto moved = [&](ItemId id) {
        const auto it = gesture.shown.constFind(id);
        return it != gesture.shown.constEnd() && *it != document().item(id).geometry;
    };
    if (gesture.shown.size() == 1) {
        const ItemId id = gesture.shown.constBegin().key();
        if (document().contains(id) && moved(id))
            changed << id;
    } else {
        for (ItemId id : document().order())
            if (moved(id))
                changed << id;
    }
    if (changed.isEmpty())
        return;
    const QString what = ItemsText(document(), changed);
    std::unique_ptr<DocumentCommand> command =
        NewCommand(gesture.pad ? QStringLiteral("Resize %1").arg(what) : QStringLiteral("Move %1").arg(what));
    for (ItemId id : changed) {
        ItemValues values = document().item(id);
        values.geometry = gesture.shown.value(id);
        command->setItem(id, values);
    }
    command->setMerge(DocumentCommand::Merge::Gesture, gesture.serial);
    Execute(std::move(command));
}

// The drag is dropped: the items show the document's places again.
void TfrmMain::cancelGesture()
{
    if (!activeGesture())
        return;
    const Gesture gesture = std::move(*activeGesture());
    m_input = {};
    Surface->endSnapLines();
    for (auto it = gesture.shown.cbegin(); it != gesture.shown.cend(); ++it)
        if (document().contains(it.key()))
            Surface->showValues(it.key());
    PlacePads();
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
    const std::array<Geometry, 4> places = PadPlaces(shownGeometry(current));
    for (int i = 0; i < 4; ++i) {
        pads[i]->move(TSurface::shownRect(places[i]).topLeft());
        pads[i]->show();
    }
}

void TfrmMain::showReadout()
{
    const ItemId current = selection().current();
    QString text;
    if (current && document().contains(current)) {
        const Geometry g = shownGeometry(current);
        text = QStringLiteral("%1, %2  %3 \u00D7 %4")
                   .arg(kvf::ToUnits(g.left))
                   .arg(kvf::ToUnits(g.top))
                   .arg(kvf::ToUnits(g.width))
                   .arg(kvf::ToUnits(g.height));
    } else {
        text = QStringLiteral("%1 \u00D7 %2").arg(kvf::ToUnits(Width())).arg(kvf::ToUnits(Height()));
    }
    if (text != lblReadout->text())
        lblReadout->setText(text);
}

void TfrmMain::showSelectionMarks()
{
    QList<QRect> marks;
    for (ItemId id : selection().items())
        if (id != selection().current() && document().contains(id))
            marks << TSurface::shownRect(shownGeometry(id));
    Surface->setSelectionMarks(marks);
}
