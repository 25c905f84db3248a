#include "SurfaceInput.h"

#include <QUndoStack>

#include <array>
#include <vector>

SurfaceInput::SurfaceInput(MaskEditor &editor, SurfaceView &view, QObject *parent)
    : QObject(parent), m_editor(editor), m_view(view)
{
    // A step of someone else ends the gesture first (the input's own steps come when it has none).
    connect(&editor, &MaskEditor::aboutToChange, this, &SurfaceInput::commit);
    connect(&editor.document(), &Document::itemRemoved, this, &SurfaceInput::itemRemoved);
    connect(&editor.document(), &Document::wasReset, this, &SurfaceInput::documentReset);
}

bool SurfaceInput::resizing() const
{
    const Gesture *g = gesture();
    return g && g->grip.kind == SurfaceHit::Kind::Pad;
}

Geometry SurfaceInput::shownGeometry(ItemId id) const
{
    if (const Gesture *g = gesture()) {
        const auto it = g->shown.constFind(id);
        if (it != g->shown.constEnd())
            return *it;
    }
    const Document &document = m_editor.document();
    return document.contains(id) ? document.item(id).geometry : Geometry{};
}

// ---- The pointer ----------------------------------------------------------------------------------

void SurfaceInput::press(const SurfaceHit &hit, const QPoint &at, Qt::MouseButton button,
                         Qt::KeyboardModifiers modifiers)
{
    commit();
    // A press never comes in the middle of a band; one whose release went astray ends here.
    dropBand();
    Selection &selection = m_editor.selection();
    if (ordering()) {
        if (button == Qt::LeftButton && hit.kind == SurfaceHit::Kind::Item) {
            auto &picking = std::get<OrderPicking>(m_mode);
            if (m_editor.document().contains(hit.item) && !picking.picked.contains(hit.item)) {
                picking.picked << hit.item;
                m_view.orderChanged();
            }
        }
        return;
    }
    const bool adding = button == Qt::LeftButton && (modifiers & (Qt::ShiftModifier | Qt::ControlModifier));
    if (hit.kind == SurfaceHit::Kind::Bare) {
        if (!adding)
            selection.clear();
        if (button == Qt::LeftButton)
            m_mode = Band{at, selection.state(), std::nullopt};
        m_view.inputChanged();
        return;
    }
    // Each press starts a gesture of its own: what it brings to the front and what it then
    // drags are one step, never one with an earlier gesture.
    ++m_serial;
    bool collapse = false;
    if (hit.kind == SurfaceHit::Kind::Item)
        pressItem(hit.item, button, adding, &collapse);
    const ItemId current = selection.current();
    const bool pad = hit.kind == SurfaceHit::Kind::Pad;
    if (button == Qt::LeftButton && current && (pad || selection.contains(hit.item))) {
        Gesture g;
        g.grip = hit;
        g.serial = m_serial;
        g.collapse = collapse;
        const Document &document = m_editor.document();
        const QList<ItemId> moving = pad                             ? QList<ItemId>{current}
                                     : m_view.framesCarryContents() ? m_editor.withFrameContents(selection.items())
                                                                    : selection.items();
        for (ItemId id : moving) {
            g.start.insert(id, document.item(id).geometry);
            g.shown.insert(id, document.item(id).geometry);
        }
        // A single item moved catches with its text's baseline as well; a selection, with the
        // edges of its box alone.
        if (!pad && moving.size() == 1)
            g.baseline = m_view.baselineOf(moving.constFirst());
        g.down = at - gripCorner(g);
        m_mode = std::move(g);
    }
    m_view.inputChanged();
}

void SurfaceInput::pressItem(ItemId id, Qt::MouseButton button, bool adding, bool *collapse)
{
    Selection &selection = m_editor.selection();
    const Document &document = m_editor.document();
    if (adding) {
        // In or out of the selection; an item added becomes the current one.
        SelectionState state = selection.state();
        if (state.items.removeAll(id)) {
            if (state.current == id)
                state.current = state.items.isEmpty() ? 0 : state.items.constLast();
        } else {
            state.items << id;
            state.current = id;
        }
        selection.set(state);
        return;
    }
    // A press on one of several selected items keeps them for a drag of them all; a click
    // without a move then selects it alone.
    SelectionState after{{id}, id};
    if (button == Qt::LeftButton && selection.contains(id) && selection.items().size() > 1) {
        after = selection.state();
        after.current = id;
        *collapse = true;
    }
    const int index = document.indexOf(id);
    const ItemKind kind = document.item(id).kind;
    // A pressed label or field comes to the front, unless the settings keep the file's order;
    // a frame keeps its place.
    if (!m_view.keepsFileOrder() && kind != ItemKind::Frame && index >= 0 && index + 1 < document.count()) {
        std::unique_ptr<DocumentCommand> command =
            m_editor.newCommand(tr("Bring %1 to front", "a step: Bring label to front").arg(KindName(kind)));
        command->moveItem(id, document.count() - 1);
        command->setBringsToFront();
        command->setSelectionAfter(after);
        command->setMerge(DocumentCommand::Merge::Gesture, m_serial);
        m_editor.execute(std::move(command));
    } else {
        selection.set(after);
    }
}

QPoint SurfaceInput::gripCorner(const Gesture &g) const
{
    if (g.grip.kind == SurfaceHit::Kind::Pad)
        return ShownRect(PadPlaces(shownGeometry(m_editor.selection().current()))[int(g.grip.side)]).topLeft();
    return ShownRect(shownGeometry(g.grip.item)).topLeft();
}

SnapTargets SurfaceInput::snapTargets(const QHash<ItemId, Geometry> &dragged) const
{
    const Document &document = m_editor.document();
    std::vector<SnapItem> items;
    items.reserve(document.count());
    for (ItemId id : document.order())
        if (!dragged.contains(id))
            items.push_back({document.item(id).geometry, m_view.baselineOf(id)});
    const QSize surface = m_view.surfaceSize();
    return SnapTargets(items, surface.width(), surface.height());
}

void SurfaceInput::move(const SurfaceHit &hit, const QPoint &at, Qt::KeyboardModifiers modifiers)
{
    if (auto *band = std::get_if<Band>(&m_mode); band && hit.kind == SurfaceHit::Kind::Bare) {
        band->rect = QRect(band->origin, at).normalized();
        m_view.showBand(band->rect);
    }
    Gesture *g = gesture();
    if (!g || hit != g->grip || hit.kind == SurfaceHit::Kind::Bare)
        return;
    const bool snapping = !(modifiers & Qt::AltModifier);
    if (snapping && !g->targets)
        g->targets = snapTargets(g->start);
    // The drag's arithmetic works in the coordinates of what it grips, which moves with it.
    const QPoint local = at - gripCorner(*g);
    if (g->grip.kind == SurfaceHit::Kind::Pad)
        resizeItem(*g, local, snapping);
    else
        moveItems(*g, local, snapping);
    m_view.inputChanged();
}

// The pad follows the pointer, and the item takes the rectangle of the pads; the edge the pad
// moves catches on its neighbours.
void SurfaceInput::resizeItem(Gesture &g, const QPoint &local, bool snapping)
{
    const ItemId current = m_editor.selection().current();
    Snap snap;
    if (g.shown.contains(current)) {
        const long long dx = static_cast<long long>(local.x()) - g.down.x();
        const long long dy = static_cast<long long>(local.y()) - g.down.y();
        std::array<Geometry, 4> pads = PadPlaces(g.shown.value(current));
        const int which = int(g.grip.side);
        if (snapping) {
            const int padLeft = ClampedSum(pads[which].left, dx);
            const int padTop = ClampedSum(pads[which].top, dy);
            DraggedEdges edge;
            switch (g.grip.side) {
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
            snap = FindSnap(edge, *g.targets);
        }
        const QSize form = m_view.formSize();
        const DragStep step = StepDragTogether({pads[which]}, local.x(), local.y(), g.down.x(), g.down.y(),
                                               form.width(), form.height(), m_view.raster(), snap)
                                  .front();
        pads[which].left = step.left;
        pads[which].top = step.top;
        const Geometry item = ItemFromPads(pads);
        g.shown.insert(current, item);
        m_view.showPreview(current, item);
        m_editor.markUnsaved();
    }
    m_view.showSnapLines(snap.lines);
}

// Every item of the drag follows, each on the raster, or all of them by as much as brings the
// edges of their box (or a label's baseline) onto a neighbour's.
void SurfaceInput::moveItems(Gesture &g, const QPoint &local, bool snapping)
{
    std::vector<ItemId> ids;
    std::vector<Geometry> places;
    ids.reserve(g.shown.size());
    places.reserve(g.shown.size());
    for (auto it = g.shown.cbegin(); it != g.shown.cend(); ++it) {
        ids.push_back(it.key());
        places.push_back(it.value());
    }
    Snap snap;
    if (snapping) {
        Geometry box = BoundingBox(places);
        box.left = ClampedSum(box.left, static_cast<long long>(local.x()) - g.down.x());
        box.top = ClampedSum(box.top, static_cast<long long>(local.y()) - g.down.y());
        snap = FindSnap(DraggedEdges::of(box, g.baseline), *g.targets);
    }
    const QSize form = m_view.formSize();
    const std::vector<DragStep> steps = StepDragTogether(places, local.x(), local.y(), g.down.x(), g.down.y(),
                                                         form.width(), form.height(), m_view.raster(), snap);
    for (size_t i = 0; i < ids.size(); ++i) {
        Geometry moved = places[i];
        if (steps[i].leftOk)
            moved.left = steps[i].left;
        if (steps[i].topOk)
            moved.top = steps[i].top;
        if (moved != places[i]) {
            g.shown.insert(ids[i], moved);
            m_view.showPreview(ids[i], moved);
        }
    }
    m_editor.markUnsaved();
    m_view.showSnapLines(snap.lines);
}

void SurfaceInput::release()
{
    if (banding())
        finishBand();
    if (Gesture *g = gesture()) {
        // A click on one of several selected items, without a move, selects it alone.
        if (g->collapse && g->shown == g->start) {
            const ItemId pressed = g->grip.item;
            endGesture();
            m_editor.selection().select(pressed);
            m_view.inputChanged();
            return;
        }
        commit();
    }
}

// Every item the band touches is selected, added to the selection the band started from.
void SurfaceInput::finishBand()
{
    const auto *band = std::get_if<Band>(&m_mode);
    if (!band)
        return;
    const SelectionState base = band->base;
    const std::optional<QRect> rect = band->rect;
    dropBand();
    if (!rect)
        return;
    const Document &document = m_editor.document();
    SelectionState state = base;
    for (ItemId id : document.order())
        if (!state.items.contains(id) && ShownRect(document.item(id).geometry).intersects(*rect))
            state.items << id;
    if (!state.items.contains(state.current)) {
        state.current = 0;
        for (ItemId id : document.order())
            if (state.items.contains(id)) {
                state.current = id;
                break;
            }
    }
    m_editor.selection().set(state);
}

void SurfaceInput::dropBand()
{
    if (!banding())
        return;
    m_mode = {};
    m_view.showBand(std::nullopt);
}

std::optional<SurfaceInput::Gesture> SurfaceInput::endGesture()
{
    Gesture *active = gesture();
    if (!active)
        return std::nullopt;
    std::optional<Gesture> ended(std::move(*active));
    m_mode = {};
    m_view.showSnapLines(std::nullopt);
    return ended;
}

void SurfaceInput::commit()
{
    const std::optional<Gesture> ended = endGesture();
    if (!ended)
        return;
    const Gesture &g = *ended;
    const Document &document = m_editor.document();
    // In the document's order, so that the step lists them as the file does.
    QList<ItemId> changed;
    const auto moved = [&](ItemId id) {
        const auto it = g.shown.constFind(id);
        return it != g.shown.constEnd() && *it != document.item(id).geometry;
    };
    if (g.shown.size() == 1) {
        const ItemId id = g.shown.constBegin().key();
        if (document.contains(id) && moved(id))
            changed << id;
    } else {
        for (ItemId id : document.order())
            if (moved(id))
                changed << id;
    }
    if (!changed.isEmpty()) {
        const QString what = ItemsText(document, changed);
        QList<Geometry> places;
        for (ItemId id : changed)
            places << g.shown.value(id);
        m_editor.place(changed, places,
                       g.grip.kind == SurfaceHit::Kind::Pad ? tr("Resize %1", "a step: Resize label").arg(what)
                                                            : tr("Move %1", "a step: Move label").arg(what),
                       DocumentCommand::Merge::Gesture, g.serial);
    }
    m_view.inputChanged();
}

void SurfaceInput::cancel()
{
    const std::optional<Gesture> ended = endGesture();
    if (!ended)
        return;
    for (auto it = ended->shown.cbegin(); it != ended->shown.cend(); ++it)
        if (m_editor.document().contains(it.key()))
            m_view.showValues(it.key());
    m_view.inputChanged();
}

void SurfaceInput::itemRemoved(ItemId id)
{
    if (const Gesture *g = gesture(); g && g->shown.contains(id))
        cancel();
    if (auto *picking = std::get_if<OrderPicking>(&m_mode); picking && picking->picked.removeAll(id))
        m_view.orderChanged();
}

void SurfaceInput::documentReset()
{
    cancel();
    dropBand();
    if (ordering()) {
        m_mode = {};
        m_view.orderChanged();
    }
}

// ---- The keys -------------------------------------------------------------------------------------

namespace {

// The move or the size change an arrow key makes, or none for any other key.
QPoint arrowStep(int key, int step)
{
    switch (key) {
    case Qt::Key_Left:
        return {-step, 0};
    case Qt::Key_Right:
        return {step, 0};
    case Qt::Key_Up:
        return {0, -step};
    case Qt::Key_Down:
        return {0, step};
    default:
        return {};
    }
}

} // namespace

bool SurfaceInput::takesKey(int key, Qt::KeyboardModifiers modifiers) const
{
    modifiers &= ~Qt::KeypadModifier;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape)
        return true;
    if (arrowStep(key, 1).isNull())
        return false;
    // Ctrl+Shift with an arrow is an alignment command of the menu.
    return !((modifiers & Qt::ControlModifier) && (modifiers & Qt::ShiftModifier));
}

void SurfaceInput::pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!takesKey(key, modifiers))
        return;
    modifiers &= ~Qt::KeypadModifier;
    if (dragging())
        release();
    switch (key) {
    case Qt::Key_Tab:
        m_editor.selectNext(true);
        return;
    case Qt::Key_Backtab:
        m_editor.selectNext(false);
        return;
    case Qt::Key_Escape:
        // Escape ends the order mode, or else a band and the selection.
        if (ordering()) {
            endOrdering();
            return;
        }
        dropBand();
        m_editor.selection().clear();
        return;
    default:
        break;
    }
    const Raster raster = m_view.raster();
    const bool fine = (modifiers & Qt::ControlModifier) || !raster.on || raster.step < 1;
    const QPoint step = arrowStep(key, fine ? 1 : raster.step);
    if (modifiers & Qt::ShiftModifier)
        m_editor.grow(step.x(), step.y());
    else
        m_editor.nudge(step.x(), step.y(), m_view.framesCarryContents());
}

// ---- The order mode -------------------------------------------------------------------------------

void SurfaceInput::startOrdering()
{
    if (ordering())
        return;
    if (dragging())
        release();
    dropBand();
    m_mode = OrderPicking{};
    m_view.orderChanged();
}

// The new order becomes one step: each item moved to its new place, front to back.
void SurfaceInput::endOrdering()
{
    if (!ordering())
        return;
    const QList<ItemId> order = provisionalOrder();
    m_mode = {};
    m_editor.setOrder(order);
    m_view.orderChanged();
}

QList<ItemId> SurfaceInput::provisionalOrder() const
{
    const auto *picking = std::get_if<OrderPicking>(&m_mode);
    QList<ItemId> order = picking ? picking->picked : QList<ItemId>();
    for (ItemId id : m_editor.document().order())
        if (!picking || !picking->picked.contains(id))
            order << id;
    return order;
}
