/*
 * Gives assistive tools a tree for the design surface: the surface is the parent, and each item of
 * the document is a child without a widget or QObject of its own. Qt reaches the surface's
 * interface through the installed factory, which must be in place before that interface is first
 * asked for. The surface's interface makes the item interfaces on demand and keeps their ids; the
 * items hold only the surface and an item id and read the document afresh at each call.
 * AnnounceCurrentItem goes through the same interface, so an announcement and a tree walk meet the
 * same item object.
 */
#include "SurfaceAccessible.h"

#include "Editing.h"
#include "MaskCheck.h"
#include "Surface.h"
#include "kvf/Layout.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// A caption is spoken as it shows: "&" marks the next character as underlined, "&&" is an "&".
QString spokenCaption(const QString &caption)
{
    return ShownCaption(caption);
}

// One item of the document as an accessible leaf. It stores no values, only a guarded pointer to
// the surface and the item's id, so it can outlive the item or the surface: isValid then turns
// false, and the queries that read the item give empty answers instead of looking it up.
class TItemAccessible : public QAccessibleInterface
{
public:
    TItemAccessible(TSurface *surface, ItemId id) : m_surface(surface), m_id(id) {}

    bool isValid() const override { return m_surface && m_surface->document() && m_surface->document()->contains(m_id); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_surface ? m_surface->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_surface.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

    // A field's text is given as its value, and is also part of its name; labels and frames have
    // an empty value. The description is the size in the file's units, width first.
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const ItemValues &item = m_surface->document()->item(m_id);
        switch (t) {
        case QAccessible::Name:
            return AccessibleItemName(item);
        case QAccessible::Value:
            return item.kind == ItemKind::Field ? item.text : QString();
        case QAccessible::Description:
            return QStringLiteral("%1 \u00D7 %2").arg(kvf::ToUnits(item.geometry.width)).arg(kvf::ToUnits(item.geometry.height));
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect shown = ShownRect(m_surface->document()->item(m_id).geometry);
        return QRect(m_surface->mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::Role role() const override
    {
        if (!isValid())
            return QAccessible::NoRole;
        switch (m_surface->document()->item(m_id).kind) {
        case ItemKind::Label:
            return QAccessible::StaticText;
        case ItemKind::Field:
            return QAccessible::EditableText;
        case ItemKind::Frame:
            return QAccessible::Grouping;
        }
        return QAccessible::NoRole;
    }

    // An item that is gone reports only the invalid state. Focused needs both the item to be
    // current and the surface to have the keyboard, since the items take no focus themselves;
    // selected does not depend on the keyboard.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.movable = true;
        state.sizeable = true;
        const Selection *selection = m_surface->selection();
        state.selected = selection && selection->contains(m_id);
        state.focused = selection && selection->current() == m_id && m_surface->hasFocus();
        state.readOnly = true;
        return state;
    }

private:
    QPointer<TSurface> m_surface;
    ItemId m_id;
};

// The surface's own interface. A child's index is its place in the document's order, not the order
// in which the interfaces in m_items were made.
class TSurfaceAccessible : public QAccessibleWidget
{
public:
    explicit TSurfaceAccessible(TSurface *surface) : QAccessibleWidget(surface, QAccessible::Canvas) {}

    ~TSurfaceAccessible() override
    {
        // The items' interfaces were registered by id in Qt's accessibility cache, which owns them
        // and knows no QObject whose end would remove them, so they are deleted here by id.
        for (const QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    TSurface *surface() const { return static_cast<TSurface *>(widget()); }
    const Document *document() const { return surface()->document(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && document())
            return QCoreApplication::translate("SurfaceAccessible", "Mask \"%1\"").arg(document()->form().caption);
        if (t == QAccessible::Description && document())
            return document()->count() == 1
                       ? QCoreApplication::translate("SurfaceAccessible", "1 item")
                       : QCoreApplication::translate("SurfaceAccessible", "%1 items").arg(document()->count());
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return document() ? document()->count() : 0; }

    QAccessibleInterface *child(int index) const override
    {
        if (!document() || index < 0 || index >= document()->count())
            return nullptr;
        return item(document()->order().at(index));
    }

    // Searches the interfaces made so far by pointer, since the caller holds only the interface;
    // one that item() did not make gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return document()->indexOf(it.key());
        }
        return -1;
    }

    // The front-most item at a point of the screen.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (!document())
            return nullptr;
        const QPoint at = surface()->mapFromGlobal(QPoint(x, y));
        const QList<ItemId> &order = document()->order();
        // The order runs from back to front, so the walk starts at its end: where the items at
        // places 2 and 5 overlap, the one at 5 is found.
        for (auto it = order.crbegin(); it != order.crend(); ++it) {
            if (ShownRect(document()->item(*it).geometry).contains(at))
                return item(*it);
        }
        return nullptr;
    }

    // Null unless the surface has the keyboard and the current item is in the document, so the
    // answer agrees with the focused state the item itself reports.
    QAccessibleInterface *focusChild() const override
    {
        const Selection *selection = surface()->selection();
        if (!surface()->hasFocus() || !selection || !selection->current() || !document()->contains(selection->current()))
            return nullptr;
        return item(selection->current());
    }

    // One interface for each item for as long as the surface lives, so that a tool that holds
    // one keeps a valid pointer (an item deleted and brought back by undo keeps its identity).
    QAccessibleInterface *item(ItemId id) const
    {
        // The hash keeps ids, not pointers, and Qt resolves an id to the registered interface.
        // Registering a second interface for the same item would break the search in indexOfChild
        // and the one identity tools rely on.
        if (const auto found = m_items.constFind(id); found != m_items.cend())
            return QAccessible::accessibleInterface(found.value());
        auto *created = new TItemAccessible(surface(), id);
        m_items.insert(id, QAccessible::registerAccessibleInterface(created));
        return created;
    }

private:
    mutable QHash<ItemId, QAccessible::Id> m_items;
};

// Qt offers class names to its factories; null for any other class leaves the widget to the other
// factories. The match on the class name is what makes the cast to TSurface sound.
QAccessibleInterface *surfaceFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TSurface") && object && object->isWidgetType())
        return new TSurfaceAccessible(static_cast<TSurface *>(object));
    return nullptr;
}

} // namespace

void InstallSurfaceAccessibility()
{
    // The static is initialised at the first call only, so further calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(surfaceFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// The place is part of every name, so items with equal or empty texts can still be told apart. A
// label is handled after the switch, which leaves it a return for every path.
QString AccessibleItemName(const ItemValues &item)
{
    const QString place = QCoreApplication::translate("SurfaceAccessible", "at %1, %2")
                              .arg(kvf::ToUnits(item.geometry.left))
                              .arg(kvf::ToUnits(item.geometry.top));
    switch (item.kind) {
    case ItemKind::Field:
        // Both texts go into one arg call, which fills the places in a single pass. With chained
        // calls, an item's text holding "%2" would itself be filled with the place.
        return QCoreApplication::translate("SurfaceAccessible", "Field %1 %2").arg(item.text, place);
    case ItemKind::Frame:
        return item.text.isEmpty() ? QCoreApplication::translate("SurfaceAccessible", "Frame %1").arg(place)
                                   : QCoreApplication::translate("SurfaceAccessible", "Frame \"%1\" %2")
                                         .arg(spokenCaption(item.text), place);
    case ItemKind::Label:
        break;
    }
    return item.text.isEmpty() ? QCoreApplication::translate("SurfaceAccessible", "Label %1").arg(place)
                               : QCoreApplication::translate("SurfaceAccessible", "Label \"%1\" %2")
                                     .arg(spokenCaption(item.text), place);
}

void AnnounceCurrentItem(TSurface *surface, ItemId id)
{
    // The cheap tests come first: with no assistive tool active, no interface is made at all.
    if (!QAccessible::isActive() || !surface->hasFocus() || !surface->document() ||
        !surface->document()->contains(id))
        return;
    // The cast holds only if InstallSurfaceAccessibility ran before the surface's interface was
    // first queried; Qt would otherwise supply an interface of another type.
    auto *interface = static_cast<TSurfaceAccessible *>(QAccessible::queryAccessibleInterface(surface));
    if (!interface || !interface->isValid())
        return;
    // The event is built from the interface because an item has no QObject to name. It carries the
    // interface's registered id, which item() has seen to.
    QAccessibleEvent event(interface->item(id), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
