/*
 * Keeps a mask's items in two structures that must agree: a hash from id to values, and a list of
 * ids that holds the stacking order. Changes are complete before their signal goes out, so a
 * receiver already finds the new state. An unknown id, equal values or the same place end a call
 * without a signal; reset alone announces itself each time.
 */
#include "Document.h"

Document::Document(QObject *parent) : QObject(parent) {}

// The reference points into the hash, so a later insert, removal or reset can invalidate it.
const ItemValues &Document::item(ItemId id) const
{
    const auto it = m_items.constFind(id);
    Q_ASSERT(it != m_items.constEnd());
    return *it;
}

int Document::indexOf(ItemId id) const
{
    return int(m_order.indexOf(id));
}

void Document::insertItem(int index, ItemId id, const ItemValues &values)
{
    Q_ASSERT(!m_items.contains(id) && index >= 0 && index <= count());
    m_items.insert(id, values);
    m_order.insert(index, id);
    emit itemInserted(id, index);
}

void Document::removeItem(ItemId id, int at)
{
    if (!m_items.remove(id))
        return;
    // Items go mostly from the top (an undone paste, a deletion front-most first).
    if (at < 0 || at >= count() || m_order.at(at) != id)
        at = int(m_order.lastIndexOf(id));
    m_order.removeAt(at);
    emit itemRemoved(id);
}

void Document::setItem(ItemId id, const ItemValues &values)
{
    auto it = m_items.find(id);
    if (it == m_items.end() || *it == values)
        return;
    *it = values;
    emit itemChanged(id);
}

void Document::moveItem(ItemId id, int to)
{
    const int from = indexOf(id);
    if (from < 0 || from == to)
        return;
    // to is the final index: with order 5, 7, 9, moving 5 to 2 gives 7, 9, 5.
    m_order.move(from, to);
    emit itemMoved(id, to);
}

void Document::setForm(const FormValues &form)
{
    if (form == m_form)
        return;
    const FormValues before = m_form;
    m_form = form;
    emit formChanged(before);
}

void Document::reset(const FormValues &form, const QList<ItemId> &order, QHash<ItemId, ItemValues> items)
{
    const FormValues before = m_form;
    m_form = form;
    m_order = order;
    m_items = std::move(items);
    // Both signals come after all three members are replaced, so receivers never see new items
    // with the old form.
    emit wasReset();
    if (before != m_form)
        emit formChanged(before);
}

void Selection::set(const SelectionState &state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit changed();
}

void Selection::select(ItemId id)
{
    set(id ? SelectionState{{id}, id} : SelectionState{});
}
