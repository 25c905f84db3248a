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

QList<ItemId> TfrmMain::selectedInOrder() const
{
    const QList<ItemId> &selected = selection().items();
    if (selected.size() == 1)
        return selected;
    const QSet<ItemId> wanted(selected.begin(), selected.end());
    QList<ItemId> items;
    items.reserve(selected.size());
    for (ItemId id : document().order())
        if (wanted.contains(id))
            items << id;
    return items;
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

void TfrmMain::changeSelectedGeometry(const QString &text, const std::function<Geometry(const Geometry &)> &change,
                                      DocumentCommand::Merge merge, quint64 key)
{
    const QList<ItemId> items = selectedInOrder();
    if (items.isEmpty())
        return;
    std::unique_ptr<DocumentCommand> command = NewCommand(text.arg(ItemsText(document(), items)));
    for (ItemId id : items) {
        ItemValues values = document().item(id);
        values.geometry = change(values.geometry);
        command->setItem(id, values);
    }
    command->setMerge(merge, key);
    Execute(std::move(command));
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
    std::unique_ptr<DocumentCommand> command = NewCommand(QString::fromLatin1(named->step));
    for (int i = 0; i < items.size(); ++i) {
        ItemValues values = document().item(items[i]);
        values.geometry = arranged[i];
        command->setItem(items[i], values);
    }
    Execute(std::move(command));
}

void TfrmMain::optCentreInFormClick()
{
    const QList<ItemId> items = selectedInOrder();
    if (items.isEmpty())
        return;
    QList<Geometry> places;
    for (ItemId id : items)
        places << document().item(id).geometry;
    const QList<Geometry> centred = CentredIn(places, document().form().width, document().form().height);
    std::unique_ptr<DocumentCommand> command = NewCommand(QStringLiteral("Centre in form"));
    for (int i = 0; i < items.size(); ++i) {
        ItemValues values = document().item(items[i]);
        values.geometry = centred[i];
        command->setItem(items[i], values);
    }
    Execute(std::move(command));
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
    std::unique_ptr<DocumentCommand> command =
        NewCommand(QStringLiteral("Size %1 to text").arg(ItemsText(document(), labels)));
    for (ItemId id : labels) {
        ItemValues values = document().item(id);
        const QSize text = StaticTextSize(font, values.text);
        values.geometry = SizedToText(values.geometry, values.alignment, text.width(), text.height(), raster());
        command->setItem(id, values);
    }
    Execute(std::move(command));
}

// The key of a run of nudges: the same items, the same kind of step.
static quint64 nudgeKey(const QList<ItemId> &items, bool sizing)
{
    return (quint64(qHashRange(items.begin(), items.end())) << 1) | (sizing ? 1 : 0);
}

void TfrmMain::NudgeSelection(int dx, int dy)
{
    changeSelectedGeometry(QStringLiteral("Move %1"), [&](const Geometry &g) { return Nudged(g, dx, dy); },
                           DocumentCommand::Merge::Nudge, nudgeKey(selectedInOrder(), false));
}

void TfrmMain::GrowSelection(int dw, int dh)
{
    changeSelectedGeometry(QStringLiteral("Resize %1"), [&](const Geometry &g) { return Grown(g, dw, dh); },
                           DocumentCommand::Merge::Nudge, nudgeKey(selectedInOrder(), true));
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
