// Many items at once: selecting them all, lining them up, giving them one size, spacing them,
// and the keys that move, size and select items on the surface.
#include "u_Main.h"

#include "Guard.h"
#include "Surface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>
#include <QRubberBand>

#include <algorithm>

const std::vector<ArrangeCommand> &ArrangeCommands()
{
    static const std::vector<ArrangeCommand> commands{
        {Arrangement::LeftEdges, "optAlignLeft", "&Left edges", Qt::CTRL | Qt::SHIFT | Qt::Key_Left,
         "Align left edges"},
        {Arrangement::RightEdges, "optAlignRight", "&Right edges", Qt::CTRL | Qt::SHIFT | Qt::Key_Right,
         "Align right edges"},
        {Arrangement::TopEdges, "optAlignTop", "&Top edges", Qt::CTRL | Qt::SHIFT | Qt::Key_Up, "Align top edges"},
        {Arrangement::BottomEdges, "optAlignBottom", "&Bottom edges", Qt::CTRL | Qt::SHIFT | Qt::Key_Down,
         "Align bottom edges"},
        {Arrangement::CentreHorizontally, "optCentreHorizontally", "Centre &horizontally", {},
         "Centre horizontally"},
        {Arrangement::CentreVertically, "optCentreVertically", "Centre &vertically", {}, "Centre vertically"},
        {Arrangement::SameWidth, "optSameWidth", "Same &width", {}, "Same width"},
        {Arrangement::SameHeight, "optSameHeight", "Same h&eight", {}, "Same height"},
        {Arrangement::SameSize, "optSameSize", "Same &size", {}, "Same size"},
        {Arrangement::SpaceAcross, "optSpaceAcross", "Space &across", {}, "Space across"},
        {Arrangement::SpaceDown, "optSpaceDown", "Space &down", {}, "Space down"},
    };
    return commands;
}

ItemId TfrmMain::selectedIn(const QList<ItemId> &items) const
{
    for (ItemId id : document().order())
        if (items.contains(id))
            return id;
    return 0;
}

void TfrmMain::optSelectAllClick()
{
    if (document().count() == 0)
        return;
    SelectionState state{document().order(), selection().current()};
    if (!state.current)
        state.current = document().order().constFirst();
    selection().set(state);
}

void TfrmMain::ArrangeSelection(Arrangement arrangement)
{
    const QList<ItemId> items = selectedInOrder();
    if (items.size() < MinimumItems(arrangement))
        return;
    const ItemId current = selection().current();
    const int reference = current ? int(items.indexOf(current)) : 0;
    QList<Geometry> places;
    for (ItemId id : items)
        places << document().item(id).geometry;
    const QList<Geometry> arranged = Arranged(arrangement, places, std::max(reference, 0));
    const auto &commands = ArrangeCommands();
    const auto named = std::find_if(commands.begin(), commands.end(),
                                    [&](const ArrangeCommand &c) { return c.arrangement == arrangement; });
    m_editor->place(items, arranged, QString::fromLatin1(named->step));
}

void TfrmMain::optCentreInFormClick()
{
    const QList<ItemId> items = selectedInOrder();
    if (items.isEmpty())
        return;
    QList<Geometry> places;
    for (ItemId id : items)
        places << document().item(id).geometry;
    m_editor->place(items, CentredIn(places, document().form().width, document().form().height),
                    QStringLiteral("Centre in form"));
}

QList<ItemId> TfrmMain::selectedLabels() const
{
    QList<ItemId> labels;
    for (ItemId id : selectedInOrder())
        if (document().item(id).kind == ItemKind::Label && !document().item(id).text.isEmpty())
            labels << id;
    return labels;
}

void TfrmMain::optSizeToTextClick()
{
    const QList<ItemId> labels = selectedLabels();
    if (labels.isEmpty())
        return;
    // The font as the surface shows it.
    const QFont font = MaskFont(document().form());
    QList<Geometry> places;
    for (ItemId id : labels) {
        const ItemValues &values = document().item(id);
        const QSize text = StaticTextSize(font, values.text);
        places << SizedToText(values.geometry, values.alignment, text.width(), text.height(), raster());
    }
    m_editor->place(labels, places, QStringLiteral("Size %1 to text").arg(ItemsText(document(), labels)));
}

// The key of a run of nudges: the same items, the same kind of step.
static quint64 nudgeKey(const QList<ItemId> &items, bool sizing)
{
    return (quint64(qHashRange(items.begin(), items.end())) << 1) | (sizing ? 1 : 0);
}

void TfrmMain::NudgeSelection(int dx, int dy)
{
    const QList<ItemId> items = selectedInOrder();
    QList<Geometry> places;
    for (ItemId id : items)
        places << Nudged(document().item(id).geometry, dx, dy);
    m_editor->place(items, places, QStringLiteral("Move %1").arg(ItemsText(document(), items)),
                    DocumentCommand::Merge::Nudge, nudgeKey(items, false));
}

void TfrmMain::GrowSelection(int dw, int dh)
{
    const QList<ItemId> items = selectedInOrder();
    QList<Geometry> places;
    for (ItemId id : items)
        places << Grown(document().item(id).geometry, dw, dh);
    m_editor->place(items, places, QStringLiteral("Resize %1").arg(ItemsText(document(), items)),
                    DocumentCommand::Merge::Nudge, nudgeKey(items, true));
}

void TfrmMain::SelectNextItem(bool forward)
{
    const QList<ItemId> &order = document().order();
    if (order.isEmpty())
        return;
    const int at = int(order.indexOf(selection().current()));
    const int count = int(order.size());
    const int next = at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    selection().select(order.at(next));
}

// While the surface has the focus: the arrows move the selection by a raster step (a pixel
// with the raster off or Ctrl held), Shift with an arrow sizes it, Tab and Shift+Tab walk the
// items in the file's order, Escape ends a band and the selection. None of them reaches an item.
bool TfrmMain::handleSurfaceKey(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    if (watched != Surface || QApplication::activeModalWidget())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const int step = ctrl || !RasterOn || RasterStep < 1 ? 1 : RasterStep;
    int dx = 0, dy = 0;
    switch (key->key()) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        break;
    default:
        return false;
    }
    // Ctrl+Shift with an arrow is an alignment command of the menu.
    if ((dx || dy) && ctrl && shift)
        return false;
    event->accept();
    if (event->type() == QEvent::ShortcutOverride)
        return true;
    Guarded([&] {
        if (Dragging())
            CtlMouseUp(nullptr);
        switch (key->key()) {
        case Qt::Key_Tab:
            SelectNextItem(true);
            break;
        case Qt::Key_Backtab:
            SelectNextItem(false);
            break;
        case Qt::Key_Escape:
            // Escape ends the order mode, or else a band and the selection.
            if (OrderMode()) {
                optSetOrderClick();
                break;
            }
            dropBand();
            selection().clear();
            break;
        default:
            if (shift)
                GrowSelection(dx, dy);
            else
                NudgeSelection(dx, dy);
            break;
        }
    });
    return true;
}
