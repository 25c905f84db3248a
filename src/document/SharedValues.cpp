/*
 * Reduces a list of items to the values they agree on, and writes optional values back into a
 * single item. An empty optional means that the items differ on the way out, and that the item
 * keeps its own value on the way in. The items' kind gates alignment and read-only in both
 * directions.
 */
#include "SharedValues.h"

#include <algorithm>

namespace {

// The value when every item gives the same one, else none.
template <typename Value, typename Get>
std::optional<Value> common(const QList<ItemValues> &items, Get get)
{
    if (items.isEmpty())
        return std::nullopt;
    // The first item sets the measure, so the list must not be empty here. Widths 80, 80 and 96
    // give none at the third item.
    const Value first = get(items.constFirst());
    for (const ItemValues &item : items)
        if (get(item) != first)
            return std::nullopt;
    return first;
}

} // namespace

SharedValues SharedValuesOf(const QList<ItemValues> &items)
{
    SharedValues shared;
    // all_of is true for an empty list, so without this return labels and fields would both be
    // set.
    if (items.isEmpty())
        return shared;
    shared.labels = std::all_of(items.begin(), items.end(), [](const ItemValues &i) { return i.kind == ItemKind::Label; });
    shared.fields = std::all_of(items.begin(), items.end(), [](const ItemValues &i) { return i.kind == ItemKind::Field; });
    shared.left = common<int>(items, [](const ItemValues &i) { return i.geometry.left; });
    shared.top = common<int>(items, [](const ItemValues &i) { return i.geometry.top; });
    shared.width = common<int>(items, [](const ItemValues &i) { return i.geometry.width; });
    shared.height = common<int>(items, [](const ItemValues &i) { return i.geometry.height; });
    if (shared.labels)
        shared.alignment = common<TAlignment>(items, [](const ItemValues &i) { return i.alignment; });
    if (shared.fields)
        shared.readOnly = common<bool>(items, [](const ItemValues &i) { return i.readOnly; });
    return shared;
}

ItemValues Changed(ItemValues item, const ValuesChange &change)
{
    // item is a copy, so writing through g changes only what is returned.
    Geometry &g = item.geometry;
    g.left = change.left.value_or(g.left);
    g.top = change.top.value_or(g.top);
    g.width = change.width.value_or(g.width);
    g.height = change.height.value_or(g.height);
    if (item.kind == ItemKind::Label && change.alignment)
        item.alignment = *change.alignment;
    // The optional is tested for presence, not for its value, so a given false still clears
    // read-only.
    if (item.kind == ItemKind::Field && change.readOnly)
        item.readOnly = *change.readOnly;
    return item;
}
